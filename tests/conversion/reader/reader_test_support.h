// Reads a script held in memory and keeps what the reader reported.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/dialog_info.h"
#include "reader/script_reader.h"
#include "support/test_support.h"

namespace morvane::test {

// Dialogs and diagnostics travel together, so a test can check both after a single read.
struct ReadOutcome {
    DialogList dialogs;
    RecordingSink sink;

    // The diagnostics other than the closing total.
    std::vector<std::string> Reports() const
    {
        // Works on a copy, so sink.diagnostics keeps the total for tests that look at it directly.
        std::vector<std::string> reports(sink.diagnostics);
        // Only a total in last place is removed. With one unidentified line followed by the total,
        // one report remains; without a total, the list comes back whole.
        if (!reports.empty() && reports.back().rfind("\nTotal dialogs ", 0) == 0) {
            reports.pop_back();
        }
        return reports;
    }
};

// What every record the reader stores must satisfy, whatever the input.
inline void ExpectStoredRecordsAreSound(const DialogList& dialogs)
{
    for (const DialogInfo& dialog : dialogs) {
        // A fatal assertion returns from this function only, so a caller's loop over scripts goes
        // on to the next one.
        ASSERT_FALSE(dialog.controls.empty()) << dialog.name;
        for (const ControlInfo& control : dialog.controls) {
            const auto kind = static_cast<int>(control.kind);
            // Kinds are numbered from 1 to 10, so a control left at 0 is caught here.
            ASSERT_TRUE(kind >= 1 && kind <= 10) << dialog.name << " line " << control.line;
            EXPECT_TRUE(control.className.empty() || control.kind == ControlKind::GenericControl);
            const bool noText = control.kind == ControlKind::EditText || control.kind == ControlKind::ComboBox ||
                                control.kind == ControlKind::ListBox;
            EXPECT_TRUE(control.text.empty() || !noText);
            const bool textStatement = control.kind == ControlKind::LText || control.kind == ControlKind::GroupBox ||
                                       control.kind == ControlKind::CText || control.kind == ControlKind::RText;
            // The value -1 stands for no numeric style; a number is accepted only on the four text
            // statements.
            EXPECT_TRUE(control.numericStyle == -1 || textStatement);
            // The reader must leave placed and both flag words at false and zero.
            EXPECT_FALSE(control.placed);
            EXPECT_EQ(control.styleFlags, 0u);
            EXPECT_EQ(control.styleFlags2, 0u);
            EXPECT_GE(control.line, dialog.line);
        }
    }
}

inline ReadOutcome ReadScriptText(const std::string& bytes)
{
    ReadOutcome outcome;
    ReadResourceScript(bytes, outcome.dialogs, outcome.sink);
    return outcome;
}

}  // namespace morvane::test
