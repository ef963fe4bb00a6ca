#include "reader/script_lines.h"

#include <algorithm>

namespace morvane {
namespace {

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

std::optional<std::u16string_view> ScriptLineReader::Read(std::size_t room)
{
    if (room <= 1) {
        return std::u16string_view();
    }
    if (position_ >= text_.size()) {
        return std::nullopt;
    }
    const std::size_t start = position_;
    const std::size_t limit = std::min(text_.size() - start, room - 1);
    std::size_t length = limit;
    std::size_t visible = std::u16string_view::npos;
    for (std::size_t i = 0; i < limit; ++i) {
        const char16_t unit = text_[start + i];
        if (unit == u'\0' && visible == std::u16string_view::npos) {
            visible = i;
        } else if (unit == u'\n') {
            length = i + 1;
            break;
        }
    }
    position_ = start + length;
    return text_.substr(start, visible < length ? visible : length);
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
            // followed. The read lands right after the comma, in the room left.
            line.continued = true;
            ++count_;
            if (const auto more = Read(kBufferUnits - (last + 1))) {
                joined_.assign(read->substr(0, last + 1));
                joined_.append(*more);
                line.units = joined_;
            }
        }
        return true;
    }
    return false;
}

}  // namespace morvane
