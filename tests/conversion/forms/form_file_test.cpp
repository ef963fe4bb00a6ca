/*
 * Tests the writing of a dialog as a Qt form with its class files. Dialogs are built in memory by
 * Control() and Custom(), written to a scratch folder or a memory folder, and compared with golden
 * files or with exact strings. A RecordingSink keeps messages and diagnostics apart, so the tests
 * can tell a file that failed to open from a control that was merely reported.
 */
#include "forms/form_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "conversion/support/golden_file.h"
#include "output/disk_folder.h"
#include "output/memory_folder.h"
#include "reader/style_flags.h"
#include "support/test_support.h"

namespace morvane {
namespace {

using test::FolderEntries;

void ExpectSameAsGolden(const std::filesystem::path& written, const std::string& goldenName)
{
    EXPECT_TRUE(test::MatchesGoldenFile(test::ReadWholeFile(written), "conversion/forms/golden/" + goldenName))
        << goldenName;
}

ControlInfo Control(ControlKind kind, std::string id, std::string text, int x, int y, int width, int height)
{
    ControlInfo control;
    control.kind = kind;
    control.id = std::move(id);
    control.text = std::move(text);
    control.x = x;
    control.y = y;
    control.width = width;
    control.height = height;
    return control;
}

// Builds a generic CONTROL, which is told apart by its window class and style flags, as its kind
// is the same for all of them.
ControlInfo Custom(std::string id, std::string text, std::string className, std::uint32_t flags, int x, int y,
                   int width, int height)
{
    ControlInfo control = Control(ControlKind::GenericControl, std::move(id), std::move(text), x, y, width, height);
    control.className = std::move(className);
    control.styleFlags = flags;
    return control;
}

// Every kind of control, three group boxes (one nested in another, the
// others overlapping it), corners on and just past a box's edges, a control
// before its box, texts that need escaping; and a dialog without caption or
// convertible controls.
DialogList FixtureDialogs()
{
    DialogInfo settings;
    settings.name = "IDD_SETTINGS";
    settings.x = 10;
    settings.y = 20;
    settings.width = 186;
    settings.height = 95;
    settings.caption = "\"Save & Exit <now>\"\n";
    // Positions matter here. IDC_OPTIONS spans x 7 to 107 and y 7 to 57, so IDC_COMBO at y 57
    // starts on its bottom edge and IDC_EDIT at x 108 one unit past its right edge. IDC_GO at 25,
    // 40 lies in both IDC_OPTIONS and the nested IDC_INNER. The order matters too: IDC_STATIC lies
    // inside IDC_OPTIONS but is listed before it.
    settings.controls = {
        Control(ControlKind::LText, "IDC_STATIC", "Name:", 14, 20, 40, 8),
        Control(ControlKind::GroupBox, "IDC_OPTIONS", "&Options", 7, 7, 100, 50),
        Custom("IDC_CHECK", "Check", "Button", kStyleAutoCheckBox, 14, 30, 60, 10),
        Control(ControlKind::ComboBox, "IDC_COMBO", "", 50, 57, 48, 100),
        Control(ControlKind::EditText, "IDC_EDIT", "", 108, 7, 40, 14),
        Control(ControlKind::GroupBox, "IDC_INNER", "", 20, 35, 30, 20),
        Control(ControlKind::PushButton, "IDC_GO", "Go", 25, 40, 20, 10),
        Control(ControlKind::GroupBox, "IDC_EXTRA", "Extra", 120, 30, 60, 40),
        Control(ControlKind::RText, "IDC_RIGHT", "Right", 125, 35, 50, 8),
        Custom("IDC_SLIDER", "", "msctls_trackbar32", 0, 125, 50, 50, 12),
        Control(ControlKind::DefPushButton, "IDOK", "OK", 129, 74, 50, 14),
        Control(ControlKind::PushButton, "IDCANCEL", "Cancel", 75, 74, 50, 14),
        Control(ControlKind::ListBox, "IDC_LIST", "", 150, 5, 30, 20),
        Control(ControlKind::CText, "_1001", "He said \"\"hi\"\" \\n <ok>", 10, 62, 60, 8),
        Custom("IDC_RADIO", "", "Button", kStyleAutoRadioButton, 10, 75, 40, 10),
        Custom("IDC_DROP", "", "ComboBox", kStyleComboDropDown, 10, 85, 60, 50),
        Custom("IDC_PIC", "Caf\xC3\xA9", "Static", kStyleStaticOwnerDraw, 80, 60, 20, 20),
        Custom("IDC_DRAW", "Draw", "Button", kStyleButtonOwnerDraw, 100, 90, 30, 10),
        Custom("IDC_VIEW", "", "SysListView32", 0, 0, 0, 10, 10),
    };
    // These two values land on IDC_VIEW because it is last in the list. A control added after it
    // would take them over and change the diagnostic that FixtureMatchesHandCheckedFiles expects.
    settings.controls.back().style = "LVS_REPORT | WS_BORDER";
    settings.controls.back().line = 42;

    DialogInfo numbered;
    numbered.name = "_100";
    numbered.x = -5;
    numbered.width = 100;
    numbered.height = 40;
    numbered.controls = {Custom("IDC_FRAME", "", "KW_RECT", 0, 0, 0, 100, 40)};
    return {settings, numbered};
}

TEST(WriteDialogFiles, FixtureMatchesHandCheckedFiles)
{
    test::ScratchFolder folder;
    test::RecordingSink sink;
    DiskFolder disk("", folder.Directory());
    OutputTarget target{disk, sink};
    DialogList dialogs = FixtureDialogs();
    for (auto& dialog : dialogs) {
        EXPECT_TRUE(WriteDialogFiles(target, dialog)) << dialog.name;
    }

    const std::vector<std::string> expectedFiles = {"IDD_SETTINGS.cpp", "IDD_SETTINGS.h", "IDD_SETTINGS.ui",
                                                    "_100.cpp",         "_100.h",         "_100.ui"};
    // Comparing the whole listing also shows that no extra file was written.
    EXPECT_EQ(FolderEntries(folder.Path()), expectedFiles);
    for (const auto& name : expectedFiles) {
        ExpectSameAsGolden(folder.Path() / name, name);
    }
    EXPECT_TRUE(sink.messages.empty());
    // Only the list view is reported, as a diagnostic and not as a message. KW_RECT in the second
    // dialog gives none, and failedFiles stays 0.
    EXPECT_EQ(sink.diagnostics,
              std::vector<std::string>{"Unknow CONTROL line 42: LVS_REPORT | WS_BORDER SysListView32\n"});
    EXPECT_EQ(target.failedFiles, 0);
}

std::string WrittenHeader(const DialogInfo& dialog)
{
    test::RecordingSink sink;
    MemoryFolder memory;
    OutputTarget target{memory, sink};
    {
        // The block ends the OutputFile before memory.files is read, so the text is not taken from
        // a file that is still open.
        OutputFile file(target, "head", ".ui");
        WriteFormHeader(file, dialog);
    }
    return memory.files["head.ui"];
}

TEST(WriteFormHeader, TitleIsTheCleanedEscapedCaptionOrTheName)
{
    struct TitleCase {
        std::string caption;
        std::string title;
    };
    // The expected cleaning drops one final line feed and leading blanks, then one pair of quotes
    // if the text both starts and ends with them. So "Two" with two line feeds keeps one, no
    // longer ends in a quote and keeps its quotes. Doubled quotes inside stay doubled, and an
    // empty result falls back to the dialog's name.
    const TitleCase cases[] = {
        {"\"Save & Exit\"\n", "Save &amp; Exit"},
        {"\"<About>\"\n", "&lt;About&gt;"},
        {"", "IDD_MAIN"},
        {"\"\"\n", "IDD_MAIN"},
        {"\"\n", "IDD_MAIN"},  // a lone quote cleans to empty
        {"   \"Padded\"\n", "Padded"},
        {"\"Say \"\"hi\"\"\"\n", "Say \"\"hi\"\""},
        {"\"No line feed\"", "No line feed"},
        {"\"Unclosed\n", "\"Unclosed"},
        {"\"Quoted\" \n", "\"Quoted\" "},  // trailing blank: the quotes stay
        {"\"Two\"\n\n", "\"Two\"\n"},      // only the final line feed goes
        {"\"\xD0\x9E\xD0\xBA \\n\"\n", "\xD0\x9E\xD0\xBA \\n"},
    };
    for (const auto& c : cases) {
        DialogInfo dialog;
        dialog.name = "IDD_MAIN";
        dialog.caption = c.caption;
        const std::string header = WrittenHeader(dialog);
        const auto title = header.find("<property name=\"windowTitle\">");
        ASSERT_NE(title, std::string::npos) << c.caption;
        // Comparing to the end of the header also fixes the title as its last property.
        EXPECT_EQ(header.substr(title), "<property name=\"windowTitle\"><string>" + c.title + "</string></property>\n")
            << c.caption;
    }
}

TEST(WriteFormHeader, ScalesGeometryByTwoWithWrapAround)
{
    DialogInfo dialog;
    dialog.name = "D";
    dialog.x = 10;
    dialog.y = -20;
    dialog.width = 1073741824;  // 2^30: doubled, it wraps to the lowest 32-bit value
    // Doubled this is 4294967294, which read as a signed 32-bit value is -2.
    dialog.height = 2147483647;
    const std::string header = WrittenHeader(dialog);
    EXPECT_NE(header.find("<rect><x>20</x><y>-40</y>\n<width>-2147483648</width><height>-2</height></rect>"
                          "</property>\n"),
              std::string::npos)
        << header;
}

TEST(WriteDialogFiles, NamesWithMarkupOrQuotesStayWellFormed)
{
    test::ScratchFolder folder;
    test::RecordingSink sink;
    DiskFolder disk("", folder.Directory());
    OutputTarget target{disk, sink};
    DialogInfo dialog;
    dialog.name = "Q\"1&<2>";
    dialog.width = 10;
    dialog.height = 5;
    dialog.controls = {Control(ControlKind::PushButton, "IDC_\"A\"&'b'", "", 1, 2, 3, 4)};

    ASSERT_TRUE(WriteDialogFiles(target, dialog));
    // Double quotes, ampersands and angle brackets are escaped in names, while apostrophes stay,
    // as the attributes are in double quotes. The button's empty text gives no text property, and
    // its geometry 1, 2, 3, 4 is doubled to 2, 4, 6, 8.
    EXPECT_EQ(test::ReadWholeFile(folder.Path() / "Q\"1&<2>.ui"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ui version=\"4.0\"><class>Q&quot;1&amp;&lt;2&gt;</class>\n"
              "<widget class=\"QDialog\" name=\"Q&quot;1&amp;&lt;2&gt;\">\n"
              "<property name=\"geometry\">\n"
              "<rect><x>0</x><y>0</y>\n"
              "<width>20</width><height>10</height></rect></property>\n"
              "<property name=\"windowTitle\"><string>Q&quot;1&amp;&lt;2&gt;</string></property>\n"
              "<widget class=\"QPushButton\" name=\"IDC_&quot;A&quot;&amp;'b'\">\n"
              "<property name=\"geometry\">\n"
              "<rect><x>2</x><y>4</y><width>6</width><height>8</height></rect></property>\n"
              "</widget>\n"
              "</widget><resources/><connections/></ui>");
    // The file names carry the raw name, without the escaping used inside the form.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Q\"1&<2>.h"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Q\"1&<2>.cpp"));
}

TEST(WriteDialogFiles, FormThatCannotBeOpenedStopsTheDialog)
{
    test::ScratchFolder folder;
    test::RecordingSink sink;
    DiskFolder disk("", folder.Directory());
    OutputTarget target{disk, sink};
    std::filesystem::create_directory(folder.Path() / "IDD_X.ui");
    DialogInfo dialog;
    dialog.name = "IDD_X";
    dialog.controls = {Control(ControlKind::PushButton, "IDOK", "OK", 1, 2, 3, 4)};

    EXPECT_FALSE(WriteDialogFiles(target, dialog));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Unable to open output file " + folder.Directory() + "IDD_X.ui");
    // The blocking directory is the only entry, so without the form neither class file is created.
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"IDD_X.ui"});
}

}  // namespace
}  // namespace morvane
