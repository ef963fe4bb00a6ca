/*
 * Decodes UTF-8 one character at a time from its lead byte, and checks a whole string by repeating
 * that step up to the end or the first invalid one.
 */
#include "model/utf8_step.h"

namespace morvane {

Utf8Step Utf8StepAt(std::string_view bytes, std::size_t offset)
{
    const auto byteAt = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    const unsigned char lead = byteAt(offset);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    // Length and the range the second byte must fall in; the ranges exclude
    // overlong forms, encoded surrogates and values past U+10FFFF.
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {0, 1, false};
    }
    // The shift leaves the lead byte's payload bits: for 0xE2, length 3, the mask is 0x0F and code
    // starts as 2; the bytes 0x82 and 0xAC then make it 0x20AC.
    std::uint32_t code = lead & (0x7Fu >> length);
    std::size_t taken = 1;
    // Only the second byte can have a narrowed range, so the bounds go back to 0x80..0xBF after
    // it.
    for (int k = 1; k < length; ++k, low = 0x80, high = 0xBF) {
        if (offset + taken >= bytes.size()) {
            return {0, taken, false};
        }
        const unsigned char next = byteAt(offset + taken);
        if (next < low || next > high) {
            // The offending byte is not counted, so it can still begin a character of its own.
            return {0, taken, false};
        }
        code = (code << 6) | (next & 0x3Fu);
        ++taken;
    }
    return {code, taken, true};
}

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Step step = Utf8StepAt(bytes, i);
        if (!step.valid) {
            return false;
        }
        i += step.length;
    }
    return true;
}

}  // namespace morvane
