/*
 * Creates, fills, reads back and places the in-cell editors of a property tree, and paints its
 * rows. The view requests an editor for a value cell, loads it through setEditorData and writes it
 * back through setModelData, which ends in the model's setData. Fonts, colours, files and folders
 * share a composite editor whose button opens a dialog or menu. What is chosen there is parked on
 * the editor as a dynamic property, then committed through the delegate's own signals. The dialogs
 * object is borrowed, not owned, and must outlive its use here.
 */
#include "panes/property_grid_delegate.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QToolButton>

#include "panes/property_dialogs.h"
#include "panes/property_grid_model.h"
#include "panes/property_value_editor.h"

namespace morvane {
namespace {

// Where a dialog or menu editor keeps its choice until the model takes it.
constexpr char kChosenValue[] = "morvaneChosenValue";

// Gives null for an invalid index and for a foreign model, such as a proxy put in front of the
// grid's own; callers then offer no editor or paint a plain row.
const GridProperty* PropertyOf(const QModelIndex& index)
{
    const auto* model = qobject_cast<const CPropertyGridModel*>(index.model());
    return model == nullptr ? nullptr : model->PropertyAt(index);
}

QIcon Swatch(const QColor& colour)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QComboBox* CreateList(QWidget* parent, const QStringList& items, bool editable)
{
    auto* list = new QComboBox(parent);
    list->addItems(items);
    list->setEditable(editable);
    return list;
}

}  // namespace

CPropertyGridDelegate::CPropertyGridDelegate(CPropertyDialogs& dialogs, QObject* parent)
    : QStyledItemDelegate(parent), m_dialogs(&dialogs)
{
}

QWidget* CPropertyGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const
{
    const GridProperty* property = PropertyOf(index);
    if (property == nullptr || index.column() != 1)
        return nullptr;
    switch (property->kind) {
    case PropertyKind::Boolean:
        return CreateList(parent, {QStringLiteral("True"), QStringLiteral("False")}, false);
    case PropertyKind::Text:
        if (!property->options.isEmpty())
            return CreateList(parent, property->options, property->allowEdit);
        return new QLineEdit(parent);
    case PropertyKind::Integer: {
        // The spin box enforces the property's range itself; the plain line only restricts the
        // text to an integer.
        if (property->spin) {
            auto* spin = new QSpinBox(parent);
            spin->setRange(property->minimum, property->maximum);
            return spin;
        }
        auto* line = new QLineEdit(parent);
        line->setValidator(new QIntValidator(line));
        return line;
    }
    case PropertyKind::ValueList:
        return new QLineEdit(parent);
    case PropertyKind::Font:
    case PropertyKind::Colour:
    case PropertyKind::OpenFile:
    case PropertyKind::Folder:
        return CreateChooserEditor(parent, *property);
    case PropertyKind::Group:
        break;
    }
    return nullptr;
}

// Builds the text-and-button editor and wires its button. The handlers run after this method has
// returned, so they copy what they need from the property instead of keeping the reference. They
// read m_dialogs only when triggered, so an object installed later through SetDialogs is the one
// used.
QWidget* CPropertyGridDelegate::CreateChooserEditor(QWidget* parent, const GridProperty& property) const
{
    const bool typed = property.kind == PropertyKind::OpenFile || property.kind == PropertyKind::Folder;
    auto* editor = new CPropertyValueEditor(typed, parent);
    QToolButton& button = editor->Button();
    const QVariant current = property.value;
    switch (property.kind) {
    case PropertyKind::Font:
        // With the editor as context, the connection ends when the editor is destroyed. If no font
        // comes back nothing is committed, and the editor stays open.
        connect(&button, &QToolButton::clicked, editor, [this, editor, current] {
            if (const std::optional<QFont> font = m_dialogs->ChooseFont(editor, current.value<QFont>()))
                CommitChoice(editor, QVariant::fromValue(*font));
        });
        break;
    case PropertyKind::Colour: {
        auto* menu = new QMenu(editor);
        // This entry commits an invalid QColor inside a valid QVariant. setModelData therefore
        // accepts it as a choice, and the model's decoration role shows automaticColour for such a
        // value.
        if (!property.automaticText.isEmpty()) {
            QAction* automatic = menu->addAction(Swatch(property.automaticColour), property.automaticText);
            connect(automatic, &QAction::triggered, editor,
                    [this, editor] { CommitChoice(editor, QVariant::fromValue(QColor())); });
        }
        if (property.otherButton) {
            QAction* other = menu->addAction(QStringLiteral("Other..."));
            connect(other, &QAction::triggered, editor, [this, editor, current] {
                if (const std::optional<QColor> colour = m_dialogs->ChooseColour(editor, current.value<QColor>()))
                    CommitChoice(editor, QVariant::fromValue(*colour));
            });
        }
        button.setMenu(menu);
        button.setPopupMode(QToolButton::InstantPopup);
        break;
    }
    case PropertyKind::OpenFile: {
        const QString filter = property.filter;
        const QString extension = property.defaultExtension;
        // The dialog starts from the text now in the line, which may have been typed since the
        // editor opened and not yet have reached the model.
        connect(&button, &QToolButton::clicked, editor, [this, editor, filter, extension] {
            if (const std::optional<QString> file =
                    m_dialogs->ChooseOpenFile(editor, editor->Line().text(), filter, extension))
                CommitChoice(editor, *file);
        });
        break;
    }
    case PropertyKind::Folder:
        connect(&button, &QToolButton::clicked, editor, [this, editor] {
            if (const std::optional<QString> folder = m_dialogs->ChooseFolder(editor, editor->Line().text()))
                CommitChoice(editor, *folder);
        });
        break;
    default:
        break;
    }
    return editor;
}

void CPropertyGridDelegate::CommitChoice(QWidget* editor, const QVariant& value) const
{
    // The choice must be stored first, because commitData makes the view call setModelData, which
    // looks for it there. Closing comes last, as the view gives up the editor then. The const_cast
    // is needed because the editor methods are const while the signals are not.
    editor->setProperty(kChosenValue, value);
    auto* self = const_cast<CPropertyGridDelegate*>(this);
    emit self->commitData(editor);
    emit self->closeEditor(editor);
}

void CPropertyGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const GridProperty* property = PropertyOf(index);
    if (property == nullptr)
        return;
    const QString text = ValueText(*property);
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        const int found = list->findText(text);
        if (found >= 0)
            list->setCurrentIndex(found);
        else if (list->isEditable())
            list->setEditText(text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        spin->setValue(property->value.toInt());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
    } else if (auto* chooser = qobject_cast<CPropertyValueEditor*>(editor)) {
        chooser->Line().setText(text);
        if (property->kind == PropertyKind::Colour)
            chooser->Line().addAction(Swatch(index.data(Qt::DecorationRole).value<QColor>()),
                                      QLineEdit::LeadingPosition);
    }
}

void CPropertyGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, list->currentText());
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        // Text typed but not yet interpreted becomes a value in range here. The model receives an
        // int, so setData takes its SetPropertyValue branch, unlike the strings from lists and
        // lines.
        spin->interpretText();
        model->setData(index, spin->value());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line->text());
    } else if (auto* chooser = qobject_cast<CPropertyValueEditor*>(editor)) {
        // A parked choice wins over the line's text. Without one, only file and folder lines are
        // written back; a font or colour editor closed with no choice changes nothing.
        const QVariant chosen = chooser->property(kChosenValue);
        if (chosen.isValid())
            model->setData(index, chosen);
        else if (!chooser->Line().isReadOnly())
            model->setData(index, chooser->Line().text());
    }
}

void CPropertyGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void CPropertyGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Category rows are shaded across the whole width.
    const GridProperty* property = PropertyOf(index);
    // The fill must precede the base class, which draws the text on top of it. Each call covers
    // one cell.
    if (property != nullptr && property->kind == PropertyKind::Group)
        painter->fillRect(option.rect, option.palette.color(QPalette::Button));
    QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace morvane
