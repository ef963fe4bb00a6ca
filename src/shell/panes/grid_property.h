// The records of the property grid: one GridProperty per row, groups holding
// their members, and the rules for showing, changing and ordering values.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace morvane {

enum class PropertyKind {
    Group,      // a category row holding other rows
    ValueList,  // a group whose row shows and edits its members' values together
    Boolean,
    Text,
    Integer,
    Font,
    Colour,
    OpenFile,  // a file name chosen with an open-file dialog
    Folder,
};

struct GridProperty {
    QString name;
    PropertyKind kind = PropertyKind::Text;
    QVariant value;          // bool, QString, int, QFont or QColor (invalid: automatic)
    QVariant originalValue;  // the value given at creation, for the modified mark
    QString description;
    bool enabled = true;
    bool readOnly = false;  // shown and selectable, never edited
    bool expanded = true;   // groups only

    QStringList options;    // values offered in a drop-down list
    bool allowEdit = true;  // false: only the options can be chosen

    bool spin = false;  // integers: a spin control within the range
    int minimum = 0;
    int maximum = 0;

    bool otherButton = false;  // colours: "Other..." opens the colour dialog
    QString automaticText;     // colours: the automatic choice's button, empty for none
    QColor automaticColour;

    QString defaultExtension;  // files
    QString filter;            // files, as "Name|pattern|...||"

    GridProperty* parent = nullptr;
    std::vector<std::unique_ptr<GridProperty>> members;

    bool IsGroup() const { return kind == PropertyKind::Group || kind == PropertyKind::ValueList; }
    GridProperty& AddMember(std::unique_ptr<GridProperty> member);
};

// The text a row shows for the value of `property`: "True"/"False", the
// number, the text, the font's face and size, the colour's components or the
// automatic choice's text; a value list joins its members' texts with ", ".
QString ValueText(const GridProperty& property);

// True when the value differs from the one given at creation; a value list
// is modified when any member is.
bool IsModified(const GridProperty& property);

// Sets the value of `property` if the rules allow it: options-only texts take
// one of their options, integers stay in their range, disabled properties and
// category groups take nothing. Returns whether the value was taken.
bool SetPropertyValue(GridProperty& property, const QVariant& value);

// Sets the value from edited text: integers and booleans are parsed, a value
// list takes one comma-separated text per member (all or none).
bool SetPropertyText(GridProperty& property, const QString& text);

// The rows of the alphabetical listing: every property that is not a category
// group, with value lists as one row, sorted by name.
std::vector<GridProperty*> AlphabeticalProperties(const std::vector<std::unique_ptr<GridProperty>>& roots);

}  // namespace morvane
