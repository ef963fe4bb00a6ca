// A dialog for tests, in the font most scripts give, and its form as the
// conversion builds it: laid out, as it lays out every form that is, or placed
// by Windows' rectangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "faithful/dialog_form.h"
#include "faithful/form_layout.h"
#include "rc/resource_records.h"

namespace morvane::test {

inline constexpr std::uint32_t kTestDialogStyle = 0x80C80040;  // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT

// A dialog named `symbol`, `width` by `height` dialog units, in 8-point
// "MS Shell Dlg", on line 1 of its script.
inline rc::Dialog TestDialog(std::vector<rc::DialogControl> controls, std::string symbol, int width, int height,
                             std::uint32_t style = kTestDialogStyle)
{
    rc::Dialog dialog;
    dialog.name.symbol = std::move(symbol);
    dialog.style = style;
    dialog.width = width;
    dialog.height = height;
    dialog.font.present = true;
    dialog.font.pointSize = 8;
    dialog.font.face = "MS Shell Dlg";
    dialog.where.line = 1;
    dialog.controls = std::move(controls);
    return dialog;
}

// The dialog's form, its file and class named after the dialog.
inline faithful::DialogForm FormOf(const rc::Dialog& dialog, bool laidOut)
{
    faithful::FormInputs inputs;
    inputs.fileStem = dialog.name.symbol;
    inputs.className = dialog.name.symbol;
    inputs.laidOut = laidOut;
    faithful::DialogForm form = faithful::BuildDialogForm(dialog, inputs);
    if (laidOut) {
        faithful::LayOutForm(dialog, form);
    }
    return form;
}

// The index of the form's widget called `name`; -2, which no widget and no
// form has, when there is none.
inline int WidgetIndex(const faithful::DialogForm& form, std::string_view name)
{
    for (std::size_t i = 0; i < form.widgets.size(); ++i) {
        if (form.widgets[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -2;
}

}  // namespace morvane::test
