// Draws and edits the property grid's rows: the editor of each property kind
// (drop-down lists, spin controls, dialog and menu buttons) and the shaded
// category rows.
#pragma once

#include <QStyledItemDelegate>

namespace morvane {

class CPropertyDialogs;
struct GridProperty;

class CPropertyGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CPropertyGridDelegate(CPropertyDialogs& dialogs, QObject* parent);

    void SetDialogs(CPropertyDialogs& dialogs) { m_dialogs = &dialogs; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QWidget* CreateChooserEditor(QWidget* parent, const GridProperty& property) const;
    // Hands a value chosen in a dialog or menu to the model and ends the edit.
    void CommitChoice(QWidget* editor, const QVariant& value) const;

    CPropertyDialogs* m_dialogs;
};

}  // namespace morvane
