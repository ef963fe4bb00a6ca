#include "workbench/project_trees.h"

#include <algorithm>
#include <map>

#include <QListWidget>
#include <QTreeWidget>

#include "panes/pane_pictures.h"
#include "panes/view_tree.h"
#include "res/command_ids.h"

namespace morvane {
namespace {

// Pictures of the panes' image strips.
enum FileImage { kFileFolder = 0, kSourceFile = 1, kOtherFile = 2 };
enum ClassImage { kClassRoot = 0, kClassImage = 1, kClassFolder = 2, kVariable = 5 };

constexpr char kFilesTitle[] = "%1 files";
constexpr char kClassesTitle[] = "%1 classes";
constexpr char kWidgetText[] = "%1 (%2)";
constexpr char kNothingLeftOut[] = "(nothing)";
constexpr char kOrigin[] = "%1 at %2";

QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, int image, const QList<QIcon>& images)
{
    auto* item = new QTreeWidgetItem(parent);
    SetViewTreeItem(*item, text, image, images);
    return item;
}

QTreeWidgetItem* AddRoot(QTreeWidget& tree, const QString& text, int image, const QList<QIcon>& images)
{
    tree.clear();
    auto* root = new QTreeWidgetItem(&tree);
    SetViewTreeItem(*root, text, image, images, true);
    return root;
}

QString RectText(const QRect& r)
{
    return QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

std::unique_ptr<GridProperty> Row(const QString& name, const QString& value, const QString& description)
{
    auto row = std::make_unique<GridProperty>();
    row->name = name;
    row->kind = PropertyKind::Text;
    row->value = value;
    row->originalValue = value;
    row->description = description;
    return row;
}

std::unique_ptr<GridProperty> Group(const QString& name)
{
    auto group = std::make_unique<GridProperty>();
    group->name = name;
    group->kind = PropertyKind::Group;
    return group;
}

const FormWidget* FindWidget(const FormInfo& form, const QString& name)
{
    for (const FormWidget& widget : form.widgets) {
        if (widget.name == name)
            return &widget;
    }
    return nullptr;
}

// The widgets of `form` in the order `sortCommand` lists them.
QList<FormWidget> SortedWidgets(const FormInfo& form, unsigned sortCommand)
{
    QList<FormWidget> widgets = form.widgets;
    if (sortCommand == ids::kSortByAccess)
        return widgets;  // the form's own order
    std::stable_sort(widgets.begin(), widgets.end(), [sortCommand](const FormWidget& a, const FormWidget& b) {
        if (sortCommand != ids::kSortAlphabetic && a.qtClass != b.qtClass)
            return a.qtClass < b.qtClass;
        return a.name < b.name;
    });
    return widgets;
}

}  // namespace

void FillProjectFiles(QTreeWidget& tree, const QString& projectName, const QStringList& files)
{
    const QList<QIcon> images = LoadPaneStrip(PaneStrip::FileViewImages);
    QTreeWidgetItem* root = AddRoot(tree, QString::fromLatin1(kFilesTitle).arg(projectName), kFileFolder, images);
    for (const FileGroupInfo& group : kFileGroups) {
        QStringList names;
        for (const QString& file : files) {
            if (GroupOfFile(file) == group.group)
                names.append(file);
        }
        if (names.isEmpty())
            continue;
        names.sort(Qt::CaseInsensitive);
        QTreeWidgetItem* folder = AddItem(root, QString::fromLatin1(group.title), kFileFolder, images);
        const int image = group.group == FileGroup::OtherFiles ? kOtherFile : kSourceFile;
        for (const QString& name : names) {
            QTreeWidgetItem* item = AddItem(folder, name, image, images);
            if (group.group == FileGroup::Forms)
                item->setData(0, kFormRole, name);
        }
        folder->setExpanded(true);
    }
    root->setExpanded(true);
}

void FillProjectClasses(QTreeWidget& tree, const QString& projectName, const ConvertedProject& project,
                        unsigned sortCommand)
{
    const QList<QIcon> images = LoadPaneStrip(PaneStrip::ClassViewImages);
    QTreeWidgetItem* root = AddRoot(tree, QString::fromLatin1(kClassesTitle).arg(projectName), kClassRoot, images);
    QList<const FormInfo*> forms;
    for (const FormInfo& form : project.forms)
        forms.append(&form);
    std::stable_sort(forms.begin(), forms.end(),
                     [](const FormInfo* a, const FormInfo* b) { return a->className < b->className; });
    for (const FormInfo* form : forms) {
        QTreeWidgetItem* classItem = AddItem(root, form->className, kClassImage, images);
        classItem->setData(0, kFormRole, form->fileName);
        classItem->setData(0, kWidgetRole, QString());
        // The report tells where each class and widget came from.
        const ReportDialog* dialog = project.FindReportDialog(form->fileName);
        if (dialog != nullptr)
            classItem->setToolTip(0, QString::fromLatin1(kOrigin).arg(dialog->name, dialog->where));
        std::map<QString, QTreeWidgetItem*> folders;
        for (const FormWidget& widget : SortedWidgets(*form, sortCommand)) {
            QTreeWidgetItem* parent = classItem;
            if (sortCommand == ids::kSortGroupByType) {
                QTreeWidgetItem*& folder = folders[widget.qtClass];
                if (folder == nullptr)
                    folder = AddItem(classItem, widget.qtClass, kClassFolder, images);
                parent = folder;
            }
            QTreeWidgetItem* item =
                AddItem(parent, QString::fromLatin1(kWidgetText).arg(widget.name, widget.qtClass), kVariable, images);
            item->setData(0, kFormRole, form->fileName);
            item->setData(0, kWidgetRole, widget.name);
            if (const ReportControl* control = dialog ? FindReportControl(*dialog, widget.name) : nullptr)
                item->setToolTip(0, QString::fromLatin1(kOrigin).arg(control->windowsClass, control->where));
        }
    }
    root->setExpanded(true);
}

QTreeWidgetItem* FindClassItem(QTreeWidget& tree, const QString& form, const QString& widget)
{
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        const QVariant itemForm = (*it)->data(0, kFormRole);
        if (itemForm.isValid() && itemForm.toString() == form && (*it)->data(0, kWidgetRole).toString() == widget)
            return *it;
    }
    return nullptr;
}

void FillBuildList(QListWidget& list, const QStringList& diagnostics, const ConvertedProject& project)
{
    list.clear();
    for (const QString& line : diagnostics) {
        auto* item = new QListWidgetItem(line, &list);
        // "file:line: ..." names the control (or dialog) written at that line.
        for (const ReportDialog& dialog : project.report.dialogs) {
            if (line.startsWith(dialog.where + QLatin1Char(':')))
                item->setData(kFormRole, dialog.form);
            for (const ReportControl& control : dialog.controls) {
                if (line.startsWith(control.where + QLatin1Char(':'))) {
                    item->setData(kFormRole, dialog.form);
                    item->setData(kWidgetRole, control.name);
                }
            }
        }
    }
}

std::vector<std::unique_ptr<GridProperty>> ControlProperties(const ConvertedProject& project, const QString& form,
                                                             const QString& widget)
{
    std::vector<std::unique_ptr<GridProperty>> groups;
    const FormInfo* info = project.FindForm(form);
    if (info == nullptr)
        return groups;
    const ReportDialog* dialog = project.FindReportDialog(form);
    const FormWidget* formWidget = widget.isEmpty() ? nullptr : FindWidget(*info, widget);
    const ReportControl* control = dialog != nullptr ? FindReportControl(*dialog, widget) : nullptr;
    // The report's record of the dialog, when the dialog itself is shown.
    const ReportDialog* shownDialog = widget.isEmpty() ? dialog : nullptr;

    auto identity = Group(QStringLiteral("Control"));
    identity->AddMember(Row(QStringLiteral("Name"), widget.isEmpty() ? info->className : widget,
                            QStringLiteral("The object name in the form")));
    identity->AddMember(Row(QStringLiteral("Qt class"), formWidget ? formWidget->qtClass : info->qtClass,
                            QStringLiteral("The widget class the control became")));
    const QString text = formWidget ? formWidget->text : (widget.isEmpty() ? info->text : QString());
    if (shownDialog != nullptr) {
        identity->AddMember(Row(QStringLiteral("Resource"), shownDialog->name, QStringLiteral("The dialog's name")));
        identity->AddMember(
            Row(QStringLiteral("Style"), shownDialog->style, QStringLiteral("The dialog's Windows styles")));
        identity->AddMember(
            Row(QStringLiteral("Script line"), shownDialog->where, QStringLiteral("Where it is defined")));
    }
    if (control != nullptr) {
        identity->AddMember(Row(QStringLiteral("Windows class"), control->windowsClass,
                                QStringLiteral("The control's class in the script")));
        identity->AddMember(Row(QStringLiteral("Id"), control->id, QStringLiteral("The control's id")));
        identity->AddMember(
            Row(QStringLiteral("Style"), control->style, QStringLiteral("The control's Windows styles")));
        identity->AddMember(Row(QStringLiteral("Extended style"), control->exStyle,
                                QStringLiteral("The control's extended Windows styles")));
        identity->AddMember(
            Row(QStringLiteral("Script line"), control->where, QStringLiteral("Where the control is defined")));
    }
    identity->AddMember(Row(QStringLiteral("Text"), text, QStringLiteral("The text the widget shows")));
    groups.push_back(std::move(identity));

    auto geometry = Group(QStringLiteral("Rectangle"));
    if (control != nullptr || shownDialog != nullptr)
        geometry->AddMember(Row(QStringLiteral("Dialog units"), RectText(control ? control->dlu : shownDialog->dlu),
                                QStringLiteral("x, y, width x height in the script's dialog units")));
    const QRect px = formWidget ? formWidget->rect : QRect(QPoint(0, 0), info->size);
    geometry->AddMember(
        Row(QStringLiteral("Pixels"), RectText(px), QStringLiteral("x, y, width x height in the converted form")));
    groups.push_back(std::move(geometry));

    if (dialog != nullptr) {
        auto notes = Group(QStringLiteral("Not carried over"));
        const QStringList lost = control ? control->notCarried : QStringList();
        if (lost.isEmpty())
            notes->AddMember(Row(QStringLiteral("Note"), QString::fromLatin1(kNothingLeftOut),
                                 QStringLiteral("What the conversion could not carry over")));
        for (int i = 0; i < lost.size(); ++i)
            notes->AddMember(Row(QStringLiteral("Note %1").arg(i + 1), lost[i],
                                 QStringLiteral("What the conversion could not carry over")));
        groups.push_back(std::move(notes));
    }
    return groups;
}

}  // namespace morvane
