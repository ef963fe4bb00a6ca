// The customisation dialog's frame and the customising mode of the toolbars.
#include "frame/customize/customize_dialog.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/customize/customize_commands_page.h"
#include "frame/customize/customize_keyboard_page.h"
#include "frame/customize/customize_menu_page.h"
#include "frame/customize/customize_options_page.h"
#include "frame/customize/customize_toolbars_page.h"
#include "frame/toolbars/frame_toolbar.h"
#include "frame/toolbars/user_images.h"
#include "frame/toolbars/user_toolbars.h"

namespace morvane {

// Hosts the customisation pages and keeps the frame's toolbars in customising mode while the
// dialog is visible. Showing and hiding both go through setCustomizing, which drops the previous
// signal connections and equips each toolbar anew. In that mode a toolbar's menu request leads to
// createButtonMenu, whose entries change the toolbar directly, and the toolbar's change signal
// saves the workspace. The pages are handed the dialog's own copy of the context, so m_context
// must stay declared before them.
CToolBarsCustomizeDialog::CToolBarsCustomizeDialog(const CustomizeContext& context, QWidget* parent)
    : QDialog(parent),
      m_context(context),
      m_pages(new QTabWidget(this)),
      m_commands(new CCustomizeCommandsPage(m_context, m_pages)),
      m_toolBars(new CCustomizeToolBarsPage(m_context, m_pages)),
      m_keyboard(new CCustomizeKeyboardPage(m_context, m_pages)),
      m_menu(new CCustomizeMenuPage(m_context, m_pages)),
      m_options(new CCustomizeOptionsPage(m_context, m_pages))
{
    setObjectName(QStringLiteral("customizeDialog"));
    setWindowTitle(tr("Customize"));
    // The main window has to stay usable, since commands are dragged from here onto its toolbars.
    setModal(false);
    m_pages->addTab(m_commands, tr("Commands"));
    m_pages->addTab(m_toolBars, tr("Toolbars"));
    m_pages->addTab(m_keyboard, tr("Keyboard"));
    m_pages->addTab(m_menu, tr("Menu"));
    m_pages->addTab(m_options, tr("Options"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role. Rejecting hides the dialog, and hideEvent then ends
    // the customising mode.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    resize(520, 420);
}

void CToolBarsCustomizeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setCustomizing(true);
}

void CToolBarsCustomizeDialog::hideEvent(QHideEvent* event)
{
    setCustomizing(false);
    // The workspace is saved on each hide, whether or not anything was changed.
    if (m_context.saveWorkspace)
        m_context.saveWorkspace();
    QDialog::hideEvent(event);
}

void CToolBarsCustomizeDialog::setCustomizing(bool customizing)
{
    // Starting from no connections lets a repeated show event pass without any toolbar answering a
    // click or saving twice.
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    for (CFrameToolBar* toolBar : m_context.toolBars())
        equip(toolBar, customizing);
    // This connection is kept in the same list, so it ends with the mode like those of the
    // toolbars.
    if (customizing && m_context.userToolBars) {
        // Toolbars created on the Toolbars page join in at once.
        m_connections.append(connect(m_context.userToolBars, &CUserToolBars::toolBarCreated, this,
                                     [this](CFrameToolBar* toolBar) { equip(toolBar, true); }));
    }
}

void CToolBarsCustomizeDialog::equip(CFrameToolBar* toolBar, bool customizing)
{
    toolBar->setCustomizing(customizing);
    // When the mode ends, setCustomizing has already cut the connections, so resetting the
    // toolbar's flag is enough.
    if (!customizing)
        return;
    m_connections.append(connect(toolBar, &CFrameToolBar::buttonMenuRequested, this,
                                 [this, toolBar](int index, const QPoint& globalPos) {
                                     QMenu* menu = createButtonMenu(toolBar, index);
                                     // exec blocks until the menu closes, and the chosen entry has
                                     // run by then. The menu is a child of the dialog and would
                                     // pile up there if it were not deleted after each click.
                                     menu->exec(globalPos);
                                     delete menu;
                                 }));
    m_connections.append(connect(toolBar, &CFrameToolBar::buttonsChanged, this, [this] {
        if (m_context.saveWorkspace)
            m_context.saveWorkspace();
    }));
}

QMenu* CToolBarsCustomizeDialog::createButtonMenu(CFrameToolBar* toolBar, int index)
{
    auto* menu = new QMenu(this);
    const QList<ToolBarButton> buttons = toolBar->buttons();
    // A click that hit no button gets an empty menu rather than null, so the caller can show and
    // delete it as usual.
    if (index < 0 || index >= buttons.size())
        return menu;
    const ToolBarButton button = buttons[index];
    // The toolbar is the context object of these entries, so none of them runs once it is
    // destroyed. An image of -1 means no user picture; 0 is already the first one, hence the test
    // for >= 0 below.
    QAction* reset =
        menu->addAction(tr("Reset to Default"), toolBar, [toolBar, index] { toolBar->setButtonImage(index, -1); });
    reset->setEnabled(button.userImage >= 0);
    menu->addAction(tr("&Delete"), toolBar, [toolBar, index] { toolBar->removeButtonAt(index); });
    // A group is just a separator directly before the button. With one at index 2 and the button
    // at 3, the entry removes index 2; without one, it inserts a separator at the button's own
    // index and so ahead of it.
    const bool groupStarts = index > 0 && buttons[index - 1].isSeparator();
    QAction* group = menu->addAction(tr("Start Group"), toolBar, [toolBar, index, groupStarts] {
        if (groupStarts)
            toolBar->removeButtonAt(index - 1);
        else
            toolBar->insertButton(index, ToolBarButton{});
    });
    group->setCheckable(true);
    // The entry reacts to being triggered, not to its check state, so setting the mark here does
    // not alter the toolbar.
    group->setChecked(groupStarts);
    // The first button has nothing before it to be parted from, and a separator cannot start a
    // group itself.
    group->setEnabled(index > 0 && !button.isSeparator());
    // Pictures from the user image file, for any command button.
    if (m_context.userImages && !m_context.userImages->isEmpty() && !button.isSeparator()) {
        QMenu* images = menu->addMenu(tr("User-defined Image"));
        images->setObjectName(QStringLiteral("userImages"));
        for (int image = 0; image < m_context.userImages->count(); ++image) {
            // Images count from 0 but are labelled from 1, so image 0 reads "Image 1".
            QAction* choice =
                images->addAction(m_context.userImages->icon(image), tr("Image %1").arg(image + 1), toolBar,
                                  [toolBar, index, image] { toolBar->setButtonImage(index, image); });
            choice->setCheckable(true);
            choice->setChecked(button.userImage == image);
        }
    }
    return menu;
}

}  // namespace morvane
