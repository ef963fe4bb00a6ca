/*
 * Turns script bytes in a Windows code page into UTF-8 by one of three routes: ASCII text is
 * copied, UTF-8 input is sanitized, and the rest goes to the platform's converter. NarrowToUtf8
 * picks the route after checking the page against a fixed list, so Convert is called only for
 * listed pages other than UTF-8. No state is kept between calls.
 */
#include "rc/code_pages.h"

#include "rc/source_text.h"

#include <array>
#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace morvane::rc {
namespace {

constexpr std::array<std::uint32_t, 15> kSupported = {874,  932,  936,  949,  950,  1250, 1251,         1252,
                                                      1253, 1254, 1255, 1256, 1257, 1258, kCodePageUtf8};

#ifdef _WIN32

// Goes through UTF-16, calling each Windows function twice: first without an output buffer to
// learn the size, then to fill it. Lengths are passed explicitly, so no terminating null is
// counted or written.
std::optional<std::string> Convert(std::string_view bytes, std::uint32_t codePage)
{
    const int length = static_cast<int>(bytes.size());
    const int units = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    if (units <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(), units);
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, out.data(), size, nullptr, nullptr);
    return out;
}

#else

// iconv stops at a byte it cannot convert; that byte becomes U+FFFD and the
// conversion goes on after it.
std::optional<std::string> Convert(std::string_view bytes, std::uint32_t codePage)
{
    const std::string name = "CP" + std::to_string(codePage);
    iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(bytes.size() * 2);
    std::string in(bytes);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    std::array<char, 4096> buffer{};
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Appended before the error check, so the text converted ahead of a bad byte stays ahead
        // of its replacement mark.
        out.append(buffer.data(), buffer.size() - outLeft);
        // E2BIG only means the buffer is full; the next round goes on with it emptied.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += "\xEF\xBF\xBD";
            ++inPtr;
            --inLeft;
            // Puts the converter back in its initial state before the next byte.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

#endif

}  // namespace

bool IsSupportedCodePage(std::uint32_t codePage)
{
    for (const std::uint32_t known : kSupported) {
        if (known == codePage) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> NarrowToUtf8(std::string_view bytes, std::uint32_t codePage)
{
    // Comes before the ASCII shortcut, so an unsupported page gives nothing even for plain ASCII
    // text.
    if (!IsSupportedCodePage(codePage)) {
        return std::nullopt;
    }
    if (IsAscii(bytes)) {
        return std::string(bytes);
    }
    if (codePage == kCodePageUtf8) {
        return SanitizeUtf8(bytes);
    }
    return Convert(bytes, codePage);
}

}  // namespace morvane::rc
