// One dialog template made into a form: every control as its Qt widget,
// placed by Windows' dialog-unit rule for the dialog's font, nested in the
// group box or tab control it lies in, named so that it compiles, with radio
// groups, buddies, tab order and the dialog's own properties.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "faithful/base_units.h"
#include "faithful/object_names.h"
#include "faithful/widget_choice.h"
#include "layout/layout_tree.h"
#include "rc/resource_records.h"

namespace morvane::faithful {

struct FormWidget {
    std::string qtClass;
    std::string name;
    PixelRect rect;   // relative to the parent widget
    int parent = -1;  // index in DialogForm::widgets; -1: the form itself
    bool isTabPage = false;
    std::string tabTitle;     // of a tab page
    std::string buttonGroup;  // radio buttons: the group they belong to
    std::vector<FormProperty> properties;
    std::vector<std::string> items;  // combo and list box contents
    int control = -1;                // the control it stands for; -1 for a tab page
    int alsoControl = -1;            // an up-down that became part of this spin box
    bool digitsOnly = false;         // a line edit that takes only digits (ES_NUMBER)
};

struct CustomWidget {
    std::string className;
    std::string extends;
    std::string header;
};

struct DialogForm {
    std::string fileStem;   // "<fileStem>.ui"
    std::string className;  // the form's <class> and the C++ class
    std::string formClass;  // "QDialog", or "QWidget" for child templates
    BaseUnits base;
    PixelRect size;
    std::vector<FormProperty> properties;  // of the form itself, after geometry
    std::vector<FormWidget> widgets;       // a parent always before its children
    std::vector<std::string> tabStops;
    std::vector<std::string> buttonGroups;
    std::vector<CustomWidget> customWidgets;
    std::vector<std::string> resourceFiles;  // .qrc files the form's pictures come from
    bool contextHelp = false;
    bool minimizeButton = false;  // WS_MINIMIZEBOX on a captioned popup
    bool maximizeButton = false;
    // One per container (the form: -1, a group box, a tab page, by widget
    // index) once the form is laid out; empty: every widget keeps its rectangle.
    std::vector<layout::ContainerLayout> layouts;
    std::vector<rc::Diagnostic> diagnostics;
};

// Whether the widget shows when its dialog opens (WS_VISIBLE).
bool Shown(const FormWidget& w);

// Whether the form as a whole is laid out, not placed by Windows' rectangles.
bool IsLaidOut(const DialogForm& form);

// Whether the dialog keeps one size: Windows gives it no sizing border.
bool HasFixedSize(const DialogForm& form);

// What a form takes from beyond its template.
struct FormInputs {
    std::string fileStem;
    std::string className;
    // The items of a control, by its index in the dialog; empty when none.
    std::vector<std::vector<std::string>> controlItems;
    // The picture an icon or bitmap control shows, as a Qt resource path
    // (":/app.ico"), by the control's index; empty when not found.
    std::vector<std::string> controlPictures;
    std::string resourceFile;  // the .qrc that holds the pictures
    // The form will be laid out: a control on a group box's title line (a
    // check box that switches the box's contents) stays beside the box, not
    // in it, where Qt's frame would push it below the title.
    bool laidOut = false;
    // Class names taken project-wide, which custom widget classes must not
    // reuse, and the class each custom window class got, shared by all forms.
    NameAllocator* projectClasses = nullptr;
    std::map<std::string, std::string>* customClasses = nullptr;
};

DialogForm BuildDialogForm(const rc::Dialog& dialog, const FormInputs& inputs);

}  // namespace morvane::faithful
