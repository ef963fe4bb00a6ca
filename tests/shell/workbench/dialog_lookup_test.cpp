// The dialog of a form found again for View > Compare with Windows, in the
// input File > Open converted: a script, or a Visual Studio project's scripts.
#include "workbench/dialog_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "conversion/support/two_script_project.h"
#include "output/disk_folder.h"
#include "support/test_support.h"
#include "workbench/project_step.h"

namespace morvane::test {
namespace {

namespace fs = std::filesystem;

// The project converted as File > Open converts one (in either mode), then
// each of its forms looked up by the project's path.
TEST(DialogLookupTest, FindsEachFormsDialogInTheScriptsItCameFrom)
{
    ScratchFolder tree;
    fs::create_directories(tree.Path() / "proj" / "tools");
    WriteWholeFile(tree.Path() / "proj" / "app.vcxproj", kTwoScriptProject);
    WriteWholeFile(tree.Path() / "proj" / "app.rc", kTwoScriptAppScript);
    WriteWholeFile(tree.Path() / "proj" / "resource.h", kTwoScriptAppHeader);
    WriteWholeFile(tree.Path() / "proj" / "tools" / "tools.rc",
                   TwoScriptToolsScript("    LTEXT \"tools\", IDC_GAUGE, 1, 1, 50, 8\n"
                                        "    PUSHBUTTON \"OK\", IDOK, 1, 20, 50, 14\n"));
    WriteWholeFile(tree.Path() / "proj" / "tools" / "resource.h", kTwoScriptToolsHeader);
    const fs::path project = tree.Path() / "proj" / "app.vcxproj";
    ScratchFolder out;
    DiskFolder folder("", out.Directory());
    RecordingSink sink;
    ConvertFaithfulProject(project.string(), folder, sink);

    const QString projectPath = QString::fromStdString(project.string());
    const QString scriptPath = QString::fromStdString((tree.Path() / "proj" / "app.rc").string());
    const struct {
        QString input;
        const char* stem;
        QStringList idNames;  // empty: not found
    } cases[] = {
        {projectPath, "IDD_ABOUT", {"IDC_TEXT"}},          {projectPath, "IDD_ABOUT_2", {"IDC_GAUGE"}},
        {projectPath, "IDD_TOOLS", {"IDC_GAUGE", "IDOK"}}, {projectPath, "IDD_NONE", {}},
        {scriptPath, "IDD_ABOUT", {"IDC_TEXT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.toStdString() + " " + c.stem);
        const FoundDialog found = FindDialogOfForm(c.input, QString::fromLatin1(c.stem));
        if (c.idNames.isEmpty()) {
            EXPECT_TRUE(found.error.contains(QStringLiteral("IDD_NONE.ui"))) << found.error.toStdString();
            continue;
        }
        EXPECT_TRUE(fs::exists(out.Path() / (std::string(c.stem) + ".ui")));
        EXPECT_TRUE(found.error.isEmpty()) << found.error.toStdString();
        EXPECT_EQ(found.idNames, c.idNames);
        EXPECT_TRUE(found.script.contains("COMPARED")) << found.script.toStdString();
    }
}

}  // namespace
}  // namespace morvane::test
