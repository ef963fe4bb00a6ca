#include "faithful/form_writer.h"

#include "output/escape_xml_name.h"

namespace morvane::faithful {
namespace {

std::string Indent(int depth)
{
    return std::string(static_cast<std::size_t>(depth), ' ');
}

std::string RectValue(const PixelRect& r)
{
    return "<rect><x>" + std::to_string(r.x) + "</x><y>" + std::to_string(r.y) + "</y><width>" +
           std::to_string(r.width) + "</width><height>" + std::to_string(r.height) + "</height></rect>";
}

// uic calls "set" + the property's name; for these the setter is spelt
// otherwise (setWrapping), so the form asks for the property by name.
bool HasOwnSetterName(const std::string& property)
{
    return property == "isWrapping";
}

void WriteProperty(std::string& out, int depth, const FormProperty& p)
{
    const char* const standardSetter = HasOwnSetterName(p.name) ? "\" stdset=\"0\">" : "\">";
    out += Indent(depth) + "<property name=\"" + p.name + standardSetter + p.value + "</property>\n";
}

void WriteWidget(std::string& out, const DialogForm& form, int index, int depth,
                 const std::vector<std::vector<int>>& children)
{
    const FormWidget& w = form.widgets[index];
    out +=
        Indent(depth) + "<widget class=\"" + EscapeXmlName(w.qtClass) + "\" name=\"" + EscapeXmlName(w.name) + "\">\n";
    if (w.isTabPage) {
        out += Indent(depth + 1) + "<attribute name=\"title\">" + StringValue(w.tabTitle) + "</attribute>\n";
    } else {
        WriteProperty(out, depth + 1, {"geometry", RectValue(w.rect)});
    }
    for (const FormProperty& p : w.properties) {
        WriteProperty(out, depth + 1, p);
    }
    if (!w.buttonGroup.empty()) {
        out += Indent(depth + 1) + "<attribute name=\"buttonGroup\">" + StringValue(w.buttonGroup, false) +
               "</attribute>\n";
    }
    for (const std::string& item : w.items) {
        out += Indent(depth + 1) + "<item><property name=\"text\">" + StringValue(item) + "</property></item>\n";
    }
    for (int child : children[static_cast<std::size_t>(index)]) {
        WriteWidget(out, form, child, depth + 1, children);
    }
    out += Indent(depth) + "</widget>\n";
}

}  // namespace

std::string WriteFormText(const DialogForm& form)
{
    std::vector<std::vector<int>> children(form.widgets.size());
    std::vector<int> top;
    for (std::size_t i = 0; i < form.widgets.size(); ++i) {
        const int parent = form.widgets[i].parent;
        (parent < 0 ? top : children[static_cast<std::size_t>(parent)]).push_back(static_cast<int>(i));
    }
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n";
    out += " <class>" + form.className + "</class>\n";
    out += " <widget class=\"" + form.formClass + "\" name=\"" + form.className + "\">\n";
    WriteProperty(out, 2, {"geometry", RectValue({0, 0, form.size.width, form.size.height})});
    for (const FormProperty& p : form.properties) {
        WriteProperty(out, 2, p);
    }
    for (int index : top) {
        WriteWidget(out, form, index, 2, children);
    }
    out += " </widget>\n";
    if (!form.customWidgets.empty()) {
        out += " <customwidgets>\n";
        for (const CustomWidget& cw : form.customWidgets) {
            out += "  <customwidget>\n   <class>" + cw.className + "</class>\n   <extends>" + cw.extends +
                   "</extends>\n   <header>" + EscapeXmlName(cw.header) + "</header>\n  </customwidget>\n";
        }
        out += " </customwidgets>\n";
    }
    if (!form.tabStops.empty()) {
        out += " <tabstops>\n";
        for (const std::string& name : form.tabStops) {
            out += "  <tabstop>" + name + "</tabstop>\n";
        }
        out += " </tabstops>\n";
    }
    if (form.resourceFiles.empty()) {
        out += " <resources/>\n";
    } else {
        out += " <resources>\n";
        for (const std::string& file : form.resourceFiles) {
            out += "  <include location=\"" + EscapeXmlName(file) + "\"/>\n";
        }
        out += " </resources>\n";
    }
    out += " <connections/>\n";
    if (!form.buttonGroups.empty()) {
        out += " <buttongroups>\n";
        for (const std::string& name : form.buttonGroups) {
            out += "  <buttongroup name=\"" + name + "\"/>\n";
        }
        out += " </buttongroups>\n";
    }
    out += "</ui>\n";
    return out;
}

}  // namespace morvane::faithful
