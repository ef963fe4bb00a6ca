/*
 * Parses the snapshot program's tab-separated output into a WindowsSnapshot, and looks up the
 * outside programs that producing it takes. Nothing here starts a process or keeps state between
 * calls, so the parser can be fed any bytes, and a caller can test for missing tools before it
 * begins a run.
 */
#include "workbench/windows_snapshot.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace morvane {
namespace {

constexpr char kAptGet[] = "sudo apt-get install wine64 wine64-tools libwine-dev xvfb";

// Undoes the escaping in one pass over the bytes, before UTF-8 decoding. Each backslash consumes
// the byte after it, so the escaped text C:\\temp comes back as C:\temp: the second backslash is
// taken as a literal and the t after it stays a plain letter. A lone backslash at the very end is
// kept.
QString Unescaped(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char next = field[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return QString::fromUtf8(out);
}

}  // namespace

WindowsSnapshot ReadSnapshotLines(const QByteArray& lines)
{
    WindowsSnapshot snapshot;
    bool dialog = false;
    for (QByteArray line : lines.split('\n')) {
        // Wine's C library ends its lines as Windows does.
        if (line.endsWith('\r'))
            line.chop(1);
        // Splitting keeps empty fields, so a control without text still has 8 of them, the last
        // one empty. Lines of another shape are skipped.
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3 && fields[0] == "dialog") {
            snapshot.client = QSize(fields[1].toInt(), fields[2].toInt());
            dialog = true;
        } else if (fields.size() == 8 && fields[0] == "control") {
            WindowsControl control;
            control.id = fields[1].toInt();
            control.windowsClass = Unescaped(fields[2]);
            control.rect = QRect(fields[3].toInt(), fields[4].toInt(), fields[5].toInt(), fields[6].toInt());
            control.text = Unescaped(fields[7]);
            snapshot.controls.append(control);
        }
    }
    if (!dialog)
        snapshot.error = QCoreApplication::translate("WindowsSnapshot", "Windows made no dialog of it.");
    return snapshot;
}

QStringList MissingWineTools()
{
    QStringList missing;
    for (const char* tool : {"wine", "wrc", "winegcc"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            missing.append(QLatin1String(tool));
    }
    // Xvfb counts as missing only when DISPLAY is unset or empty.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        missing.append(QStringLiteral("Xvfb"));
    return missing;
}

QString HowToGetWine(const QStringList& missing)
{
    return QCoreApplication::translate("WindowsSnapshot",
                                       "Comparing with Windows needs Wine, its resource compiler and its C compiler "
                                       "(%1 not found here). On Debian or Ubuntu: %2")
        .arg(missing.join(QLatin1String(", ")), QLatin1String(kAptGet));
}

}  // namespace morvane
