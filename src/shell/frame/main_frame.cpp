#include "frame/main_frame.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/morvane_app.h"
#include "app/settings_keys.h"
#include "doc/morvane_doc.h"
#include "doc/morvane_view.h"
#include "res/accelerators.h"
#include "res/command_icons.h"
#include "res/command_ids.h"
#include "res/menu_builder.h"
#include "res/menu_resources.h"
#include "res/string_table.h"
#include "res/toolbar_resources.h"

namespace morvane {
namespace {

constexpr char kCaptionSeparator[] = " - ";

// The View submenu whose placeholder lists the toolbars and panes.
constexpr char kPaneMenu[] = "&Toolbars and Docking Windows";

// The status bar's key-state indicators, after the message pane.
constexpr int kIndicators[] = {ids::kIndicatorCaps, ids::kIndicatorNum, ids::kIndicatorScroll};

}  // namespace

CMainFrame::CMainFrame(CMorvaneApp& app, CMorvaneDoc& doc, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_doc(doc)
{
    m_app.m_nLook = m_app.Settings()
                        .value(settings::Key(settings::kWorkspace, settings::kApplicationLook), settings::kDefaultLook)
                        .toUInt();
    setWindowIcon(ApplicationIcon());

    m_pView = new CMorvaneView(m_app.ContextMenus(), m_app.Printer(), m_app.m_nPreviewPages, this);
    setCentralWidget(m_pView);

    CreateActions();
    CreateMenuBar();
    CreateToolBar();
    CreateStatusBar();
    RouteCommands();

    connect(&m_doc, &CMorvaneDoc::titleChanged, this, &CMainFrame::UpdateCaption);
    UpdateCaption();
}

QAction* CMainFrame::MakeAction(int id, const QString& text)
{
    QAction* action = MakeCommandAction(id, text, this);
    action->setShortcuts(AcceleratorsFor(id));
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, id] {
        const auto handler = m_handlers.find(id);
        if (handler != m_handlers.end() && handler->second.onCommand)
            handler->second.onCommand();
    });
    addAction(action);
    m_actions.emplace(id, action);
    return action;
}

void CMainFrame::CreateActions()
{
    // Every command of the main menu, the standard toolbar and the
    // accelerator table, once; the menu gives the text.
    auto addCommand = [this](int id) {
        if (id == kToolBarSeparator || id == ids::kViewToolBars || m_actions.count(id) != 0)
            return;
        const char* text = FindMenuText(id);
        MakeAction(id, text ? QString::fromUtf8(text) : QString());
    };
    std::function<void(std::span<const MenuItem>)> addMenu = [&](std::span<const MenuItem> items) {
        for (const MenuItem& item : items) {
            if (item.kind == MenuItemKind::Command)
                addCommand(item.command);
            else if (item.kind == MenuItemKind::Submenu)
                addMenu(item.items);
        }
    };
    addMenu(FindMenu(ids::kMainFrame));
    for (int id : FindToolBar(ids::kToolBarStandard))
        addCommand(id);
    for (int id : AcceleratorCommands())
        addCommand(id);
}

void CMainFrame::CreateMenuBar()
{
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    for (const MenuItem& top : FindMenu(ids::kMainFrame)) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.text));
        menu->setObjectName(QString::fromUtf8(top.text));
        FillMenu(*menu, top.items, [this](const MenuItem& item) { return CommandAction(item.command); });
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    }
    // The placeholder of View > Toolbars and Docking Windows gives way to
    // the list of toolbars and panes each time the menu opens.
    if (auto* panes = menuBar()->findChild<QMenu*>(QString::fromUtf8(kPaneMenu))) {
        connect(panes, &QMenu::aboutToShow, this, [this, panes] { FillPaneMenu(*panes); });
        FillPaneMenu(*panes);
    }
}

void CMainFrame::CreateToolBar()
{
    const int resource = m_app.m_bHighColorImages ? ids::kToolBarStandard : ids::kToolBarStandard16;
    m_wndToolBar = addToolBar(LoadString(ids::kStrToolBarStandard));
    m_wndToolBar->setObjectName(LoadString(ids::kStrToolBarStandard));
    m_wndToolBar->setIconSize(QSize(16, 16));
    for (int id : FindToolBar(resource)) {
        if (id == kToolBarSeparator)
            m_wndToolBar->addSeparator();
        else
            m_wndToolBar->addAction(CommandAction(id));
    }
}

void CMainFrame::CreateStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    // A normal widget: command prompts shown while a menu item is highlighted
    // cover it, and it returns when they go.
    auto* idle = new QLabel(LoadString(ids::kStrIdleMessage), this);
    idle->setObjectName(QStringLiteral("idleMessage"));
    statusBar()->addWidget(idle, 1);
    for (int id : kIndicators) {
        auto* indicator = new QLabel(LoadString(id), this);
        indicator->setObjectName(LoadString(id));
        indicator->setAlignment(Qt::AlignCenter);
        // Qt offers no portable way to read the lock keys, so the
        // indicators stay greyed.
        indicator->setEnabled(false);
        statusBar()->addPermanentWidget(indicator);
    }
}

void CMainFrame::RouteCommands()
{
    // Handlers as the commands are routed: view, document, frame, application.
    SetCommandHandler(ids::kFilePrint, [this] { m_pView->OnFilePrint(); });
    SetCommandHandler(ids::kFilePrintPreview, [this] { m_pView->OnFilePrintPreview(); });
    SetCommandHandler(ids::kFileOpen, [this] { m_doc.OnFileOpen(); });
    SetCommandHandler(ids::kFileSave, [this] { m_doc.OnFileSave(); });
    SetCommandHandler(ids::kFileSaveAs, [this] { m_doc.OnFileSaveAs(); });
    SetCommandHandler(ids::kAppExit, [this] { close(); });
    SetCommandHandler(
        ids::kViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
        [this](QAction& action) {
            action.setCheckable(true);
            action.setChecked(statusBar()->isVisible());
        });
    SetCommandHandler(ids::kAppAbout, [this] { m_app.OnAppAbout(); });
    SetCommandHandler(ids::kFileNew, [this] { m_app.OnFileNew(); });
    SetCommandHandler(ids::kFilePrintSetup, [this] { m_app.OnFilePrintSetup(); });
}

void CMainFrame::SetCommandHandler(int id, std::function<void()> onCommand, std::function<void(QAction&)> onUpdate)
{
    m_handlers[id] = Handler{std::move(onCommand), std::move(onUpdate)};
    if (QAction* action = CommandAction(id)) {
        action->setEnabled(true);
        if (m_handlers[id].onUpdate)
            m_handlers[id].onUpdate(*action);
    }
}

QAction* CMainFrame::CommandAction(int id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

QList<QAction*> CMainFrame::CommandActions() const
{
    QList<QAction*> actions;
    for (const auto& [id, action] : m_actions)
        actions.append(action);
    return actions;
}

void CMainFrame::UpdateCommands()
{
    for (const auto& [id, handler] : m_handlers) {
        QAction* action = CommandAction(id);
        if (action != nullptr && handler.onUpdate)
            handler.onUpdate(*action);
    }
}

void CMainFrame::FillPaneMenu(QMenu& menu)
{
    menu.clear();
    for (QToolBar* toolBar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        menu.addAction(toolBar->toggleViewAction());
    for (QDockWidget* pane : findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        menu.addAction(pane->toggleViewAction());
    menu.addSeparator();
    QAction* customize = menu.addAction(LoadString(ids::kStrToolBarCustomize));
    customize->setData(ids::kToolBarCustomize);
    const auto handler = m_handlers.find(ids::kToolBarCustomize);
    customize->setEnabled(handler != m_handlers.end());
    if (handler != m_handlers.end())
        connect(customize, &QAction::triggered, this, handler->second.onCommand);
}

QMenu* CMainFrame::createPopupMenu()
{
    auto* menu = new QMenu(this);
    FillPaneMenu(*menu);
    return menu;
}

void CMainFrame::UpdateCaption()
{
    setWindowTitle(CMorvaneApp::AppTitle() + QLatin1String(kCaptionSeparator) + m_doc.GetTitle());
}

}  // namespace morvane
