// The Qt host's own duties: profile strings in the application's settings
// (non-ASCII text intact), choices handed over as UTF-8, messages to the
// message seam with their kind, diagnostics to standard error.
#include <gtest/gtest.h>
#include <QSettings>

#include "conversion_host/qt_conversion_host.h"
#include "res/settings_keys.h"
#include "support/app_fixture.h"

namespace morvane::test {
namespace {

// Holds one character of two UTF-8 bytes and one of three. The euro sign is not in Latin-1, so a
// conversion through that set could not keep it.
const std::string kPath = "/tmp/Proj\xC3\xA9ts/\xE2\x82\xAC/Demo.rc";  // "Projéts/€"

// One call to the message function, kept in order of arrival so that text and kind can be compared
// afterwards.
struct RecordedMessage {
    QString text;
    MessageKind kind;
};

// Stands in for the real dialogs: the script chooser notes the proposal and answers kPath, the
// folder chooser cancels, and the message function records. Both arguments are captured by
// reference, so they must outlive the host that holds these functions.
ConversionDialogs ScriptedDialogs(std::vector<RecordedMessage>& messages, QString& proposedFile)
{
    return {
        [&proposedFile](QWidget*, const QString& initial) -> std::optional<QString> {
            proposedFile = initial;
            return QString::fromStdString(kPath);
        },
        [](QWidget*, const QString&) -> std::optional<QString> { return std::nullopt; },
        [&messages](QWidget*, const QString& text, MessageKind kind) {
            messages.push_back({text, kind});
        },
    };
}

TEST(CQtConversionHost, KeepsProfileStringsInTheApplicationSettings)
{
    // Cleared first, because the first read below expects an entry that was not written yet.
    ClearSettings();
    const auto store = settings::OpenSettings();
    std::vector<RecordedMessage> messages;
    QString proposed;
    CQtConversionHost host(nullptr, *store, ScriptedDialogs(messages, proposed));

    // A missing entry reads as an empty string.
    EXPECT_EQ(host.ReadProfileString("VAzeRU", "RESOURCE"), "");
    host.WriteProfileString("VAzeRU", "RESOURCE", kPath);
    // Read through a second settings object, so the value must have reached the application's
    // settings. If the host had taken the bytes for Latin-1, the text here would differ from
    // kPath.
    EXPECT_EQ(settings::OpenSettings()->value(QStringLiteral("VAzeRU/RESOURCE")).toString().toStdString(), kPath);
    EXPECT_EQ(host.ReadProfileString("VAzeRU", "RESOURCE"), kPath);

    EXPECT_EQ(host.ChooseInputScript(kPath), kPath);
    // The proposal must arrive as the same text the host was given, not just the answer on the way
    // back.
    EXPECT_EQ(proposed.toStdString(), kPath);
    // A cancel comes back as an empty optional, distinct from an empty path.
    EXPECT_EQ(host.ChooseOutputFolder("/out/"), std::nullopt);
}

TEST(CQtConversionHost, MessagesKeepTheirKindAndDiagnosticsGoToStandardError)
{
    const auto store = settings::OpenSettings();
    std::vector<RecordedMessage> messages;
    QString proposed;
    CQtConversionHost host(nullptr, *store, ScriptedDialogs(messages, proposed));

    host.ShowMessage("Unable to open output file /x/A.ui", MessageKind::Problem);
    host.ShowMessage("Done\n3 dialogs converted", MessageKind::Summary);
    // Checked with ASSERT, since the lines below index both entries.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Unable to open output file /x/A.ui"));
    EXPECT_EQ(messages[0].kind, MessageKind::Problem);
    EXPECT_EQ(messages[1].text, QStringLiteral("Done\n3 dialogs converted"));
    EXPECT_EQ(messages[1].kind, MessageKind::Summary);

    ::testing::internal::CaptureStderr();
    // The host must add neither a prefix nor a line end: the captured text is the two strings
    // joined exactly as sent.
    host.SendDiagnostic("\nTotal dialogs 3\n");
    host.SendDiagnostic("Unidentified control line 7: FOO bar\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nTotal dialogs 3\nUnidentified control line 7: FOO bar\n");
}

}  // namespace
}  // namespace morvane::test
