// The C++ around each form: the dialog class (.h and .cpp) that sets the
// form up, and the stand-in header of a promoted custom widget.
#pragma once

#include <string>

#include "faithful/dialog_form.h"

namespace morvane::faithful {

// "dialog130", the base of the class's .h and .cpp.
std::string ClassFileStem(const std::string& className);

std::string WriteClassHeader(const DialogForm& form);
// `constructorSetup`: statements to run after setupUi(this), or empty.
std::string WriteClassSource(const DialogForm& form, const std::string& constructorSetup);

std::string WriteCustomWidgetHeader(const CustomWidget& widget, const std::string& windowClass);

}  // namespace morvane::faithful
