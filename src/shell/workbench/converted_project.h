// What one conversion left in its output folder, as the workbench's panes show
// it: the files it wrote, each form's widgets, and the faithful conversion's
// report (<project>_conversion.json) when there is one.
#pragma once

#include <string_view>

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace morvane {

// The groups Qt Creator sorts a project's files into.
enum class FileGroup { Forms, Headers, Sources, Resources, OtherFiles };

struct FileGroupInfo {
    FileGroup group;
    const char* title;
};

// The groups in the order the File View lists them.
extern const FileGroupInfo kFileGroups[5];

FileGroup GroupOfFile(const QString& fileName);

// One widget of a form, with its geometry relative to the form.
struct FormWidget {
    QString qtClass;
    QString name;
    QRect rect;
    QString text;  // the text, title or window title property, if any
};

struct FormInfo {
    QString fileName;   // "IDD_ABOUT.ui"
    QString className;  // the <class> of the form
    QString qtClass;    // the top widget's class
    QSize size;
    QString text;               // the window title
    QList<FormWidget> widgets;  // depth first, the top widget left out
    bool complete = true;       // false: only its file, class and top widget's class are read yet
};

// One control as the report describes it.
struct ReportControl {
    QString where;  // "file:line"
    QString windowsClass;
    QString id;
    QString style;
    QString exStyle;
    QRect dlu;
    QRect px;  // relative to the dialog
    QString qtClass;
    QString name;  // empty when no widget was made for it
    QStringList notCarried;
};

struct ReportDialog {
    QString name;  // the script's dialog name
    QString where;
    QString form;  // "IDD_ABOUT.ui"
    QString className;
    QString qtClass;
    QString style;
    QRect dlu;
    QRect px;
    QList<ReportControl> controls;
};

struct ReportNote {
    QString where;
    QString severity;
    QString message;
};

struct ConversionReportInfo {
    bool present = false;
    QList<ReportDialog> dialogs;
    QList<ReportNote> notes;
};

// Where a dialog begins in the script, for a conversion without a report.
struct DialogStart {
    int line = 0;
    QString form;  // "IDD_ABOUT.ui"
};

// The forms of a run that are dialogs; the main window's form is left out.
struct ConvertedProject {
    QString folder;
    QStringList files;  // as written, in order
    QList<FormInfo> forms;
    ConversionReportInfo report;
    QList<DialogStart> dialogStarts;  // by line; filled only without a report
    // Form file name to its place in `forms` and in `report.dialogs`, for a
    // project of tens of thousands of dialogs; looked through when empty.
    QHash<QString, qsizetype> formIndex;
    QHash<QString, qsizetype> reportIndex;

    const FormInfo* FindForm(const QString& fileName) const;
    // The form read in full, once; null when there is none of that name.
    const FormInfo* CompleteForm(const QString& fileName);
    const ReportDialog* FindReportDialog(const QString& formFileName) const;
    // The form of the dialog script line `line` belongs to; empty when none.
    QString FormAtLine(int line) const;
};

// Where the default conversion's dialogs begin in `scriptBytes`, as its
// reader finds them.
QList<DialogStart> ReadDialogStarts(std::string_view scriptBytes);

// Reads a .ui file; false when it cannot be read or is no form. With
// `headOnly`, stops after the class and the top widget's class.
bool ReadForm(const QString& path, FormInfo& form, bool headOnly = false);

// Reads a report; `present` stays false when there is none or it is unreadable.
ConversionReportInfo ReadConversionReport(const QString& path);

// Fills the project's indexes from its forms and report.
void IndexProject(ConvertedProject& project);

// The project `files` (names in `folder`) make: its dialogs' forms, each read
// only as far as its class (CompleteForm reads the rest), indexed. A large
// project is listed at once this way; its report is read apart.
ConvertedProject ReadConvertedProject(const QString& folder, const QStringList& files);

// The report among the project's files; empty when there is none.
QString ReportFileOf(const ConvertedProject& project);

// Reads the project's report, when it has one, and indexes it.
void ReadProjectReport(ConvertedProject& project);

// The control of a report dialog that became widget `name`; null when none did.
const ReportControl* FindReportControl(const ReportDialog& dialog, const QString& name);

}  // namespace morvane
