// Turns the words of a control's style expression into the bits the form
// writer steers by. Bits are this program's own numbering, not Windows values.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/conversion_sink.h"
#include "model/dialog_info.h"

namespace morvane {

// The bits the widget mapping reads.
inline constexpr std::uint32_t kStyleAutoCheckBox = 0x1;
inline constexpr std::uint32_t kStyleAutoRadioButton = 0x2;
inline constexpr std::uint32_t kStyleButtonOwnerDraw = 0x20;
inline constexpr std::uint32_t kStyleComboDropDown = 0x80;
inline constexpr std::uint32_t kStyleStaticOwnerDraw = 0x40000000;

// Sets at most one bit; a word outside the vocabulary is reported.
void DecodeStyleWord(ControlInfo& control, std::string_view word, ConversionSink& sink);

// The style pass of a run: for every control of every dialog, clear both flag
// words and decode each word of its style (spaces and vertical bars separate).
void DecodeControlStyles(DialogList& dialogs, ConversionSink& sink);

}  // namespace morvane
