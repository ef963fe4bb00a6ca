#include "faithful/style_words.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>

#include "faithful/widget_choice.h"
#include "rc/ascii_case.h"
#include "rc/expression.h"
#include "rc/window_styles.h"
#include "rc/windows_headers.h"

namespace morvane::faithful {
namespace {

using namespace rc::style;

// Words every control's widget carries, whatever its class.
constexpr StyleWord kControlWords[] = {
    {"WS_CHILD", kChild},
    {"WS_CHILDWINDOW", kChild},
    {"WS_VISIBLE", kVisible},
    {"WS_DISABLED", kDisabled},
    {"WS_TABSTOP", kTabStop},
    {"WS_GROUP", kGroup},
    {"WS_BORDER", kBorder},
    {"WS_VSCROLL", kVScroll},
    {"WS_HSCROLL", kHScroll},
    {"WS_CLIPSIBLINGS", kClipSiblings},
    {"WS_CLIPCHILDREN", kClipChildren},
};
constexpr StyleWord kControlExWords[] = {
    {"WS_EX_CLIENTEDGE", kExClientEdge},
    {"WS_EX_STATICEDGE", kExStaticEdge},
    {"WS_EX_NOPARENTNOTIFY", kExNoParentNotify},
};

// Words of a dialog's style the form or the dialog class carries, or that
// Qt's windows do anyway.
constexpr StyleWord kDialogWords[] = {
    {"WS_POPUP", kPopup},
    {"WS_POPUPWINDOW", kPopup | kBorder | kSysMenu},
    {"WS_CHILD", kChild},
    {"WS_CHILDWINDOW", kChild},
    {"WS_VISIBLE", kVisible},
    {"WS_CAPTION", kCaption},
    {"WS_SYSMENU", kSysMenu},
    {"WS_MINIMIZEBOX", kMinimizeBox},
    {"WS_MAXIMIZEBOX", kMaximizeBox},
    {"WS_THICKFRAME", kThickFrame},
    {"WS_SIZEBOX", kThickFrame},
    {"WS_BORDER", kBorder},
    {"WS_DLGFRAME", kDlgFrame},
    {"WS_CLIPCHILDREN", kClipChildren},
    {"WS_CLIPSIBLINGS", kClipSiblings},
    {"WS_OVERLAPPED", kOverlapped},
    {"DS_MODALFRAME", kDsModalFrame},
    {"DS_SETFONT", kDsSetFont},
    {"DS_FIXEDSYS", kDsFixedSys},
    {"DS_SHELLFONT", kDsShellFont},
    {"DS_3DLOOK", kDs3dLook},
    {"DS_CONTEXTHELP", kDsContextHelp},
    {"DS_CENTER", kDsCenter},
    {"DS_CONTROL", kDsControl},
};
constexpr StyleWord kDialogExWords[] = {
    {"WS_EX_CONTEXTHELP", kExContextHelp},     {"WS_EX_CONTROLPARENT", kExControlParent},
    {"WS_EX_DLGMODALFRAME", kExDlgModalFrame}, {"WS_EX_NOPARENTNOTIFY", kExNoParentNotify},
    {"WS_EX_WINDOWEDGE", kExWindowEdge},
};

// Styles Qt has no use for that change nothing a user sees: they are noted,
// not warned about.
constexpr std::string_view kUnseenControlWords[] = {"WS_EX_TRANSPARENT", "LVS_SHAREIMAGELISTS"};
constexpr std::string_view kUnseenDialogWords[] = {"DS_NOFAILCREATE", "DS_NOIDLEMSG", "DS_LOCALEDIT"};
// How a list view arranges icons: nothing to see in its report and list views.
constexpr std::string_view kIconArrangementWords[] = {"LVS_ALIGNLEFT", "LVS_ALIGNTOP", "LVS_AUTOARRANGE",
                                                      "LVS_NOLABELWRAP"};

bool Names(std::span<const std::string_view> words, std::string_view word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool Lists(std::span<const StyleWord> words, std::string_view word)
{
    return std::any_of(words.begin(), words.end(), [&](const StyleWord& w) { return w.name == word; });
}

std::uint32_t BitsOf(std::span<const StyleWord> words)
{
    std::uint32_t bits = 0;
    for (const StyleWord& w : words) {
        bits |= w.value;
    }
    return bits;
}

// The bits of a word the Windows headers define; nothing for the script's own.
std::optional<std::uint32_t> WindowsBits(std::string_view word)
{
    const std::string_view value = rc::WindowsHeaderValue(word);
    const std::optional<std::uint64_t> bits = value.empty() ? std::nullopt : rc::ParseRcInteger(value);
    return bits ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*bits)) : std::nullopt;
}

// The words of a style expression, in order, each once; numbers and NOT left out.
std::vector<std::string> WordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '_') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) {
            ++end;
        }
        std::string word(text.substr(i, end - i));
        i = end;
        if (std::isdigit(c) || word == "NOT" || word == "not" ||
            std::find(words.begin(), words.end(), word) != words.end()) {
            continue;
        }
        words.push_back(std::move(word));
    }
    return words;
}

// The words of one expression not carried over. `carriedByName` decides a
// Windows word by its name; a word of the script's own (a macro) by the bits:
// it is carried when every bit of `bits` that no Windows word of the
// expression explains lies in `carriedBits`.
template <typename CarriedByName>
void AddNotCarried(std::string_view text, std::uint32_t bits, std::uint32_t carriedBits, CarriedByName carriedByName,
                   std::vector<std::string>& out)
{
    std::vector<std::string> words;
    std::uint32_t unexplained = bits & ~carriedBits;
    for (std::string& word : WordsOf(text)) {
        if (const std::optional<std::uint32_t> known = WindowsBits(word)) {
            unexplained &= ~*known;
        }
        if (!carriedByName(word) && std::find(out.begin(), out.end(), word) == out.end()) {
            words.push_back(std::move(word));
        }
    }
    for (std::string& word : words) {
        const bool scriptsOwn = rc::WindowsHeaderValue(word).empty();
        if (!scriptsOwn || unexplained != 0) {
            out.push_back(std::move(word));
        }
    }
}

template <typename Unseen>
std::vector<UncarriedStyle> Marked(std::vector<std::string> words, Unseen unseen)
{
    std::vector<UncarriedStyle> styles;
    for (std::string& word : words) {
        const bool seen = !unseen(word);
        styles.push_back({std::move(word), seen});
    }
    return styles;
}

}  // namespace

std::vector<UncarriedStyle> ControlStylesNotCarried(const rc::DialogControl& control)
{
    const std::span<const StyleWord> classWords = ClassStyleWords(control.className);
    // By name, a word any class carries counts as carried on every control.
    const auto carried = [](std::string_view word) {
        return Lists(kControlWords, word) || Lists(kControlExWords, word) || IsClassStyleWord(word);
    };
    std::vector<std::string> words;
    AddNotCarried(control.styleText, control.style, BitsOf(kControlWords) | BitsOf(classWords), carried, words);
    AddNotCarried(control.exStyleText, control.exStyle, BitsOf(kControlExWords), carried, words);
    const bool iconsUnseen =
        rc::AsciiLower(control.className) == "syslistview32" &&
        ((control.style & kLvsTypeMask) == kLvsReport || (control.style & kLvsTypeMask) == kLvsList);
    return Marked(std::move(words), [&](std::string_view word) {
        return Names(kUnseenControlWords, word) || (iconsUnseen && Names(kIconArrangementWords, word));
    });
}

std::vector<UncarriedStyle> DialogStylesNotCarried(const rc::Dialog& dialog)
{
    const auto carried = [](std::string_view word) { return Lists(kDialogWords, word) || Lists(kDialogExWords, word); };
    std::vector<std::string> words;
    AddNotCarried(dialog.styleText, dialog.style, BitsOf(kDialogWords), carried, words);
    // A child template (a property page, a pane) is enabled by its parent.
    const bool child = (dialog.style & kChild) != 0;
    return Marked(std::move(words), [&](std::string_view word) {
        return Names(kUnseenDialogWords, word) || (child && word == "WS_DISABLED");
    });
}

}  // namespace morvane::faithful
