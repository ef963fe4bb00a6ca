#include "faithful/form_writer.h"

#include <map>
#include <set>
#include <string_view>

#include "output/escape_xml_name.h"

namespace morvane::faithful {
namespace {

// Appends a line's pieces at `depth`, with no string made in between: the
// forms of a large script are written in one go.
template <class... Pieces>
void Line(std::string& out, int depth, const Pieces&... pieces)
{
    out.append(static_cast<std::size_t>(depth), ' ');
    (out.append(pieces), ...);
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
    Line(out, depth, "<property name=\"", p.name, standardSetter, p.value, "</property>\n");
}

// How a laid-out widget is sized: "Ignored" takes Windows' size whatever Qt
// hints. Buttons get what their text needs (Qt's hint) unless the layout
// found the text fits Windows' size with room to spare, and take the cell's
// height, which Qt would hold at its hint. Labels and containers are Qt's
// own. Fields, whose contents scroll, and whatever else shows no text take
// Windows' size.
struct SizedClass {
    std::string_view qtClass;
    std::string_view horizontal;  // empty: Qt's own policies
    std::string_view vertical;
};

constexpr SizedClass kSizedClasses[] = {
    {"QPushButton", "Minimum", "Preferred"},
    {"QCommandLinkButton", "Preferred", "Preferred"},
    {"QCheckBox", "Preferred", "Preferred"},
    {"QRadioButton", "Preferred", "Preferred"},
    {"QLabel", "", ""},
    {"QGroupBox", "", ""},
    {"QTabWidget", "", ""},
    {"QLineEdit", "Ignored", "Ignored"},
    {"QComboBox", "Ignored", "Ignored"},
    {"QFontComboBox", "Ignored", "Ignored"},
    {"QSpinBox", "Ignored", "Ignored"},
    {"QDateEdit", "Ignored", "Ignored"},
    {"QTimeEdit", "Ignored", "Ignored"},
    {"QKeySequenceEdit", "Ignored", "Ignored"},
};
constexpr SizedClass kOtherClasses{"", "Ignored", "Ignored"};

// By layout::SpacerRole: a gap shrinks, a fixed spacer does not, an
// alignment spacer keeps its size and takes room, a filler does both.
constexpr const char* kSpacerPolicies[] = {"Preferred", "Fixed", "MinimumExpanding", "Expanding"};

bool HasProperty(const FormWidget& w, std::string_view name)
{
    for (const FormProperty& p : w.properties) {
        if (p.name == name) {
            return true;
        }
    }
    return false;
}

const SizedClass& SizingOf(const FormWidget& w)
{
    // A label without a text is a picture or a blank.
    if (w.qtClass == "QLabel" && (HasProperty(w, "pixmap") || !HasProperty(w, "text"))) {
        return kOtherClasses;
    }
    for (const SizedClass& entry : kSizedClasses) {
        if (entry.qtClass == w.qtClass) {
            return entry;
        }
    }
    return kOtherClasses;
}

// What the writer needs besides the form: who holds whom, which containers
// are laid out, and the names layouts and spacers take.
struct FormTree {
    std::vector<std::vector<int>> children;
    std::vector<int> top;
    std::vector<const layout::ContainerLayout*> layoutOf;  // by widget index
    const layout::ContainerLayout* formLayout = nullptr;
    std::set<std::string> names;
    std::map<std::string, int> numbers;

    std::string TakeName(const std::string& base)
    {
        for (;;) {
            const int n = ++numbers[base];
            std::string name = n == 1 ? base : base + "_" + std::to_string(n);
            if (names.insert(name).second) {
                return name;
            }
        }
    }
};

std::string Number(int value)
{
    return "<number>" + std::to_string(value) + "</number>";
}

// `cell`: the layout's node for the widget; null for one placed by its rectangle.
void WriteWidget(std::string& out, const DialogForm& form, int index, int depth, FormTree& tree,
                 const layout::LayoutNode* cell);

// `nested`: the layout lies in another layout, whose spacing it takes and
// whose margins it need not restate when they are 0, as Qt gives a nested
// layout; a widget's own layout says both, Qt's style having its own.
void WriteLayout(std::string& out, const DialogForm& form, const layout::LayoutNode& node, int depth, FormTree& tree,
                 bool nested = false)
{
    const bool grid = node.kind == layout::NodeKind::Grid;
    const bool rows = node.kind == layout::NodeKind::Form;
    const bool vertical = node.kind == layout::NodeKind::VBox;
    const char* const cls = layout::QtLayoutClass(node.kind);
    const std::string name = tree.TakeName(grid   ? "gridLayout"
                                           : rows ? "formLayout"
                                                  : (vertical ? "verticalLayout" : "horizontalLayout"));
    Line(out, depth, "<layout class=\"", cls, "\" name=\"", name, "\"");
    if (grid) {
        if (!layout::AllZero(node.rowStretch)) {
            out += " rowstretch=\"" + layout::JoinedNumbers(node.rowStretch) + "\"";
        }
        if (!layout::AllZero(node.columnStretch)) {
            out += " columnstretch=\"" + layout::JoinedNumbers(node.columnStretch) + "\"";
        }
        out += " rowminimumheight=\"" + layout::JoinedNumbers(node.rowMinimum) + "\" columnminimumwidth=\"" +
               layout::JoinedNumbers(node.columnMinimum) + "\"";
    } else if (!rows) {
        std::vector<int> stretch;
        for (const layout::LayoutNode& child : node.children) {
            stretch.push_back(child.stretch);
        }
        if (!layout::AllZero(stretch)) {
            out += " stretch=\"" + layout::JoinedNumbers(stretch) + "\"";
        }
    }
    out += ">\n";
    const layout::Margins& m = node.margins;
    if (rows) {
        // Spelt out, as styles differ: fields keep their sizes, rows never
        // wrap, the form keeps to the top left.
        WriteProperty(out, depth + 1, {"fieldGrowthPolicy", "<enum>QFormLayout::FieldsStayAtSizeHint</enum>"});
        WriteProperty(out, depth + 1, {"rowWrapPolicy", "<enum>QFormLayout::DontWrapRows</enum>"});
        WriteProperty(
            out, depth + 1,
            {"labelAlignment", node.labelsRight ? "<set>Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter</set>"
                                                : "<set>Qt::AlignLeft|Qt::AlignLeading|Qt::AlignVCenter</set>"});
        WriteProperty(out, depth + 1, {"formAlignment", "<set>Qt::AlignLeft|Qt::AlignLeading|Qt::AlignTop</set>"});
        WriteProperty(out, depth + 1, {"horizontalSpacing", Number(node.horizontalSpacing)});
        WriteProperty(out, depth + 1, {"verticalSpacing", Number(node.verticalSpacing)});
    } else if (!nested) {
        WriteProperty(out, depth + 1, {"spacing", Number(0)});
    }
    const std::pair<const char*, int> margins[] = {
        {"leftMargin", m.left}, {"topMargin", m.top}, {"rightMargin", m.right}, {"bottomMargin", m.bottom}};
    for (const auto& [side, value] : margins) {
        if (!nested || value != 0) {
            WriteProperty(out, depth + 1, {side, Number(value)});
        }
    }
    for (const layout::LayoutNode& child : node.children) {
        Line(out, depth + 1, "<item");
        if (grid || rows) {
            Line(out, 0, " row=\"", std::to_string(child.row), "\" column=\"", std::to_string(child.column), "\"");
            if (child.rowSpan != 1) {
                Line(out, 0, " rowspan=\"", std::to_string(child.rowSpan), "\"");
            }
            if (child.columnSpan != 1) {
                Line(out, 0, " colspan=\"", std::to_string(child.columnSpan), "\"");
            }
        }
        if (child.centred) {
            out += " alignment=\"Qt::AlignVCenter\"";
        }
        out += ">\n";
        switch (child.kind) {
        case layout::NodeKind::Widget:
            WriteWidget(out, form, child.item, depth + 2, tree, &child);
            break;
        case layout::NodeKind::Spacer: {
            const std::string orientation = child.horizontal ? "Horizontal" : "Vertical";
            Line(out, depth + 2, "<spacer name=\"",
                 tree.TakeName(child.horizontal ? "horizontalSpacer" : "verticalSpacer"), "\">\n");
            WriteProperty(out, depth + 3, {"orientation", "<enum>Qt::" + orientation + "</enum>"});
            WriteProperty(out, depth + 3,
                          {"sizeType", std::string("<enum>QSizePolicy::") +
                                           kSpacerPolicies[static_cast<int>(child.role)] + "</enum>"});
            const int width = child.horizontal ? child.size : 0;
            const int height = child.horizontal ? 0 : child.size;
            Line(out, depth + 3, "<property name=\"sizeHint\" stdset=\"0\"><size><width>", std::to_string(width),
                 "</width><height>", std::to_string(height), "</height></size></property>\n");
            Line(out, depth + 2, "</spacer>\n");
            break;
        }
        default:
            // A form gives its rows' layouts no spacing of its own.
            WriteLayout(out, form, child, depth + 2, tree, !rows);
            break;
        }
        Line(out, depth + 1, "</item>\n");
    }
    Line(out, depth, "</layout>\n");
}

void WriteWidget(std::string& out, const DialogForm& form, int index, int depth, FormTree& tree,
                 const layout::LayoutNode* cell)
{
    const FormWidget& w = form.widgets[static_cast<std::size_t>(index)];
    Line(out, depth, "<widget class=\"", EscapeXmlName(w.qtClass), "\" name=\"", EscapeXmlName(w.name), "\">\n");
    if (w.isTabPage) {
        Line(out, depth + 1, "<attribute name=\"title\">", StringValue(w.tabTitle), "</attribute>\n");
    } else if (cell == nullptr) {
        WriteProperty(out, depth + 1, {"geometry", RectValue(w.rect)});
    } else {
        // A layout places only what shows: a hidden widget keeps Windows'
        // rectangle until the application shows it.
        if (!Shown(w)) {
            WriteProperty(out, depth + 1, {"geometry", RectValue(w.rect)});
        }
        const SizedClass& sizing = SizingOf(w);
        std::string horizontal(sizing.horizontal), vertical(sizing.vertical);
        if (cell->keepsWidth || cell->keepsHeight) {
            horizontal = cell->keepsWidth ? "Ignored" : horizontal.empty() ? "Preferred" : horizontal;
            vertical = cell->keepsHeight ? "Ignored" : vertical.empty() ? "Preferred" : vertical;
        }
        // A form's row is as high as its field's hint, which an ignored
        // height would leave at nothing.
        if (cell->formField) {
            horizontal = horizontal.empty() ? "Preferred" : horizontal;
            vertical = "Fixed";
        }
        if (!horizontal.empty()) {
            WriteProperty(out, depth + 1,
                          {"sizePolicy", "<sizepolicy hsizetype=\"" + horizontal + "\" vsizetype=\"" + vertical +
                                             "\"><horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy>"});
        }
        // A centred widget is as high as its hint, which Windows' height
        // raises to where Windows puts it.
        const int width = horizontal == "Ignored" ? cell->width : 0;
        const int height = vertical == "Ignored" || cell->centred || cell->formField ? cell->height : 0;
        if (width > 0 || height > 0) {
            WriteProperty(out, depth + 1,
                          {"minimumSize", "<size><width>" + std::to_string(width) + "</width><height>" +
                                              std::to_string(height) + "</height></size>"});
        }
    }
    for (const FormProperty& p : w.properties) {
        WriteProperty(out, depth + 1, p);
    }
    if (!w.buttonGroup.empty()) {
        Line(out, depth + 1, "<attribute name=\"buttonGroup\">", StringValue(w.buttonGroup, false), "</attribute>\n");
    }
    for (const std::string& item : w.items) {
        Line(out, depth + 1, "<item><property name=\"text\">", StringValue(item), "</property></item>\n");
    }
    const layout::ContainerLayout* laid = tree.layoutOf[static_cast<std::size_t>(index)];
    if (laid != nullptr && laid->laidOut) {
        WriteLayout(out, form, laid->root, depth + 1, tree);
    } else {
        for (int child : tree.children[static_cast<std::size_t>(index)]) {
            WriteWidget(out, form, child, depth + 1, tree, nullptr);
        }
    }
    Line(out, depth, "</widget>\n");
}

}  // namespace

std::string WriteFormText(const DialogForm& form)
{
    FormTree tree;
    tree.children.resize(form.widgets.size());
    tree.layoutOf.assign(form.widgets.size(), nullptr);
    tree.names.insert(form.className);
    for (std::size_t i = 0; i < form.widgets.size(); ++i) {
        const int parent = form.widgets[i].parent;
        (parent < 0 ? tree.top : tree.children[static_cast<std::size_t>(parent)]).push_back(static_cast<int>(i));
        tree.names.insert(form.widgets[i].name);
    }
    for (const layout::ContainerLayout& laid : form.layouts) {
        if (laid.container < 0) {
            tree.formLayout = &laid;
        } else if (laid.container < static_cast<int>(form.widgets.size())) {
            tree.layoutOf[static_cast<std::size_t>(laid.container)] = &laid;
        }
    }
    const bool laidOut = IsLaidOut(form) && tree.formLayout != nullptr;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n";
    out += " <class>" + form.className + "</class>\n";
    out += " <widget class=\"" + form.formClass + "\" name=\"" + form.className + "\">\n";
    WriteProperty(out, 2, {"geometry", RectValue({0, 0, form.size.width, form.size.height})});
    for (const FormProperty& p : form.properties) {
        // A laid-out form is never smaller than its layout needs, which a
        // fixed size of Windows' pixels would cut under a wider font.
        if (!laidOut || (p.name != "minimumSize" && p.name != "maximumSize")) {
            WriteProperty(out, 2, p);
        }
    }
    if (laidOut) {
        WriteLayout(out, form, tree.formLayout->root, 2, tree);
    } else {
        for (int index : tree.top) {
            WriteWidget(out, form, index, 2, tree, nullptr);
        }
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
