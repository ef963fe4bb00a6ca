// The C++ around each form: the dialog class (.h and .cpp) that sets the
// form up, and the stand-in header of a promoted custom widget.
#pragma once

#include <string>

#include "appres/setup_code.h"
#include "faithful/dialog_form.h"

namespace morvane::faithful {

// "dialog130", the base of the class's .h and .cpp.
std::string ClassFileStem(const std::string& className);

std::string WriteClassHeader(const DialogForm& form);
// `menu`: the menu bar the dialog shows, or null.
std::string WriteClassSource(const DialogForm& form, const appres::DialogMenu* menu);

std::string WriteCustomWidgetHeader(const CustomWidget& widget, const std::string& windowClass);

}  // namespace morvane::faithful
