/*
 * Sets up a file dialog for picking one existing file and runs it modally. Building is separate
 * from running, so the configured dialog can be had without entering its event loop.
 */
#include "conversion_host/input_script_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace morvane {

std::unique_ptr<QFileDialog> MakeInputScriptDialog(QWidget* parent, const QString& initialFile)
{
    auto dialog =
        std::make_unique<QFileDialog>(parent, QCoreApplication::translate("InputScriptDialog", kInputScriptTitle));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters({QCoreApplication::translate("InputScriptDialog", kInputScriptFilter),
                            QCoreApplication::translate("InputScriptDialog", kProjectFileFilter),
                            QCoreApplication::translate("InputScriptDialog", kAllFilesFilter)});
    // The list shows the description alone, "Visual Studio Resource file (RC)".
    dialog->setOption(QFileDialog::HideNameFilterDetails, true);
    // For "/work/app/main.rc" the dialog opens in "/work/app" with "main.rc" selected. An empty
    // name skips this and leaves the starting folder to Qt.
    if (!initialFile.isEmpty()) {
        const QFileInfo initial(initialFile);
        dialog->setDirectory(initial.absolutePath());
        dialog->selectFile(initial.fileName());
    }
    return dialog;
}

std::optional<QString> RunInputScriptDialog(QWidget* parent, const QString& initialFile)
{
    // The unique_ptr destroys the dialog on return. Its destructor also takes it off the parent's
    // child list, so the parent does not delete it again.
    const std::unique_ptr<QFileDialog> dialog = MakeInputScriptDialog(parent, initialFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    // Qt reports paths with forward slashes on every platform; callers get the platform's own
    // separators.
    return QDir::toNativeSeparators(dialog->selectedFiles().constFirst());
}

}  // namespace morvane
