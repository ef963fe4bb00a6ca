#include "reader/script_lines.h"

#include <algorithm>

namespace morvane {
namespace {

// Decoded a piece at a time; a piece is much larger than one read.
constexpr std::size_t kWindowUnits = 1 << 16;

bool IsBlankUnit(char16_t unit)
{
    return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r';
}

// Index of the last unit that is not blank, or npos.
std::size_t LastNonBlank(std::u16string_view units)
{
    for (std::size_t i = units.size(); i > 0; --i) {
        if (!IsBlankUnit(units[i - 1])) {
            return i - 1;
        }
    }
    return std::u16string_view::npos;
}

}  // namespace

// A script never decodes to more units than it has bytes, so a small script
// gets a small window.
ScriptLineReader::ScriptLineReader(std::string_view bytes)
    : decoder_(bytes), window_(std::clamp(bytes.size() + 2, 2 * kBufferUnits, kWindowUnits), u'\0')
{
}

void ScriptLineReader::Refill()
{
    if (exhausted_ || end_ - start_ >= kBufferUnits) {
        return;
    }
    std::copy(window_.begin() + static_cast<std::ptrdiff_t>(start_),
              window_.begin() + static_cast<std::ptrdiff_t>(end_), window_.begin());
    end_ -= start_;
    start_ = 0;
    while (!exhausted_ && end_ < window_.size() - 1) {
        const std::size_t written = decoder_.Decode(window_.data() + end_, window_.size() - end_);
        exhausted_ = written == 0;
        end_ += written;
    }
}

std::optional<std::u16string_view> ScriptLineReader::Read(std::size_t room)
{
    if (room <= 1) {
        return std::u16string_view();
    }
    Refill();
    if (start_ == end_) {
        return std::nullopt;
    }
    const std::u16string_view ahead(window_.data() + start_, std::min(end_ - start_, room - 1));
    std::size_t length = ahead.size();
    std::size_t visible = std::u16string_view::npos;
    for (std::size_t i = 0; i < ahead.size(); ++i) {
        if (ahead[i] == u'\n') {
            length = i + 1;
            break;
        }
        if (ahead[i] == u'\0' && visible == std::u16string_view::npos) {
            visible = i;
        }
    }
    start_ += length;
    return ahead.substr(0, std::min(visible, length));
}

bool ScriptLineReader::Next(ScriptLine& line)
{
    while (const auto read = Read(kBufferUnits)) {
        ++count_;
        const std::size_t last = LastNonBlank(*read);
        if (last == std::u16string_view::npos) {
            continue;
        }
        line.units = *read;
        line.continued = false;
        if ((*read)[last] == u',') {
            // Only once: a continuation that itself ends in a comma is not
            // followed. The read lands right after the comma, in the room
            // left, and leaves the line as it was at the end of the script.
            line.continued = true;
            ++count_;
            joined_.assign(*read);
            if (const auto more = Read(kBufferUnits - (last + 1))) {
                joined_.resize(last + 1);
                joined_.append(*more);
            }
            line.units = joined_;
        }
        return true;
    }
    return false;
}

}  // namespace morvane
