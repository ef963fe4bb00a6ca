// Cuts decoded script text into the lines the reader works on, the way the C
// library's wide line reader fills a 4,096-unit buffer: at most 4,095 units a
// read, line feed included, and one more read joined after a trailing comma.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reader/script_decoder.h"

namespace morvane {

struct ScriptLine {
    std::u16string_view units;  // valid until the next call of Next
    bool continued = false;     // a continuation read was joined after a trailing comma
};

class ScriptLineReader {
public:
    static constexpr std::size_t kBufferUnits = 4096;

    explicit ScriptLineReader(std::string_view bytes);

    // The next line that is not blank (blanks: space, tab, CR, LF); false at
    // the end of the script. Every read counts as a line, blank or not, and
    // so does a continuation asked for at the end of the script.
    bool Next(ScriptLine& line);

    // Reads so far: the number of the last physical line of the current one.
    std::int32_t LineCount() const { return static_cast<std::int32_t>(count_); }

private:
    // One read into a buffer of `room` units: up to room - 1 units, ending
    // after a line feed. A NUL unit ends the line and the rest of that read is
    // lost. Nothing at the end of the script (unless there is no room to read).
    // The view lasts until the next read.
    std::optional<std::u16string_view> Read(std::size_t room);

    // Makes sure a whole read is decoded ahead, unless the script ends first.
    void Refill();

    ScriptDecoder decoder_;
    std::u16string window_;  // decoded units not yet read, from start_ to end_
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool exhausted_ = false;
    std::uint32_t count_ = 0;  // wraps rather than overflows on absurd inputs
    std::u16string joined_;
};

}  // namespace morvane
