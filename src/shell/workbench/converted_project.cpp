// Forms are read with QXmlStreamReader, the report with QJsonDocument: both
// are files of this run, so anything unexpected in them is skipped, not fatal.
#include "workbench/converted_project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

namespace morvane {
namespace {

struct SuffixGroup {
    const char* suffix;
    FileGroup group;
};

constexpr SuffixGroup kSuffixGroups[] = {
    {"ui", FileGroup::Forms},      {"h", FileGroup::Headers},     {"hpp", FileGroup::Headers},
    {"cpp", FileGroup::Sources},   {"c", FileGroup::Sources},     {"qrc", FileGroup::Resources},
    {"ico", FileGroup::Resources}, {"bmp", FileGroup::Resources}, {"png", FileGroup::Resources},
    {"cur", FileGroup::Resources}, {"gif", FileGroup::Resources}, {"jpg", FileGroup::Resources},
};

constexpr char kReportSuffix[] = "_conversion.json";
constexpr char kMainWindowForm[] = "mainwindow.ui";

QRect ReadRect(QXmlStreamReader& xml)
{
    QRect rect;
    while (xml.readNextStartElement()) {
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

void ReadWidget(QXmlStreamReader& xml, QList<FormWidget>& widgets, FormWidget& self);

// The elements inside a <widget>, <layout> or <item>, up to its end; `self`
// is the widget whose properties these are (null inside a layout).
void ReadChildren(QXmlStreamReader& xml, FormWidget* self, QList<FormWidget>& children)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("property") && self != nullptr) {
            ReadProperty(xml, &self->rect, &self->text);
        } else if (xml.name() == QLatin1String("widget")) {
            FormWidget child;
            QList<FormWidget> below;
            ReadWidget(xml, below, child);
            children.append(child);
            children.append(below);
        } else if (xml.name() == QLatin1String("layout") || xml.name() == QLatin1String("item")) {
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
    self.qtClass = xml.attributes().value(QLatin1String("class")).toString();
    self.name = xml.attributes().value(QLatin1String("name")).toString();
    QList<FormWidget> children;
    ReadChildren(xml, &self, children);
    for (FormWidget& child : children)
        child.rect.translate(self.rect.topLeft());
    widgets.append(children);
}

QRect JsonRect(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return a.size() == 4 ? QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()) : QRect();
}

}  // namespace

const FileGroupInfo kFileGroups[5] = {
    {FileGroup::Forms, "Forms"},         {FileGroup::Headers, "Headers"},        {FileGroup::Sources, "Sources"},
    {FileGroup::Resources, "Resources"}, {FileGroup::OtherFiles, "Other files"},
};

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
    for (const FormInfo& form : forms) {
        if (form.fileName == fileName)
            return &form;
    }
    return nullptr;
}

const ReportDialog* ConvertedProject::FindReportDialog(const QString& formFileName) const
{
    for (const ReportDialog& dialog : report.dialogs) {
        if (dialog.form == formFileName)
            return &dialog;
    }
    return nullptr;
}

const ReportControl* FindReportControl(const ReportDialog& dialog, const QString& name)
{
    for (const ReportControl& control : dialog.controls) {
        if (!name.isEmpty() && control.name == name)
            return &control;
    }
    return nullptr;
}

bool ReadForm(const QString& path, FormInfo& form)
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
        } else if (xml.name() == QLatin1String("widget") && !found) {
            FormWidget top;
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
    if (!document.isObject())
        return report;
    const QJsonObject root = document.object();
    for (const QJsonValue& d : root.value(QLatin1String("dialogs")).toArray()) {
        const QJsonObject o = d.toObject();
        ReportDialog dialog{o.value(QLatin1String("name")).toString(),
                            o.value(QLatin1String("where")).toString(),
                            o.value(QLatin1String("form")).toString(),
                            o.value(QLatin1String("class")).toString(),
                            o.value(QLatin1String("qtClass")).toString(),
                            o.value(QLatin1String("style")).toString(),
                            JsonRect(o.value(QLatin1String("dlu"))),
                            JsonRect(o.value(QLatin1String("px"))),
                            {}};
        // A control written in its dialog's file gives only its line.
        const QString dialogFile = dialog.where.left(dialog.where.lastIndexOf(QLatin1Char(':')));
        for (const QJsonValue& c : o.value(QLatin1String("controls")).toArray()) {
            const QJsonObject k = c.toObject();
            const QString where =
                k.contains(QLatin1String("line"))
                    ? dialogFile + QLatin1Char(':') + QString::number(k.value(QLatin1String("line")).toInt())
                    : k.value(QLatin1String("where")).toString();
            ReportControl control{where,
                                  k.value(QLatin1String("windowsClass")).toString(),
                                  k.value(QLatin1String("id")).toString(),
                                  k.value(QLatin1String("style")).toString(),
                                  k.value(QLatin1String("exStyle")).toString(),
                                  JsonRect(k.value(QLatin1String("dlu"))),
                                  JsonRect(k.value(QLatin1String("px"))),
                                  k.value(QLatin1String("qtClass")).toString(),
                                  k.value(QLatin1String("name")).toString(),
                                  {}};
            for (const QJsonValue& note : k.value(QLatin1String("notCarried")).toArray())
                control.notCarried.append(note.toString());
            dialog.controls.append(control);
        }
        report.dialogs.append(dialog);
    }
    for (const QJsonValue& n : root.value(QLatin1String("diagnostics")).toArray()) {
        const QJsonObject o = n.toObject();
        report.notes.append({o.value(QLatin1String("where")).toString(), o.value(QLatin1String("severity")).toString(),
                             o.value(QLatin1String("message")).toString()});
    }
    report.present = true;
    return report;
}

ConvertedProject ReadConvertedProject(const QString& folder, const QStringList& files)
{
    ConvertedProject project;
    project.folder = folder;
    project.files = files;
    const QDir dir(folder);
    for (const QString& name : files) {
        if (name.endsWith(QLatin1String(kReportSuffix)))
            project.report = ReadConversionReport(dir.filePath(name));
    }
    for (const QString& name : files) {
        if (GroupOfFile(name) != FileGroup::Forms || name == QLatin1String(kMainWindowForm))
            continue;
        // With a report, the forms are the dialogs it lists.
        if (project.report.present && project.FindReportDialog(name) == nullptr)
            continue;
        FormInfo form;
        if (ReadForm(dir.filePath(name), form))
            project.forms.append(form);
    }
    return project;
}

}  // namespace morvane
