// One table holds the whole sample: each row is a group or a property with
// its initial value written as text, its description and its extras.
#include "panes/sample_properties.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <span>

namespace morvane {
namespace {

using enum PropertyKind;

// One row of the sample table, kept to plain literals so that the table can be constexpr. The
// defaults let a row name only the fields it needs. Designated initialisers must follow the
// declaration order, so moving a field here means reordering the rows that use it.
struct PropertyRow {
    int level;  // 0 for a top-level group; rows follow depth first
    PropertyKind kind;
    const char* name;
    // Booleans "true"/"false", integers in digits, colours "red, green, blue",
    // fonts the face name that replaces the system's default GUI font's.
    const char* value = "";
    const char* description = "";
    // A Text property with options is edited in a drop-down list, one without them in a plain
    // line.
    std::span<const char* const> options = {};
    // Decides whether the drop-down list also accepts typed text; the editor does not consult it
    // for a property without options.
    bool allowEdit = true;
    bool enabled = true;
    bool expanded = true;
    int minimum = 0;  // a spin control when maximum > minimum
    int maximum = 0;
    // Adds the "Other..." entry, which opens the colour dialog, to the colour menu.
    bool otherButton = false;
    const char* automaticText = "";
    const char* defaultExtension = "";
    const char* filter = "";
};

// The table's span only points at this array, so it needs static storage to last as long as the
// table.
constexpr const char* kBorderOptions[] = {"None", "Thin", "Resizable", "Dialog Frame"};

// Order matters: a row becomes a member of the nearest earlier row with a lower level. Height and
// Width at level 1 thus belong to Window Size at level 0, and the next level 0 row ends that list.
constexpr PropertyRow kSampleProperties[] = {
    {.level = 0, .kind = Group, .name = "Appearance"},
    {.level = 1,
     .kind = Boolean,
     .name = "3D Look",
     .value = "false",
     .description = "Specifies the window's font will be non-bold and controls will have a 3D border"},
    {.level = 1,
     .kind = Text,
     .name = "Border",
     .value = "Dialog Frame",
     .description = "One of: None, Thin, Resizable, or Dialog Frame",
     .options = kBorderOptions,
     .allowEdit = false},
    {.level = 1,
     .kind = Text,
     .name = "Caption",
     .value = "About",
     .description = "Specifies the text that will be displayed in the window's title bar"},
    // Value lists start collapsed.
    {.level = 0, .kind = ValueList, .name = "Window Size", .expanded = false},
    {.level = 1,
     .kind = Integer,
     .name = "Height",
     .value = "250",
     .description = "Specifies the window's height",
     .minimum = 50,
     .maximum = 300},
    {.level = 1,
     .kind = Integer,
     .name = "Width",
     .value = "150",
     .description = "Specifies the window's width",
     .minimum = 50,
     .maximum = 200},
    {.level = 0, .kind = Group, .name = "Font"},
    {.level = 1,
     .kind = Font,
     .name = "Font",
     .value = "Arial",
     .description = "Specifies the default font for the window"},
    {.level = 1,
     .kind = Boolean,
     .name = "Use System Font",
     .value = "true",
     .description = "Specifies that the window uses MS Shell Dlg font"},
    {.level = 0, .kind = Group, .name = "Misc"},
    {.level = 1, .kind = Text, .name = "(Name)", .value = "Application", .enabled = false},
    {.level = 1,
     .kind = Colour,
     .name = "Window Color",
     .value = "210, 192, 254",
     .description = "Specifies the default window color",
     .otherButton = true,
     .automaticText = "Default"},
    {.level = 1,
     .kind = OpenFile,
     .name = "Icon",
     .description = "Specifies the window icon",
     .defaultExtension = "ico",
     .filter = "Icon Files(*.ico)|*.ico|All Files(*.*)|*.*||"},
    {.level = 1, .kind = Folder, .name = "Folder", .value = "c:\\"},
    {.level = 0, .kind = Group, .name = "Hierarchy", .expanded = false},
    {.level = 1, .kind = Group, .name = "First sub-level"},
    {.level = 2, .kind = Group, .name = "Second sub-level"},
    {.level = 3, .kind = Text, .name = "Item 1", .value = "Value 1", .description = "This is a description"},
    {.level = 3, .kind = Text, .name = "Item 2", .value = "Value 2", .description = "This is a description"},
    {.level = 3, .kind = Text, .name = "Item 3", .value = "Value 3", .description = "This is a description"},
};

// Turns the row's text into the type its kind is edited as. Text that does not parse raises no
// error: a Boolean other than exactly "true" is false, and an Integer that is not a number is 0.
QVariant InitialValue(const PropertyRow& row)
{
    const QString text = QString::fromUtf8(row.value);
    switch (row.kind) {
    case Boolean:
        return text == QLatin1String("true");
    case Integer:
        return text.toInt();
    case Font: {
        // Only the family is replaced, so size and weight stay those of the system font.
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setFamily(text);
        return font;
    }
    case Colour: {
        const QStringList parts = text.split(QLatin1Char(','));
        // "210, 192, 254" splits into "210", " 192" and " 254", which are trimmed and read as red,
        // green and blue. Any other number of parts gives an invalid colour, which the model shows
        // as the automatic one.
        return parts.size() == 3
                   ? QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt())
                   : QColor();
    }
    case Text:
    case OpenFile:
    case Folder:
        return text;
    // Groups and value lists carry no value of their own and get an invalid QVariant.
    case Group:
    case ValueList:
        break;
    }
    return {};
}

std::unique_ptr<GridProperty> BuildProperty(const PropertyRow& row)
{
    auto property = std::make_unique<GridProperty>();
    property->name = QString::fromUtf8(row.name);
    property->kind = row.kind;
    property->value = InitialValue(row);
    // Both start equal, so a new property does not differ from its original.
    property->originalValue = property->value;
    property->description = QString::fromUtf8(row.description);
    property->enabled = row.enabled;
    property->expanded = row.expanded;
    for (const char* option : row.options)
        property->options.append(QString::fromUtf8(option));
    property->allowEdit = row.allowEdit;
    // Height with 50 to 300 gets a spin box; a row that leaves both limits at 0 gets a plain line.
    property->spin = row.maximum > row.minimum;
    property->minimum = row.minimum;
    property->maximum = row.maximum;
    property->otherButton = row.otherButton;
    property->automaticText = QString::fromUtf8(row.automaticText);
    // The automatic colour is the system's 3-D face colour.
    property->automaticColour = QApplication::palette().color(QPalette::Button);
    property->defaultExtension = QString::fromUtf8(row.defaultExtension);
    property->filter = QString::fromUtf8(row.filter);
    return property;
}

}  // namespace

// Builds the tree in one pass over the table. The path holds raw pointers to records owned by the
// roots or by their parents; they stay valid because moving a unique_ptr does not move its record.
std::vector<std::unique_ptr<GridProperty>> BuildSampleProperties()
{
    std::vector<std::unique_ptr<GridProperty>> roots;
    std::vector<GridProperty*> path;  // the last group seen on each level
    for (const PropertyRow& row : kSampleProperties) {
        // Cuts the path back to the row's ancestors. After Item 1 at level 3 the path has four
        // entries; Item 2, also at level 3, cuts it to three, leaving Second sub-level last as its
        // parent. Taking the minimum keeps resize from adding null pointers when a row skips a
        // level, and a negative level counts as 0.
        path.resize(std::min(path.size(), static_cast<std::size_t>(std::max(row.level, 0))));
        std::unique_ptr<GridProperty> property = BuildProperty(row);
        // Taken before the move below, which leaves the unique_ptr empty.
        GridProperty* added = property.get();
        if (path.empty())
            roots.push_back(std::move(property));
        else
            path.back()->AddMember(std::move(property));
        // Rows of every kind are pushed, not just groups; a following row of the same or a lower
        // level removes them again before they could become a parent.
        path.push_back(added);
    }
    return roots;
}

}  // namespace morvane
