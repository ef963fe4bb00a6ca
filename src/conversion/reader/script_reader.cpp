#include "reader/script_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "output/format_text.h"
#include "reader/control_statement.h"
#include "reader/field_values.h"
#include "reader/script_lines.h"
#include "reader/split_arguments.h"

namespace morvane {
namespace {

constexpr std::string_view kTotalDialogs = "\nTotal dialogs %d\n";
constexpr std::size_t kUtf8LineBound = 4096;

// The header lines whose remainder is kept as it stands.
struct HeaderLine {
    std::string_view keyword;
    std::string DialogInfo::*field;
};

constexpr std::array<HeaderLine, 3> kHeaderLines = {{
    {"STYLE", &DialogInfo::style},
    {"CAPTION", &DialogInfo::caption},
    {"FONT", &DialogInfo::font},
}};

enum class ReaderState {
    Outside,
    Header,
    Body,
};

bool EqualsIgnoringCase(std::string_view text, std::string_view keyword)
{
    if (text.size() != keyword.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(keyword[i])) {
            return false;
        }
    }
    return true;
}

bool IsWordSeparator(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

// Takes the next word the way strtok does with the separators space, CR and
// LF (a tab belongs to the word it touches). The remainder starts right after
// the one separator that ended the word and runs to the end of the line.
bool TakeWord(std::string_view text, std::string_view& word, std::string_view& remainder)
{
    std::size_t start = 0;
    while (start < text.size() && IsWordSeparator(text[start])) {
        ++start;
    }
    if (start == text.size()) {
        return false;
    }
    std::size_t end = start;
    while (end < text.size() && !IsWordSeparator(text[end])) {
        ++end;
    }
    word = text.substr(start, end - start);
    remainder = end == text.size() ? std::string_view() : text.substr(end + 1);
    return true;
}

void StartDialog(DialogInfo& dialog, std::string_view name, bool isDialogEx, std::string_view numbers,
                 std::int32_t line)
{
    // The control buffer is kept, so its room serves every dialog.
    std::vector<ControlInfo> controls = std::move(dialog.controls);
    controls.clear();
    dialog = DialogInfo();
    dialog.controls = std::move(controls);
    dialog.name = StoredIdentifier(name);
    // Fields past the last are empty and read as 0, so a short header never
    // keeps numbers of the dialog before it.
    ArgumentFields fields;
    SplitArgumentFields(numbers, fields);
    dialog.x = ParseIntegerField(fields[0]);
    dialog.y = ParseIntegerField(fields[1]);
    dialog.width = ParseIntegerField(fields[2]);
    dialog.height = ParseIntegerField(fields[3]);
    dialog.isDialogEx = isDialogEx;
    dialog.line = line;
}

// Appends the finished dialog. It takes its controls in a buffer of their
// own size; the working record keeps its larger one for the next dialog.
void StoreDialog(DialogInfo& working, DialogList& dialogs)
{
    std::vector<ControlInfo> controls;
    controls.reserve(working.controls.size());
    std::move(working.controls.begin(), working.controls.end(), std::back_inserter(controls));
    working.controls.clear();
    std::swap(controls, working.controls);
    dialogs.push_back(std::move(working));
    working.controls = std::move(controls);
}

void ReadHeaderLine(DialogInfo& dialog, std::string_view word, std::string_view remainder, ReaderState& state)
{
    if (EqualsIgnoringCase(word, "BEGIN")) {
        state = ReaderState::Body;
        return;
    }
    for (const HeaderLine& header : kHeaderLines) {
        if (EqualsIgnoringCase(word, header.keyword)) {
            dialog.*header.field = remainder;
            return;
        }
    }
    // EXSTYLE, MENU, CLASS, LANGUAGE and anything else: ignored.
}

}  // namespace

void ReadResourceScript(std::string_view bytes, DialogList& dialogs, ConversionSink& sink)
{
    ScriptLineReader lines(bytes);
    ScriptLine line;
    std::string utf8;
    DialogInfo working;
    ReaderState state = ReaderState::Outside;
    std::uint32_t headers = 0;

    while (lines.Next(line)) {
        utf8.clear();
        Utf16ToUtf8(line.units, utf8);
        std::string_view word;
        std::string_view remainder;
        if (!TakeWord(utf8, word, remainder)) {
            continue;
        }
        switch (state) {
        case ReaderState::Outside: {
            // Any line whose second word is exactly DIALOG or DIALOGEX starts
            // a dialog, whatever its first word (design-information blocks
            // and commented-out headers included).
            std::string_view second;
            std::string_view numbers;
            if (TakeWord(remainder, second, numbers) && (second == "DIALOG" || second == "DIALOGEX")) {
                StartDialog(working, word, second == "DIALOGEX", numbers, lines.LineCount());
                ++headers;
                state = ReaderState::Header;
            }
            break;
        }
        case ReaderState::Header:
            ReadHeaderLine(working, word, remainder, state);
            break;
        case ReaderState::Body:
            if (EqualsIgnoringCase(word, "END")) {
                if (!working.controls.empty()) {
                    StoreDialog(working, dialogs);
                }
                state = ReaderState::Outside;
            } else {
                ParseControlStatement(working, word, remainder, line.continued, lines.LineCount(), sink);
            }
            break;
        }
    }
    sink.SendDiagnostic(FormatText(kTotalDialogs, {std::int64_t{static_cast<std::int32_t>(headers)}}));
}

std::size_t Utf16ToUtf8(std::u16string_view text, std::string& out)
{
    // Written through a pointer into room for the worst case: the bound is
    // tested before each unit, so the last one may pass it by up to three bytes.
    const std::size_t start = out.size();
    const std::size_t room = std::min(text.size() * 3, kUtf8LineBound + 3);
    out.resize(start + room);
    char* const begin = out.data() + start;
    char* next = begin;
    const auto put = [&next](unsigned value) { *next++ = static_cast<char>(value); };
    for (std::size_t i = 0; i < text.size() && static_cast<std::size_t>(next - begin) < kUtf8LineBound; ++i) {
        const unsigned unit = text[i];
        if (unit == 0) {
            break;
        }
        if (unit < 0x80) {
            put(unit);
        } else if (unit < 0x800) {
            put(0xC0 | (unit >> 6));
            put(0x80 | (unit & 0x3F));
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
            const unsigned code = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            put(0xF0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
            ++i;
        } else {
            // An unpaired surrogate keeps its three-byte form.
            put(0xE0 | (unit >> 12));
            put(0x80 | ((unit >> 6) & 0x3F));
            put(0x80 | (unit & 0x3F));
        }
    }
    const auto written = static_cast<std::size_t>(next - begin);
    out.resize(start + written);
    return written;
}

}  // namespace morvane
