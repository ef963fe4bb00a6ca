/*
 * Fills the panes from a converted project: the file tree, the class tree, the Build list and the
 * property groups of one dialog or widget. The items carry kFormRole and kWidgetRole, by which a
 * click or a search gets back from a row to its form and widget. FillProjectClasses makes the
 * class items without children and leaves the sort command on the root; ListClassMembers reads
 * both when a class is opened, or when FindClassItem looks for a widget in it. The project's
 * report, where there is one, adds script lines and Windows classes to what the forms say.
 */
#include "workbench/project_trees.h"

#include <algorithm>
#include <map>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTreeWidget>

#include "panes/pane_pictures.h"
#include "panes/view_tree.h"
#include "res/command_ids.h"

namespace morvane {
namespace {

// Pictures of the panes' image strips.
enum FileImage { kFileFolder = 0, kSourceFile = 1, kOtherFile = 2 };
// The values are positions in the Class View strip, so they have to follow the order of its
// pictures.
enum ClassImage { kClassRoot = 0, kClassImage = 1, kClassFolder = 2, kVariable = 5 };

// Item data only the trees themselves read.
constexpr int kSortRole = Qt::UserRole + 12;    // the root: the sort command
constexpr int kListedRole = Qt::UserRole + 13;  // a class: its widgets are listed
// An item without this role was never counted, which is not the same as a count of 0; see
// CutTextsMark.
constexpr int kCutRole = Qt::UserRole + 14;     // a class: how many of its texts are cut

constexpr char kFilesTitle[] = "%1 files";
constexpr char kClassesTitle[] = "%1 classes";
constexpr char kWidgetText[] = "%1 (%2)";
constexpr char kNothingLeftOut[] = "(nothing)";
constexpr char kOrigin[] = "%1 at %2";

// Free functions have no tr() of their own, so the texts are looked up under a fixed context name.
// The title constants above go through here too, before their places are filled in.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ProjectTrees", text);
}

QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, int image, const QList<QIcon>& images)
{
    auto* item = new QTreeWidgetItem(parent);
    SetViewTreeItem(*item, text, image, images);
    return item;
}

QTreeWidgetItem* AddRoot(QTreeWidget& tree, const QString& text, int image, const QList<QIcon>& images)
{
    // A project's thousands of rows share one height. The view measures it
    // only when it lays the rows out, so it is asked for before they are
    // replaced: switched on over rows already laid out, it leaves them with
    // no height at all.
    tree.setUniformRowHeights(true);
    // This deletes the old items, so a pointer to one kept from before the refill is dangling
    // afterwards.
    tree.clear();
    auto* root = new QTreeWidgetItem(&tree);
    SetViewTreeItem(*root, text, image, images, true);
    return root;
}

// The class picture with a warning sign in its lower right corner.
QIcon WithWarningSign(const QIcon& icon)
{
    constexpr int kSize = 16;
    constexpr int kSign = 10;
    QPixmap picture = icon.pixmap(kSize, kSize);
    // An icon without a picture gives a null pixmap, which cannot be painted on; a transparent one
    // takes its place, so the sign still shows.
    if (picture.isNull()) {
        picture = QPixmap(kSize, kSize);
        picture.fill(Qt::transparent);
    }
    QPainter painter(&picture);
    // The sign's top left corner is at 16 - 10 = 6 both ways, which leaves the upper left of the
    // class picture visible.
    painter.drawPixmap(kSize - kSign, kSize - kSign,
                       QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kSign, kSign));
    return QIcon(picture);
}

// A rectangle at 7, 14 that is 50 wide and 12 high reads "7, 14, 50 x 12".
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
    // Both values start out equal, so the row does not count as edited.
    row->originalValue = value;
    row->description = description;
    // What the conversion made is shown, not changed here.
    row->readOnly = true;
    return row;
}

std::unique_ptr<GridProperty> Group(const QString& name)
{
    auto group = std::make_unique<GridProperty>();
    group->name = name;
    group->kind = PropertyKind::Group;
    return group;
}

// The first widget of that name, or null. The pointer leads into form.widgets and is good only
// while that list is left as it is.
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
    // A copy is sorted, so the form keeps its own order for kSortByAccess.
    QList<FormWidget> widgets = form.widgets;
    if (sortCommand == ids::kSortByAccess)
        return widgets;  // the form's own order
    // Alphabetic order compares names alone; the other commands compare the Qt class first and the
    // name within it. Under kSortGroupByType this also puts the folders in order, since
    // ListClassMembers makes a folder when it meets the first widget of a class.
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
    QTreeWidgetItem* root = AddRoot(tree, Tr(kFilesTitle).arg(projectName), kFileFolder, images);
    // The files are gathered by group first, because the folders appear in the order of
    // kFileGroups and not in that of `files`.
    std::map<FileGroup, QStringList> grouped;
    for (const QString& file : files)
        grouped[GroupOfFile(file)].append(file);
    for (const FileGroupInfo& group : kFileGroups) {
        // Indexing adds an empty list for a group no file fell into; the check below then skips
        // it, so no empty folder is shown.
        QStringList& names = grouped[group.group];
        if (names.isEmpty())
            continue;
        names.sort(Qt::CaseInsensitive);
        QTreeWidgetItem* folder = AddItem(root, Tr(group.title), kFileFolder, images);
        const int image = group.group == FileGroup::OtherFiles ? kOtherFile : kSourceFile;
        QList<QTreeWidgetItem*> items;
        items.reserve(names.size());
        for (const QString& name : names) {
            // Made without a parent, so that the tree is not told of each row; addChildren below
            // hands the whole group over and takes ownership.
            auto* item = new QTreeWidgetItem;
            SetViewTreeItem(*item, name, image, images);
            if (group.group == FileGroup::Forms)
                item->setData(0, kFormRole, name);
            items.append(item);
        }
        // One insertion for the whole group.
        folder->addChildren(items);
        folder->setExpanded(true);
    }
    root->setExpanded(true);
}

void FillProjectClasses(QTreeWidget& tree, const QString& projectName, const ConvertedProject& project,
                        unsigned sortCommand)
{
    const QList<QIcon> images = LoadPaneStrip(PaneStrip::ClassViewImages);
    QTreeWidgetItem* root = AddRoot(tree, Tr(kClassesTitle).arg(projectName), kClassRoot, images);
    // ListClassMembers runs later, without the sort command at hand, and reads it from here
    // through the class item's parent.
    root->setData(0, kSortRole, sortCommand);
    // Pointers are sorted instead of the forms, which can be large. They stay good because
    // `project` is const here and outlives the function.
    QList<const FormInfo*> forms;
    for (const FormInfo& form : project.forms)
        forms.append(&form);
    std::stable_sort(forms.begin(), forms.end(),
                     [](const FormInfo* a, const FormInfo* b) { return a->className < b->className; });
    QList<QTreeWidgetItem*> items;
    items.reserve(forms.size());
    for (const FormInfo* form : forms) {
        auto* classItem = new QTreeWidgetItem;
        SetViewTreeItem(*classItem, form->className, kClassImage, images);
        classItem->setData(0, kFormRole, form->fileName);
        // An empty widget name stands for the dialog itself, as the roles in the header have it.
        classItem->setData(0, kWidgetRole, QString());
        // The class has no children yet, so the sign to open it must be forced. A form not read in
        // full gets it too, since its widgets are not known yet; a complete form without widgets
        // gets none.
        if (!form->complete || !form->widgets.isEmpty())
            classItem->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        // The report tells where each class came from.
        if (const ReportDialog* dialog = project.FindReportDialog(form->fileName))
            classItem->setToolTip(0, Tr(kOrigin).arg(dialog->name, dialog->where));
        items.append(classItem);
    }
    root->addChildren(items);
    root->setExpanded(true);
}

ClassPictures LoadClassPictures()
{
    const QList<QIcon> images = LoadPaneStrip(PaneStrip::ClassViewImages);
    ClassPictures pictures;
    // A strip with too few pictures gives an empty icon in place of a read past the end.
    pictures.plain = kClassImage < images.size() ? images[kClassImage] : QIcon();
    pictures.marked = WithWarningSign(pictures.plain);
    return pictures;
}

void MarkCutTexts(QTreeWidgetItem& classItem, int count, const ClassPictures& pictures)
{
    // The mark before is -1 (never counted), 0 (counted, none cut) or the number of cut texts.
    // Going from 3 to 1 replaces the tooltip's last line, from 3 to 0 removes it and puts the
    // plain picture back, and from -1 to 0 stores the count alone.
    const int before = CutTextsMark(classItem);
    if (before == count)
        return;
    // Stored before the early return, so that CutTextsMark can tell a class counted as 0 from one
    // not counted at all.
    classItem.setData(0, kCutRole, count);
    if (count <= 0 && before <= 0)
        return;  // unmarked it was and stays
    // Empty parts are dropped, so a class without an origin line starts from an empty list and its
    // tooltip gets no blank first line.
    QStringList tip = classItem.toolTip(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The mark's line was appended last, which is how it is found again. Whatever else adds to
    // this tooltip has to keep it last, or the wrong line goes.
    if (before > 0)
        tip.removeLast();
    if (count > 0) {
        tip.append(count == 1 ? Tr("1 text cut under this font") : Tr("%1 texts cut under this font").arg(count));
        classItem.setIcon(0, pictures.marked);
    } else {
        classItem.setIcon(0, pictures.plain);
    }
    classItem.setToolTip(0, tip.join(QLatin1Char('\n')));
}

int CutTextsMark(const QTreeWidgetItem& classItem)
{
    // An unset role would read as 0 through toInt, so its validity is asked first.
    const QVariant mark = classItem.data(0, kCutRole);
    return mark.isValid() ? mark.toInt() : -1;
}

void ListClassMembers(QTreeWidgetItem& classItem, ConvertedProject& project)
{
    // The root has no parent and no widgets of its own. A class already listed is left alone,
    // since a second pass would add its widgets twice.
    if (classItem.data(0, kListedRole).toBool() || classItem.parent() == nullptr)
        return;
    // Set before the form is read, so a form that cannot be had is not tried again each time the
    // item is opened.
    classItem.setData(0, kListedRole, true);
    // From here on the real children decide: a class that turned out to have none loses its sign
    // to open.
    classItem.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    const FormInfo* form = project.CompleteForm(classItem.data(0, kFormRole).toString());
    if (form == nullptr)
        return;
    const unsigned sortCommand = classItem.parent()->data(0, kSortRole).toUInt();
    const QList<QIcon> images = LoadPaneStrip(PaneStrip::ClassViewImages);
    const ReportDialog* dialog = project.FindReportDialog(form->fileName);
    std::map<QString, QTreeWidgetItem*> folders;
    for (const FormWidget& widget : SortedWidgets(*form, sortCommand)) {
        QTreeWidgetItem* parent = &classItem;
        if (sortCommand == ids::kSortGroupByType) {
            // A reference to the map's slot: a class met for the first time gives a null entry,
            // and the assignment below stores the new folder in the map itself.
            QTreeWidgetItem*& folder = folders[widget.qtClass];
            if (folder == nullptr)
                folder = AddItem(&classItem, widget.qtClass, kClassFolder, images);
            parent = folder;
        }
        QTreeWidgetItem* item = AddItem(parent, Tr(kWidgetText).arg(widget.name, widget.qtClass), kVariable, images);
        // Widget rows carry their form too, so a row can be resolved without climbing to its
        // class, past a type folder or not.
        item->setData(0, kFormRole, form->fileName);
        item->setData(0, kWidgetRole, widget.name);
        if (const ReportControl* control = dialog ? FindReportControl(*dialog, widget.name) : nullptr)
            item->setToolTip(0, Tr(kOrigin).arg(control->windowsClass, control->where));
    }
}

QTreeWidgetItem* FindClassItem(QTreeWidget& tree, ConvertedProject& project, const QString& form, const QString& widget)
{
    // An empty tree has no root; the loop condition then ends the search at once, with null as the
    // result.
    const QTreeWidgetItem* root = tree.topLevelItem(0);
    for (int i = 0; root != nullptr && i < root->childCount(); ++i) {
        QTreeWidgetItem* classItem = root->child(i);
        if (classItem->data(0, kFormRole).toString() != form)
            continue;
        // The class item itself is wanted, so its widgets need not be listed.
        if (widget.isEmpty())
            return classItem;
        ListClassMembers(*classItem, project);
        // The iterator walks down through type folders as well, where the widgets sit when
        // grouped. It does not stop at the end of the class but goes on into the rest of the tree,
        // hence the check for the next child of the root below.
        for (QTreeWidgetItemIterator it(classItem); *it != nullptr; ++it) {
            // A type folder has no widget role and reads as an empty name; it cannot match,
            // because `widget` is not empty here.
            if ((*it)->data(0, kWidgetRole).toString() == widget && (*it)->data(0, kFormRole).toString() == form)
                return *it;
            if (*it != classItem && (*it)->parent() == root)
                break;  // past the class
        }
    }
    return nullptr;
}

void FillBuildList(QListWidget& list, const QStringList& diagnostics, const ConvertedProject& project,
                   const QString& scriptPath)
{
    // "file:line" of every dialog and control of the report, once.
    QHash<QString, std::pair<QString, QString>> places;
    // A later entry at the same place replaces an earlier one, so a control written on its
    // dialog's own line wins over the dialog.
    for (const ReportDialog& dialog : project.report.dialogs) {
        places.insert(dialog.where, {dialog.form, QString()});
        for (const ReportControl& control : dialog.controls)
            places.insert(control.where, {dialog.form, control.name});
    }
    const QFileInfo script(scriptPath);
    // The closing slash keeps a folder such as "/a/res" from matching the start of "/a/res2/x.rc".
    // Forward slashes are used because the lines are compared as plain text.
    const QString scriptFolder = QDir::fromNativeSeparators(script.absolutePath()) + QLatin1Char('/');
    static const QRegularExpression scriptLine(QStringLiteral("\\bline (\\d+):"));

    list.clear();
    // The rows are completed first and put into the list at the end, which takes ownership of
    // them.
    QList<QListWidgetItem*> items;
    for (const QString& line : diagnostics) {
        auto* item = new QListWidgetItem;
        QString shown = line;
        // The search starts at index 2 to pass over the colon of a drive letter. For
        // "C:/a/x.rc:12: text" it tries "C:/a/x.rc", which is no key, then "C:/a/x.rc:12", which
        // can be one. Each further colon is tried until a place fits or none is left; a line
        // without a match gets no roles.
        if (project.report.present) {
            // "file:line: ..." names the control (or dialog) written at that line.
            for (qsizetype colon = line.indexOf(QLatin1Char(':'), 2); colon > 0 && colon < line.size();
                 colon = line.indexOf(QLatin1Char(':'), colon + 1)) {
                const auto place = places.constFind(line.left(colon));
                if (place != places.cend()) {
                    item->setData(kFormRole, place->first);
                    item->setData(kWidgetRole, place->second);
                    break;
                }
            }
            if (shown.startsWith(scriptFolder))
                shown = shown.mid(scriptFolder.size());
        } else if (const QRegularExpressionMatch match = scriptLine.match(line); match.hasMatch()) {
            // The default conversion's diagnostics give a script line only.
            const int number = match.captured(1).toInt();
            shown = QStringLiteral("%1:%2: %3").arg(script.fileName()).arg(number).arg(line);
            const QString form = project.FormAtLine(number);
            if (!form.isEmpty()) {
                item->setData(kFormRole, form);
                item->setData(kWidgetRole, QString());
            }
        }
        item->setText(shown);
        // Set only when the text was changed, so that nothing of the original line is lost.
        if (shown != line)
            item->setToolTip(line);
        items.append(item);
    }
    for (QListWidgetItem* item : items)
        list.addItem(item);
}

std::vector<std::unique_ptr<GridProperty>> ControlProperties(const ConvertedProject& project, const QString& form,
                                                             const QString& widget)
{
    // Up to three groups: the identity, the rectangles and, when the report knows the dialog, what
    // was not carried over. An unknown form gives an empty list.
    std::vector<std::unique_ptr<GridProperty>> groups;
    const FormInfo* info = project.FindForm(form);
    if (info == nullptr)
        return groups;
    // Without a report this is null, and the rows that come from the script are left out.
    const ReportDialog* dialog = project.FindReportDialog(form);
    const FormWidget* formWidget = widget.isEmpty() ? nullptr : FindWidget(*info, widget);
    const ReportControl* control = dialog != nullptr ? FindReportControl(*dialog, widget) : nullptr;
    // The report's record of the dialog, when the dialog itself is shown.
    const ReportDialog* shownDialog = widget.isEmpty() ? dialog : nullptr;

    auto identity = Group(Tr("Control"));
    identity->AddMember(
        Row(Tr("Name"), widget.isEmpty() ? info->className : widget, Tr("The object name in the form")));
    identity->AddMember(Row(Tr("Qt class"), formWidget ? formWidget->qtClass : info->qtClass,
                            Tr("The widget class the control became")));
    const QString text = formWidget ? formWidget->text : (widget.isEmpty() ? info->text : QString());
    if (shownDialog != nullptr) {
        identity->AddMember(Row(Tr("Resource"), shownDialog->name, Tr("The dialog's name")));
        identity->AddMember(Row(Tr("Style"), shownDialog->style, Tr("The dialog's Windows styles")));
        identity->AddMember(Row(Tr("Script line"), shownDialog->where, Tr("Where it is defined")));
    }
    if (control != nullptr) {
        identity->AddMember(Row(Tr("Windows class"), control->windowsClass, Tr("The control's class in the script")));
        identity->AddMember(Row(Tr("Id"), control->id, Tr("The control's id")));
        identity->AddMember(Row(Tr("Style"), control->style, Tr("The control's Windows styles")));
        identity->AddMember(Row(Tr("Extended style"), control->exStyle, Tr("The control's extended Windows styles")));
        identity->AddMember(Row(Tr("Script line"), control->where, Tr("Where the control is defined")));
    }
    identity->AddMember(Row(Tr("Text"), text, Tr("The text the widget shows")));
    groups.push_back(std::move(identity));

    auto geometry = Group(Tr("Rectangle"));
    // One of the two is set here, so when `control` is null the rectangle can be taken from
    // `shownDialog`.
    if (control != nullptr || shownDialog != nullptr)
        geometry->AddMember(Row(Tr("Dialog units"), RectText(control ? control->dlu : shownDialog->dlu),
                                Tr("x, y, width x height in the script's dialog units")));
    // A dialog has a size but no position in its form, so its rectangle starts at 0, 0.
    const QRect px = formWidget ? formWidget->rect : QRect(QPoint(0, 0), info->size);
    geometry->AddMember(Row(Tr("Pixels"), RectText(px), Tr("x, y, width x height in the converted form")));
    groups.push_back(std::move(geometry));

    if (dialog != nullptr) {
        auto notes = Group(Tr("Not carried over"));
        const QStringList lost = control ? control->notCarried : QStringList();
        if (lost.isEmpty())
            notes->AddMember(Row(Tr("Note"), Tr(kNothingLeftOut), Tr("What the conversion could not carry over")));
        // Notes are counted from 1 for the reader: lost[0] is shown as "Note 1".
        for (int i = 0; i < lost.size(); ++i)
            notes->AddMember(Row(Tr("Note %1").arg(i + 1), lost[i], Tr("What the conversion could not carry over")));
        groups.push_back(std::move(notes));
    }
    return groups;
}

}  // namespace morvane
