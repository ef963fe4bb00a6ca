/*
 * Routes window painting, printing and preview through the one virtual OnDraw, so an override
 * changes all three alike. The printer and the preview page count are references to objects owned
 * elsewhere, which must outlive the view; what one print command sets in them is there for the
 * next. The context menu is filled afresh from the registry at each request.
 */
#include "doc/morvane_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "res/command_ids.h"
#include "res/context_menu_registry.h"
#include "res/menu_builder.h"
#include "res/string_table.h"

namespace morvane {

CMorvaneView::CMorvaneView(const CContextMenuRegistry& contextMenus, QPrinter& printer, int& previewPages,
                           QWidget* parent)
    : QWidget(parent), m_contextMenus(contextMenus), m_printer(printer), m_previewPages(previewPages)
{
    setObjectName(QStringLiteral("view"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CMorvaneView::OnDraw(QPainter& /*painter*/) {}

void CMorvaneView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    OnDraw(painter);
}

void CMorvaneView::PrintTo(QPrinter& printer)
{
    QPainter painter;
    // The painter is created without a device so that the result of begin() can be tested; a
    // printer that cannot start a job ends the call with nothing drawn.
    if (!painter.begin(&printer))
        return;
    OnDraw(painter);
    painter.end();
}

void CMorvaneView::OnFilePrint()
{
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(m_printer);
}

void CMorvaneView::OnFilePrintDirect()
{
    PrintTo(m_printer);
}

void CMorvaneView::OnFilePrintPreview()
{
    QPrintPreviewDialog dialog(&m_printer, this);
    // The preview asks for its pages through this signal, possibly several times while open, so
    // PrintTo must be repeatable.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) { PrintTo(*printer); });
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    // Has to happen before exec(), which returns only when the dialog closes. A stored 2 restores
    // facing pages; 0 and 1 keep the widget's default view.
    if (preview != nullptr && m_previewPages == 2)
        preview->setViewMode(QPrintPreviewWidget::FacingPagesView);
    dialog.exec();
    // The dialog is still alive here, so its child can be read after closing. Any view mode other
    // than facing pages is remembered as 1.
    if (preview != nullptr)
        m_previewPages = preview->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
}

void CMorvaneView::contextMenuEvent(QContextMenuEvent* event)
{
    // Mouse and keyboard (the menu key) alike bring the menu up at the
    // event's position.
    ShowContextMenu(event->globalPos());
    // Keeps the event from travelling on to the parent widget, which could bring up a menu of its
    // own.
    event->accept();
}

void CMorvaneView::ShowContextMenu(const QPoint& globalPos)
{
    // popup() returns while the menu is still open, so the menu cannot be a local object. It is
    // kept until the next request replaces it; deleting the initial null pointer does nothing.
    delete m_contextMenu;
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(LoadString(ids::kStrEdit));
    // The view handles none of the menu's commands, so all are disabled.
    FillMenu(*m_contextMenu, m_contextMenus.Items(LoadString(ids::kStrEdit)), [this](const MenuItem& item) {
        QAction* action = MakeCommandAction(item.command, QString::fromUtf8(item.text), m_contextMenu);
        action->setEnabled(false);
        return action;
    });
    m_contextMenu->popup(globalPos);
}

}  // namespace morvane
