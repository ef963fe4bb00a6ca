// The records that carry one conversion from the script reader to the writers:
// one DialogInfo per dialog template, one ControlInfo per control statement.
// Plain values; no behaviour beyond copying and moving.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

// Codes of the reader's keyword table. 1 to 10 are stored; 11 to 17 are
// recognised so that they raise no diagnostic, then dropped.
enum class ControlKind : std::int32_t {
    Unlisted = 0,
    EditText = 1,
    LText = 2,
    DefPushButton = 3,
    PushButton = 4,
    ComboBox = 5,
    GenericControl = 6,
    GroupBox = 7,
    ListBox = 8,
    CText = 9,
    RText = 10,
    RightMargin = 11,
    BottomMargin = 12,
    LeftMargin = 13,
    TopMargin = 14,
    HorzGuide = 15,
    RadioButton = 16,
    Icon = 17,
};

// Text fields hold UTF-8 and keep their whole value.
struct ControlInfo {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t numericStyle = -1;  // seventh field of an eight-field text statement
    std::string id;
    std::string keyword;
    std::string className;  // CONTROL statements only
    std::string text;       // without its surrounding quotes
    std::string style;      // style expression as written, leading blanks removed
    ControlKind kind = ControlKind::Unlisted;
    bool continued = false;  // the statement ran over two lines
    bool placed = false;     // working mark of the form writer
    std::uint32_t styleFlags = 0;
    std::uint32_t styleFlags2 = 0;
    std::int32_t line = 0;  // last physical line of the statement, 1-based
};

struct DialogInfo {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string name;
    std::string style;    // raw remainder of the STYLE line, line feed included
    std::string caption;  // raw remainder of the CAPTION line, quotes and line feed included
    std::string font;     // raw remainder of the FONT line, line feed included
    std::vector<ControlInfo> controls;
    bool isDialogEx = false;
    std::int32_t line = 0;  // header line, 1-based
};

using DialogList = std::vector<DialogInfo>;

}  // namespace morvane
