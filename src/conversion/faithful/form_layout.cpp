/*
 * Turns the flat widget list of a form into one layout result per container. Widgets are grouped
 * by parent, each group is measured and passed to layout inference with the container's size and
 * inset, and the results are appended to the form together with any warnings. Widget indexes serve
 * as the identity throughout: they name the items given to inference, the items it complains about
 * and the container a result belongs to, with -1 for the form itself. The widget list must
 * therefore keep its order and size during the run.
 */
#include "faithful/form_layout.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "faithful/dialog_resizing.h"
#include "layout/infer_layout.h"
#include "layout/resizing_stretch.h"

namespace morvane::faithful {
namespace {

struct ClassKind {
    std::string_view qtClass;
    layout::ItemKind kind;
};

// A class missing here is treated as Other, so a new widget class needs a row before inference can
// tell it apart.
constexpr ClassKind kClassKinds[] = {
    {"QPushButton", layout::ItemKind::PushButton},
    {"QCommandLinkButton", layout::ItemKind::PushButton},
    {"QCheckBox", layout::ItemKind::CheckBox},
    {"QRadioButton", layout::ItemKind::RadioButton},
    {"QLabel", layout::ItemKind::Label},
    {"QLineEdit", layout::ItemKind::Edit},
    {"QSpinBox", layout::ItemKind::SpinBox},
    {"QPlainTextEdit", layout::ItemKind::MultiLineEdit},
    {"QTextEdit", layout::ItemKind::MultiLineEdit},
    {"QComboBox", layout::ItemKind::ComboBox},
    {"QFontComboBox", layout::ItemKind::ComboBox},
    {"QListWidget", layout::ItemKind::List},
    {"QTreeWidget", layout::ItemKind::Tree},
    {"QTableWidget", layout::ItemKind::Tree},
    {"QGroupBox", layout::ItemKind::GroupBox},
    {"QTabWidget", layout::ItemKind::TabControl},
    {"QFrame", layout::ItemKind::Line},
};

layout::ItemKind KindOf(const FormWidget& w)
{
    for (const ClassKind& entry : kClassKinds) {
        if (entry.qtClass == w.qtClass) {
            return entry.kind;
        }
    }
    return layout::ItemKind::Other;
}

// Whether a group box holds a widget that takes the room a resized dialog gains.
bool HoldsGrowing(const DialogForm& form, int container)
{
    // Climbs from each widget through its parents, so a growing widget counts at any depth below
    // the container, not only as a direct child. The climb ends at a negative parent, which is the
    // form.
    for (const FormWidget& w : form.widgets) {
        for (int up = w.parent; up >= 0; up = form.widgets[static_cast<std::size_t>(up)].parent) {
            if (up == container && layout::TakesGainedRoom(KindOf(w))) {
                return true;
            }
        }
    }
    return false;
}

bool HasTitle(const FormWidget& w)
{
    for (const FormProperty& p : w.properties) {
        if (p.name == "title") {
            // Property values are held in their encoded form, so the comparison is made against
            // what StringValue yields for both settings of its flag.
            return p.value != StringValue("") && p.value != StringValue("", false);
        }
    }
    return false;
}

// The height a line of text needs, to tell whether Windows' height holds it
// under Qt: Windows' own line, or that of a common sans face at the dialog's
// size (its pixel size and a sixth more), where that is taller, as it is
// for the East Asian faces Windows draws in smaller lines.
int LineHeight(const rc::DialogFont& font, const BaseUnits& base)
{
    // A font without a usable size counts as 8 points; no font at all gives 0, which leaves base.y
    // as the result. The division rounds up: 8 points give (224 + 17) / 18 = 13 pixels, where the
    // exact value is 12.4.
    const int points = font.present ? (font.pointSize > 0 ? font.pointSize : 8) : 0;
    return std::max(base.y, (points * 4 * 7 + 17) / 18);
}

std::string Label(const rc::DialogControl& c)
{
    return c.className + " " + (c.idSymbol.empty() ? std::to_string(c.id) : c.idSymbol);
}

// A label Windows gives one line wraps nothing there; in a layout it takes
// the width its text needs, where wrapping would want a height it lacks.
void KeepSingleLinesUnwrapped(DialogForm& form, const std::vector<int>& widgets)
{
    for (int w : widgets) {
        FormWidget& widget = form.widgets[static_cast<std::size_t>(w)];
        // Anything under two dialog lines counts as a single line: with base.y at 13, a label 25
        // pixels high loses its wrapping and one of 26 keeps it.
        if (widget.qtClass != "QLabel" || widget.rect.height >= 2 * form.base.y) {
            continue;
        }
        std::erase_if(widget.properties, [](const FormProperty& p) { return p.name == "wordWrap"; });
    }
}

}  // namespace

void LayOutForm(const rc::Dialog& dialog, DialogForm& form, const rc::DialogLayout* resizing)
{
    // The containers in tree order, the form first, each with its children.
    std::map<int, std::vector<int>> children;
    // Makes the entry for the form even when it has no widgets, so it still gets a layout result.
    children[-1];
    for (std::size_t i = 0; i < form.widgets.size(); ++i) {
        children[form.widgets[i].parent].push_back(static_cast<int>(i));
    }
    // Null for a widget that stands for no control of the script, as its index is then out of
    // range; callers must check.
    auto control = [&](int widget) -> const rc::DialogControl* {
        const int index = form.widgets[static_cast<std::size_t>(widget)].control;
        return index >= 0 && index < static_cast<int>(dialog.controls.size())
                   ? &dialog.controls[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    // The map is ordered by key, so -1 comes first. `holder` stays valid through each pass because
    // only properties are edited, never the widget list itself.
    for (const auto& [container, inside] : children) {
        const FormWidget* holder = container < 0 ? nullptr : &form.widgets[static_cast<std::size_t>(container)];
        if (holder != nullptr && holder->qtClass == "QTabWidget") {
            continue;  // its page holds the widgets
        }
        layout::LayoutInput input;
        input.charWidth = form.base.x;
        input.lineHeight = LineHeight(dialog.font, form.base);
        if (holder == nullptr) {
            input.width = form.size.width;
            input.height = form.size.height;
        } else if (holder->isTabPage) {
            // The page is the tab control's display area (see the form builder).
            const PixelRect& tab = form.widgets[static_cast<std::size_t>(holder->parent)].rect;
            // With a 200 by 100 tab control and base.y at 13, the page is 196 by 75.
            input.width = tab.width - 4;
            input.height = tab.height - form.base.y - 12;
        } else {
            input.width = holder->rect.width;
            input.height = holder->rect.height;
            input.inset = GroupBoxInset(HasTitle(*holder), dialog.font, form.base);
        }
        for (int w : inside) {
            const FormWidget& widget = form.widgets[static_cast<std::size_t>(w)];
            const rc::DialogControl* c = control(w);
            // The first field is the widget index, which comes back as outsideItem or
            // offendingItem and is looked up through `control`. A text given as a number is a
            // resource reference, not words to measure, so it is passed as empty.
            input.items.push_back({w,
                                   {widget.rect.x, widget.rect.y, widget.rect.width, widget.rect.height},
                                   KindOf(widget),
                                   c != nullptr && !c->text.isNumber ? c->text.text : std::string(),
                                   Shown(widget),
                                   widget.qtClass == "QGroupBox" && HoldsGrowing(form, w)});
        }
        // Resizing acts twice: here it marks the input before inference, and afterwards
        // ApplyResizing works on the finished tree, which exists only when inference succeeded.
        if (resizing != nullptr) {
            GiveResizing(*resizing, form, container, input);
        }
        layout::ContainerLayout laid = layout::InferLayout(input);
        if (laid.laidOut) {
            layout::ApplyResizing(input, laid.root);
        }
        // The form writer matches a result to its widget by this index.
        laid.container = container;
        const std::string where = container >= 0 ? "its group box or tab page" : "the dialog";
        // An item outside its container does not stop the layout; it only earns a warning, and
        // only when a control can be named.
        if (laid.laidOut && laid.outsideItem >= 0) {
            const rc::DialogControl* c = control(laid.outsideItem);
            if (c != nullptr) {
                form.diagnostics.push_back({rc::Severity::Warning, c->where,
                                            Label(*c) + " lies outside " + where +
                                                "; the layout makes room for it, so the dialog is larger "
                                                "than Windows makes it"});
            }
        }
        if (laid.laidOut) {
            KeepSingleLinesUnwrapped(form, inside);
        }
        if (!laid.laidOut) {
            const rc::DialogControl* offender = laid.offendingItem >= 0 ? control(laid.offendingItem) : nullptr;
            // A tab page has no control of its own to name, so the warning names the tab control
            // that holds it. For the form this stays null and the dialog's own location is used.
            const rc::DialogControl* box =
                container >= 0 ? control(holder->isTabPage ? holder->parent : container) : nullptr;
            std::string message = (box != nullptr ? Label(*box) : std::string("the dialog")) +
                                  " keeps its controls' rectangles, not a layout: " + laid.whyNot;
            if (offender != nullptr) {
                message += " (" + Label(*offender) + ")";
            }
            form.diagnostics.push_back(
                {rc::Severity::Warning, box != nullptr ? box->where : dialog.where, std::move(message)});
        }
        // Failed containers are recorded too, with laidOut false, and the writer then places their
        // children by rectangle. The move comes last because the messages above still read from
        // `laid`.
        form.layouts.push_back(std::move(laid));
    }
}

layout::Margins GroupBoxInset(bool titled, const rc::DialogFont& font, const BaseUnits& base)
{
    // Rounds to the nearest pixel: 8 points give 33 / 3 = 11, so a titled box starts its layout at
    // 17 and an untitled one at 6. Without a positive point size the line is taken as base.y - 2.
    const int line = font.present && font.pointSize > 0 ? (font.pointSize * 4 + 1) / 3 : base.y - 2;
    return {3, titled ? line + 6 : 6, 3, 3};
}

}  // namespace morvane::faithful
