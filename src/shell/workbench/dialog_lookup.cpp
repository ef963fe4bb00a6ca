/*
 * Reads the input again, has DialogOfForm find the dialog behind the form's stem, and turns that
 * dialog into script text and a list of control ids. Either failure returns early with only error
 * filled in, so script and idNames stay empty then.
 */
#include "workbench/dialog_lookup.h"

#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "faithful/windows_dialog_script.h"
#include "pipeline/dialog_of_form.h"
#include "rc/disk_source_files.h"
#include "workbench/project_step.h"

namespace morvane {
namespace {

constexpr char kResourceName[] = "COMPARED";

}  // namespace

FoundDialog FindDialogOfForm(const QString& inputPath, const QString& formStem)
{
    FoundDialog found;
    rc::DiskSourceFiles files;
    // Read as File > Open read it: a project stands for all its scripts.
    const RequestScripts read = ReadInputScripts(inputPath.toStdString(), files);
    if (read.readable.scripts.empty()) {
        found.error = QCoreApplication::translate("CCompareView", "%1 cannot be read again.")
                          .arg(QDir::toNativeSeparators(inputPath));
        return found;
    }
    // The string views own no text, so read must stay alive and unchanged during this call.
    const std::optional<rc::Dialog> dialog =
        DialogOfForm(read.readable, std::vector<std::string_view>(read.bytes.begin(), read.bytes.end()), files,
                     formStem.toStdString());
    if (!dialog) {
        found.error = QCoreApplication::translate("CCompareView", "No dialog of %1 makes the form %2.")
                          .arg(QFileInfo(inputPath).fileName(), formStem + QStringLiteral(".ui"));
        return found;
    }
    found.script = QByteArray::fromStdString(faithful::WriteWindowsDialogScript(*dialog, kResourceName));
    // One entry per control, in the dialog's order, with repeated or empty ids kept, so entry i
    // belongs to control i.
    for (const rc::DialogControl& control : dialog->controls)
        found.idNames.append(QString::fromStdString(control.idSymbol));
    return found;
}

}  // namespace morvane
