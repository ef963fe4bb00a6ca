// The Qt widget a Qt developer would choose for one Windows control, by its
// window class and styles, with the properties that carry those styles.
// Geometry, names and the ties between controls are the form builder's.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rc/resource_records.h"
#include "rc/window_styles.h"

namespace morvane::faithful {

// One property of a widget: its name and the XML of its value ("<bool>true</bool>").
struct FormProperty {
    std::string name;
    std::string value;
};

// What the form builder does besides writing the widget.
enum class WidgetRole {
    Plain,
    TextLabel,   // a static text: its mnemonic goes to the next control
    GroupBox,    // holds the controls inside it
    TabControl,  // holds the controls inside it, on a page
    Radio,       // joins the button group that WS_GROUP starts
    UpDown,      // takes the place of its buddy edit when attached
    Edit,        // an up-down's buddy
    Icon,        // Windows sizes it to the icon
    Picture,     // a bitmap or metafile static
    DropDownCombo,
    DropDownComboEx,
    ListBox,
    EtchedLine,
};

struct WidgetChoice {
    std::string qtClass;
    std::string namePrefix;    // Designer's name for a new widget of the class: "pushButton"
    std::string textProperty;  // where the control's text goes: "text", "title", "plainText"; empty: not shown
    std::string extends;       // set for a promoted custom widget: the Qt class it extends
    WidgetRole role = WidgetRole::Plain;
    bool takesFocus = false;  // Qt gives it keyboard focus by Tab
    std::vector<FormProperty> properties;
    std::vector<std::string> notCarried;  // what of the control the widget cannot show
    bool digitsOnly = false;              // ES_NUMBER: the dialog's code lets only digits be typed
};

WidgetChoice ChooseWidget(const rc::DialogControl& control);

// The style words the widget chosen for `windowClass` carries, besides the
// ones every control's widget does; none for a class it does not know.
std::span<const rc::style::StyleWord> ClassStyleWords(std::string_view windowClass);

// Whether the widget of any known class carries `word`.
bool IsClassStyleWord(std::string_view word);

// Property values as a form writes them.
std::string BoolValue(bool value);
std::string NumberValue(long long value);
std::string EnumValue(const std::string& value);
std::string SetValue(const std::string& value);
std::string StringValue(const std::string& text, bool translatable = true);
std::string CStringValue(const std::string& text);

}  // namespace morvane::faithful
