/*
 * Presents a tree of owned property records as a two-column item model. Each valid index carries a
 * raw pointer to its record. ListedParent and RowsUnder decide which record is listed under which
 * parent in the current mode; index, parent, rowCount and IndexOf build on them, so the two must
 * agree. Edits arrive through setData, which changes the record and then reports the rows whose
 * text depends on it.
 */
#include "panes/property_grid_model.h"

#include <algorithm>

namespace morvane {

CPropertyGridModel::CPropertyGridModel(QObject* parent) : QAbstractItemModel(parent) {}

CPropertyGridModel::~CPropertyGridModel() = default;

void CPropertyGridModel::AddProperty(std::unique_ptr<GridProperty> property)
{
    beginResetModel();
    m_properties.push_back(std::move(property));
    // The sorted list is rebuilt only here, so members attached to a property afterwards are
    // missing from it until the next call. It is done inside the reset, before views ask for rows
    // again.
    m_alphabetical = AlphabeticalProperties(m_properties);
    endResetModel();
}

void CPropertyGridModel::SetAlphabeticMode(bool alphabetic)
{
    // Leaving early avoids a needless reset, which would cost the views their selection and
    // expanded rows.
    if (alphabetic == m_alphabetic)
        return;
    beginResetModel();
    m_alphabetic = alphabetic;
    endResetModel();
}

void CPropertyGridModel::MarkModifiedProperties(bool mark)
{
    m_markModified = mark;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 1), {Qt::FontRole});
}

// Null stands for the invisible root, and RowsUnder accepts it as such. Adding properties does not
// invalidate the pointer, since the vector moves its unique_ptrs and not the records.
GridProperty* CPropertyGridModel::PropertyAt(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<GridProperty*>(index.internalPointer()) : nullptr;
}

// In alphabetical mode only a value list's members keep their parent row.
GridProperty* CPropertyGridModel::ListedParent(const GridProperty& property) const
{
    if (!m_alphabetic)
        return property.parent;
    // For example, Height in the value list Window Size keeps that parent, while Caption in the
    // group Appearance gets null and so counts as a top-level row.
    return property.parent != nullptr && property.parent->kind == PropertyKind::ValueList ? property.parent : nullptr;
}

std::vector<GridProperty*> CPropertyGridModel::RowsUnder(const GridProperty* parent) const
{
    if (parent == nullptr && m_alphabetic)
        return m_alphabetical;
    std::vector<GridProperty*> rows;
    // The parent cannot be null here, because the alphabetical root has already returned above.
    // Groups have no rows in this mode, matching ListedParent, which gives their members no parent
    // row.
    if (m_alphabetic && parent->kind != PropertyKind::ValueList)
        return rows;
    const auto& source = parent == nullptr ? m_properties : parent->members;
    for (const auto& property : source)
        rows.push_back(property.get());
    return rows;
}

QModelIndex CPropertyGridModel::IndexOf(const GridProperty* property, int column) const
{
    if (property == nullptr)
        return {};
    // The row number comes from a linear search among the siblings listed now. A record the
    // current mode leaves out gives an invalid index, which EmitRowChanged relies on to skip it.
    const std::vector<GridProperty*> siblings = RowsUnder(ListedParent(*property));
    const auto found = std::find(siblings.begin(), siblings.end(), property);
    if (found == siblings.end())
        return {};
    return createIndex(static_cast<int>(found - siblings.begin()), column, const_cast<GridProperty*>(property));
}

QModelIndex CPropertyGridModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column > 1 || row < 0)
        return {};
    const std::vector<GridProperty*> rows = RowsUnder(PropertyAt(parent));
    if (static_cast<std::size_t>(row) >= rows.size())
        return {};
    return createIndex(row, column, rows[static_cast<std::size_t>(row)]);
}

QModelIndex CPropertyGridModel::parent(const QModelIndex& child) const
{
    const GridProperty* property = PropertyAt(child);
    return property == nullptr ? QModelIndex() : IndexOf(ListedParent(*property));
}

int CPropertyGridModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, in line with parent(), which returns column 0 indexes.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(RowsUnder(PropertyAt(parent)).size());
}

int CPropertyGridModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QVariant CPropertyGridModel::data(const QModelIndex& index, int role) const
{
    const GridProperty* property = PropertyAt(index);
    if (property == nullptr)
        return {};
    const bool isValue = index.column() == 1;
    switch (role) {
    case Qt::DisplayRole:
        return isValue ? ValueText(*property) : property->name;
    case Qt::EditRole:
        // A value list is edited as its combined text; the other kinds hand out their raw value,
        // without conversion to text.
        return isValue ? (property->kind == PropertyKind::ValueList ? QVariant(ValueText(*property)) : property->value)
                       : QVariant(property->name);
    case Qt::ToolTipRole:
        return isValue ? ValueText(*property) : property->name;
    case Qt::FontRole: {
        const bool bold = isValue ? m_markModified && IsModified(*property) : property->kind == PropertyKind::Group;
        if (!bold)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    case Qt::DecorationRole:
        if (isValue && property->kind == PropertyKind::Colour) {
            const QColor colour = property->value.value<QColor>();
            // An invalid colour means that the automatic one applies.
            return colour.isValid() ? colour : property->automaticColour;
        }
        return {};
    case kDescriptionRole:
        return property->description;
    default:
        return {};
    }
}

bool CPropertyGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    GridProperty* property = PropertyAt(index);
    if (property == nullptr || index.column() != 1 || role != Qt::EditRole)
        return false;
    // Edited text is read by the property's own rules; other values are taken as they are.
    const bool taken = value.metaType() == QMetaType::fromType<QString>() ? SetPropertyText(*property, value.toString())
                                                                          : SetPropertyValue(*property, value);
    // Refused input emits nothing and returns false, so views keep showing the old value.
    if (taken)
        EmitRowChanged(property);
    return taken;
}

void CPropertyGridModel::EmitRowChanged(const GridProperty* property)
{
    // A value list's row shows its members, and its members show their part.
    std::vector<const GridProperty*> changed{property};
    // Changing Height reports Height and its list Window Size; changing Window Size reports
    // itself, Height and Width.
    if (property->parent != nullptr && property->parent->kind == PropertyKind::ValueList)
        changed.push_back(property->parent);
    if (property->kind == PropertyKind::ValueList) {
        for (const auto& member : property->members)
            changed.push_back(member.get());
    }
    for (const GridProperty* row : changed) {
        const QModelIndex first = IndexOf(row, 0);
        if (first.isValid())
            emit dataChanged(first, IndexOf(row, 1));
    }
}

Qt::ItemFlags CPropertyGridModel::flags(const QModelIndex& index) const
{
    const GridProperty* property = PropertyAt(index);
    if (property == nullptr)
        return Qt::NoItemFlags;
    if (!property->enabled)
        return Qt::ItemIsSelectable;  // shown greyed, never edited
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 1 && property->kind != PropertyKind::Group && !property->readOnly)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant CPropertyGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Property") : QStringLiteral("Value");
}

}  // namespace morvane
