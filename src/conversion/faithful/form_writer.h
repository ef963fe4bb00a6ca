// The Qt Designer form (.ui) of one dialog form, as uic and Designer read it.
#pragma once

#include <string>

#include "faithful/dialog_form.h"

namespace morvane::faithful {

std::string WriteFormText(const DialogForm& form);

}  // namespace morvane::faithful
