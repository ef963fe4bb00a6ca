#include "faithful/style_words.h"

#include <algorithm>
#include <cctype>

namespace morvane::faithful {
namespace {

// Words the widget mapping reads, or whose behaviour is Qt's own default
// (notifications become signals, strings are what items hold).
constexpr std::string_view kControlWords[] = {
    "WS_CHILD",
    "WS_CHILDWINDOW",
    "WS_VISIBLE",
    "WS_DISABLED",
    "WS_TABSTOP",
    "WS_GROUP",
    "WS_BORDER",
    "WS_VSCROLL",
    "WS_HSCROLL",
    "WS_CLIPSIBLINGS",
    "WS_CLIPCHILDREN",
    "WS_EX_CLIENTEDGE",
    "WS_EX_STATICEDGE",
    "WS_EX_NOPARENTNOTIFY",
    // Buttons
    "BS_PUSHBUTTON",
    "BS_DEFPUSHBUTTON",
    "BS_CHECKBOX",
    "BS_AUTOCHECKBOX",
    "BS_RADIOBUTTON",
    "BS_3STATE",
    "BS_AUTO3STATE",
    "BS_GROUPBOX",
    "BS_USERBUTTON",
    "BS_AUTORADIOBUTTON",
    "BS_PUSHBOX",
    "BS_OWNERDRAW",
    "BS_SPLITBUTTON",
    "BS_DEFSPLITBUTTON",
    "BS_COMMANDLINK",
    "BS_DEFCOMMANDLINK",
    "BS_TEXT",
    "BS_FLAT",
    "BS_PUSHLIKE",
    "BS_LEFTTEXT",
    "BS_RIGHTBUTTON",
    "BS_NOTIFY",
    "BS_ICON",
    "BS_BITMAP",
    // Statics
    "SS_LEFT",
    "SS_CENTER",
    "SS_RIGHT",
    "SS_SIMPLE",
    "SS_LEFTNOWORDWRAP",
    "SS_ICON",
    "SS_BITMAP",
    "SS_ENHMETAFILE",
    "SS_ETCHEDHORZ",
    "SS_ETCHEDVERT",
    "SS_ETCHEDFRAME",
    "SS_BLACKRECT",
    "SS_GRAYRECT",
    "SS_WHITERECT",
    "SS_BLACKFRAME",
    "SS_GRAYFRAME",
    "SS_WHITEFRAME",
    "SS_SUNKEN",
    "SS_NOPREFIX",
    "SS_CENTERIMAGE",
    "SS_NOTIFY",
    "SS_REALSIZEIMAGE",
    "SS_REALSIZECONTROL",
    "SS_USERITEM",
    "SS_OWNERDRAW",
    // Edits
    "ES_LEFT",
    "ES_CENTER",
    "ES_RIGHT",
    "ES_MULTILINE",
    "ES_PASSWORD",
    "ES_READONLY",
    "ES_AUTOHSCROLL",
    "ES_AUTOVSCROLL",
    "ES_WANTRETURN",
    "ES_NOHIDESEL",
    // Combo boxes, list boxes, scroll bars
    "CBS_SIMPLE",
    "CBS_DROPDOWN",
    "CBS_DROPDOWNLIST",
    "CBS_AUTOHSCROLL",
    "CBS_HASSTRINGS",
    "CBS_NOINTEGRALHEIGHT",
    "CBS_DISABLENOSCROLL",
    "LBS_NOTIFY",
    "LBS_SORT",
    "LBS_MULTIPLESEL",
    "LBS_EXTENDEDSEL",
    "LBS_NOSEL",
    "LBS_HASSTRINGS",
    "LBS_MULTICOLUMN",
    "LBS_NOINTEGRALHEIGHT",
    "LBS_DISABLENOSCROLL",
    "LBS_STANDARD",
    "SBS_HORZ",
    "SBS_VERT",
    "SBS_SIZEBOX",
    "SBS_SIZEGRIP",
    // Common controls
    "TBS_AUTOTICKS",
    "TBS_VERT",
    "TBS_HORZ",
    "TBS_TOP",
    "TBS_BOTTOM",
    "TBS_LEFT",
    "TBS_RIGHT",
    "TBS_BOTH",
    "TBS_NOTICKS",
    "UDS_AUTOBUDDY",
    "UDS_ALIGNRIGHT",
    "UDS_ALIGNLEFT",
    "UDS_WRAP",
    "UDS_SETBUDDYINT",
    "UDS_ARROWKEYS",
    "PBS_VERTICAL",
    "PBS_SMOOTH",
    "LVS_REPORT",
    "LVS_LIST",
    "LVS_ICON",
    "LVS_SMALLICON",
    "LVS_SINGLESEL",
    "LVS_NOCOLUMNHEADER",
    "LVS_SHOWSELALWAYS",
    "TVS_HASBUTTONS",
    "TVS_HASLINES",
    "TVS_LINESATROOT",
    "TVS_SHOWSELALWAYS",
    "DTS_UPDOWN",
    "DTS_SHOWNONE",
    "DTS_TIMEFORMAT",
    "DTS_SHORTDATEFORMAT",
    "DTS_LONGDATEFORMAT",
    "DTS_SHORTDATECENTURYFORMAT",
};

// Words of a dialog's style the form or the dialog class carries, or that
// Qt's windows do anyway.
constexpr std::string_view kDialogWords[] = {
    "WS_POPUP",
    "WS_POPUPWINDOW",
    "WS_CHILD",
    "WS_CHILDWINDOW",
    "WS_VISIBLE",
    "WS_CAPTION",
    "WS_SYSMENU",
    "WS_MINIMIZEBOX",
    "WS_MAXIMIZEBOX",
    "WS_THICKFRAME",
    "WS_SIZEBOX",
    "WS_BORDER",
    "WS_DLGFRAME",
    "WS_CLIPCHILDREN",
    "WS_CLIPSIBLINGS",
    "WS_OVERLAPPED",
    "DS_MODALFRAME",
    "DS_SETFONT",
    "DS_FIXEDSYS",
    "DS_SHELLFONT",
    "DS_3DLOOK",
    "DS_CONTEXTHELP",
    "DS_CENTER",
    "DS_CONTROL",
    "WS_EX_CONTEXTHELP",
    "WS_EX_CONTROLPARENT",
    "WS_EX_DLGMODALFRAME",
    "WS_EX_NOPARENTNOTIFY",
    "WS_EX_WINDOWEDGE",
};

template <std::size_t N>
std::vector<std::string> NotIn(const std::string_view (&carried)[N], std::initializer_list<std::string_view> texts)
{
    std::vector<std::string> words;
    for (std::string_view text : texts) {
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
            const std::string word(text.substr(i, end - i));
            i = end;
            if (std::isdigit(c)) {
                continue;  // a number, such as 0x400L
            }
            if (word == "NOT" || word == "not" ||
                std::find(std::begin(carried), std::end(carried), word) != std::end(carried) ||
                std::find(words.begin(), words.end(), word) != words.end()) {
                continue;
            }
            words.push_back(word);
        }
    }
    return words;
}

}  // namespace

std::vector<std::string> ControlStyleWordsNotCarried(std::string_view styleText, std::string_view exStyleText)
{
    return NotIn(kControlWords, {styleText, exStyleText});
}

std::vector<std::string> DialogStyleWordsNotCarried(std::string_view styleText, std::string_view exStyleText)
{
    return NotIn(kDialogWords, {styleText, exStyleText});
}

}  // namespace morvane::faithful
