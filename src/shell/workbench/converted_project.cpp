// Forms are read with QXmlStreamReader, the report with QJsonDocument: both
// are files of this run, so anything unexpected in them is skipped, not fatal.
#include "workbench/converted_project.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include "reader/script_reader.h"

namespace morvane {
namespace {

struct SuffixGroup {
    const char* suffix;
    FileGroup group;
};

// Entries must be in lower case, because GroupOfFile lowers the suffix before it compares. A
// suffix that is not listed falls to OtherFiles.
constexpr SuffixGroup kSuffixGroups[] = {
    {"ui", FileGroup::Forms},      {"h", FileGroup::Headers},     {"hpp", FileGroup::Headers},
    {"cpp", FileGroup::Sources},   {"c", FileGroup::Sources},     {"qrc", FileGroup::Resources},
    {"ico", FileGroup::Resources}, {"bmp", FileGroup::Resources}, {"png", FileGroup::Resources},
    {"cur", FileGroup::Resources}, {"gif", FileGroup::Resources}, {"jpg", FileGroup::Resources},
};

constexpr char kReportSuffix[] = "_conversion.json";
constexpr char kMainWindowForm[] = "mainwindow.ui";

// The elements may come in any order: moving an edge keeps the size, and setting the size keeps
// the left and top edges. For x 10 and width 75 the rectangle runs from column 10 to 84. Missing
// or non-numeric values count as 0.
QRect ReadRect(QXmlStreamReader& xml)
{
    QRect rect;
    while (xml.readNextStartElement()) {
        // readElementText stops on the element's end tag, which still carries the name, so the
        // name can be tested afterwards.
        const QString value = xml.readElementText();
        if (xml.name() == QLatin1String("x"))
            rect.moveLeft(value.toInt());
        else if (xml.name() == QLatin1String("y"))
            rect.moveTop(value.toInt());
        else if (xml.name() == QLatin1String("width"))
            rect.setWidth(value.toInt());
        else if (xml.name() == QLatin1String("height"))
            rect.setHeight(value.toInt());
    }
    return rect;
}

// A <property>: its rectangle or its text, whichever it holds.
void ReadProperty(QXmlStreamReader& xml, QRect* rect, QString* text)
{
    // The attributes belong to the current start tag and must be read before the reader moves on
    // to a child.
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("rect") && name == QLatin1String("geometry"))
            *rect = ReadRect(xml);
        else if (xml.name() == QLatin1String("string") &&
                 (name == QLatin1String("text") || name == QLatin1String("title") ||
                  name == QLatin1String("windowTitle")))
            *text = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
}

// Declared ahead because ReadWidget and ReadChildren call each other, once per level of nesting.
void ReadWidget(QXmlStreamReader& xml, QList<FormWidget>& widgets, FormWidget& self);

// The elements inside a <widget>, <layout> or <item>, up to its end; `self`
// is the widget whose properties these are (null inside a layout).
void ReadChildren(QXmlStreamReader& xml, FormWidget* self, QList<FormWidget>& children)
{
    // Each branch must consume its element up to the end tag; otherwise the loop would take the
    // element's children for siblings.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("property") && self != nullptr) {
            ReadProperty(xml, &self->rect, &self->text);
        } else if (xml.name() == QLatin1String("widget")) {
            FormWidget child;
            QList<FormWidget> below;
            ReadWidget(xml, below, child);
            // The child goes in before its descendants, which gives the depth-first order: a group
            // box with two buttons is listed as box, first button, second button.
            children.append(child);
            children.append(below);
        } else if (xml.name() == QLatin1String("layout") || xml.name() == QLatin1String("item")) {
            // The same list is passed on, so a layout adds no level of its own, and without a
            // `self` its own properties are skipped.
            ReadChildren(xml, nullptr, children);  // widgets may sit in layouts
        } else {
            xml.skipCurrentElement();
        }
    }
}

// A <widget> and everything under it, its descendants placed in its parent's
// coordinates.
void ReadWidget(QXmlStreamReader& xml, QList<FormWidget>& widgets, FormWidget& self)
{
    // Read before ReadChildren advances the reader past this start tag.
    self.qtClass = xml.attributes().value(QLatin1String("class")).toString();
    self.name = xml.attributes().value(QLatin1String("name")).toString();
    QList<FormWidget> children;
    ReadChildren(xml, &self, children);
    // Done once all children are read, when this widget's own geometry is known. Each level adds
    // its offset on the way out: a button at (5, 15) in a group box at (10, 20) ends at (15, 35)
    // in the coordinates of the box's parent.
    for (FormWidget& child : children)
        child.rect.translate(self.rect.topLeft());
    widgets.append(children);
}

// A missing key, or a value that is not a string, gives an empty string.
QString JsonText(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

// The array holds left, top, width and height; with any other number of entries the result is a
// null rectangle.
QRect JsonRect(const QJsonObject& object, const char* key)
{
    const QJsonArray a = object.value(QLatin1String(key)).toArray();
    return a.size() == 4 ? QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()) : QRect();
}

// A control written in its dialog's file gives only its line; one from
// another file gives its file:line.
QString ControlWhere(const QJsonObject& control, const QString& dialogWhere)
{
    if (!control.contains(QLatin1String("line")))
        return JsonText(control, "where");
    const QString dialogFile = dialogWhere.left(dialogWhere.lastIndexOf(QLatin1Char(':')));
    return dialogFile + QLatin1Char(':') + QString::number(control.value(QLatin1String("line")).toInt());
}

ReportControl ReadReportControl(const QJsonObject& json, const QString& dialogWhere)
{
    // The values are matched to ReportControl by position, so their order must follow the order of
    // its fields.
    ReportControl control{ControlWhere(json, dialogWhere),
                          JsonText(json, "windowsClass"),
                          JsonText(json, "id"),
                          JsonText(json, "style"),
                          JsonText(json, "exStyle"),
                          JsonRect(json, "dlu"),
                          JsonRect(json, "px"),
                          JsonText(json, "qtClass"),
                          JsonText(json, "name"),
                          {}};
    for (const QJsonValue& note : json.value(QLatin1String("notCarried")).toArray())
        control.notCarried.append(note.toString());
    return control;
}

ReportDialog ReadReportDialog(const QJsonObject& json)
{
    // Filled by position like ReportControl. The dialog's place must be set before the controls
    // are read, as they take their file name from it.
    ReportDialog dialog{JsonText(json, "name"),  JsonText(json, "where"),   JsonText(json, "form"),
                        JsonText(json, "class"), JsonText(json, "qtClass"), JsonText(json, "style"),
                        JsonRect(json, "dlu"),   JsonRect(json, "px"),      {}};
    for (const QJsonValue& c : json.value(QLatin1String("controls")).toArray())
        dialog.controls.append(ReadReportControl(c.toObject(), dialog.where));
    return dialog;
}

}  // namespace

const FileGroupInfo kFileGroups[5] = {
    {FileGroup::Forms, "Forms"},         {FileGroup::Headers, "Headers"},        {FileGroup::Sources, "Sources"},
    {FileGroup::Resources, "Resources"}, {FileGroup::OtherFiles, "Other files"},
};

// Only the part after the last dot counts, in any case: "IDD_ABOUT.UI" is a form, while a report
// ending in ".json" belongs to the other files.
FileGroup GroupOfFile(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const SuffixGroup& entry : kSuffixGroups) {
        if (suffix == QLatin1String(entry.suffix))
            return entry.group;
    }
    return FileGroup::OtherFiles;
}

const FormInfo* ConvertedProject::FindForm(const QString& fileName) const
{
    // A filled index decides alone, for misses too, with no search through the list behind it. It
    // must therefore be rebuilt with IndexProject whenever `forms` changes its entries or their
    // order.
    if (!formIndex.isEmpty()) {
        const auto found = formIndex.constFind(fileName);
        return found == formIndex.cend() ? nullptr : &forms[*found];
    }
    for (const FormInfo& form : forms) {
        if (form.fileName == fileName)
            return &form;
    }
    return nullptr;
}

const ReportDialog* ConvertedProject::FindReportDialog(const QString& formFileName) const
{
    // Works like FindForm: the index holds positions in `report.dialogs` and must match that list.
    if (!reportIndex.isEmpty()) {
        const auto found = reportIndex.constFind(formFileName);
        return found == reportIndex.cend() ? nullptr : &report.dialogs[*found];
    }
    for (const ReportDialog& dialog : report.dialogs) {
        if (dialog.form == formFileName)
            return &dialog;
    }
    return nullptr;
}

const ReportControl* FindReportControl(const ReportDialog& dialog, const QString& name)
{
    // Controls that no widget was made for have an empty name, so an empty `name` must not match
    // one of them.
    for (const ReportControl& control : dialog.controls) {
        if (!name.isEmpty() && control.name == name)
            return &control;
    }
    return nullptr;
}

QString ConvertedProject::FormAtLine(int line) const
{
    const auto after = std::upper_bound(dialogStarts.begin(), dialogStarts.end(), line,
                                        [](int l, const DialogStart& start) { return l < start.line; });
    return after == dialogStarts.begin() ? QString() : std::prev(after)->form;
}

QList<DialogStart> ReadDialogStarts(std::string_view scriptBytes)
{
    // Read again only for the lines; what it reports was reported by the run.
    class CSilentSink : public ConversionSink {
    public:
        void ShowMessage(const std::string& /*text*/, MessageKind /*kind*/) override {}
        void SendDiagnostic(const std::string& /*text*/) override {}
    } silent;
    DialogList dialogs;
    ReadResourceScript(scriptBytes, dialogs, silent);
    QList<DialogStart> starts;
    // The name with ".ui" added is what ties a start to a form, so it has to equal the form's file
    // name.
    for (const DialogInfo& dialog : dialogs)
        starts.append({dialog.line, QString::fromStdString(dialog.name) + QStringLiteral(".ui")});
    // FormAtLine searches by halves and relies on this order; dialogs on the same line keep the
    // order in which the reader gave them.
    std::stable_sort(starts.begin(), starts.end(),
                     [](const DialogStart& a, const DialogStart& b) { return a.line < b.line; });
    return starts;
}

const FormInfo* ConvertedProject::CompleteForm(const QString& fileName)
{
    const FormInfo* known = FindForm(fileName);
    if (known == nullptr || known->complete)
        return known;
    // The position is worked out from `known` before the non-const access, which may detach the
    // list and move its entries. `known` is not used after that.
    FormInfo& form = forms[known - forms.constData()];
    // Read into a separate object, because ReadForm can fail after filling in part of it; the form
    // then keeps what its head gave.
    FormInfo full;
    if (ReadForm(QDir(folder).filePath(fileName), full))
        form = full;
    // Set after a failed read too, so that an unreadable file is not tried again on each call.
    form.complete = true;
    return &form;
}

// In full mode the return value is decided only at the end, so `form` may be partly filled when
// the result is false. Only the first widget under the root is taken as the form.
bool ReadForm(const QString& path, FormInfo& form, bool headOnly)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("ui"))
        return false;
    form.fileName = QFileInfo(path).fileName();
    bool found = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("class")) {
            form.className = xml.readElementText();
        } else if (xml.name() == QLatin1String("widget") && !found && headOnly) {
            // Returns without looking at the rest, so a file that is damaged further down still
            // counts as read. The class name is known here only if its element came before the
            // widget.
            form.qtClass = xml.attributes().value(QLatin1String("class")).toString();
            form.complete = false;
            return true;
        } else if (xml.name() == QLatin1String("widget") && !found) {
            FormWidget top;
            // ReadWidget shifts the descendants by the top widget's position as well, which the
            // loop below takes back. With the top at (100, 50), a child at (10, 10) becomes (110,
            // 60) and then (10, 10) again.
            ReadWidget(xml, form.widgets, top);
            form.qtClass = top.qtClass;
            form.size = top.rect.size();
            form.text = top.text;
            // The top widget's own place does not move its children.
            for (FormWidget& widget : form.widgets)
                widget.rect.translate(-top.rect.topLeft());
            found = true;
        } else {
            xml.skipCurrentElement();
        }
    }
    return found && !xml.hasError();
}

ConversionReportInfo ReadConversionReport(const QString& path)
{
    ConversionReportInfo report;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return report;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Text that does not parse gives a null document, which is no object, so it ends here as well.
    if (!document.isObject())
        return report;
    const QJsonObject root = document.object();
    for (const QJsonValue& d : root.value(QLatin1String("dialogs")).toArray())
        report.dialogs.append(ReadReportDialog(d.toObject()));
    for (const QJsonValue& n : root.value(QLatin1String("diagnostics")).toArray()) {
        const QJsonObject o = n.toObject();
        report.notes.append({JsonText(o, "where"), JsonText(o, "severity"), JsonText(o, "message")});
    }
    // Set last, so that each early return above leaves the report marked as absent.
    report.present = true;
    return report;
}

// Clears first, so that no position of an earlier list survives. Of several entries with the same
// name, the last one's position is kept.
void IndexProject(ConvertedProject& project)
{
    project.formIndex.clear();
    project.reportIndex.clear();
    for (qsizetype i = 0; i < project.forms.size(); ++i)
        project.formIndex.insert(project.forms[i].fileName, i);
    for (qsizetype i = 0; i < project.report.dialogs.size(); ++i)
        project.reportIndex.insert(project.report.dialogs[i].form, i);
}

ConvertedProject ReadConvertedProject(const QString& folder, const QStringList& files)
{
    ConvertedProject project;
    project.folder = folder;
    project.files = files;
    const QDir dir(folder);
    for (const QString& name : files) {
        // Names skipped here remain in `files`; they just get no entry in `forms`.
        if (GroupOfFile(name) != FileGroup::Forms || name == QLatin1String(kMainWindowForm))
            continue;
        FormInfo form;
        // Only the head is read, and a form that cannot be read is left out.
        if (ReadForm(dir.filePath(name), form, true))
            project.forms.append(form);
    }
    // Comes after the loop, because the index stores final positions in `forms`. The report is
    // still empty at this point, so ReadProjectReport has to index again.
    IndexProject(project);
    return project;
}

QString ReportFileOf(const ConvertedProject& project)
{
    // The first name with the suffix wins, in the order the files were written.
    for (const QString& name : project.files) {
        if (name.endsWith(QLatin1String(kReportSuffix)))
            return name;
    }
    return {};
}

void ReadProjectReport(ConvertedProject& project)
{
    const QString name = ReportFileOf(project);
    // Without a report file, the project's report stays as it was.
    if (!name.isEmpty())
        project.report = ReadConversionReport(QDir(project.folder).filePath(name));
    IndexProject(project);
}

}  // namespace morvane
