// Turns the words of a control's style expression into the bits the form
// writer steers by. Bits are this program's own numbering, not Windows values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/conversion_sink.h"
#include "model/dialog_info.h"

namespace morvane {

// The vocabulary, in the order a word is compared with it. The position is
// the bit: the first 32 words own the bits of styleFlags from the lowest up,
// the rest those of styleFlags2.
inline constexpr std::array<std::string_view, 44> kStyleWords = {
    "BS_AUTOCHECKBOX",
    "BS_AUTORADIOBUTTON",
    "BS_CENTER",
    "BS_MULTILINE",
    "BS_NOTIFY",
    "BS_OWNERDRAW",
    "BS_TOP",
    "CBS_DROPDOWN",
    "CBS_DROPDOWNLIST",
    "CBS_SORT",
    "ES_AUTOHSCROLL",
    "ES_AUTOVSCROLL",
    "ES_MULTILINE",
    "ES_NUMBER",
    "ES_PASSWORD",
    "ES_READONLY",
    "ES_RIGHT",
    "ES_UPPERCASE",
    "ES_WANTRETURN",
    "LBS_EXTENDEDSEL",
    "LBS_MULTICOLUMN",
    "LBS_NODATA",
    "LBS_NOINTEGRALHEIGHT",
    "LBS_NOSEL",
    "LBS_OWNERDRAWFIXED",
    "LBS_SORT",
    "LBS_USETABSTOPS",
    "SS_BLACKRECT",
    "SS_CENTERIMAGE",
    "SS_ENDELLIPSIS",
    "SS_OWNERDRAW",
    "SS_SUNKEN",
    "TBS_AUTOTICKS",
    "TBS_BOTH",
    "TBS_NOTICKS",
    "TBS_VERT",
    "WS_BORDER",
    "WS_DISABLED",
    "WS_EX_RIGHT",
    "WS_GROUP",
    "WS_HSCROLL",
    "WS_TABSTOP",
    "WS_VISIBLE",
    "WS_VSCROLL",
};

struct StyleBit {
    int field;  // 1 for styleFlags, 2 for styleFlags2
    std::uint32_t bit;
};

constexpr StyleBit StyleBitAt(std::size_t position)
{
    return {position < 32 ? 1 : 2, std::uint32_t{1} << (position % 32)};
}

// The bit of a vocabulary word; a word outside it does not compile.
consteval StyleBit StyleBitOf(std::string_view word)
{
    for (std::size_t i = 0; i < kStyleWords.size(); ++i) {
        if (kStyleWords[i] == word) {
            return StyleBitAt(i);
        }
    }
    throw "not a style word";
}

// The bits the widget mapping reads.
inline constexpr std::uint32_t kStyleAutoCheckBox = StyleBitOf("BS_AUTOCHECKBOX").bit;
inline constexpr std::uint32_t kStyleAutoRadioButton = StyleBitOf("BS_AUTORADIOBUTTON").bit;
inline constexpr std::uint32_t kStyleButtonOwnerDraw = StyleBitOf("BS_OWNERDRAW").bit;
inline constexpr std::uint32_t kStyleComboDropDown = StyleBitOf("CBS_DROPDOWN").bit;
inline constexpr std::uint32_t kStyleStaticOwnerDraw = StyleBitOf("SS_OWNERDRAW").bit;

// Sets at most one bit; a word outside the vocabulary is reported, except
// "NOT" and words that begin with a digit (numeric values), which are
// accepted without effect.
void DecodeStyleWord(ControlInfo& control, std::string_view word, ConversionSink& sink);

// The style pass of a run: for every control of every dialog, clear both flag
// words and decode each word of its style (spaces and vertical bars separate).
void DecodeControlStyles(DialogList& dialogs, ConversionSink& sink);

}  // namespace morvane
