// The document. It holds no data: New re-initialises it, Save and Save As
// write an empty file and take that file's name, and File > Open does not
// open a document at all (the workbench runs a conversion, with the dialogs
// the document keeps). It is never modified, so closing never asks to save.
#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QString>

#include "conversion_host/qt_conversion_host.h"

class QWidget;

namespace morvane {

class CMorvaneDoc : public QObject {
    Q_OBJECT
public:
    // Picks the file a Save As writes, proposing `proposed`; nothing when cancelled.
    using SaveAsChooser = std::function<std::optional<QString>(QWidget* parent, const QString& proposed)>;

    explicit CMorvaneDoc(QObject* parent = nullptr);

    // Back to a new, untitled document.
    bool OnNewDocument();
    // Takes `path` as the document's file; nothing is read from it. False,
    // with the reason in `error`, when the file cannot be opened for reading.
    bool OnOpenDocument(const QString& path, QString* error);
    // Writes the (empty) document to `path`; false, with the reason in
    // `error`, when the file cannot be written.
    bool OnSaveDocument(const QString& path, QString* error);

    QString GetTitle() const { return m_title; }
    QString GetPathName() const { return m_pathName; }
    bool IsModified() const { return false; }

    // Where dialogs and messages of the document's commands appear.
    void SetDialogParent(QWidget* parent) { m_dialogParent = parent; }
    void SetConversionDialogs(ConversionDialogs dialogs) { m_conversionDialogs = std::move(dialogs); }
    QWidget* DialogParent() const { return m_dialogParent; }
    const ConversionDialogs& GetConversionDialogs() const { return m_conversionDialogs; }
    void SetSaveAsChooser(SaveAsChooser chooser) { m_chooseSaveAs = std::move(chooser); }

public slots:
    void OnFileSave();
    void OnFileSaveAs();

signals:
    void titleChanged(const QString& title);
    // A file became the document's file (opened or saved): the recent-file list takes it.
    void pathNameChanged(const QString& path);

private:
    void SetTitle(const QString& title);
    void SetPathName(const QString& path);
    bool DoSave(const QString& path);

    QWidget* m_dialogParent = nullptr;
    QString m_title;
    QString m_pathName;
    ConversionDialogs m_conversionDialogs = ConversionDialogs::Real();
    SaveAsChooser m_chooseSaveAs;
};

// The real Save As dialog: any file name, starting at `proposed`.
std::optional<QString> RunSaveAsDialog(QWidget* parent, const QString& proposed);

}  // namespace morvane
