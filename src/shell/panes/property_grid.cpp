// The records keep each group's open or closed state, so that switching
// between the orders and rebuilding the rows restores what the user saw.
#include "panes/property_grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "panes/property_dialogs.h"
#include "panes/property_grid_delegate.h"
#include "panes/property_grid_model.h"

namespace morvane {
namespace {

void ForEachProperty(const std::vector<std::unique_ptr<GridProperty>>& properties,
                     const std::function<void(GridProperty&)>& visit)
{
    for (const auto& property : properties) {
        visit(*property);
        ForEachProperty(property->members, visit);
    }
}

}  // namespace

CPropertyGrid::CPropertyGrid(QWidget* parent) : QWidget(parent), m_dialogs(std::make_unique<CPropertyDialogs>())
{
    m_model = new CPropertyGridModel(this);
    m_delegate = new CPropertyGridDelegate(*m_dialogs, this);
    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("propertyGridView"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAllColumnsShowFocus(true);
    m_view->setUniformRowHeights(true);
    // FitColumns gives the values what the names leave: the header's own
    // stretch missed a viewport that narrowed when the scroll bar came.
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A grid sized while hidden gets its view's size only when shown, after
    // its own resize: the columns are fitted again when the view's size comes.
    m_view->viewport()->installEventFilter(this);

    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("propertyDescription"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setFrameShape(QFrame::StyledPanel);
    m_description->setTextFormat(Qt::RichText);
    m_description->setVisible(false);
    FitDescription();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_description);
    setFocusProxy(m_view);

    connect(m_model, &QAbstractItemModel::modelReset, this, &CPropertyGrid::ApplyRowState);
    connect(m_view, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (GridProperty* property = m_model->PropertyAt(index))
            property->expanded = true;
    });
    connect(m_view, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (GridProperty* property = m_model->PropertyAt(index))
            property->expanded = false;
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &CPropertyGrid::ShowDescription);
}

CPropertyGrid::~CPropertyGrid() = default;

void CPropertyGrid::AddProperty(std::unique_ptr<GridProperty> property)
{
    m_model->AddProperty(std::move(property));
    FitColumns();
}

void CPropertyGrid::EnableHeaderCtrl(bool enable)
{
    m_view->setHeaderHidden(!enable);
}

void CPropertyGrid::EnableDescriptionArea(bool enable)
{
    m_description->setVisible(enable);
}

void CPropertyGrid::SetVSDotNetLook(bool on)
{
    m_dotNetLook = on;
    ApplyRowState();
}

void CPropertyGrid::MarkModifiedProperties(bool mark)
{
    m_model->MarkModifiedProperties(mark);
}

void CPropertyGrid::ExpandAll()
{
    if (IsAlphabeticMode())
        return;
    ForEachProperty(m_model->Properties(), [](GridProperty& property) {
        if (property.IsGroup())
            property.expanded = true;
    });
    ApplyRowState();
}

void CPropertyGrid::SetAlphabeticMode(bool alphabetic)
{
    const bool changed = alphabetic != IsAlphabeticMode();
    m_model->SetAlphabeticMode(alphabetic);
    if (changed)
        emit alphabeticModeChanged(alphabetic);
}

bool CPropertyGrid::IsAlphabeticMode() const
{
    return m_model->IsAlphabeticMode();
}

void CPropertyGrid::SetDialogs(std::unique_ptr<CPropertyDialogs> dialogs)
{
    m_dialogs = std::move(dialogs);
    m_delegate->SetDialogs(*m_dialogs);
}

// Re-applies what the view forgets on every reset: which groups are open and
// which rows span both columns.
void CPropertyGrid::ApplyRowState()
{
    ForEachProperty(m_model->Properties(), [this](GridProperty& property) {
        const QModelIndex index = m_model->IndexOf(&property);
        if (!index.isValid())
            return;
        const bool category = property.kind == PropertyKind::Group;
        m_view->setFirstColumnSpanned(index.row(), index.parent(), category && m_dotNetLook);
        if (property.IsGroup())
            m_view->setExpanded(index, property.expanded);
    });
}

void CPropertyGrid::ShowDescription(const QModelIndex& current)
{
    const GridProperty* property = m_model->PropertyAt(current);
    if (property == nullptr) {
        m_description->clear();
        return;
    }
    m_description->setText(
        QStringLiteral("<b>%1</b><br>%2").arg(property->name.toHtmlEscaped(), property->description.toHtmlEscaped()));
    FitDescription();
}

void CPropertyGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitDescription();
}

bool CPropertyGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Queued, so that the view has laid out its header for the new size first.
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &CPropertyGrid::FitColumns, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void CPropertyGrid::FitColumns()
{
    // The names take what they need, but leave the values a third of the width.
    const int limit = std::max(m_view->viewport()->width() * 2 / 3, 1);
    m_view->resizeColumnToContents(0);
    const int names = std::min(m_view->columnWidth(0), limit);
    m_view->setColumnWidth(0, names);
    m_view->setColumnWidth(1, std::max(m_view->viewport()->width() - names, 1));
    m_view->horizontalScrollBar()->setValue(0);
}

void CPropertyGrid::FitDescription()
{
    // heightForWidth counts the frame; the few pixels more keep the last line off it.
    const int width = std::max(m_description->width(), 1);
    const int text = m_description->text().isEmpty() ? 0 : m_description->heightForWidth(width) + 4;
    m_description->setFixedHeight(std::max(text, 3 * fontMetrics().height() + 8));
}

}  // namespace morvane
