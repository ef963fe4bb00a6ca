// The converted project in the panes' trees and lists: its files by group in
// the File View, its dialog classes and their widgets in the Class View, the
// selected widget's properties, and the run's diagnostics in the Build list.
// Each is filled in one pass over the project, so that a project of tens of
// thousands of files is shown within moments: a class's widgets are listed
// only once it is opened or one of them is looked for.
#pragma once

#include <memory>
#include <vector>

#include <QIcon>
#include <QStringList>

#include "panes/grid_property.h"
#include "workbench/converted_project.h"

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvane {

// Roles under which tree and list items name what they stand for.
inline constexpr int kFormRole = Qt::UserRole + 10;    // a form's file name
inline constexpr int kWidgetRole = Qt::UserRole + 11;  // a widget's name; empty for the dialog

// "<project> files", then one folder per group that has files.
void FillProjectFiles(QTreeWidget& tree, const QString& projectName, const QStringList& files);

// "<project> classes", one item per dialog class; its widgets ("name
// (QtClass)"), in the order sort command `sortCommand` gives, are listed when
// the item is opened (ListClassMembers).
void FillProjectClasses(QTreeWidget& tree, const QString& projectName, const ConvertedProject& project,
                        unsigned sortCommand);

// A class item's picture, plain and with a warning sign: made once and
// shared by every item marked, since a large project marks hundreds.
struct ClassPictures {
    QIcon plain;
    QIcon marked;
};
ClassPictures LoadClassPictures();

// Marks the class item `classItem` as holding `count` texts cut under this
// font: the marked picture and a line in its tooltip. A count of none leaves
// it unmarked, with the plain picture.
void MarkCutTexts(QTreeWidgetItem& classItem, int count, const ClassPictures& pictures);
// The count MarkCutTexts gave `classItem`; -1 when it was given none.
int CutTextsMark(const QTreeWidgetItem& classItem);

// Lists the widgets of the class item `classItem` once, its form read in full.
void ListClassMembers(QTreeWidgetItem& classItem, ConvertedProject& project);

// The item of `form`'s widget `widget` (the class item for an empty name),
// its class's widgets listed first.
QTreeWidgetItem* FindClassItem(QTreeWidget& tree, ConvertedProject& project, const QString& form,
                               const QString& widget);

// The diagnostics, one per line, with paths relative to `scriptFolder` (the
// whole line in the tooltip). A line that names a control or dialog of the
// report, or in the default conversion a line of the script, knows its
// dialog and control.
void FillBuildList(QListWidget& list, const QStringList& diagnostics, const ConvertedProject& project,
                   const QString& scriptPath);

// The properties of `form`'s widget `widget`, or of the dialog itself for an
// empty name: name, Qt class, Windows class and styles, rectangles in dialog
// units and pixels, text, and what was not carried over.
std::vector<std::unique_ptr<GridProperty>> ControlProperties(const ConvertedProject& project, const QString& form,
                                                             const QString& widget);

}  // namespace morvane
