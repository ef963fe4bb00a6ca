#include "faithful/dialog_form.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "faithful/form_layout.h"
#include "faithful/style_words.h"
#include "layout/infer_layout.h"
#include "output/escape_xml_name.h"
#include "output/escape_xml_text.h"
#include "rc/window_styles.h"

namespace morvane::faithful {
namespace {

using namespace rc::style;

// The size Windows gives an icon static: the icon's, 32 x 32 at 96 DPI.
constexpr int kIconSize = 32;
// Faces that stand for the system's dialog font; Qt's own UI font is their
// nearest match, so the form names no family for them.
constexpr std::string_view kSystemFaces[] = {"MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif", "Microsoft Sans Serif",
                                             "System"};

struct DluRect {
    long long x, y, width, height;
    long long Area() const { return width * height; }
    bool Contains(const DluRect& o) const
    {
        return o.x >= x && o.y >= y && o.x + o.width <= x + width && o.y + o.height <= y + height;
    }
};

DluRect DluOf(const rc::DialogControl& c)
{
    return {c.x, c.y, c.width, c.height};
}

PixelRect Union(const PixelRect& a, const PixelRect& b)
{
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool HasMnemonic(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&') {
                return true;
            }
            ++i;
        }
    }
    return false;
}

bool SameFace(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string FontValue(const rc::DialogFont& font)
{
    std::string xml = "<font>";
    const bool systemFace = std::any_of(std::begin(kSystemFaces), std::end(kSystemFaces),
                                        [&](std::string_view face) { return SameFace(face, font.face); });
    if (!systemFace && !font.face.empty()) {
        xml += "<family>" + EscapeXmlText(font.face) + "</family>";
    }
    xml += "<pointsize>" + std::to_string(font.pointSize == 0 ? 8 : font.pointSize) + "</pointsize>";
    if (font.weight >= 600) {
        xml += "<bold>true</bold>";
    }
    if (font.italic) {
        xml += "<italic>true</italic>";
    }
    return xml + "</font>";
}

std::string SizeValue(int width, int height)
{
    return "<size><width>" + std::to_string(width) + "</width><height>" + std::to_string(height) + "</height></size>";
}

// The window class as an identifier for a promoted widget's class.
std::string CustomClassName(const std::string& windowClass, NameAllocator& classes)
{
    std::string name;
    for (char c : windowClass) {
        if (std::isalnum(static_cast<unsigned char>(c)) || (c == '_' && !name.empty() && name.back() != '_')) {
            name += c;
        }
    }
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || !IsUsableIdentifier(name) ||
        classes.IsTaken(name)) {
        name = "Custom" + name;
    }
    return classes.TakeNumbered(name);
}

// The spin box that takes an edit's place keeps what both widgets know.
std::vector<FormProperty> SpinProperties(const std::vector<FormProperty>& edit, const std::vector<FormProperty>& upDown)
{
    std::vector<FormProperty> kept;
    for (const FormProperty& p : edit) {
        if (p.name == "enabled" || p.name == "alignment" || p.name == "readOnly" || p.name == "focusPolicy") {
            kept.push_back(p);
        }
    }
    for (const FormProperty& p : upDown) {
        if (p.name == "wrapping") {
            kept.push_back(p);
        }
    }
    return kept;
}

rc::Diagnostic Warning(const rc::SourceLocation& where, std::string message)
{
    return {rc::Severity::Warning, where, std::move(message)};
}

// A style no one would miss is a note; the others are warnings.
rc::Diagnostic StyleNote(const UncarriedStyle& style, const rc::SourceLocation& where, std::string message)
{
    return {style.seen ? rc::Severity::Warning : rc::Severity::Note, where, std::move(message)};
}

std::string ControlLabel(const rc::DialogControl& c)
{
    return c.className + " " + (c.idSymbol.empty() ? std::to_string(c.id) : c.idSymbol);
}

// What the steps of building one form share: the template, the widget
// chosen for each control and its rectangle, and what the steps decide.
struct FormBuild {
    FormBuild(const rc::Dialog& d, const FormInputs& in) : dialog(d), inputs(in) {}

    const rc::Dialog& dialog;
    const FormInputs& inputs;
    DialogForm form;
    std::vector<WidgetChoice> choices;
    std::vector<PixelRect> rects;  // absolute, in the dialog's client area
    std::vector<int> mergedInto;   // an up-down merged into the edit before it: that edit
    std::vector<int> absorbs;      // an edit that became a spin box: its up-down
    std::vector<int> container;    // the group box or tab control a control lies in; -1: none
    std::vector<int> widgetOf;     // a control's widget; -1: merged away
    std::vector<std::string> widgetNames;
    NameAllocator names;  // object names within the form
    NameAllocator* projectClasses = nullptr;
    std::map<std::string, std::string>* customClasses = nullptr;
    NameAllocator localClasses;
    std::map<std::string, std::string> localCustom;
};

// The form itself: its class, size in pixels and window buttons.
void SizeForm(FormBuild& b)
{
    const rc::Dialog& dialog = b.dialog;
    DialogForm& form = b.form;
    form.fileStem = b.inputs.fileStem;
    form.className = b.inputs.className;
    form.formClass = (dialog.style & kChild) ? "QWidget" : "QDialog";
    form.base = BaseUnitsOf(dialog.font);
    form.size = DialogUnitsToPixels(0, 0, dialog.width, dialog.height, form.base);
    form.contextHelp = (dialog.exStyle & kExContextHelp) || (dialog.style & kDsContextHelp);
    // In a child template these bits are WS_GROUP and WS_TABSTOP.
    const bool captioned = !(dialog.style & kChild) && (dialog.style & kCaption) == kCaption;
    form.minimizeButton = captioned && (dialog.style & kMinimizeBox);
    form.maximizeButton = captioned && (dialog.style & kMaximizeBox);
}

// Each control's widget and its rectangle, with the sizes some controls give
// themselves whatever the script says.
void ChooseAndSizeWidgets(FormBuild& b)
{
    const BaseUnits& base = b.form.base;
    b.choices.reserve(b.dialog.controls.size());
    b.rects.reserve(b.dialog.controls.size());
    for (const rc::DialogControl& c : b.dialog.controls) {
        b.choices.push_back(ChooseWidget(c));
        PixelRect r = DialogUnitsToPixels(c.x, c.y, c.width, c.height, base);
        const WidgetRole role = b.choices.back().role;
        if (role == WidgetRole::DropDownCombo) {
            // Closed, a drop-down combo box is as high as its font needs (the
            // item height, font + 2, and the frame, 6); the script's height is
            // that of the open list.
            r.height = base.y + 8;
        } else if (role == WidgetRole::DropDownComboEx) {
            // ComboBoxEx32 adds 3 pixels to the item height of its combo box.
            r.height = base.y + 9;
        } else if (role == WidgetRole::EtchedLine) {
            // An etched line is two pixels thick; its edge adds one pixel at
            // each end, as the static control sizes itself.
            if ((c.style & kSsTypeMask) == kSsEtchedHorz) {
                r.width += 2;
                r.height = 2;
            } else {
                r.width = 2;
                r.height += 2;
            }
        } else if (role == WidgetRole::Icon && !(c.style & (kSsCenterImage | kSsRealSizeControl))) {
            // SS_REALSIZECONTROL stretches the icon to the control instead.
            r.width = kIconSize;
            r.height = kIconSize;
        }
        b.rects.push_back(r);
    }
}

// An up-down attached to the edit before it becomes one spin box with it.
// Aligned to the edit, the up-down takes the edit's right (or left) part,
// overlapping its border, so both together are 2 pixels narrower.
void MergeSpinBoxes(FormBuild& b)
{
    const std::size_t count = b.dialog.controls.size();
    b.mergedInto.assign(count, -1);
    b.absorbs.assign(count, -1);
    for (std::size_t i = 1; i < count; ++i) {
        const rc::DialogControl& c = b.dialog.controls[i];
        if (b.choices[i].role != WidgetRole::UpDown || !(c.style & kUdsAutoBuddy) ||
            b.choices[i - 1].role != WidgetRole::Edit || b.mergedInto[i - 1] >= 0) {
            continue;
        }
        b.mergedInto[i] = static_cast<int>(i - 1);
        b.absorbs[i - 1] = static_cast<int>(i);
        WidgetChoice spin = b.choices[i];
        spin.properties = SpinProperties(b.choices[i - 1].properties, b.choices[i].properties);
        spin.takesFocus = true;
        b.choices[i - 1] = spin;
        if (c.style & (kUdsAlignRight | kUdsAlignLeft)) {
            b.rects[i - 1].width -= 2;
            if (c.style & kUdsAlignLeft) {
                b.rects[i - 1].x += 2;
            }
        } else {
            b.rects[i - 1] = Union(b.rects[i - 1], b.rects[i]);
        }
    }
}

// Each control lies in the smallest group box or tab control that holds its
// whole rectangle.
void FindContainers(FormBuild& b)
{
    const std::vector<rc::DialogControl>& controls = b.dialog.controls;
    const std::size_t count = controls.size();
    b.container.assign(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        if (b.mergedInto[i] >= 0) {
            continue;
        }
        const DluRect inner = DluOf(controls[i]);
        long long best = -1;
        for (std::size_t k = 0; k < count; ++k) {
            const WidgetRole role = b.choices[k].role;
            if (k == i || b.mergedInto[k] >= 0 || (role != WidgetRole::GroupBox && role != WidgetRole::TabControl)) {
                continue;
            }
            const DluRect outer = DluOf(controls[k]);
            const bool larger = outer.Area() > inner.Area() || (outer.Area() == inner.Area() && k < i);
            if (!larger || !outer.Contains(inner) || outer.Area() == 0) {
                continue;
            }
            if (best < 0 || outer.Area() < DluOf(controls[best]).Area()) {
                best = static_cast<long long>(k);
            }
        }
        b.container[i] = static_cast<int>(best);
    }
}

// Qt's group box starts its contents below its title, lower than Windows
// lets a dialog put its first row. In a form to be laid out, the controls
// Windows puts higher than that (a check box on the title line, a row close
// under it) stay in the box's parent, laid out over the box where Windows
// puts them; so do the controls beside such a row within its height. A row
// with a text in a wide script stays in the box: its font may make it taller
// than Windows does, and lifted over the box it would cover the box's next
// row.
void LiftRowsAboveGroupBoxContents(FormBuild& b)
{
    const std::vector<rc::DialogControl>& controls = b.dialog.controls;
    const std::size_t count = controls.size();
    std::vector<std::size_t> boxes;
    for (std::size_t k = 0; k < count; ++k) {
        if (b.mergedInto[k] < 0 && b.choices[k].role == WidgetRole::GroupBox) {
            boxes.push_back(k);
        }
    }
    // Outer boxes first, so that a box lifted out of its own box takes its
    // row along to where it goes.
    std::stable_sort(boxes.begin(), boxes.end(), [&](std::size_t a, std::size_t c) {
        return DluOf(controls[a]).Area() > DluOf(controls[c]).Area();
    });
    for (std::size_t k : boxes) {
        const bool titled = !controls[k].text.isNumber && !controls[k].text.text.empty();
        const int contentsTop = b.rects[k].y + GroupBoxInset(titled, b.dialog.font, b.form.base).top;
        // A taller widget (a list) starting that high stays in the box with
        // what lies beside it, which a growing dialog would otherwise lay
        // out apart from the box, over it; a box in the box goes with its row.
        auto atMostTwoLines = [&](std::size_t i) { return b.rects[i].height <= 2 * b.form.base.y; };
        auto rowLike = [&](std::size_t i) { return atMostTwoLines(i) || b.choices[i].role == WidgetRole::GroupBox; };
        std::vector<std::size_t> inside;
        int rowBottom = -1;
        bool tallAbove = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (b.container[i] == static_cast<int>(k) && b.mergedInto[i] < 0) {
                inside.push_back(i);
                const PixelRect& r = b.rects[i];
                if (r.y < contentsTop) {
                    tallAbove = tallAbove || !rowLike(i);
                    if (atMostTwoLines(i)) {
                        rowBottom = std::max(rowBottom, r.y + r.height);
                    }
                }
            }
        }
        if (tallAbove) {
            continue;
        }
        std::vector<std::size_t> lifted;
        for (std::size_t i : inside) {
            const PixelRect& r = b.rects[i];
            if (r.y < contentsTop || (r.y < rowBottom && r.y + r.height <= rowBottom)) {
                lifted.push_back(i);
            }
        }
        if (std::any_of(lifted.begin(), lifted.end(), [&](std::size_t i) {
                return !controls[i].text.isNumber && layout::HasWideCharacters(controls[i].text.text);
            })) {
            continue;
        }
        for (std::size_t i : lifted) {
            b.container[i] = b.container[k];
        }
    }
}

// Unique symbolic ids name their widgets; the others get Designer's names as
// they are placed.
void NameSymbolicWidgets(FormBuild& b)
{
    const std::vector<rc::DialogControl>& controls = b.dialog.controls;
    b.names.Reserve(b.form.className);
    std::map<std::string, int> symbolUses;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (b.mergedInto[i] < 0) {
            ++symbolUses[controls[i].idSymbol];
        }
    }
    b.widgetNames.assign(controls.size(), std::string());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const std::string& symbol = controls[i].idSymbol;
        if (b.mergedInto[i] < 0 && symbolUses[symbol] == 1) {
            b.widgetNames[i] = b.names.TakeExact(symbol);
        }
    }
}

// A window class with no Qt counterpart becomes a promoted widget, its class
// named once for the project.
void ResolveCustomClass(FormBuild& b, const rc::DialogControl& c, WidgetChoice& choice)
{
    if (choice.qtClass.empty()) {
        std::string& cls = (*b.customClasses)[c.className];
        if (cls.empty()) {
            cls = CustomClassName(c.className, *b.projectClasses);
        }
        choice.qtClass = cls;
        b.form.diagnostics.push_back(
            Warning(c.where, "window class \"" + c.className + "\" has no Qt counterpart; promoted QWidget " + cls));
    }
    std::vector<CustomWidget>& custom = b.form.customWidgets;
    if (!choice.extends.empty() && std::none_of(custom.begin(), custom.end(), [&](const CustomWidget& cw) {
            return cw.className == choice.qtClass;
        })) {
        std::string header = choice.qtClass + ".h";
        std::transform(header.begin(), header.end(), header.begin(),
                       [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
        custom.push_back({choice.qtClass, choice.extends, header});
    }
}

// The control's rectangle relative to its parent widget. A tab page starts
// where the tab control's display area does: below the row of tabs (font
// height, the selected tab's 2 pixels and 2 x 3 of padding) and inside the
// 2-pixel border.
PixelRect RelativeRect(const FormBuild& b, int controlIndex, int parentWidget)
{
    PixelRect r = b.rects[controlIndex];
    if (parentWidget < 0) {
        return r;
    }
    const FormWidget& parent = b.form.widgets[parentWidget];
    const int containerControl = parent.isTabPage ? b.form.widgets[parent.parent].control : parent.control;
    r.x -= b.rects[containerControl].x;
    r.y -= b.rects[containerControl].y;
    if (parent.isTabPage) {
        r.x -= 2;
        r.y -= b.form.base.y + 10;
    }
    return r;
}

// The picture an icon or bitmap static shows, from the form's resource file.
void AddPicture(FormBuild& b, const rc::DialogControl& c, int controlIndex, FormWidget& w)
{
    const FormInputs& inputs = b.inputs;
    const std::string picture = controlIndex < static_cast<int>(inputs.controlPictures.size())
                                    ? inputs.controlPictures[controlIndex]
                                    : std::string();
    if (picture.empty() && !c.text.symbol.empty() && c.text.symbol != "\"\"") {
        b.form.diagnostics.push_back(
            Warning(c.where, ControlLabel(c) + ": the picture " + c.text.symbol + " is not carried over (not found)"));
    } else if (!picture.empty()) {
        w.properties.push_back({"pixmap", "<pixmap resource=\"" + EscapeXmlName(inputs.resourceFile) + "\">" +
                                              EscapeXmlText(picture) + "</pixmap>"});
        std::vector<std::string>& files = b.form.resourceFiles;
        if (std::find(files.begin(), files.end(), inputs.resourceFile) == files.end()) {
            files.push_back(inputs.resourceFile);
        }
    }
}

// The widget's properties from the control's text, styles, items and picture;
// what it cannot show is reported where the control stands.
void AddControlProperties(FormBuild& b, const rc::DialogControl& c, int controlIndex, const WidgetChoice& choice,
                          FormWidget& w)
{
    if (!choice.textProperty.empty() && !c.text.isNumber && !c.text.text.empty()) {
        w.properties.push_back({choice.textProperty, StringValue(c.text.text)});
    } else if (choice.textProperty.empty() && !c.text.isNumber && !c.text.text.empty() &&
               choice.role != WidgetRole::Icon && choice.role != WidgetRole::Picture) {
        // Windows keeps such a text without showing it (the editor's "List1").
        b.form.diagnostics.push_back(
            Warning(c.where, ControlLabel(c) + ": the window text \"" + c.text.text + "\" is not carried over"));
    }
    w.properties.insert(w.properties.end(), choice.properties.begin(), choice.properties.end());
    const PixelRect& r = b.rects[static_cast<std::size_t>(controlIndex)];
    if (!(c.style & kVisible)) {
        w.properties.push_back({"visible", BoolValue(false)});
    } else if (b.inputs.laidOut && (r.width <= 0 || r.height <= 0)) {
        // Windows shows nothing of a control without a width or a height
        // until the application sizes it; a layout would give it room.
        w.properties.push_back({"visible", BoolValue(false)});
        b.form.diagnostics.push_back({rc::Severity::Note, c.where,
                                      ControlLabel(c) +
                                          " has no width or height: the form hides it, keeping its rectangle, "
                                          "until the application shows it"});
    }
    if (controlIndex < static_cast<int>(b.inputs.controlItems.size())) {
        w.items = b.inputs.controlItems[controlIndex];
    }
    if (choice.role == WidgetRole::Icon || choice.role == WidgetRole::Picture) {
        AddPicture(b, c, controlIndex, w);
    }
    for (const std::string& what : choice.notCarried) {
        b.form.diagnostics.push_back(Warning(c.where, ControlLabel(c) + ": " + what + " is not carried over"));
    }
    for (const UncarriedStyle& style : ControlStylesNotCarried(c)) {
        b.form.diagnostics.push_back(
            StyleNote(style, c.where, ControlLabel(c) + ": style " + style.word + " is not carried over"));
    }
}

// Places one control's widget under `parentWidget`, then the controls lying
// in it: a tab control holds them on its one page.
void PlaceWidget(FormBuild& b, const std::vector<std::vector<int>>& children, int controlIndex, int parentWidget)
{
    const rc::DialogControl& c = b.dialog.controls[controlIndex];
    WidgetChoice& choice = b.choices[controlIndex];
    FormWidget w;
    w.control = controlIndex;
    w.alsoControl = b.absorbs[controlIndex];
    w.parent = parentWidget;
    ResolveCustomClass(b, c, choice);
    w.qtClass = choice.qtClass;
    w.digitsOnly = choice.digitsOnly;
    if (b.widgetNames[controlIndex].empty()) {
        b.widgetNames[controlIndex] = b.names.TakeNumbered(choice.namePrefix);
    }
    w.name = b.widgetNames[controlIndex];
    w.rect = RelativeRect(b, controlIndex, parentWidget);
    AddControlProperties(b, c, controlIndex, choice, w);
    const int self = static_cast<int>(b.form.widgets.size());
    b.widgetOf[controlIndex] = self;
    b.form.widgets.push_back(std::move(w));
    const std::vector<int>& inside = children[controlIndex];
    if (inside.empty()) {
        return;
    }
    int holder = self;
    if (choice.role == WidgetRole::TabControl) {
        FormWidget page;
        page.qtClass = "QWidget";
        page.name = b.names.TakeNumbered("tab");
        page.parent = self;
        page.isTabPage = true;
        page.tabTitle = "Page 1";
        holder = static_cast<int>(b.form.widgets.size());
        b.form.widgets.push_back(std::move(page));
    }
    for (int child : inside) {
        PlaceWidget(b, children, child, holder);
    }
}

// Widgets in tree order: each container's children right after it.
void PlaceWidgets(FormBuild& b)
{
    const std::size_t count = b.dialog.controls.size();
    std::vector<std::vector<int>> children(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        if (b.mergedInto[i] < 0) {
            const int holder = b.container[i];
            children[holder < 0 ? count : static_cast<std::size_t>(holder)].push_back(static_cast<int>(i));
        }
    }
    b.widgetOf.assign(count, -1);
    for (int top : children[count]) {
        PlaceWidget(b, children, top, -1);
    }
}

// Radio buttons: WS_GROUP starts a group, as the dialog manager groups them.
void GroupRadioButtons(FormBuild& b)
{
    std::vector<std::vector<int>> radioGroups;
    bool groupOpen = false;
    for (std::size_t i = 0; i < b.dialog.controls.size(); ++i) {
        if (b.dialog.controls[i].style & kGroup) {
            groupOpen = false;
        }
        if (b.choices[i].role != WidgetRole::Radio || b.widgetOf[i] < 0) {
            continue;
        }
        if (!groupOpen) {
            radioGroups.emplace_back();
            groupOpen = true;
        }
        radioGroups.back().push_back(b.widgetOf[i]);
    }
    for (const std::vector<int>& group : radioGroups) {
        const std::string groupName = b.names.TakeNumbered("buttonGroup");
        b.form.buttonGroups.push_back(groupName);
        for (int w : group) {
            b.form.widgets[w].buttonGroup = groupName;
        }
    }
}

bool IsFocusTarget(const FormBuild& b, std::size_t i)
{
    return b.choices[i].takesFocus && (b.dialog.controls[i].style & kTabStop);
}

// A label's mnemonic moves the focus to the next control that Tab stops at;
// Tab goes through those controls in the template's order.
void SetBuddiesAndTabOrder(FormBuild& b)
{
    const std::size_t count = b.dialog.controls.size();
    for (std::size_t i = 0; i < count; ++i) {
        const rc::DialogControl& c = b.dialog.controls[i];
        if (b.choices[i].role != WidgetRole::TextLabel || b.widgetOf[i] < 0 || (c.style & kSsNoPrefix) ||
            !HasMnemonic(c.text.text)) {
            continue;
        }
        for (std::size_t k = i + 1; k < count; ++k) {
            if (b.mergedInto[k] < 0 && IsFocusTarget(b, k)) {
                b.form.widgets[b.widgetOf[i]].properties.push_back(
                    {"buddy", CStringValue(b.form.widgets[b.widgetOf[k]].name)});
                break;
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (b.widgetOf[i] >= 0 && IsFocusTarget(b, i)) {
            b.form.tabStops.push_back(b.form.widgets[b.widgetOf[i]].name);
        }
    }
}

// The form's own properties after its geometry: title, font, a fixed size
// without WS_THICKFRAME; the dialog's styles not carried over are reported.
void SetFormProperties(FormBuild& b)
{
    const rc::Dialog& dialog = b.dialog;
    DialogForm& form = b.form;
    if (dialog.captionGiven || !dialog.caption.empty()) {
        form.properties.push_back({"windowTitle", StringValue(dialog.caption)});
    }
    if (dialog.font.present) {
        form.properties.push_back({"font", FontValue(dialog.font)});
    }
    if (form.formClass == "QDialog" && !(dialog.style & kThickFrame)) {
        form.properties.push_back({"minimumSize", SizeValue(form.size.width, form.size.height)});
        form.properties.push_back({"maximumSize", SizeValue(form.size.width, form.size.height)});
    }
    for (const UncarriedStyle& style : DialogStylesNotCarried(dialog)) {
        form.diagnostics.push_back(StyleNote(style, dialog.where, "style " + style.word + " is not carried over"));
    }
    if (!dialog.windowClass.symbol.empty()) {
        form.diagnostics.push_back(
            Warning(dialog.where, "CLASS " + dialog.windowClass.symbol + " is not carried over"));
    }
}

}  // namespace

bool Shown(const FormWidget& w)
{
    for (const FormProperty& p : w.properties) {
        if (p.name == "visible") {
            return p.value != BoolValue(false);
        }
    }
    return true;
}

bool IsLaidOut(const DialogForm& form)
{
    return std::any_of(form.layouts.begin(), form.layouts.end(),
                       [](const layout::ContainerLayout& laid) { return laid.container < 0 && laid.laidOut; });
}

bool HasFixedSize(const DialogForm& form)
{
    return std::any_of(form.properties.begin(), form.properties.end(),
                       [](const FormProperty& p) { return p.name == "maximumSize"; });
}

DialogForm BuildDialogForm(const rc::Dialog& dialog, const FormInputs& inputs)
{
    FormBuild build(dialog, inputs);
    build.projectClasses = inputs.projectClasses != nullptr ? inputs.projectClasses : &build.localClasses;
    build.customClasses = inputs.customClasses != nullptr ? inputs.customClasses : &build.localCustom;
    SizeForm(build);
    ChooseAndSizeWidgets(build);
    MergeSpinBoxes(build);
    FindContainers(build);
    if (inputs.laidOut) {
        LiftRowsAboveGroupBoxContents(build);
    }
    NameSymbolicWidgets(build);
    PlaceWidgets(build);
    GroupRadioButtons(build);
    SetBuddiesAndTabOrder(build);
    SetFormProperties(build);
    return std::move(build.form);
}

}  // namespace morvane::faithful
