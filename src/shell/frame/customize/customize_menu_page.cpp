// Frame menu, context menus and menu animations.
#include "frame/customize/customize_menu_page.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/frame_options.h"
#include "frame/menus/personalized_menus.h"
#include "frame/toolbars/frame_toolbar.h"
#include "res/command_icons.h"
#include "res/context_menu_registry.h"
#include "res/menu_images.h"

namespace morvane {
namespace {

// The chosen context menu as a menu shows it, taking commands dropped from
// the Commands page where they land and giving up the items deleted.
class CContextMenuEditor : public QListWidget {
public:
    // Takes the page that owns the edits. A drop or delete here never changes the list directly:
    // it calls the page, which edits the registry and then fills the list again from it.
    explicit CContextMenuEditor(CCustomizeMenuPage* page) : QListWidget(page), m_page(page)
    {
        setAcceptDrops(true);
        // Drops reach an item view through its viewport.
        viewport()->setAcceptDrops(true);
        setDropIndicatorShown(true);
        // Items cannot be dragged out or reordered; the list only receives commands.
        setDragDropMode(QAbstractItemView::DropOnly);
        setContextMenuPolicy(Qt::DefaultContextMenu);
    }

protected:
    QStringList mimeTypes() const override { return {QString::fromLatin1(kCommandMimeType)}; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }

    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasFormat(QString::fromLatin1(kCommandMimeType)))
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (event->mimeData()->hasFormat(QString::fromLatin1(kCommandMimeType)))
            event->acceptProposedAction();
    }
    // The base class is not called, so Qt inserts nothing of its own. The new row appears when the
    // page rebuilds the list after insertCommand.
    void dropEvent(QDropEvent* event) override
    {
        bool ok = false;
        const int command = event->mimeData()->data(QString::fromLatin1(kCommandMimeType)).toInt(&ok);
        // A payload that is not a number leaves ok false, and the drop is ignored.
        if (!ok)
            return;
        const QModelIndex at = indexAt(event->position().toPoint());
        // A drop on row 2 puts the command at position 2, before the item shown there. A drop on
        // the empty space below the items gives count(), which appends it.
        m_page->insertCommand(at.isValid() ? at.row() : count(), command);
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Delete && currentRow() >= 0) {
            m_page->removeItem(currentRow());
            return;
        }
        QListWidget::keyPressEvent(event);
    }
    // Offers Delete for the item under the pointer, which need not be the current one. Separators
    // are found too, although they cannot be selected.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        const QModelIndex at = indexAt(event->pos());
        if (!at.isValid())
            return;
        QMenu menu(this);
        const int row = at.row();
        // The row is captured by value because removeItem rebuilds the list and destroys its
        // items.
        connect(menu.addAction(tr("&Delete")), &QAction::triggered, this, [this, row] { m_page->removeItem(row); });
        menu.exec(event->globalPos());
    }

private:
    CCustomizeMenuPage* m_page;
};

}  // namespace

// Keeps a reference to the context, not a copy, so the context must outlive the page. Its pointers
// and callbacks may be empty and are tested before each use.
CCustomizeMenuPage::CCustomizeMenuPage(const CustomizeContext& context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_frameMenus(new QComboBox(this)),
      m_resetFrame(new QPushButton(tr("&Reset"), this)),
      m_contextMenus(new QComboBox(this)),
      m_items(new CContextMenuEditor(this)),
      m_resetContext(new QPushButton(tr("Re&set"), this)),
      m_animation(new QComboBox(this))
{
    setObjectName(QStringLiteral("menuPage"));
    m_contextMenus->setObjectName(QStringLiteral("contextMenus"));
    m_items->setObjectName(QStringLiteral("contextMenuItems"));
    m_frameMenus->addItem(tr("Default"));

    auto* frameGroup = new QGroupBox(tr("Application Frame Menus"), this);
    auto* frameLayout = new QFormLayout(frameGroup);
    frameLayout->addRow(tr("Show Menus for:"), m_frameMenus);
    frameLayout->addRow(QString(), m_resetFrame);

    auto* contextGroup = new QGroupBox(tr("Context Menus"), this);
    auto* contextLayout = new QFormLayout(contextGroup);
    contextLayout->addRow(tr("Select context menu:"), m_contextMenus);
    contextLayout->addRow(m_items);
    contextLayout->addRow(QString(), m_resetContext);

    auto* effects = new QFormLayout;
    // The order must match the values of MenuAnimation, since the index is cast to that type and
    // back.
    m_animation->addItems({tr("None"), tr("Slide"), tr("Fade")});
    effects->addRow(tr("Menu animations:"), m_animation);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameGroup);
    layout->addWidget(contextGroup, 1);
    layout->addLayout(effects);

    // Both boxes are filled before their signals are connected, so loading the current state
    // neither applies nor saves anything.
    if (m_context.contextMenus)
        m_contextMenus->addItems(m_context.contextMenus->Names());
    if (m_context.options)
        m_animation->setCurrentIndex(int(m_context.options->menuAnimation));

    connect(m_contextMenus, &QComboBox::currentIndexChanged, this, &CCustomizeMenuPage::showContextMenu);
    connect(m_resetContext, &QPushButton::clicked, this, [this] {
        if (m_context.contextMenus)
            m_context.contextMenus->ResetMenu(m_contextMenus->currentText());
        contextMenuChanged();
    });
    // The frame's menus start short again: only the basic commands show.
    connect(m_resetFrame, &QPushButton::clicked, this, [this] {
        if (m_context.menus)
            m_context.menus->resetUsage();
        if (m_context.saveWorkspace)
            m_context.saveWorkspace();
    });
    connect(m_animation, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_context.options)
            return;
        m_context.options->menuAnimation = MenuAnimation(index);
        if (m_context.applyOptions)
            m_context.applyOptions();
        if (m_context.saveWorkspace)
            m_context.saveWorkspace();
    });
    // The first menu was chosen before the connection existed, so its items are listed by hand
    // here.
    showContextMenu(m_contextMenus->currentIndex());
}

// Rebuilds the list from the registry, one row for each menu item. Separators get a row as well,
// because insertCommand and removeItem pass list rows to the registry as item positions; leaving
// one out would shift every edit below it.
void CCustomizeMenuPage::showContextMenu(int index)
{
    m_items->clear();
    // An empty combo box gives index -1, which leaves the list cleared.
    if (!m_context.contextMenus || index < 0)
        return;
    for (const MenuItem& item : m_context.contextMenus->Items(m_contextMenus->itemText(index))) {
        if (item.kind == MenuItemKind::Separator) {
            auto* line = new QListWidgetItem(QStringLiteral("--------"), m_items);
            // Without flags the separator can be neither selected nor dropped on as an enabled
            // item.
            line->setFlags(Qt::NoItemFlags);
            continue;
        }
        // Shown as the menu shows it: mnemonic marks hidden, keys after a tab.
        QString text = QString::fromUtf8(item.text);
        // For example, "Cu&t", a tab and "Ctrl+X" become "Cut", four spaces and "Ctrl+X".
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\t'), QStringLiteral("    "));
        QIcon picture = CommandIcon(item.command);
        // The menu image is only a fallback for commands without an icon.
        if (picture.isNull())
            picture = MenuImage(item.command);
        new QListWidgetItem(picture, text, m_items);
    }
}

// Redraws and saves only if the registry reports that it took the command; a refused insert leaves
// the page as it was.
void CCustomizeMenuPage::insertCommand(int row, int command)
{
    if (m_context.contextMenus && m_context.contextMenus->InsertCommand(m_contextMenus->currentText(), row, command))
        contextMenuChanged();
}

void CCustomizeMenuPage::removeItem(int row)
{
    if (m_context.contextMenus && m_context.contextMenus->RemoveItem(m_contextMenus->currentText(), row))
        contextMenuChanged();
}

// Common end of an insert, a removal and a reset: lists the menu again, puts the selection back
// and saves.
void CCustomizeMenuPage::contextMenuChanged()
{
    // Read before the rebuild, which clears the current row.
    const int row = m_items->currentRow();
    showContextMenu(m_contextMenus->currentIndex());
    // Clamped for a removal at the end: with five items and row 4 deleted, four remain and row 3
    // is selected. With no selection, -1 stays -1.
    m_items->setCurrentRow(std::min(row, m_items->count() - 1));
    if (m_context.saveWorkspace)
        m_context.saveWorkspace();
}

}  // namespace morvane
