/*
 * Words the end of a run from its report and finds out why a folder takes no files.
 * WordRunMessages picks one case, in this order: cancelled, nothing written, no script in the
 * input, or the ordinary end with its problems and summary. The box gets a shortened text, while
 * the Build list gets the problems in full.
 */
#include "workbench/run_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "rc/visual_studio_project.h"

namespace morvane {
namespace {

// A box lists this many problems; the Build list has them all.
constexpr int kProblemLinesShown = 8;

QString Tr(const char* text)
{
    return QCoreApplication::translate("RunMessages", text);
}

QStringList LinesOf(const QStringList& messages)
{
    // One message may hold several lines; they are counted singly, so that the limit below is a
    // limit on the height of the box.
    QStringList lines;
    for (const QString& message : messages)
        lines += message.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

// Why nothing in the script could be read: its first error, or else what
// the file holds.
QString NotAScriptReason(const RunReport& report)
{
    if (!report.firstError.isEmpty())
        return report.firstError;
    if (QFileInfo(report.script).size() == 0)
        return Tr("the file is empty");
    return Tr("no resource in it could be read");
}

// Ten lines give the first eight and "... and 2 more", so the result has nine lines at most.
QString Shortened(const QStringList& lines)
{
    if (lines.size() <= kProblemLinesShown)
        return lines.join(QLatin1Char('\n'));
    return lines.mid(0, kProblemLinesShown).join(QLatin1Char('\n')) + QLatin1Char('\n') +
           Tr("... and %1 more (all of them in the Output pane)").arg(lines.size() - kProblemLinesShown);
}

}  // namespace

RunMessages WordRunMessages(const RunReport& report, const QString& folderProblem)
{
    RunMessages words;
    const QString folder = QDir::toNativeSeparators(report.folder);
    const QString script = QFileInfo(report.script).fileName();
    const int written = static_cast<int>(report.project.files.size());
    const QStringList problems = LinesOf(report.problems);
    const bool converted = report.outcome == ConversionOutcome::Converted;

    // Asked first, because a cancelled run may also have failed files. Its problems go to the
    // Build list without a box.
    if (report.cancelled) {
        words.summary = Tr("Cancelled\n%1 dialogs converted\n%2 files written to %3")
                            .arg(report.project.forms.size())
                            .arg(written)
                            .arg(folder);
    } else if (written == 0 && report.failedFiles > 0) {
        // Every file failed the same way: the folder, said once.
        words.problem = Tr("Unable to write to the folder %1:\n%2\nNone of its %3 files was written.")
                            .arg(folder, folderProblem.isEmpty() ? Tr("the files could not be created") : folderProblem)
                            .arg(report.failedFiles);
    } else if (converted && report.faithfulOutcome == FaithfulOutcome::NotAScript) {
        // The input can be a project file or a script, and each is told in its own words.
        words.problem = rc::IsVisualStudioProjectPath(report.script.toStdString())
                            ? Tr("%1 gives no resource script to convert:\n%2").arg(script, NotAScriptReason(report))
                            : Tr("%1 is not a resource script:\n%2").arg(script, NotAScriptReason(report));
    } else {
        // Without problems this is empty, which means no box.
        words.problem = Shortened(problems);
        words.summary = report.summary;
        if (converted && report.faithfulOutcome == FaithfulOutcome::NoDialogs)
            words.summary += QLatin1Char('\n') + Tr("%1 holds no dialog").arg(script);
    }
    // The Build list has every problem in full, after what the box said.
    if (words.problem != Shortened(problems))
        words.buildLines += words.problem.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Uncut here, including what lies beyond the eight lines of the box.
    words.buildLines += problems;
    words.buildLines += words.summary.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return words;
}

QString FolderWriteProblem(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return Tr("The folder does not exist.");
    // Creating a file is the test itself, since permission bits do not tell of a full or read-only
    // disk. The X's become a unique name, so no existing file is touched, and the probe is removed
    // when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("morvane-XXXXXX")));
    if (probe.open())
        return {};
    return probe.errorString();
}

}  // namespace morvane
