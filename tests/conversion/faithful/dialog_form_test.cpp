/*
 * Checks how a parsed dialog template becomes a Qt form: classes, parents, names, pixel
 * rectangles, tab order, properties and diagnostics. Control and Dialog build the template in
 * dialog units, Build turns it into a form placed by rectangles, and Named and PropertyOf look up
 * the results. Pixel values follow from the test font, where 4 units across are 6 pixels and 8
 * units down are 13, rounded to the nearest pixel. The last test goes one step further and reads
 * the written form back through libxml2.
 */
#include "faithful/dialog_form.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <string>

#include "conversion/support/dialog_builder.h"
#include "faithful/form_writer.h"

namespace morvane::faithful {
namespace {

// WS_CHILD with WS_VISIBLE, then WS_TABSTOP and WS_GROUP. Control adds the first pair to each
// control it makes, so a test for a hidden control has to clear the visible bit afterwards.
constexpr std::uint32_t kChildVisible = 0x50000000, kTabStop = 0x10000, kGroup = 0x20000;

// The text is stored both as a caption and as a symbol, so the same helper serves a button's
// caption and the resource name of an icon such as IDI_APP.
rc::DialogControl Control(const char* className, std::uint32_t style, const char* id, int x, int y, int w, int h,
                          const char* text = "")
{
    rc::DialogControl c;
    c.className = className;
    c.style = kChildVisible | style;
    c.idSymbol = id;
    c.text.text = text;
    c.text.symbol = text;
    c.x = x;
    c.y = y;
    c.width = w;
    c.height = h;
    return c;
}

rc::Dialog Dialog(std::vector<rc::DialogControl> controls)
{
    rc::Dialog d = test::TestDialog(std::move(controls), "IDD_TEST", 200, 100);
    d.caption = "Test";
    d.captionGiven = true;
    return d;
}

// The false asks for placement by the template's rectangles instead of layouts, which is why the
// tests can compare exact pixel positions.
DialogForm Build(const rc::Dialog& dialog)
{
    return test::FormOf(dialog, false);
}

// The result refers into the form, so the form has to outlive it. A missing name fails the test
// but does not stop it: the first widget is returned so that the caller can go on, which needs a
// form with at least one widget.
const FormWidget& Named(const DialogForm& form, const std::string& name)
{
    for (const FormWidget& w : form.widgets) {
        if (w.name == name) {
            return w;
        }
    }
    ADD_FAILURE() << "no widget " << name;
    return form.widgets.front();
}

// A dash stands for a property that is not set, which keeps it apart from one set to an empty
// value.
std::string PropertyOf(const FormWidget& w, const std::string& name)
{
    for (const FormProperty& p : w.properties) {
        if (p.name == name) {
            return p.value;
        }
    }
    return "-";
}

TEST(DialogFormTest, PixelsByTheDialogFontAndAFixedSize)
{
    const DialogForm form = Build(Dialog({Control("Button", kTabStop, "IDOK", 7, 5, 50, 14, "OK")}));
    EXPECT_EQ(form.formClass, "QDialog");
    EXPECT_EQ(form.size.width, 300);   // 200 * 6 / 4
    EXPECT_EQ(form.size.height, 163);  // 100 * 13 / 8 = 162.5
    const FormWidget& ok = Named(form, "IDOK");
    // 7 * 6 / 4 = 10.5 gives 11, and 5 * 13 / 8 = 8.125 gives 8. The width is 50 * 6 / 4 = 75, and
    // the height 14 * 13 / 8 = 22.75 gives 23.
    EXPECT_EQ(ok.rect.x, 11);
    EXPECT_EQ(ok.rect.y, 8);
    EXPECT_EQ(ok.rect.width, 75);
    EXPECT_EQ(ok.rect.height, 23);
    bool fixed = false;
    for (const FormProperty& p : form.properties) {
        fixed = fixed || p.name == "maximumSize";
    }
    EXPECT_TRUE(fixed);  // no WS_THICKFRAME
}

TEST(DialogFormTest, ChildTemplatesBecomeWidgets)
{
    rc::Dialog page = Dialog({});
    page.style = 0x40000000;  // WS_CHILD
    EXPECT_EQ(Build(page).formClass, "QWidget");
}

TEST(DialogFormTest, ControlsInsideAGroupBoxBecomeItsChildren)
{
    // Style 0x7 is a group box and 0x9 an automatic radio button. The box spans 10 to 110 units
    // across, so A and B at 20 lie inside it and C at 120 lies outside.
    const DialogForm form = Build(Dialog({
        Control("Button", 0x7, "IDC_STATIC", 10, 10, 100, 60, "Box"),
        Control("Button", 0x9 | kGroup | kTabStop, "IDC_A", 20, 20, 50, 10, "A"),
        Control("Button", 0x9, "IDC_B", 20, 35, 50, 10, "B"),
        Control("Button", 0x9 | kGroup | kTabStop, "IDC_C", 120, 20, 50, 10, "C"),
    }));
    const FormWidget& box = Named(form, "IDC_STATIC");
    const FormWidget& a = Named(form, "IDC_A");
    EXPECT_EQ(form.widgets[static_cast<std::size_t>(a.parent)].name, "IDC_STATIC");
    // A child's rectangle is relative to its parent: 20 units are 30 pixels from the dialog's
    // edge, less the box's own offset.
    EXPECT_EQ(a.rect.x, 30 - box.rect.x);
    EXPECT_EQ(Named(form, "IDC_C").parent, -1);
    // WS_GROUP starts a radio group: A and B together, C alone.
    EXPECT_EQ(a.buttonGroup, Named(form, "IDC_B").buttonGroup);
    EXPECT_NE(a.buttonGroup, Named(form, "IDC_C").buttonGroup);
    EXPECT_EQ(form.buttonGroups.size(), 2u);
}

TEST(DialogFormTest, ControlsOnATabControlGoOnItsPage)
{
    const DialogForm form = Build(Dialog({
        Control("SysTabControl32", kTabStop, "IDC_TAB", 5, 5, 150, 80),
        Control("Edit", kTabStop, "IDC_E", 20, 30, 50, 12),
    }));
    // The edit's parent is a page made for the tab control, and the page's parent is the tab
    // control itself, so two steps up are needed to reach IDC_TAB.
    const FormWidget& edit = Named(form, "IDC_E");
    const FormWidget& page = form.widgets[static_cast<std::size_t>(edit.parent)];
    EXPECT_TRUE(page.isTabPage);
    EXPECT_EQ(form.widgets[static_cast<std::size_t>(page.parent)].name, "IDC_TAB");
    // 30 - 8 px across, less the border; 49 - 8 px down, less the row of tabs.
    EXPECT_EQ(edit.rect.x, 30 - 8 - 2);
    // The edit's top is 30 * 13 / 8 = 48.75, so 49, and the tab control's is 5 * 13 / 8 = 8.125,
    // so 8. The tab row takes the font's 13 pixels and 10 more.
    EXPECT_EQ(edit.rect.y, 49 - 8 - (13 + 10));
}

TEST(DialogFormTest, NamesAreUniqueIdentifiers)
{
    const DialogForm form = Build(Dialog({
        Control("Static", 0, "IDC_STATIC", 5, 5, 40, 8, "One"),
        Control("Static", 0, "IDC_STATIC", 5, 15, 40, 8, "Two"),
        Control("Button", kTabStop, "IDC_X + 1", 5, 25, 40, 14, "Go"),
        Control("Button", kTabStop, "delete", 5, 45, 40, 14, "Delete"),
        Control("Button", kTabStop, "IDD_TEST", 5, 65, 40, 14, "Same as the class"),
    }));
    std::vector<std::string> names;
    for (const FormWidget& w : form.widgets) {
        names.push_back(w.name);
    }
    // An id is replaced by a name from the widget's Qt class when it cannot serve: IDC_STATIC
    // occurs twice here, "IDC_X + 1" is an expression, delete is a C++ keyword, and IDD_TEST is
    // already the form's class. Repeats of the replacement are numbered from _2.
    EXPECT_EQ(names, (std::vector<std::string>{"label", "label_2", "pushButton", "pushButton_2", "pushButton_3"}));
}

TEST(DialogFormTest, AMnemonicGoesToTheNextControlTabStopsAt)
{
    const DialogForm form = Build(Dialog({
        Control("Static", 0, "IDC_STATIC", 5, 5, 40, 8, "&Name:"),
        Control("Static", 0, "IDC_HINT", 5, 15, 40, 8, "hint"),
        Control("Edit", kTabStop, "IDC_NAME", 50, 5, 60, 12),
        Control("Static", 0x80, "IDC_NOPREFIX", 5, 30, 40, 8, "&Raw"),
        Control("Edit", kTabStop, "IDC_RAW", 50, 30, 60, 12),
    }));
    // IDC_HINT stands between the label and the edit but is no tab stop, so the mnemonic passes
    // over it.
    EXPECT_EQ(PropertyOf(Named(form, "IDC_STATIC"), "buddy"), "<cstring>IDC_NAME</cstring>");
    // Style 0x80 is SS_NOPREFIX: the ampersand is plain text there, so the label gets no buddy
    // although an edit follows it.
    EXPECT_EQ(PropertyOf(Named(form, "IDC_NOPREFIX"), "buddy"), "-");
    EXPECT_EQ(form.tabStops, (std::vector<std::string>{"IDC_NAME", "IDC_RAW"}));
}

TEST(DialogFormTest, AnAutoBuddyUpDownBecomesOneSpinBoxWithItsEdit)
{
    const DialogForm form = Build(Dialog({
        Control("Edit", kTabStop, "IDC_COUNT", 10, 10, 40, 14),
        Control("msctls_updown32", 0x36, "IDC_SPIN", 0, 0, 0, 0),  // UDS_AUTOBUDDY | UDS_ALIGNRIGHT
        Control("msctls_updown32", 0x0, "IDC_ALONE", 100, 10, 10, 14),
    }));
    // Three controls give two widgets, because the edit and its up-down merge. The merged widget
    // keeps the edit's name, and alsoControl holds the up-down's index in the template.
    ASSERT_EQ(form.widgets.size(), 2u);
    const FormWidget& spin = Named(form, "IDC_COUNT");
    EXPECT_EQ(spin.qtClass, "QSpinBox");
    EXPECT_EQ(spin.rect.width, 60 - 2);  // inside the edit's border
    EXPECT_EQ(spin.alsoControl, 1);
    EXPECT_EQ(Named(form, "IDC_ALONE").qtClass, "QSpinBox");
}

TEST(DialogFormTest, SizesTheControlsGiveThemselves)
{
    const DialogForm form = Build(Dialog({
        Control("ComboBox", 0x3 | kTabStop, "IDC_LIST", 10, 10, 80, 120),
        Control("Static", 0x3, "IDC_ICON", 10, 30, 20, 20, "IDI_APP"),
        Control("Static", 0x10, "IDC_LINE", 10, 60, 100, 1),
    }));
    EXPECT_EQ(Named(form, "IDC_LIST").rect.height, 13 + 8);  // closed, not the list's 120 dlu
    // The template's 20 units would make 30 pixels across; an SS_ICON static takes the icon's 32
    // instead.
    EXPECT_EQ(Named(form, "IDC_ICON").rect.width, 32);
    EXPECT_EQ(Named(form, "IDC_ICON").rect.height, 32);
    EXPECT_EQ(Named(form, "IDC_LINE").rect.height, 2);
    EXPECT_EQ(PropertyOf(Named(form, "IDC_ICON"), "text"), "-");  // the icon's name is no text
}

TEST(DialogFormTest, PicturesFoundShowOnTheirLabels)
{
    FormInputs inputs;
    inputs.fileStem = inputs.className = "IDD_TEST";
    // One entry for each control, in the template's order; an empty one means that no picture was
    // found. IDB_LOGO is named but has no picture, so it accounts for the single diagnostic below.
    inputs.controlPictures = {":/app.ico", "", ""};
    inputs.resourceFile = "app.qrc";
    const DialogForm form = BuildDialogForm(Dialog({Control("Static", 0x3, "IDC_ICON", 10, 10, 20, 20, "IDI_APP"),
                                                    Control("Static", 0xE, "IDC_LOGO", 40, 10, 50, 20, "IDB_LOGO"),
                                                    Control("Static", 0x3, "IDC_NONE", 90, 10, 20, 20, "")}),
                                            inputs);
    EXPECT_EQ(PropertyOf(Named(form, "IDC_ICON"), "pixmap"), "<pixmap resource=\"app.qrc\">:/app.ico</pixmap>");
    EXPECT_EQ(PropertyOf(Named(form, "IDC_LOGO"), "pixmap"), "-");
    EXPECT_EQ(PropertyOf(Named(form, "IDC_NONE"), "pixmap"), "-");  // no picture named, nothing to say
    EXPECT_EQ(form.resourceFiles, std::vector<std::string>{"app.qrc"});
    ASSERT_EQ(form.diagnostics.size(), 1u);
    EXPECT_NE(form.diagnostics[0].message.find("IDB_LOGO"), std::string::npos);
}

TEST(DialogFormTest, HiddenDisabledAndUnknownClassesSaySo)
{
    rc::DialogControl hidden = Control("Edit", kTabStop, "IDC_HIDDEN", 5, 5, 50, 12);
    hidden.style &= ~0x10000000u;  // no WS_VISIBLE
    rc::DialogControl custom = Control("Scintilla", kTabStop, "IDC_EDITOR", 5, 20, 100, 50, "text");
    custom.where.line = 42;
    const DialogForm form = Build(Dialog({hidden, custom}));
    EXPECT_EQ(PropertyOf(Named(form, "IDC_HIDDEN"), "visible"), "<bool>false</bool>");
    EXPECT_EQ(Named(form, "IDC_EDITOR").qtClass, "Scintilla");
    EXPECT_EQ(PropertyOf(Named(form, "IDC_EDITOR"), "text"), "<string>text</string>");
    ASSERT_EQ(form.customWidgets.size(), 1u);
    EXPECT_EQ(form.customWidgets[0].header, "scintilla.h");
    // Just the unknown class is reported; the hidden edit is carried over as a property and needs
    // no note. The diagnostic takes its line from the control, set to 42 above.
    ASSERT_EQ(form.diagnostics.size(), 1u);
    EXPECT_EQ(form.diagnostics[0].where.line, 42u);
    EXPECT_NE(form.diagnostics[0].message.find("Scintilla"), std::string::npos);
}

// The text of the first node `path` finds in the XML `text`, as a reader of
// the form (uic, Designer) sees it; "-" when there is none.
std::string XmlText(const std::string& text, const char* path)
{
    // Text that is not well-formed XML gives no document, so the caller sees a dash and its
    // comparison fails.
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "form.ui", nullptr, XML_PARSE_NONET);
    if (doc == nullptr) {
        return "-";
    }
    std::string found = "-";
    xmlXPathContextPtr context = xmlXPathNewContext(doc);
    xmlXPathObjectPtr result = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(path), context);
    if (result != nullptr && result->nodesetval != nullptr && result->nodesetval->nodeNr > 0) {
        xmlChar* content = xmlNodeGetContent(result->nodesetval->nodeTab[0]);
        // Copied into the string before libxml2's buffer is freed.
        found = reinterpret_cast<const char*>(content);
        xmlFree(content);
    }
    // The result's nodes belong to the document, so the document is freed last.
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(context);
    xmlFreeDoc(doc);
    return found;
}

// The font's family read back from the written form: the face itself,
// escaped; none for the faces that stand for the system's dialog font.
TEST(DialogFormTest, TheFontFamilyReadsBack)
{
    const struct {
        const char* face;
        const char* family;
    } cases[] = {
        {"Segoe UI", "Segoe UI"}, {"MS UI Gothic", "MS UI Gothic"}, {"Fancy & <Co>", "Fancy & <Co>"},
        {"MS Shell Dlg", "-"},    {"ms sans serif", "-"},
    };
    for (const auto& c : cases) {
        rc::Dialog dialog = Dialog({});
        dialog.font.face = c.face;
        const std::string text = WriteFormText(Build(dialog));
        EXPECT_EQ(XmlText(text, "/ui/widget/property[@name='font']/font/family"), c.family) << c.face;
        // The point size is written for every face, so a system face drops the family alone and
        // not the whole font property.
        EXPECT_EQ(XmlText(text, "/ui/widget/property[@name='font']/font/pointsize"), "8") << c.face;
    }
}

}  // namespace
}  // namespace morvane::faithful
