/*
 * Turns each control's style text into two 32-bit flag words. DecodeControlStyles clears the flags
 * and cuts the text into words; DecodeStyleWord then finds each word in kStyleWords and ORs in its
 * bit. Order and repetition of words therefore do not matter, and a second pass over the same
 * dialogs gives the same flags.
 */
#include "reader/style_flags.h"

#include "output/format_text.h"

namespace morvane {
namespace {

constexpr std::string_view kUnidentifiedProperty = "Unidentified property line %d: %s %s\n";

}  // namespace

void DecodeStyleWord(ControlInfo& control, std::string_view word, ConversionSink& sink)
{
    for (std::size_t i = 0; i < kStyleWords.size(); ++i) {
        if (kStyleWords[i] == word) {
            // TBS_BOTH at position 33, for example, gives field 2 and bit 1 << 1.
            const StyleBit style = StyleBitAt(i);
            (style.field == 1 ? control.styleFlags : control.styleFlags2) |= style.bit;
            return;
        }
    }
    // NOT only negates the word after it, which is decoded on its own.
    if (word == "NOT" || (!word.empty() && word.front() >= '0' && word.front() <= '9')) {
        return;
    }
    sink.SendDiagnostic(FormatText(kUnidentifiedProperty, {std::int64_t{control.line}, control.id, word}));
}

void DecodeControlStyles(DialogList& dialogs, ConversionSink& sink)
{
    constexpr std::string_view kSeparators = " |";
    for (DialogInfo& dialog : dialogs) {
        for (ControlInfo& control : dialog.controls) {
            control.styleFlags = 0;
            control.styleFlags2 = 0;
            const std::string_view style = control.style;
            std::size_t start = style.find_first_not_of(kSeparators);
            while (start != std::string_view::npos) {
                // After the last word end is npos: substr clamps the length and the next search
                // returns npos, which ends the loop.
                const std::size_t end = style.find_first_of(kSeparators, start);
                DecodeStyleWord(control, style.substr(start, end - start), sink);
                start = style.find_first_not_of(kSeparators, end);
            }
        }
    }
}

}  // namespace morvane
