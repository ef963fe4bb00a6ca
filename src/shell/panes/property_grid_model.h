// The property grid's rows as an item model: column 0 the names, column 1
// the values. The same records are shown by category or, in alphabetical
// mode, as one sorted list in which only value lists keep their members.
#pragma once

#include <QAbstractItemModel>
#include <memory>
#include <vector>

#include "panes/grid_property.h"

namespace morvane {

class CPropertyGridModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int kDescriptionRole = Qt::UserRole + 1;

    explicit CPropertyGridModel(QObject* parent = nullptr);
    ~CPropertyGridModel() override;

    void AddProperty(std::unique_ptr<GridProperty> property);
    const std::vector<std::unique_ptr<GridProperty>>& Properties() const { return m_properties; }

    void SetAlphabeticMode(bool alphabetic);
    bool IsAlphabeticMode() const { return m_alphabetic; }

    // Values changed by the user are shown in bold while this is on.
    void MarkModifiedProperties(bool mark);

    GridProperty* PropertyAt(const QModelIndex& index) const;
    // The index of `property` in the current listing; invalid when the
    // listing does not show it.
    QModelIndex IndexOf(const GridProperty* property, int column = 0) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The header row's titles, "Property" and "Value".
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    GridProperty* ListedParent(const GridProperty& property) const;
    std::vector<GridProperty*> RowsUnder(const GridProperty* parent) const;
    void EmitRowChanged(const GridProperty* property);

    std::vector<std::unique_ptr<GridProperty>> m_properties;
    std::vector<GridProperty*> m_alphabetical;
    bool m_alphabetic = false;
    bool m_markModified = false;
};

}  // namespace morvane
