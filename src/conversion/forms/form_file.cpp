#include "forms/form_file.h"

#include <string>
#include <string_view>

#include "forms/dialog_class.h"
#include "forms/widget_mapping.h"
#include "output/escape_xml_name.h"
#include "output/escape_xml_text.h"
#include "reader/split_arguments.h"

namespace morvane {
namespace {

constexpr std::string_view kFormExtension = ".ui";
// The form's last line has no line end.
constexpr std::string_view kFormEnd = "</widget><resources/><connections/></ui>";

// The caption is stored as the rest of its script line: quotes and line feed
// included. It is cleaned like any statement field; an empty title falls back
// to the dialog's name.
std::string FormTitle(const DialogInfo& dialog)
{
    std::string_view caption = dialog.caption;
    if (!caption.empty() && caption.back() == '\n') {
        caption.remove_suffix(1);
    }
    std::string title = EscapeXmlText(CleanArgumentField(caption));
    if (title.empty()) {
        title = EscapeXmlName(dialog.name);
    }
    return title;
}

}  // namespace

std::int32_t ScaleToPixels(std::int32_t dialogUnits)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(dialogUnits) * 2u);
}

void WriteFormHeader(OutputFile& file, const DialogInfo& dialog)
{
    const std::string name = EscapeXmlName(dialog.name);
    PrintToFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    PrintToFile(file, "<ui version=\"4.0\">");
    PrintToFile(file, "<class>%s</class>\n", {name});
    PrintToFile(file, "<widget class=\"QDialog\" name=\"%s\">\n", {name});
    PrintToFile(file, "<property name=\"geometry\">\n");
    PrintToFile(file, "<rect><x>%d</x><y>%d</y>\n", {ScaleToPixels(dialog.x), ScaleToPixels(dialog.y)});
    PrintToFile(file, "<width>%d</width><height>%d</height></rect></property>\n",
                {ScaleToPixels(dialog.width), ScaleToPixels(dialog.height)});
    PrintToFile(file, "<property name=\"windowTitle\"><string>%s</string></property>\n", {FormTitle(dialog)});
}

bool WriteDialogFiles(OutputTarget& target, DialogInfo& dialog)
{
    OutputFile form(target, dialog.name, kFormExtension);
    if (!form.IsOpen()) {
        return false;
    }
    WriteFormHeader(form, dialog);
    WriteFormControls(form, dialog);
    form.Write(kFormEnd);
    // A form that did not reach the disk counts as one that could not be
    // opened: the class sources would refer to a missing form.
    if (!form.Close()) {
        return false;
    }
    WriteDialogHeader(target, dialog);
    WriteDialogSource(target, dialog);
    return true;
}

}  // namespace morvane
