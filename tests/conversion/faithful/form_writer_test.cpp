/*
 * Compares the Qt Designer .ui XML that WriteFormText makes from a hand-built DialogForm with the
 * expected text, either whole or by searching for a fragment. The tests fill form.widgets with a
 * flat list, and parents and layout nodes refer to widgets by their index in it, so the order of
 * that list matters. Without layouts the widgets are written with their own geometry; with a
 * LayoutNode tree in form.layouts they sit in nested grid, box or form layouts and lose it. Nodes
 * are copied into their parents, so a node must be complete before it joins a tree.
 */
#include "faithful/form_writer.h"

#include <gtest/gtest.h>

#include <utility>

namespace morvane::faithful {
namespace {

// An empty dialog form whose file and class are both `name`.
DialogForm NamedForm(const char* name, PixelRect size = {})
{
    DialogForm form;
    form.fileStem = name;
    form.className = name;
    form.formClass = "QDialog";
    // The default is an empty rectangle, enough for a test that searches for one property and does
    // not look at the geometry.
    form.size = size;
    return form;
}

// uic would call setIsWrapping(), which QListView does not have.
TEST(FormWriterTest, APropertyWithAnotherSetterNameIsSetByName)
{
    DialogForm form = NamedForm("IDD_LIST");
    // The braces fill FormWidget by position: class, object name, rectangle, then the parent's
    // index, where -1 means the form itself. A new member in the middle of the struct would shift
    // the values in these lists.
    FormWidget list{
        "QListWidget", "listWidget", {0, 0, 10, 10}, -1, false, {}, {}, {{"isWrapping", BoolValue(true)}}, {}, 0, -1};
    form.widgets = {list};
    // QListView's setter is setWrapping(). With stdset="0" uic emits setProperty("isWrapping",
    // ...) instead of building a setter name from the property name. Searching for the one element
    // keeps this test independent of the rest of the form.
    EXPECT_NE(WriteFormText(form).find("<property name=\"isWrapping\" stdset=\"0\"><bool>true</bool></property>"),
              std::string::npos);
}

// Covers a form without layouts, using each optional section: custom widgets, tab stops and button
// groups. The laid-out forms below leave those lists empty and expect the sections to be absent,
// while resources and connections are written even when empty.
TEST(FormWriterTest, AWholeForm)
{
    DialogForm form;
    // The stem differs from the class name on purpose here: the expected XML holds Dialog130 twice
    // and _130 nowhere, so the stem must not leak into the text.
    form.fileStem = "_130";
    form.className = "Dialog130";
    form.formClass = "QDialog";
    form.size = {0, 0, 300, 163};
    // In element text the ampersand has to become &amp; but double quotes may stay as they are, so
    // the title is expected as Find &amp; "Replace".
    form.properties = {{"windowTitle", StringValue("Find & \"Replace\"")}};
    // The angle brackets in the title would open a bogus element if written raw; they are expected
    // as &lt;Options&gt;.
    FormWidget box{
        "QGroupBox", "groupBox", {10, 10, 150, 100}, -1, false, {}, {}, {{"title", StringValue("<Options>")}}, {},
        0,           -1};
    // Parent index 0 is the group box, so the radio button is written inside that widget's
    // element, with its rectangle unchanged at 10, 20. The group name becomes an attribute marked
    // notr="true", which keeps it out of translation, and it must match an entry in
    // form.buttonGroups.
    FormWidget radio{"QRadioButton",
                     "IDC_UP",
                     {10, 20, 60, 16},
                     0,
                     false,
                     {},
                     "buttonGroup",
                     {{"text", StringValue("&Up")}},
                     {},
                     1,
                     -1};
    // The two strings become item elements after the geometry, in list order. The parent is -1, so
    // the combo box closes the group box's element and stands beside it.
    FormWidget combo{"QComboBox", "comboBox", {170, 10, 100, 21}, -1, false, {}, {}, {}, {"One", "Two"}, 2, -1};
    // A class Qt does not know is written like any other widget; uic learns its base class and
    // header from the matching entry in form.customWidgets.
    FormWidget custom{"Scintilla", "IDC_EDIT", {10, 120, 200, 30}, -1, false, {}, {}, {}, {}, 3, -1};
    // The radio button's parent index counts in this list, so putting another widget before the
    // box would move the button into that one.
    form.widgets = {box, radio, combo, custom};
    // Tab stops refer to widgets by object name, not by index, and their order in the list is the
    // order in the file.
    form.tabStops = {"IDC_UP", "comboBox"};
    form.buttonGroups = {"buttonGroup"};
    form.customWidgets = {{"Scintilla", "QWidget", "scintilla.h"}};
    // The whole text is compared, so the one-space indent per level, the order of the sections and
    // the final line break count too. Adjacent literals join without a break: a line of output
    // ends only where \n is written.
    EXPECT_EQ(WriteFormText(form),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<ui version=\"4.0\">\n"
              " <class>Dialog130</class>\n"
              " <widget class=\"QDialog\" name=\"Dialog130\">\n"
              "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>300</width><height>163</height></rect>"
              "</property>\n"
              "  <property name=\"windowTitle\"><string>Find &amp; \"Replace\"</string></property>\n"
              "  <widget class=\"QGroupBox\" name=\"groupBox\">\n"
              "   <property name=\"geometry\"><rect><x>10</x><y>10</y><width>150</width><height>100</height></rect>"
              "</property>\n"
              "   <property name=\"title\"><string>&lt;Options&gt;</string></property>\n"
              "   <widget class=\"QRadioButton\" name=\"IDC_UP\">\n"
              "    <property name=\"geometry\"><rect><x>10</x><y>20</y><width>60</width><height>16</height></rect>"
              "</property>\n"
              "    <property name=\"text\"><string>&amp;Up</string></property>\n"
              "    <attribute name=\"buttonGroup\"><string notr=\"true\">buttonGroup</string></attribute>\n"
              "   </widget>\n"
              "  </widget>\n"
              "  <widget class=\"QComboBox\" name=\"comboBox\">\n"
              "   <property name=\"geometry\"><rect><x>170</x><y>10</y><width>100</width><height>21</height></rect>"
              "</property>\n"
              "   <item><property name=\"text\"><string>One</string></property></item>\n"
              "   <item><property name=\"text\"><string>Two</string></property></item>\n"
              "  </widget>\n"
              "  <widget class=\"Scintilla\" name=\"IDC_EDIT\">\n"
              "   <property name=\"geometry\"><rect><x>10</x><y>120</y><width>200</width><height>30</height></rect>"
              "</property>\n"
              "  </widget>\n"
              " </widget>\n"
              " <customwidgets>\n"
              "  <customwidget>\n"
              "   <class>Scintilla</class>\n"
              "   <extends>QWidget</extends>\n"
              "   <header>scintilla.h</header>\n"
              "  </customwidget>\n"
              " </customwidgets>\n"
              " <tabstops>\n"
              "  <tabstop>IDC_UP</tabstop>\n"
              "  <tabstop>comboBox</tabstop>\n"
              " </tabstops>\n"
              " <resources/>\n"
              " <connections/>\n"
              " <buttongroups>\n"
              "  <buttongroup name=\"buttonGroup\"/>\n"
              " </buttongroups>\n"
              "</ui>\n");
}

// Builds a node with everything but kind and item at its default, which puts it in row 0, column
// 0. A widget node's item is an index into form.widgets; spacers and layouts keep -1 because they
// hold no widget.
layout::LayoutNode Node(layout::NodeKind kind, int item = -1)
{
    layout::LayoutNode node;
    node.kind = kind;
    node.item = item;
    return node;
}

// The form laid out as one container, the form itself.
void LayOutAs(DialogForm& form, layout::LayoutNode root)
{
    // The container member is left at its default, which stands for the form; a layout inside a
    // widget sets that widget's index instead, as the next test does for its group box.
    layout::ContainerLayout laid;
    laid.laidOut = true;
    laid.root = std::move(root);
    // Replaces any layouts the form already had. The tree was moved into laid before, so this
    // copies a complete layout.
    form.layouts = {laid};
}

// The form's own fixed size goes: the layout decides how small it may be.
TEST(FormWriterTest, ALaidOutForm)
{
    DialogForm form = NamedForm("IDD_ASK", {0, 0, 120, 60});
    // Property values are ready-made XML, which is why they are given with their tags here while
    // plain text goes through StringValue. Neither property may appear in the result, though the
    // form's geometry stays.
    form.properties = {{"minimumSize", "<size><width>120</width><height>60</height></size>"},
                       {"maximumSize", "<size><width>120</width><height>60</height></size>"}};
    // The box is named gridLayout to collide with the name the writer would give its first grid.
    // The grids therefore become gridLayout_2, gridLayout_3 and gridLayout_4, numbered in the
    // order they are written, outer before inner.
    FormWidget box{"QGroupBox", "gridLayout", {5, 5, 110, 30}, -1, false, {}, {}, {}, {}, 0, -1};
    // The check box is a child of widget 0, so it belongs to the group box's own layout and not to
    // the form's.
    FormWidget check{"QCheckBox", "IDC_CHECK", {5, 15, 80, 10}, 0, false, {}, {}, {}, {}, 1, -1};
    FormWidget ok{"QPushButton", "IDOK", {65, 40, 50, 14}, -1, false, {}, {}, {}, {}, 2, -1};
    form.widgets = {box, check, ok};

    // No kind is set, and the result is a QGridLayout: a grid is the default kind.
    layout::LayoutNode boxGrid;
    // Margins run left, top, right, bottom: 23 is the right one and 3 the bottom one.
    boxGrid.margins = {2, 2, 23, 3};
    boxGrid.columnMinimum = {80};
    boxGrid.rowMinimum = {10};
    boxGrid.children = {Node(layout::NodeKind::Widget, 1)};
    // The numbers add up to the form's 120 by 60. Across, the body takes 5 + 110 + 5 and the
    // button strip 65 + 50 + 5; down, the body takes 5 + 30 + 5 = 40 and the strip 14 + 6 = 20.
    layout::LayoutNode body;
    body.margins = {5, 5, 5, 5};
    body.columnMinimum = {110};
    body.rowMinimum = {30};
    // Two different stretches: rowStretch divides height among the rows inside this grid, while
    // stretch is the grid's own share in the box around it. Together with the strip's default of 0
    // the latter gives stretch="1,0" on the outer layout, so extra height goes to the body.
    body.rowStretch = {1};
    body.stretch = 1;
    body.children = {Node(layout::NodeKind::Widget, 0)};
    layout::LayoutNode spacer = Node(layout::NodeKind::Spacer);
    // The size becomes the width of the spacer's size hint, with height 0. The Align role is
    // written as MinimumExpanding, so the spacer takes the extra width when the form widens and
    // the button stays at the right edge.
    spacer.size = 65;
    spacer.role = layout::SpacerRole::Align;
    layout::LayoutNode button = Node(layout::NodeKind::Widget, 2);
    button.column = 1;
    layout::LayoutNode strip;
    // The left and top margins of 0 are not written for this nested grid, since Qt starts a nested
    // layout's margins at 0. Its spacing is left out as well, because Qt then takes the parent
    // layout's, which is 0 here.
    strip.margins = {0, 0, 5, 6};
    // Column 0 has no minimum because the spacer in it already asks for 65; the button's column is
    // held at 50.
    strip.columnMinimum = {0, 50};
    strip.rowMinimum = {14};
    strip.children = {spacer, button};
    layout::LayoutNode top = Node(layout::NodeKind::VBox);
    // The children are copies, so changes to body or strip after this line would not reach the
    // form.
    top.children = {body, strip};
    layout::ContainerLayout formLayout, boxLayout;
    formLayout.laidOut = boxLayout.laidOut = true;
    formLayout.root = top;
    // Ties the second layout to the group box, widget 0; its grid is written inside that widget's
    // element, three layouts deep in the text.
    boxLayout.container = 0;
    boxLayout.root = boxGrid;
    form.layouts = {formLayout, boxLayout};

    // Widgets inside a layout carry no geometry. The check box and the button get a size policy
    // that is Preferred vertically, where Qt's own default for them is Fixed, so they can fill the
    // height of their cell.
    EXPECT_EQ(WriteFormText(form),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<ui version=\"4.0\">\n"
              " <class>IDD_ASK</class>\n"
              " <widget class=\"QDialog\" name=\"IDD_ASK\">\n"
              "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>120</width><height>60</height></rect>"
              "</property>\n"
              "  <layout class=\"QVBoxLayout\" name=\"verticalLayout\" stretch=\"1,0\">\n"
              "   <property name=\"spacing\"><number>0</number></property>\n"
              "   <property name=\"leftMargin\"><number>0</number></property>\n"
              "   <property name=\"topMargin\"><number>0</number></property>\n"
              "   <property name=\"rightMargin\"><number>0</number></property>\n"
              "   <property name=\"bottomMargin\"><number>0</number></property>\n"
              "   <item>\n"
              "    <layout class=\"QGridLayout\" name=\"gridLayout_2\" rowstretch=\"1\" rowminimumheight=\"30\" "
              "columnminimumwidth=\"110\">\n"
              "     <property name=\"leftMargin\"><number>5</number></property>\n"
              "     <property name=\"topMargin\"><number>5</number></property>\n"
              "     <property name=\"rightMargin\"><number>5</number></property>\n"
              "     <property name=\"bottomMargin\"><number>5</number></property>\n"
              "     <item row=\"0\" column=\"0\">\n"
              "      <widget class=\"QGroupBox\" name=\"gridLayout\">\n"
              "       <layout class=\"QGridLayout\" name=\"gridLayout_3\" rowminimumheight=\"10\" "
              "columnminimumwidth=\"80\">\n"
              "        <property name=\"spacing\"><number>0</number></property>\n"
              "        <property name=\"leftMargin\"><number>2</number></property>\n"
              "        <property name=\"topMargin\"><number>2</number></property>\n"
              "        <property name=\"rightMargin\"><number>23</number></property>\n"
              "        <property name=\"bottomMargin\"><number>3</number></property>\n"
              "        <item row=\"0\" column=\"0\">\n"
              "         <widget class=\"QCheckBox\" name=\"IDC_CHECK\">\n"
              "          <property name=\"sizePolicy\"><sizepolicy hsizetype=\"Preferred\" vsizetype=\"Preferred\">"
              "<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy></property>\n"
              "         </widget>\n"
              "        </item>\n"
              "       </layout>\n"
              "      </widget>\n"
              "     </item>\n"
              "    </layout>\n"
              "   </item>\n"
              "   <item>\n"
              "    <layout class=\"QGridLayout\" name=\"gridLayout_4\" rowminimumheight=\"14\" "
              "columnminimumwidth=\"0,50\">\n"
              "     <property name=\"rightMargin\"><number>5</number></property>\n"
              "     <property name=\"bottomMargin\"><number>6</number></property>\n"
              "     <item row=\"0\" column=\"0\">\n"
              "      <spacer name=\"horizontalSpacer\">\n"
              "       <property name=\"orientation\"><enum>Qt::Horizontal</enum></property>\n"
              "       <property name=\"sizeType\"><enum>QSizePolicy::MinimumExpanding</enum></property>\n"
              "       <property name=\"sizeHint\" stdset=\"0\"><size><width>65</width><height>0</height></size>"
              "</property>\n"
              "      </spacer>\n"
              "     </item>\n"
              "     <item row=\"0\" column=\"1\">\n"
              "      <widget class=\"QPushButton\" name=\"IDOK\">\n"
              "       <property name=\"sizePolicy\"><sizepolicy hsizetype=\"Minimum\" vsizetype=\"Preferred\">"
              "<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy></property>\n"
              "      </widget>\n"
              "     </item>\n"
              "    </layout>\n"
              "   </item>\n"
              "  </layout>\n"
              " </widget>\n"
              " <resources/>\n"
              " <connections/>\n"
              "</ui>\n");
}

// A label centred in its neighbour's row stays at Windows' height there.
TEST(FormWriterTest, ACentredLabelIsAlignedInItsCellAtWindowsHeight)
{
    DialogForm form = NamedForm("IDD_ROW", {0, 0, 160, 40});
    // The label spans 12 to 25 and the edit 7 to 30, so both are centred at 18.5, the situation
    // the centred flag describes.
    FormWidget label{"QLabel", "IDC_NAME", {7, 12, 40, 13}, -1, false, {}, {}, {}, {}, 0, -1};
    label.properties = {{"text", StringValue("Name:")}};
    FormWidget edit{"QLineEdit", "IDC_EDIT", {50, 7, 100, 23}, -1, false, {}, {}, {}, {}, 1, -1};
    form.widgets = {label, edit};
    layout::LayoutNode labelCell = Node(layout::NodeKind::Widget, 0);
    // The width of 40 is not written on the label, whose minimum width stays 0; the column minimum
    // holds it. The height of 13 does become the minimum height, and centred becomes the alignment
    // of the cell.
    labelCell.width = 40;
    labelCell.height = 13;
    labelCell.centred = true;
    layout::LayoutNode editCell = Node(layout::NodeKind::Widget, 1);
    // Column 1 is the gap between the two: the label ends at 7 + 40 = 47 and the edit starts at
    // 50, so it has a minimum of 3 and holds no child.
    editCell.column = 2;
    editCell.width = 100;
    editCell.height = 23;
    layout::LayoutNode grid = Node(layout::NodeKind::Grid);
    grid.columnMinimum = {40, 3, 100};
    grid.rowMinimum = {23};
    grid.children = {labelCell, editCell};
    LayOutAs(form, grid);

    const std::string text = WriteFormText(form);
    // The fragment runs on from the item to the minimum size, so it also fixes the nesting depth
    // and allows no other property, such as a size policy, before it. The text is streamed so that
    // a failure shows the whole form.
    EXPECT_NE(text.find("<item row=\"0\" column=\"0\" alignment=\"Qt::AlignVCenter\">\n"
                        "    <widget class=\"QLabel\" name=\"IDC_NAME\">\n"
                        "     <property name=\"minimumSize\"><size><width>0</width><height>13</height></size>"
                        "</property>\n"),
              std::string::npos)
        << text;
    // The closing bracket right after the column shows that the edit's cell has no alignment and
    // is filled.
    EXPECT_NE(text.find("<item row=\"0\" column=\"2\">\n"), std::string::npos) << text;
}

// Label / field rows as Qt's form: the label in column 0 (uic's label
// role) with its buddy, centred by a box of its own at least Windows' width;
// the field in column 1 (the field role) as high as Qt's style makes it.
TEST(FormWriterTest, LabelFieldRowsAsAForm)
{
    DialogForm form = NamedForm("IDD_NAME", {0, 0, 180, 70});
    FormWidget label{"QLabel", "label", {10, 13, 50, 13}, -1, false, {}, {}, {}, {}, 0, -1};
    // The buddy is given as a cstring element, an object name that is not translated. In Qt the &
    // in the label text then moves the focus to IDC_NAME. The second label has no buddy, and none
    // is expected for it.
    label.properties = {{"text", StringValue("&Name:")}, {"buddy", "<cstring>IDC_NAME</cstring>"}};
    FormWidget edit{"QLineEdit", "IDC_NAME", {64, 8, 100, 23}, -1, false, {}, {}, {}, {}, 1, -1};
    FormWidget label2{"QLabel", "label_2", {10, 40, 40, 13}, -1, false, {}, {}, {}, {}, 2, -1};
    label2.properties = {{"text", StringValue("Size:")}};
    FormWidget combo{"QComboBox", "IDC_SIZE", {64, 35, 60, 21}, -1, false, {}, {}, {}, {}, 3, -1};
    form.widgets = {label, edit, label2, combo};

    // The margins and spacings follow from the rectangles: the first label starts at 10 and the
    // first edit at 8 from the top; across, 10 + 50 + 4 = 64 is where the fields begin; down, 8 +
    // 23 + 4 = 35 is the top of the combo box.
    layout::LayoutNode rows = Node(layout::NodeKind::Form);
    rows.margins = {10, 8, 0, 0};
    rows.horizontalSpacing = 4;
    rows.verticalSpacing = 4;
    // Row r uses widget 2r as label and 2r + 1 as field, so row 1 takes widgets 2 and 3. This
    // relies on form.widgets alternating label and field.
    for (int row = 0; row < 2; ++row) {
        layout::LayoutNode labelCell = Node(layout::NodeKind::Widget, 2 * row);
        labelCell.width = row == 0 ? 50 : 40;
        labelCell.height = 13;
        labelCell.centred = true;
        // The box stays in column 0 by default. Its horizontal spacer adds no height but keeps the
        // box as wide as the label, 50 and 40, since the label itself is written with a minimum
        // width of 0.
        layout::LayoutNode box = Node(layout::NodeKind::VBox);
        box.row = row;
        box.children = {labelCell, layout::SpacerNode(true, labelCell.width, layout::SpacerRole::Fixed)};
        layout::LayoutNode field = Node(layout::NodeKind::Widget, 2 * row + 1);
        field.row = row;
        field.column = 1;
        field.width = row == 0 ? 100 : 60;
        field.height = row == 0 ? 23 : 21;
        // For a form field the writer adds an Ignored, Fixed size policy and a minimum size taken
        // from width and height: 100 by 23 for the edit, 60 by 21 for the combo box.
        field.formField = true;
        rows.children.push_back(box);
        rows.children.push_back(field);
    }
    LayOutAs(form, rows);

    // Here the generated names are free, so the first of a kind has no number and the second gets
    // _2, counted separately for layouts and spacers. An item in a box has no row or column, while
    // its alignment is still written.
    EXPECT_EQ(WriteFormText(form),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<ui version=\"4.0\">\n"
              " <class>IDD_NAME</class>\n"
              " <widget class=\"QDialog\" name=\"IDD_NAME\">\n"
              "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>180</width>"
              "<height>70</height></rect></property>\n"
              "  <layout class=\"QFormLayout\" name=\"formLayout\">\n"
              "   <property name=\"fieldGrowthPolicy\"><enum>QFormLayout::FieldsStayAtSizeHint</enum>"
              "</property>\n"
              "   <property name=\"rowWrapPolicy\"><enum>QFormLayout::DontWrapRows</enum></property>\n"
              "   <property name=\"labelAlignment\">"
              "<set>Qt::AlignLeft|Qt::AlignLeading|Qt::AlignVCenter</set></property>\n"
              "   <property name=\"formAlignment\">"
              "<set>Qt::AlignLeft|Qt::AlignLeading|Qt::AlignTop</set></property>\n"
              "   <property name=\"horizontalSpacing\"><number>4</number></property>\n"
              "   <property name=\"verticalSpacing\"><number>4</number></property>\n"
              "   <property name=\"leftMargin\"><number>10</number></property>\n"
              "   <property name=\"topMargin\"><number>8</number></property>\n"
              "   <property name=\"rightMargin\"><number>0</number></property>\n"
              "   <property name=\"bottomMargin\"><number>0</number></property>\n"
              "   <item row=\"0\" column=\"0\">\n"
              "    <layout class=\"QVBoxLayout\" name=\"verticalLayout\">\n"
              "     <property name=\"spacing\"><number>0</number></property>\n"
              "     <property name=\"leftMargin\"><number>0</number></property>\n"
              "     <property name=\"topMargin\"><number>0</number></property>\n"
              "     <property name=\"rightMargin\"><number>0</number></property>\n"
              "     <property name=\"bottomMargin\"><number>0</number></property>\n"
              "     <item alignment=\"Qt::AlignVCenter\">\n"
              "      <widget class=\"QLabel\" name=\"label\">\n"
              "       <property name=\"minimumSize\"><size><width>0</width><height>13</height></size>"
              "</property>\n"
              "       <property name=\"text\"><string>&amp;Name:</string></property>\n"
              "       <property name=\"buddy\"><cstring>IDC_NAME</cstring></property>\n"
              "      </widget>\n"
              "     </item>\n"
              "     <item>\n"
              "      <spacer name=\"horizontalSpacer\">\n"
              "       <property name=\"orientation\"><enum>Qt::Horizontal</enum></property>\n"
              "       <property name=\"sizeType\"><enum>QSizePolicy::Fixed</enum></property>\n"
              "       <property name=\"sizeHint\" stdset=\"0\"><size><width>50</width><height>0</height>"
              "</size></property>\n"
              "      </spacer>\n"
              "     </item>\n"
              "    </layout>\n"
              "   </item>\n"
              "   <item row=\"0\" column=\"1\">\n"
              "    <widget class=\"QLineEdit\" name=\"IDC_NAME\">\n"
              "     <property name=\"sizePolicy\"><sizepolicy hsizetype=\"Ignored\" vsizetype=\"Fixed\">"
              "<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy></property>\n"
              "     <property name=\"minimumSize\"><size><width>100</width><height>23</height></size>"
              "</property>\n"
              "    </widget>\n"
              "   </item>\n"
              "   <item row=\"1\" column=\"0\">\n"
              "    <layout class=\"QVBoxLayout\" name=\"verticalLayout_2\">\n"
              "     <property name=\"spacing\"><number>0</number></property>\n"
              "     <property name=\"leftMargin\"><number>0</number></property>\n"
              "     <property name=\"topMargin\"><number>0</number></property>\n"
              "     <property name=\"rightMargin\"><number>0</number></property>\n"
              "     <property name=\"bottomMargin\"><number>0</number></property>\n"
              "     <item alignment=\"Qt::AlignVCenter\">\n"
              "      <widget class=\"QLabel\" name=\"label_2\">\n"
              "       <property name=\"minimumSize\"><size><width>0</width><height>13</height></size>"
              "</property>\n"
              "       <property name=\"text\"><string>Size:</string></property>\n"
              "      </widget>\n"
              "     </item>\n"
              "     <item>\n"
              "      <spacer name=\"horizontalSpacer_2\">\n"
              "       <property name=\"orientation\"><enum>Qt::Horizontal</enum></property>\n"
              "       <property name=\"sizeType\"><enum>QSizePolicy::Fixed</enum></property>\n"
              "       <property name=\"sizeHint\" stdset=\"0\"><size><width>40</width><height>0</height>"
              "</size></property>\n"
              "      </spacer>\n"
              "     </item>\n"
              "    </layout>\n"
              "   </item>\n"
              "   <item row=\"1\" column=\"1\">\n"
              "    <widget class=\"QComboBox\" name=\"IDC_SIZE\">\n"
              "     <property name=\"sizePolicy\"><sizepolicy hsizetype=\"Ignored\" vsizetype=\"Fixed\">"
              "<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy></property>\n"
              "     <property name=\"minimumSize\"><size><width>60</width><height>21</height></size>"
              "</property>\n"
              "    </widget>\n"
              "   </item>\n"
              "  </layout>\n"
              " </widget>\n"
              " <resources/>\n"
              " <connections/>\n"
              "</ui>\n");
}

}  // namespace
}  // namespace morvane::faithful
