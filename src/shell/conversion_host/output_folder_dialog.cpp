#include "conversion_host/output_folder_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "output/format_text.h"

namespace morvane {
namespace {

// The name the user typed or picked, as the file-name field shows it.
constexpr char kFileNameField[] = "fileNameEdit";
constexpr char kPromptLabel[] = "folderPrompt";

bool IsDriveRoot(const QString& folder)
{
    return folder.size() == 3 && folder.at(0).isLetter() && folder.at(1) == QLatin1Char(':') &&
           folder.at(2) == QLatin1Char('/');
}

// A root keeps its separator: "/" stays, and a stored drive root (C: and two
// backslashes) gives "C:/", not "C:", which names the drive's current folder.
QString WithoutTrailingSeparator(const QString& folder)
{
    QString trimmed = QDir::fromNativeSeparators(folder);
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')) && !IsDriveRoot(trimmed))
        trimmed.chop(1);
    return trimmed;
}

}  // namespace

COutputFolderDialog::COutputFolderDialog(QWidget* parent, const QString& initialFolder)
    : QFileDialog(parent, QCoreApplication::translate("OutputFolderDialog", kOutputFolderCaption))
{
    // The check of a typed name needs the dialog's own accept(), which a
    // native dialog would bypass.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::ShowDirsOnly, true);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
    addPrompt();
    keepChooseEnabled();

    if (!initialFolder.isEmpty()) {
        const QFileInfo initial(WithoutTrailingSeparator(initialFolder));
        if (initial.isRoot()) {
            setDirectory(initial.absoluteFilePath());
        } else {
            setDirectory(initial.absolutePath());
            selectFile(initial.fileName());
        }
    }
}

void COutputFolderDialog::addPrompt()
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* prompt = new QLabel(QCoreApplication::translate("OutputFolderDialog", kOutputFolderPrompt), this);
    prompt->setObjectName(QString::fromLatin1(kPromptLabel));
    if (grid == nullptr)
        return;
    // Move every item one row down so the prompt heads the dialog.
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    QList<Placed> placed;
    while (grid->count() > 0) {
        Placed entry{};
        grid->getItemPosition(0, &entry.row, &entry.column, &entry.rowSpan, &entry.columnSpan);
        entry.item = grid->takeAt(0);
        placed.append(entry);
    }
    const int columns = grid->columnCount();
    grid->addWidget(prompt, 0, 0, 1, columns);
    for (const Placed& entry : placed)
        grid->addItem(entry.item, entry.row + 1, entry.column, entry.rowSpan, entry.columnSpan);
}

// The file dialog disables Choose for a name that names no folder; the
// button must stay, so that it too gives the message accept() shows.
void COutputFolderDialog::keepChooseEnabled()
{
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* field = findChild<QLineEdit*>(QString::fromLatin1(kFileNameField));
    if (buttons == nullptr || field == nullptr)
        return;
    QPushButton* choose = buttons->button(QDialogButtonBox::Open);
    if (choose == nullptr)
        return;
    // Queued: the dialog's own update of the button runs first.
    auto enable = [choose, field] {
        if (!field->text().isEmpty())
            choose->setEnabled(true);
    };
    connect(field, &QLineEdit::textChanged, choose, enable, Qt::QueuedConnection);
    connect(this, &QFileDialog::currentChanged, choose, enable, Qt::QueuedConnection);
    connect(this, &QFileDialog::directoryEntered, choose, enable, Qt::QueuedConnection);
}

QString COutputFolderDialog::promptText() const
{
    const auto* prompt = findChild<QLabel*>(QString::fromLatin1(kPromptLabel));
    return prompt ? prompt->text() : QString();
}

QString COutputFolderDialog::typedName() const
{
    const auto* field = findChild<QLineEdit*>(QString::fromLatin1(kFileNameField));
    if (field != nullptr && !field->text().isEmpty())
        return field->text();
    const QStringList selected = selectedFiles();
    return selected.isEmpty() ? QString() : QDir::toNativeSeparators(selected.constFirst());
}

void COutputFolderDialog::accept()
{
    const QStringList selected = selectedFiles();
    if (!selected.isEmpty() && !QFileInfo(selected.constFirst()).isDir()) {
        const std::string text = FormatText(kFolderMissingMessage, {typedName().toStdString()});
        QMessageBox box(QMessageBox::Information, QString(), QString::fromStdString(text), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    QFileDialog::accept();
}

std::optional<QString> RunOutputFolderDialog(QWidget* parent, const QString& initialFolder)
{
    COutputFolderDialog dialog(parent, initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

}  // namespace morvane
