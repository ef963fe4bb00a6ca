#include "faithful/dialog_form.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "faithful/style_words.h"
#include "output/escape_xml_name.h"
#include "output/escape_xml_text.h"
#include "rc/window_styles.h"

namespace morvane::faithful {
namespace {

using namespace rc::style;

// SS_REALSIZECONTROL: the icon is stretched to the control instead.
constexpr std::uint32_t kSsRealSizeControl = 0x40;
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
        xml += StringValue(font.face, false).replace(0, 7, "<family>");
        xml.replace(xml.size() - 9, 9, "</family>");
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

std::string ControlLabel(const rc::DialogControl& c)
{
    return c.className + " " + (c.idSymbol.empty() ? std::to_string(c.id) : c.idSymbol);
}

}  // namespace

DialogForm BuildDialogForm(const rc::Dialog& dialog, const FormInputs& inputs)
{
    DialogForm form;
    form.fileStem = inputs.fileStem;
    form.className = inputs.className;
    form.formClass = (dialog.style & kChild) ? "QWidget" : "QDialog";
    form.base = BaseUnitsOf(dialog.font);
    form.size = DialogUnitsToPixels(0, 0, dialog.width, dialog.height, form.base);
    form.contextHelp = (dialog.exStyle & kExContextHelp) || (dialog.style & kDsContextHelp);
    // In a child template these bits are WS_GROUP and WS_TABSTOP.
    const bool captioned = !(dialog.style & kChild) && (dialog.style & kCaption) == kCaption;
    form.minimizeButton = captioned && (dialog.style & kMinimizeBox);
    form.maximizeButton = captioned && (dialog.style & kMaximizeBox);

    const std::size_t count = dialog.controls.size();
    std::vector<WidgetChoice> choices;
    std::vector<PixelRect> rects;  // absolute, in the dialog's client area
    choices.reserve(count);
    rects.reserve(count);
    for (const rc::DialogControl& c : dialog.controls) {
        choices.push_back(ChooseWidget(c));
        PixelRect r = DialogUnitsToPixels(c.x, c.y, c.width, c.height, form.base);
        const WidgetRole role = choices.back().role;
        if (role == WidgetRole::DropDownCombo) {
            // Closed, a drop-down combo box is as high as its font needs (the
            // item height, font + 2, and the frame, 6); the script's height is
            // that of the open list.
            r.height = form.base.y + 8;
        } else if (role == WidgetRole::DropDownComboEx) {
            // ComboBoxEx32 adds 3 pixels to the item height of its combo box.
            r.height = form.base.y + 9;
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
            r.width = kIconSize;
            r.height = kIconSize;
        }
        rects.push_back(r);
    }

    // An up-down attached to the edit before it becomes one spin box with it.
    // Aligned to the edit, the up-down takes the edit's right (or left) part,
    // overlapping its border, so both together are 2 pixels narrower.
    std::vector<int> mergedInto(count, -1);
    std::vector<int> absorbs(count, -1);
    for (std::size_t i = 1; i < count; ++i) {
        const rc::DialogControl& c = dialog.controls[i];
        if (choices[i].role == WidgetRole::UpDown && (c.style & kUdsAutoBuddy) &&
            choices[i - 1].role == WidgetRole::Edit && mergedInto[i - 1] < 0) {
            mergedInto[i] = static_cast<int>(i - 1);
            absorbs[i - 1] = static_cast<int>(i);
            WidgetChoice spin = choices[i];
            spin.properties = SpinProperties(choices[i - 1].properties, choices[i].properties);
            spin.takesFocus = true;
            choices[i - 1] = spin;
            if (c.style & (kUdsAlignRight | kUdsAlignLeft)) {
                rects[i - 1].width -= 2;
                if (c.style & kUdsAlignLeft) {
                    rects[i - 1].x += 2;
                }
            } else {
                rects[i - 1] = Union(rects[i - 1], rects[i]);
            }
        }
    }

    // Each control lies in the smallest group box or tab control that holds
    // its whole rectangle.
    std::vector<int> container(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        if (mergedInto[i] >= 0) {
            continue;
        }
        const DluRect inner = DluOf(dialog.controls[i]);
        long long best = -1;
        for (std::size_t k = 0; k < count; ++k) {
            const WidgetRole role = choices[k].role;
            if (k == i || mergedInto[k] >= 0 || (role != WidgetRole::GroupBox && role != WidgetRole::TabControl)) {
                continue;
            }
            const DluRect outer = DluOf(dialog.controls[k]);
            const bool larger = outer.Area() > inner.Area() || (outer.Area() == inner.Area() && k < i);
            if (!larger || !outer.Contains(inner) || outer.Area() == 0) {
                continue;
            }
            if (best < 0 || outer.Area() < DluOf(dialog.controls[best]).Area()) {
                best = static_cast<long long>(k);
            }
        }
        container[i] = static_cast<int>(best);
    }

    NameAllocator localClasses;
    std::map<std::string, std::string> localCustom;
    NameAllocator& projectClasses = inputs.projectClasses != nullptr ? *inputs.projectClasses : localClasses;
    std::map<std::string, std::string>& customClasses =
        inputs.customClasses != nullptr ? *inputs.customClasses : localCustom;

    // Names: unique symbolic ids first, Designer's names for the rest.
    NameAllocator names;
    names.Reserve(form.className);
    std::map<std::string, int> symbolUses;
    for (std::size_t i = 0; i < count; ++i) {
        if (mergedInto[i] < 0) {
            ++symbolUses[dialog.controls[i].idSymbol];
        }
    }
    std::vector<std::string> widgetNames(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& symbol = dialog.controls[i].idSymbol;
        if (mergedInto[i] < 0 && symbolUses[symbol] == 1) {
            widgetNames[i] = names.TakeExact(symbol);
        }
    }

    // Widgets in tree order: each container's children right after it.
    std::vector<std::vector<int>> children(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        if (mergedInto[i] < 0) {
            children[container[i] < 0 ? count : static_cast<std::size_t>(container[i])].push_back(static_cast<int>(i));
        }
    }
    std::vector<int> widgetOf(count, -1);
    std::function<void(int, int)> place = [&](int controlIndex, int parentWidget) {
        const rc::DialogControl& c = dialog.controls[controlIndex];
        WidgetChoice& choice = choices[controlIndex];
        FormWidget w;
        w.control = controlIndex;
        w.alsoControl = absorbs[controlIndex];
        w.parent = parentWidget;
        if (choice.qtClass.empty()) {
            std::string& cls = customClasses[c.className];
            if (cls.empty()) {
                cls = CustomClassName(c.className, projectClasses);
            }
            choice.qtClass = cls;
            form.diagnostics.push_back(Warning(
                c.where, "window class \"" + c.className + "\" has no Qt counterpart; promoted QWidget " + cls));
        }
        if (!choice.extends.empty() &&
            std::none_of(form.customWidgets.begin(), form.customWidgets.end(),
                         [&](const CustomWidget& cw) { return cw.className == choice.qtClass; })) {
            std::string header = choice.qtClass + ".h";
            std::transform(header.begin(), header.end(), header.begin(),
                           [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
            form.customWidgets.push_back({choice.qtClass, choice.extends, header});
        }
        w.qtClass = choice.qtClass;
        if (widgetNames[controlIndex].empty()) {
            widgetNames[controlIndex] = names.TakeNumbered(choice.namePrefix);
        }
        w.name = widgetNames[controlIndex];
        PixelRect r = rects[controlIndex];
        if (parentWidget >= 0) {
            // Relative to the container. A tab page starts where the tab
            // control's display area does: below the row of tabs (font
            // height, the selected tab's 2 pixels and 2 x 3 of padding) and
            // inside the 2-pixel border.
            const FormWidget& parent = form.widgets[parentWidget];
            const int containerControl = parent.isTabPage ? form.widgets[parent.parent].control : parent.control;
            r.x -= rects[containerControl].x;
            r.y -= rects[containerControl].y;
            if (parent.isTabPage) {
                r.x -= 2;
                r.y -= form.base.y + 10;
            }
        }
        w.rect = r;
        if (!choice.textProperty.empty() && !c.text.isNumber && !c.text.text.empty()) {
            w.properties.push_back({choice.textProperty, StringValue(c.text.text)});
        } else if (choice.textProperty.empty() && !c.text.isNumber && !c.text.text.empty() &&
                   choice.role != WidgetRole::Icon && choice.role != WidgetRole::Picture) {
            // Windows keeps such a text without showing it (the editor's "List1").
            form.diagnostics.push_back(
                Warning(c.where, ControlLabel(c) + ": the window text \"" + c.text.text + "\" is not carried over"));
        }
        w.properties.insert(w.properties.end(), choice.properties.begin(), choice.properties.end());
        if (!(c.style & kVisible)) {
            w.properties.push_back({"visible", BoolValue(false)});
        }
        if (controlIndex < static_cast<int>(inputs.controlItems.size())) {
            w.items = inputs.controlItems[controlIndex];
        }
        if (choice.role == WidgetRole::Icon || choice.role == WidgetRole::Picture) {
            const std::string picture = controlIndex < static_cast<int>(inputs.controlPictures.size())
                                            ? inputs.controlPictures[controlIndex]
                                            : std::string();
            if (picture.empty() && !c.text.symbol.empty() && c.text.symbol != "\"\"") {
                form.diagnostics.push_back(Warning(
                    c.where, ControlLabel(c) + ": the picture " + c.text.symbol + " is not carried over (not found)"));
            } else if (!picture.empty()) {
                w.properties.push_back({"pixmap", "<pixmap resource=\"" + EscapeXmlName(inputs.resourceFile) + "\">" +
                                                      EscapeXmlText(picture) + "</pixmap>"});
                if (std::find(form.resourceFiles.begin(), form.resourceFiles.end(), inputs.resourceFile) ==
                    form.resourceFiles.end()) {
                    form.resourceFiles.push_back(inputs.resourceFile);
                }
            }
        }
        for (const std::string& what : choice.notCarried) {
            form.diagnostics.push_back(Warning(c.where, ControlLabel(c) + ": " + what + " is not carried over"));
        }
        for (const std::string& word : ControlStyleWordsNotCarried(c.styleText, c.exStyleText)) {
            form.diagnostics.push_back(Warning(c.where, ControlLabel(c) + ": style " + word + " is not carried over"));
        }
        const int self = static_cast<int>(form.widgets.size());
        widgetOf[controlIndex] = self;
        form.widgets.push_back(std::move(w));
        const std::vector<int>& inside = children[controlIndex];
        if (inside.empty()) {
            return;
        }
        int holder = self;
        if (choice.role == WidgetRole::TabControl) {
            FormWidget page;
            page.qtClass = "QWidget";
            page.name = names.TakeNumbered("tab");
            page.parent = self;
            page.isTabPage = true;
            page.tabTitle = "Page 1";
            holder = static_cast<int>(form.widgets.size());
            form.widgets.push_back(std::move(page));
        }
        for (int child : inside) {
            place(child, holder);
        }
    };
    for (int top : children[count]) {
        place(top, -1);
    }

    // Radio buttons: WS_GROUP starts a group, as the dialog manager groups them.
    std::vector<std::vector<int>> radioGroups;
    bool groupOpen = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (dialog.controls[i].style & kGroup) {
            groupOpen = false;
        }
        if (choices[i].role != WidgetRole::Radio || widgetOf[i] < 0) {
            continue;
        }
        if (!groupOpen) {
            radioGroups.emplace_back();
            groupOpen = true;
        }
        radioGroups.back().push_back(widgetOf[i]);
    }
    for (const std::vector<int>& group : radioGroups) {
        const std::string groupName = names.TakeNumbered("buttonGroup");
        form.buttonGroups.push_back(groupName);
        for (int w : group) {
            form.widgets[w].buttonGroup = groupName;
        }
    }

    // A label's mnemonic moves the focus to the next control that Tab stops at.
    auto focusTarget = [&](std::size_t i) { return choices[i].takesFocus && (dialog.controls[i].style & kTabStop); };
    for (std::size_t i = 0; i < count; ++i) {
        const rc::DialogControl& c = dialog.controls[i];
        if (choices[i].role != WidgetRole::TextLabel || widgetOf[i] < 0 || (c.style & kSsNoPrefix) ||
            !HasMnemonic(c.text.text)) {
            continue;
        }
        for (std::size_t k = i + 1; k < count; ++k) {
            if (mergedInto[k] < 0 && focusTarget(k)) {
                form.widgets[widgetOf[i]].properties.push_back({"buddy", CStringValue(form.widgets[widgetOf[k]].name)});
                break;
            }
        }
    }

    for (std::size_t i = 0; i < count; ++i) {
        if (widgetOf[i] >= 0 && focusTarget(i)) {
            form.tabStops.push_back(form.widgets[widgetOf[i]].name);
        }
    }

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
    for (const std::string& word : DialogStyleWordsNotCarried(dialog.styleText, std::string_view())) {
        form.diagnostics.push_back(Warning(dialog.where, "style " + word + " is not carried over"));
    }
    if (!dialog.windowClass.symbol.empty()) {
        form.diagnostics.push_back(
            Warning(dialog.where, "CLASS " + dialog.windowClass.symbol + " is not carried over"));
    }
    return form;
}

}  // namespace morvane::faithful
