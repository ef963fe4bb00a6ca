/*
 * Manages a document that consists of a title and a path, with files opened only to prove that
 * they can be read or written. Opening and saving both end in SetPathName, reached only after the
 * file has opened, so a failure leaves title, path and listeners untouched. Save falls back to
 * Save As while there is no path, and both commands go through DoSave, which shows the reason for
 * a failure.
 */
#include "doc/morvane_doc.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "res/command_ids.h"
#include "res/string_table.h"

namespace morvane {
namespace {

// The title of a document without a file: the document string names no
// document type, so new documents are simply untitled.
constexpr char kUntitled[] = "Untitled";
constexpr char kSaveAsTitle[] = "Save As";
constexpr char kAnyFileFilter[] = "All Files (*)";
constexpr char kCannotSave[] = "The document could not be saved as %1.\n%2";

}  // namespace

std::optional<QString> RunSaveAsDialog(QWidget* parent, const QString& proposed)
{
    const QString path = QFileDialog::getSaveFileName(parent, QString::fromLatin1(kSaveAsTitle), proposed,
                                                      QString::fromLatin1(kAnyFileFilter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

CMorvaneDoc::CMorvaneDoc(QObject* parent)
    : QObject(parent), m_title(QString::fromLatin1(kUntitled)), m_chooseSaveAs(RunSaveAsDialog)
{
}

bool CMorvaneDoc::OnNewDocument()
{
    // Only titleChanged follows; pathNameChanged is kept for a file being taken, so listeners to
    // it hear nothing of a new document.
    m_pathName.clear();
    SetTitle(QString::fromLatin1(kUntitled));
    return true;
}

bool CMorvaneDoc::OnOpenDocument(const QString& path, QString* error)
{
    QFile file(path);
    // A folder opens on some systems; it is no document.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        // The caller may pass null for `error`. A folder needs its own text because the test above
        // stops before open(), leaving the file object without an error to report.
        if (error)
            *error = QFileInfo(path).isDir() ? tr("Is a folder") : file.errorString();
        return false;
    }
    SetPathName(path);
    return true;
}

bool CMorvaneDoc::OnSaveDocument(const QString& path, QString* error)
{
    QFile file(path);
    // Truncate empties an existing file as soon as the open succeeds, and that is the entire save.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Nothing is serialised: the saved file stays empty.
    file.close();
    SetPathName(path);
    return true;
}

void CMorvaneDoc::OnFileSave()
{
    if (m_pathName.isEmpty()) {
        OnFileSaveAs();
        return;
    }
    DoSave(m_pathName);
}

void CMorvaneDoc::OnFileSaveAs()
{
    // An untitled document in "/work" proposes "/work/Untitled"; one that has a file proposes its
    // current path.
    const QString proposed = m_pathName.isEmpty() ? QDir::current().filePath(m_title) : m_pathName;
    const std::optional<QString> path = m_chooseSaveAs(m_dialogParent, proposed);
    if (path)
        DoSave(*path);
}

bool CMorvaneDoc::DoSave(const QString& path)
{
    QString error;
    if (OnSaveDocument(path, &error))
        return true;
    // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not
    // mistaken for the place of the error text.
    QMessageBox box(QMessageBox::Warning, LoadString(ids::kStrApplicationName),
                    QString::fromLatin1(kCannotSave).arg(QDir::toNativeSeparators(path), error), QMessageBox::Ok,
                    m_dialogParent);
    box.exec();
    return false;
}

void CMorvaneDoc::SetTitle(const QString& title)
{
    m_title = title;
    emit titleChanged(m_title);
}

void CMorvaneDoc::SetPathName(const QString& path)
{
    const QFileInfo info(path);
    // The path is stored absolute, so a later change of the current directory does not redirect
    // Save. With "/work" current, "docs/a.txt" is stored as "/work/docs/a.txt" and titled "a.txt".
    m_pathName = QDir::toNativeSeparators(info.absoluteFilePath());
    // Both fields are set before either signal goes out, so slots of titleChanged and
    // pathNameChanged see the new title and path together.
    SetTitle(info.fileName());
    emit pathNameChanged(m_pathName);
}

}  // namespace morvane
