#include "faithful/form_writer.h"

#include <gtest/gtest.h>

namespace morvane::faithful {
namespace {

// uic would call setIsWrapping(), which QListView does not have.
TEST(FormWriterTest, APropertyWithAnotherSetterNameIsSetByName)
{
    DialogForm form;
    form.fileStem = "IDD_LIST";
    form.className = "IDD_LIST";
    form.formClass = "QDialog";
    FormWidget list{
        "QListWidget", "listWidget", {0, 0, 10, 10}, -1, false, {}, {}, {{"isWrapping", BoolValue(true)}}, {}, 0, -1};
    form.widgets = {list};
    EXPECT_NE(WriteFormText(form).find("<property name=\"isWrapping\" stdset=\"0\"><bool>true</bool></property>"),
              std::string::npos);
}

TEST(FormWriterTest, AWholeForm)
{
    DialogForm form;
    form.fileStem = "_130";
    form.className = "Dialog130";
    form.formClass = "QDialog";
    form.size = {0, 0, 300, 163};
    form.properties = {{"windowTitle", StringValue("Find & \"Replace\"")}};
    FormWidget box{
        "QGroupBox", "groupBox", {10, 10, 150, 100}, -1, false, {}, {}, {{"title", StringValue("<Options>")}}, {},
        0,           -1};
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
    FormWidget combo{"QComboBox", "comboBox", {170, 10, 100, 21}, -1, false, {}, {}, {}, {"One", "Two"}, 2, -1};
    FormWidget custom{"Scintilla", "IDC_EDIT", {10, 120, 200, 30}, -1, false, {}, {}, {}, {}, 3, -1};
    form.widgets = {box, radio, combo, custom};
    form.tabStops = {"IDC_UP", "comboBox"};
    form.buttonGroups = {"buttonGroup"};
    form.customWidgets = {{"Scintilla", "QWidget", "scintilla.h"}};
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

}  // namespace
}  // namespace morvane::faithful
