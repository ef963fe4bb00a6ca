/*
 * Rebuilds script text from the stored dialogs, one dialog at a time. WriteMirrorScript opens the
 * file and passes each dialog to AppendDialog, which writes the header lines and then calls
 * AppendControl for each control in stored order. The order of the fields follows ShapeOfKind, the
 * same function the parser uses, so both sides have to change together when a shape does.
 */
#include "reader/mirror_script.h"

#include <cstdint>
#include <string>

#include "output/format_text.h"
#include "reader/control_statement.h"

namespace morvane {
namespace {

// Widens a value to the 64-bit type in which integers are handed to the formatter.
std::int64_t Number(std::int32_t value)
{
    return value;
}

// The comma belongs to the style, so a control without one gets no empty field.
void AppendStyle(std::string& out, const ControlInfo& control)
{
    if (!control.style.empty()) {
        AppendFormatted(out, ",%s", {control.style});
    }
}

// One statement rebuilt from its fields. For CONTROL the style comes before
// the geometry, as in the resource language, and a statement that ran over
// two lines is broken after its identifier.
void AppendControl(std::string& out, const ControlInfo& control)
{
    AppendFormatted(out, "%s ", {control.keyword});
    switch (ShapeOfKind(control.kind)) {
    // Keeps the switch complete; ParseControlStatement does not append controls of this shape.
    case StatementShape::None:
        return;
    case StatementShape::NoText:
        // An edit control with id IDC_A at 10, 20 and size 50 by 14 becomes "EDITTEXT
        // IDC_A,10,20,50,14".
        AppendFormatted(
            out, "%s,%d,%d,%d,%d",
            {control.id, Number(control.x), Number(control.y), Number(control.width), Number(control.height)});
        AppendStyle(out, control);
        break;
    case StatementShape::PushButton:
        AppendFormatted(out, "\"%s\",%s,%d,%d,%d,%d",
                        {control.text, control.id, Number(control.x), Number(control.y), Number(control.width),
                         Number(control.height)});
        AppendStyle(out, control);
        break;
    case StatementShape::TextStatement:
        AppendFormatted(out, "\"%s\",%s,%d,%d,%d,%d",
                        {control.text, control.id, Number(control.x), Number(control.y), Number(control.width),
                         Number(control.height)});
        // A negative value counts as no numeric style, whereas 0 is written. With 0 and the style
        // WS_BORDER the line ends in ",0,WS_BORDER", the eight-field form that the parser splits
        // the same way.
        if (control.numericStyle >= 0) {
            AppendFormatted(out, ",%d", {Number(control.numericStyle)});
        }
        AppendStyle(out, control);
        break;
    case StatementShape::Generic:
        AppendFormatted(out, "\"%s\",%s,", {control.text, control.id});
        // The break falls after the comma that follows the identifier, so the class name starts
        // the second line.
        if (control.continued) {
            out += '\n';
        }
        AppendFormatted(out, "\"%s\"", {control.className});
        AppendStyle(out, control);
        AppendFormatted(out, ",%d,%d,%d,%d",
                        {Number(control.x), Number(control.y), Number(control.width), Number(control.height)});
        break;
    }
    out += '\n';
}

void AppendDialog(std::string& out, const DialogInfo& dialog)
{
    AppendFormatted(out, "%s %s %d, %d, %d, %d\n",
                    {dialog.name, dialog.isDialogEx ? "DIALOGEX" : "DIALOG", Number(dialog.x), Number(dialog.y),
                     Number(dialog.width), Number(dialog.height)});
    // The kept header lines end with the line feed of the line they came from.
    if (!dialog.style.empty()) {
        AppendFormatted(out, "STYLE %s", {dialog.style});
    }
    if (!dialog.caption.empty()) {
        AppendFormatted(out, "CAPTION %s", {dialog.caption});
    }
    if (!dialog.font.empty()) {
        AppendFormatted(out, "FONT %s", {dialog.font});
    }
    out += "BEGIN\n";
    for (const ControlInfo& control : dialog.controls) {
        AppendControl(out, control);
    }
    out += "END\n";
}

}  // namespace

void WriteMirrorScript(OutputTarget& target, std::string_view projectName, const DialogList& dialogs)
{
    // Opened before any text is built, so a failure costs no formatting work. With an empty dialog
    // list the file is still opened, but nothing is written to it.
    OutputFile file(target, std::string(projectName) + "_mirror", ".rc", OpenFailure::Silent);
    if (!file.IsOpen()) {
        return;
    }
    std::string text;
    for (const DialogInfo& dialog : dialogs) {
        AppendDialog(text, dialog);
        file.Write(text);
        // Without this, each dialog would be written again along with the next one.
        text.clear();
    }
    file.Close();
}

}  // namespace morvane
