// The reader takes any bytes: scripts built from its own vocabulary in random
// order, with marks, zero bytes, stray quotes and odd line ends, must read
// without harm and store only sound records.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "reader_test_support.h"

namespace morvane {
namespace {

std::string RandomScript(std::mt19937& random)
{
    // Whole lines of the shapes the reader knows, so that dialogs do form...
    static const std::vector<std::string> lines = {
        "IDD_X DIALOGEX 0, 0, 100, 50\n",
        "100 DIALOG 1, 2\n",
        "BEGIN\n",
        "END\n",
        "end\r\n",
        "STYLE WS_POPUP | NOT WS_VISIBLE\n",
        "CAPTION \"x\"\n",
        "    LTEXT \"a\",IDC_A,1,2,3,4,0,WS_EX_RIGHT\n",
        "    CONTROL \"\",IDC_C,\"Button\",\n",
        "    EDITTEXT IDC_E,1,2,3,4\n",
        "    PUSHBUTTON \"OK\",IDOK,1,2,3,4\n",
    };
    // ...and pieces that break them up.
    static const std::vector<std::string> pieces = {
        " DIALOG ",
        "CONTROL ",
        "LTEXT ",
        "ICON ",
        "LEFTMARGIN, ",
        "\"",
        "\"\"",
        ",",
        ", ",
        "\t",
        " ",
        "\r",
        "\n",
        std::string(1, '\0'),
        "\xFF\xFE",
        "\xEF\xBB\xBF",
        "\xC3\xA9",
        "\xE9",
        "\x80",
        "\xF0\x9F\x98\x80",
        "\xED\xA0\x80",
        "0",
        "-1",
        "99999999999",
        "|",
        std::string(5000, 'a'),
        std::string(3000, ','),
        std::string(2100, '\xC3') + std::string(2100, '\xA9'),
    };
    std::uniform_int_distribution<std::size_t> pickLine(0, lines.size() - 1);
    std::uniform_int_distribution<std::size_t> pickPiece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 200);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string script;
    for (int i = length(random); i > 0; --i) {
        const int choice = byte(random);
        if (choice < 8) {
            script += static_cast<char>(byte(random));
        } else if (choice < 40) {
            script += pieces[pickPiece(random)];
        } else {
            script += lines[pickLine(random)];
        }
    }
    return script;
}

TEST(ScriptRobustness, AnyBytesReadIntoSoundRecords)
{
    std::mt19937 random(20240611);
    int stored = 0;
    for (int round = 0; round < 200; ++round) {
        const std::string script = RandomScript(random);
        for (const std::string& bytes : {script, "\xFF\xFE" + script, "\xEF\xBB\xBF" + script}) {
            const auto outcome = test::ReadScriptText(bytes);
            test::ExpectStoredRecordsAreSound(outcome.dialogs);
            ASSERT_FALSE(outcome.sink.diagnostics.empty());
            EXPECT_EQ(outcome.sink.diagnostics.back().rfind("\nTotal dialogs ", 0), 0u);
            stored += static_cast<int>(outcome.dialogs.size());
        }
    }
    // The pieces are meant to make some dialogs; a generator that never did
    // would prove little.
    EXPECT_GT(stored, 0);
}

}  // namespace
}  // namespace morvane
