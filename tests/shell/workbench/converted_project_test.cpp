// Reading what a run left in its folder: file groups, forms (widgets with
// their place in the form) and the faithful conversion's report.
#include "workbench/converted_project.h"

#include <gtest/gtest.h>

#include "support/modal_script.h"
#include "support/test_support.h"

namespace morvane::test {
namespace {

// The upper-case names in the table, app.ICO and Demo.PRO, hold the rule that an extension is
// matched whatever its case. An .rc script lands in OtherFiles although .qrc and .ico count as
// Resources, so the grouping must not treat every resource-like extension alike.
TEST(ConvertedProject, FilesFallIntoQtCreatorsGroups)
{
    const std::pair<const char*, FileGroup> cases[] = {
        {"IDD_ABOUT.ui", FileGroup::Forms},
        {"mainwindow.h", FileGroup::Headers},
        {"IDD_ABOUT.cpp", FileGroup::Sources},
        {"Demo.qrc", FileGroup::Resources},
        {"app.ICO", FileGroup::Resources},
        {"Demo.PRO", FileGroup::OtherFiles},
        {"CMakeLists.txt", FileGroup::OtherFiles},
        {"Demo_mirror.rc", FileGroup::OtherFiles},
        {"Demo_conversion.json", FileGroup::OtherFiles},
    };
    for (const auto& [name, group] : cases)
        EXPECT_EQ(GroupOfFile(QString::fromLatin1(name)), group) << name;
}

// A dialog with a group box holding a button: the button's place in the form
// adds the box's; texts and titles are read, layouts are looked through.
constexpr char kForm[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>AboutDialog</class>
 <widget class="QDialog" name="AboutDialog">
  <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>200</height></rect></property>
  <property name="windowTitle"><string>About &amp; more</string></property>
  <widget class="QGroupBox" name="box">
   <property name="geometry"><rect><x>10</x><y>20</y><width>200</width><height>100</height></rect></property>
   <property name="title"><string>Box</string></property>
   <widget class="QPushButton" name="okButton">
    <property name="geometry"><rect><x>5</x><y>6</y><width>70</width><height>22</height></rect></property>
    <property name="text"><string>OK</string></property>
   </widget>
  </widget>
  <layout class="QVBoxLayout" name="unused">
   <item><widget class="QLabel" name="label"/></item>
  </layout>
 </widget>
 <resources/>
</ui>
)";

// One form is read whole and its values are checked against kForm; then three inputs that hold no
// form must make ReadForm return false. The class name comes from the class element and qtClass
// from the outermost widget, which is why the two differ here.
TEST(ConvertedProject, AFormGivesItsClassSizeAndWidgetsInFormCoordinates)
{
    ScratchFolder folder;
    WriteWholeFile(folder.Path() / "IDD_ABOUT.ui", kForm);
    FormInfo form;
    ASSERT_TRUE(ReadForm(QtPath(folder.Path() / "IDD_ABOUT.ui"), form));
    EXPECT_EQ(form.fileName, "IDD_ABOUT.ui");
    EXPECT_EQ(form.className, "AboutDialog");
    EXPECT_EQ(form.qtClass, "QDialog");
    EXPECT_EQ(form.size, QSize(300, 200));
    EXPECT_EQ(form.text, "About & more");
    // The outermost widget describes the form itself and is not in the list. The layout is no
    // entry either, but the label inside it is, which makes three: box, okButton, label. The order
    // is that of the file, a parent before its children.
    ASSERT_EQ(form.widgets.size(), 3);
    EXPECT_EQ(form.widgets[0].name, "box");
    EXPECT_EQ(form.widgets[0].text, "Box");
    EXPECT_EQ(form.widgets[1].name, "okButton");
    EXPECT_EQ(form.widgets[1].qtClass, "QPushButton");
    // The file places the button at 5,6 inside the box, and the box is at 10,20 in the form, so
    // the button is at 10+5=15 and 20+6=26. Its size, 70 by 22, is carried over unchanged.
    EXPECT_EQ(form.widgets[1].rect, QRect(15, 26, 70, 22));
    EXPECT_EQ(form.widgets[1].text, "OK");
    EXPECT_EQ(form.widgets[2].name, "label");

    // Three ways to fail: XML that breaks off inside a tag, well-formed XML whose root is not a ui
    // element, and a file that does not exist.
    WriteWholeFile(folder.Path() / "broken.ui", "<ui><widget class=\"QDialog\"");
    WriteWholeFile(folder.Path() / "other.ui", "<html/>");
    FormInfo ignored;
    EXPECT_FALSE(ReadForm(QtPath(folder.Path() / "broken.ui"), ignored));
    EXPECT_FALSE(ReadForm(QtPath(folder.Path() / "other.ui"), ignored));
    EXPECT_FALSE(ReadForm(QtPath(folder.Path() / "missing.ui"), ignored));
}

// The two controls differ on purpose. The first gives its place as a bare line number and carries
// qtClass, name and px; the second names its own file and line, has none of those three and says
// in notCarried why it got no widget.
constexpr char kReport[] = R"({
 "script": "demo.rc",
 "dialogs": [
  {"name": "IDD_ABOUT", "where": "demo.rc:3", "form": "IDD_ABOUT.ui", "class": "AboutDialog", "qtClass": "QDialog", "style": "DS_MODALFRAME", "styleValue": "0x80C80080", "baseUnits": [6,13], "dlu": [0,0,200,100], "px": [0,0,300,200],
   "controls": [
    {"line": 5, "windowsClass": "BUTTON", "id": "IDOK", "style": "BS_DEFPUSHBUTTON", "styleValue": "0x50010001", "exStyle": "", "exStyleValue": "0x00000000", "dlu": [10,10,50,14], "qtClass": "QPushButton", "name": "okButton", "px": [15,26,70,22], "notCarried": []},
    {"where": "demo.dlg:6", "windowsClass": "SysIPAddress32", "id": "IDC_IP", "style": "", "styleValue": "0x50010000", "exStyle": "", "exStyleValue": "0x00000000", "dlu": [10,30,50,14], "notCarried": ["no widget for SysIPAddress32"]}]}
 ],
 "diagnostics": [
    {"where": "demo.rc:1", "severity": "warning", "message": "cannot find resource.h"}
 ]
}
)";

// The reading goes in two steps: ReadConvertedProject works from the file names it is given, then
// ReadProjectReport fills in the report and narrows the forms to those the report names. The
// checks before and after the second call hold that split.
TEST(ConvertedProject, TheReportGivesDialogsControlsAndNotes)
{
    ScratchFolder folder;
    WriteWholeFile(folder.Path() / "demo_conversion.json", kReport);
    WriteWholeFile(folder.Path() / "IDD_ABOUT.ui", kForm);
    WriteWholeFile(folder.Path() / "mainwindow.ui", kForm);
    // This form lies in the folder but is not in the list passed below, as a file left by another
    // run would be. All three forms have the same content, so what tells them apart is their
    // names.
    WriteWholeFile(folder.Path() / "IDD_STALE.ui", kForm);
    ConvertedProject project =
        ReadConvertedProject(QtPath(folder.Path()), {"IDD_ABOUT.ui", "mainwindow.ui", "demo_conversion.json"});
    // The forms are listed first; the report is read apart.
    EXPECT_FALSE(project.report.present);
    EXPECT_EQ(ReportFileOf(project), "demo_conversion.json");
    ReadProjectReport(project);

    ASSERT_TRUE(project.report.present);
    ASSERT_EQ(project.report.dialogs.size(), 1);
    const ReportDialog& dialog = project.report.dialogs[0];
    EXPECT_EQ(dialog.name, "IDD_ABOUT");
    EXPECT_EQ(dialog.where, "demo.rc:3");
    // The four numbers of dlu and px are x, y, width and height, not two corners: [0,0,200,100]
    // becomes QRect(0, 0, 200, 100).
    EXPECT_EQ(dialog.dlu, QRect(0, 0, 200, 100));
    ASSERT_EQ(dialog.controls.size(), 2);
    EXPECT_EQ(dialog.controls[0].px, QRect(15, 26, 70, 22));
    // A control of the dialog's own file is given by its line alone.
    EXPECT_EQ(dialog.controls[0].where, "demo.rc:5");
    EXPECT_EQ(dialog.controls[1].where, "demo.dlg:6");
    EXPECT_EQ(dialog.controls[1].notCarried, QStringList{"no widget for SysIPAddress32"});
    // The addresses are compared, not the values: the lookup has to return the entry inside the
    // dialog's own list, not a copy of it.
    EXPECT_EQ(FindReportControl(dialog, "okButton"), &dialog.controls[0]);
    // A control that became no widget is found by no name.
    EXPECT_EQ(FindReportControl(dialog, ""), nullptr);
    ASSERT_EQ(project.report.notes.size(), 1);
    EXPECT_EQ(project.report.notes[0].message, "cannot find resource.h");

    // Only the run's dialog forms: the main window and files of other runs are left out.
    ASSERT_EQ(project.forms.size(), 1);
    EXPECT_EQ(project.forms[0].fileName, "IDD_ABOUT.ui");
    // The dialog is found by the form's file name, and again the very entry of the report is
    // expected.
    EXPECT_EQ(project.FindReportDialog("IDD_ABOUT.ui"), &dialog);
}

// A report that cannot be parsed counts as no report, so nothing narrows the list and both forms
// stay. The second half follows one form from its short first reading to the full one.
TEST(ConvertedProject, WithoutAReportEveryDialogFormCounts)
{
    ScratchFolder folder;
    WriteWholeFile(folder.Path() / "A.ui", kForm);
    WriteWholeFile(folder.Path() / "B.ui", kForm);
    WriteWholeFile(folder.Path() / "bad_conversion.json", "{ not json");
    ConvertedProject project = ReadConvertedProject(QtPath(folder.Path()), {"A.ui", "B.ui", "bad_conversion.json"});
    ReadProjectReport(project);
    EXPECT_FALSE(project.report.present);
    EXPECT_EQ(project.forms.size(), 2);

    // Each form is read as far as its class; the rest when it is needed.
    EXPECT_FALSE(project.forms[0].complete);
    EXPECT_TRUE(project.forms[0].widgets.isEmpty());
    EXPECT_FALSE(project.forms[0].className.isEmpty());
    // CompleteForm takes the file name and returns a pointer, null for a name the project does not
    // have. Widgets, empty until now, are filled by this call.
    const FormInfo* full = project.CompleteForm("A.ui");
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->complete);
    EXPECT_FALSE(full->widgets.isEmpty());
    // Both files hold the same text, so the class from the full reading of A.ui must equal the one
    // the short reading found in B.ui.
    EXPECT_EQ(full->className, project.forms[1].className);
    EXPECT_EQ(project.CompleteForm("missing.ui"), nullptr);
}

}  // namespace
}  // namespace morvane::test
