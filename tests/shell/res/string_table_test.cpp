// The string table: texts by number, and commands' prompts and tooltips split
// at the line feed.
#include <gtest/gtest.h>
#include <QStringList>

#include "res/string_table.h"

namespace morvane {
namespace {

struct StringCase {
    int id;
    const char* prompt;   // the text up to the line feed
    const char* tooltip;  // the text after it; empty when there is none
};

const StringCase kStringCases[] = {
    {57601, "Open an existing document", "Open"},
    {57604, "Save the active document with a new name", "Save As"},
    {57665, "Quit the application; prompts to save documents", "Exit"},
    {59393, "Show or hide the status bar", "Toggle Status Bar"},
    {57664, "Display program information, version number and copyright", "About"},
    {57345, "Ready", ""},
    {125, "Customize...", ""},
    {100, "OLE initialization failed.  Make sure that the OLE libraries are the correct version.", ""},
    {61700, "Failed to create empty document.", ""},
    // Numbers the table does not have read as empty.
    {57608, "", ""},
    {0, "", ""},
};

TEST(StringTable, PromptAndTooltipAreTheTwoPartsOfTheString)
{
    for (const StringCase& c : kStringCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CommandPrompt(c.id).toStdString(), c.prompt);
        EXPECT_EQ(CommandTooltip(c.id).toStdString(), c.tooltip);
    }
}

TEST(StringTable, DocumentStringHoldsItsSevenFields)
{
    const QStringList fields = LoadString(128).split(QLatin1Char('\n'));
    EXPECT_EQ(fields, (QStringList{"Morvane", "", "Morvane", "", "", "Morvane.Document", "Morvane.Document"}));
}

}  // namespace
}  // namespace morvane
