/*
 * Turns the grid's values into text and edited text back into values, and decides which new values
 * a property takes. Text goes through ValueFromText, which parses it and hands the result to
 * AcceptedValue; SetPropertyValue goes to AcceptedValue directly, so both ways in obey the same
 * checks. A value list has no value of its own here: its text, its modified state and its edits
 * all come from its members.
 */
#include "panes/grid_property.h"

#include <algorithm>
#include <optional>

namespace morvane {
namespace {

QString FontText(const QFont& font)
{
    // pointSize() is -1 for a font sized in pixels, so the pixel size stands in: a font set to 12
    // pixels ends in ", 12".
    const int size = font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
    return QStringLiteral("%1, %2").arg(font.family()).arg(size);
}

QString ColourText(const GridProperty& property)
{
    // An invalid colour stands for the automatic choice. A valid one shows its components, so red
    // 255, green 128, blue 0 reads "255, 128, 0".
    const QColor colour = property.value.value<QColor>();
    if (!colour.isValid())
        return property.automaticText;
    return QStringLiteral("%1, %2, %3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Walks depth first and descends only into category groups, so a value list goes in whole and its
// members get no entry. The pointers in `out` do not own the properties.
void CollectTerminals(const std::vector<std::unique_ptr<GridProperty>>& properties, std::vector<GridProperty*>& out)
{
    for (const auto& property : properties) {
        if (property->kind == PropertyKind::Group)
            CollectTerminals(property->members, out);
        else
            out.push_back(property.get());
    }
}

}  // namespace

// The member keeps the address of this object, so a property must stay where it is once it has
// members. The returned reference survives later additions, because the vector moves only the
// owning pointers.
GridProperty& GridProperty::AddMember(std::unique_ptr<GridProperty> member)
{
    member->parent = this;
    members.push_back(std::move(member));
    return *members.back();
}

QString ValueText(const GridProperty& property)
{
    switch (property.kind) {
    case PropertyKind::Group:
        return {};
    // Two integer members holding 100 and 50 give "100, 50", a form that SetPropertyText can split
    // and read back.
    case PropertyKind::ValueList: {
        QStringList parts;
        for (const auto& member : property.members)
            parts.append(ValueText(*member));
        return parts.join(QStringLiteral(", "));
    }
    case PropertyKind::Boolean:
        return property.value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case PropertyKind::Integer:
        return QString::number(property.value.toInt());
    case PropertyKind::Font:
        return FontText(property.value.value<QFont>());
    case PropertyKind::Colour:
        return ColourText(property);
    case PropertyKind::Text:
    case PropertyKind::OpenFile:
    case PropertyKind::Folder:
        return property.value.toString();
    }
    return {};
}

bool IsModified(const GridProperty& property)
{
    if (property.kind == PropertyKind::ValueList) {
        return std::any_of(property.members.begin(), property.members.end(),
                           [](const auto& member) { return IsModified(*member); });
    }
    return property.value != property.originalValue;
}

namespace {

// The value in the type `property` keeps, if `value` is one it may take.
std::optional<QVariant> AcceptedValue(const GridProperty& property, const QVariant& value)
{
    if (!property.enabled || property.IsGroup())
        return std::nullopt;
    switch (property.kind) {
    case PropertyKind::Text:
        // The match is exact, including case.
        if (!property.allowEdit && !property.options.contains(value.toString()))
            return std::nullopt;
        return QVariant(value.toString());
    case PropertyKind::Integer: {
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        // The range counts only with a spin control, and both ends belong to it: with 10 to 20,
        // the value 20 passes and 21 is refused, while without `spin` 21 is taken.
        if (!isNumber || (property.spin && (number < property.minimum || number > property.maximum)))
            return std::nullopt;
        return QVariant(number);
    }
    case PropertyKind::Boolean:
        return QVariant(value.toBool());
    case PropertyKind::Font:
        // The type itself is compared, because QVariant could otherwise convert a string into a
        // font.
        if (value.metaType() != QMetaType::fromType<QFont>())
            return std::nullopt;
        return value;
    case PropertyKind::Colour:
        // A colour's name as a string is refused for the same reason, but an invalid QColor passes
        // and selects the automatic choice.
        if (value.metaType() != QMetaType::fromType<QColor>())
            return std::nullopt;
        return value;
    case PropertyKind::OpenFile:
    case PropertyKind::Folder:
        return QVariant(value.toString());
    case PropertyKind::Group:
    case PropertyKind::ValueList:
        break;
    }
    return std::nullopt;
}

// The value that edited `text` stands for; booleans read "True" and "False".
std::optional<QVariant> ValueFromText(const GridProperty& property, const QString& text)
{
    switch (property.kind) {
    case PropertyKind::Integer: {
        bool isNumber = false;
        const int number = text.trimmed().toInt(&isNumber);
        return isNumber ? AcceptedValue(property, number) : std::nullopt;
    }
    case PropertyKind::Boolean:
        // Other words are refused here, since QVariant's own conversion would turn most non-empty
        // strings into true.
        if (text.trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            return AcceptedValue(property, true);
        if (text.trimmed().compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            return AcceptedValue(property, false);
        return std::nullopt;
    case PropertyKind::Text:
    case PropertyKind::OpenFile:
    case PropertyKind::Folder:
        // These texts are kept as typed, without trimming.
        return AcceptedValue(property, text);
    case PropertyKind::Group:
    case PropertyKind::ValueList:
    // Fonts and colours cannot be typed, so a value list with such a member refuses every text.
    case PropertyKind::Font:
    case PropertyKind::Colour:
        break;
    }
    return std::nullopt;
}

}  // namespace

bool SetPropertyValue(GridProperty& property, const QVariant& value)
{
    const std::optional<QVariant> accepted = AcceptedValue(property, value);
    if (!accepted)
        return false;
    property.value = *accepted;
    return true;
}

bool SetPropertyText(GridProperty& property, const QString& text)
{
    if (property.kind != PropertyKind::ValueList) {
        const std::optional<QVariant> accepted = ValueFromText(property, text);
        if (!accepted)
            return false;
        property.value = *accepted;
        return true;
    }
    const QStringList parts = text.split(QLatin1Char(','));
    // Splitting an empty text still yields one part, so it is refused for a list of two members.
    if (parts.size() != static_cast<qsizetype>(property.members.size()))
        return false;
    // Every part must be good before any member changes.
    std::vector<QVariant> accepted;
    // For two integers, "100, 50" gives 100 and 50, while "100, x" stops here with both members
    // unchanged.
    for (std::size_t i = 0; i < property.members.size(); ++i) {
        const std::optional<QVariant> value = ValueFromText(*property.members[i], parts[static_cast<qsizetype>(i)]);
        if (!value)
            return false;
        accepted.push_back(*value);
    }
    for (std::size_t i = 0; i < property.members.size(); ++i)
        property.members[i]->value = accepted[i];
    return true;
}

std::vector<GridProperty*> AlphabeticalProperties(const std::vector<std::unique_ptr<GridProperty>>& roots)
{
    std::vector<GridProperty*> terminals;
    CollectTerminals(roots, terminals);
    // Names compare by character code, so capitals come before small letters; equal names keep
    // their order in the tree.
    std::stable_sort(terminals.begin(), terminals.end(),
                     [](const GridProperty* a, const GridProperty* b) { return a->name < b->name; });
    return terminals;
}

}  // namespace morvane
