// The main window's construction, command routing and workspace.
#include "frame/main_frame.h"

#include <functional>
#include <span>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>

#include "doc/morvane_doc.h"
#include "doc/morvane_view.h"
#include "frame/commands/command_proxy.h"
#include "frame/commands/command_table.h"
#include "frame/commands/keyboard_map.h"
#include "frame/customize/customize_dialog.h"
#include "frame/docking/auto_hide_panes.h"
#include "frame/docking/docking_markers.h"
#include "frame/frame_host.h"
#include "frame/looks/look_switcher.h"
#include "frame/looks/look_table.h"
#include "frame/menus/pane_list_menu.h"
#include "frame/menus/personalized_menus.h"
#include "frame/status_bar_panes.h"
#include "frame/toolbars/frame_toolbar.h"
#include "frame/toolbars/user_toolbars.h"
#include "frame/workspace_keys.h"
#include "panes/class_view.h"
#include "panes/file_view.h"
#include "panes/output_wnd.h"
#include "panes/properties_wnd.h"
#include "res/accelerators.h"
#include "res/command_ids.h"
#include "res/context_menu_registry.h"
#include "res/menu_builder.h"
#include "res/menu_resources.h"
#include "res/settings_keys.h"
#include "res/string_table.h"
#include "res/toolbar_resources.h"

namespace morvane {
namespace {

// Builds the main window and ties its commands, toolbars, panes, looks and stored workspace
// together. The constructor runs the creation steps in a fixed order, as later ones use what
// earlier ones made, and reads the settings last. Menu items, toolbar buttons and keys all lead to
// one action per command in m_commands, and routeCommands connects those actions to the view,
// document, frame or application. readSettings and SaveWorkspace are counterparts over the same
// store, and m_restoring keeps change signals from saving while a restore is still under way.
constexpr char kCaptionSeparator[] = " - ";

// The commands personalised menus always show; the others show once used.
constexpr int kBasicCommands[] = {
    ids::kFileNew,
    ids::kFileOpen,
    ids::kFileFaithfulConversion,  // ours, not among the described ones: a new user must find it
    ids::kFileSave,
    ids::kAppExit,
    ids::kEditCut,
    ids::kEditPaste,
    ids::kEditUndo,
    ids::kAppAbout,
    ids::kViewStatusBar,
    ids::kViewCompareWithWindows,  // ours, as Faithful Conversion
    ids::kViewToolBars,
    ids::kLookOffice2003,
    ids::kLookVS2005,
    ids::kLookOffice2007Blue,
    ids::kLookOffice2007Silver,
    ids::kLookOffice2007Black,
    ids::kLookOffice2007Aqua,
    ids::kLookWindows7,
    ids::kSortAlphabetic,
    ids::kSortByType,
    ids::kSortByAccess,
    ids::kSortGroupByType,
};

constexpr Qt::DockWidgetAreas kAnySide = Qt::AllDockWidgetAreas;

// Puts an entry into the workspace section, the same one that holds the look number, so
// readSettings and SaveWorkspace form their keys alike.
QString WorkspaceKey(const char* entry)
{
    return settings::Key(settings::kWorkspace, entry);
}

}  // namespace

// The order of the calls matters: the menus need the actions, the pane list needs the menus and
// m_autoHide, the look items need both the menus and the output pane, and readSettings touches
// nearly everything made before it.
CMainFrame::CMainFrame(CFrameHost& app, CMorvaneDoc& doc, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_doc(doc), m_commands(new CCommandTable(this))
{
    // Read before createCustomization, because the look switcher gets the address of this number
    // and marks the matching menu item as soon as its actions are attached. The look itself is
    // installed only at the end of readSettings.
    m_app.CurrentLook() = ReadStoredLook(m_app.Settings());
    m_pView = new CMorvaneView(m_app.ContextMenus(), m_app.Printer(), m_app.PreviewPages(), this);
    setCentralWidget(m_pView);

    setWindowStyle();
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    createDockWindows();
    createCustomization();
    routeCommands();
    readSettings();

    // The signal covers later title changes only, so the first caption is set by the direct call
    // that follows.
    connect(&m_doc, &CMorvaneDoc::titleChanged, this, &CMainFrame::UpdateCaption);
    UpdateCaption();
}

// The body runs before Qt deletes the frame's child objects, so the toolbars and panes still exist
// here. Deleting a null dialog pointer does nothing.
CMainFrame::~CMainFrame()
{
    // The dialog and a slid-out pane refer to the toolbars and panes; they go first.
    delete m_customizeDialog;
    m_autoHide->slideIn();
}

void CMainFrame::setWindowStyle()
{
    // Caption, system menu, minimise and maximise boxes and no sizing border:
    // the window changes size only by maximising and restoring. Windows drops
    // the sizing border for the fixed-size hint; elsewhere the window
    // manager decides, and the status bar offers no size grip.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QGuiApplication::windowIcon());
}

// Fills the command table that every later step draws on. It must run before createMenus and
// createToolBars, which look up their actions by id.
void CMainFrame::createActions()
{
    // Every command of the main menu, the standard toolbar and the
    // accelerator table, once; the menu gives the text.
    std::function<void(std::span<const MenuItem>)> addMenu = [&](std::span<const MenuItem> items) {
        // Goes down into submenus by calling itself, which is why the lambda is held in a named
        // std::function that it captures by reference. kViewToolBars gets no action, as it is only
        // the placeholder that the toolbar and pane list replaces.
        for (const MenuItem& item : items) {
            if (item.kind == MenuItemKind::Command && item.command != ids::kViewToolBars)
                m_commands->addCommand(item.command);
            else if (item.kind == MenuItemKind::Submenu)
                addMenu(item.items);
        }
    };
    addMenu(FindMenu(ids::kMainFrame));
    for (int id : FindToolBar(ids::kToolBarStandard)) {
        if (id != kToolBarSeparator)
            m_commands->addCommand(id);
    }
    for (int id : AcceleratorCommands())
        m_commands->addCommand(id);
    // This one action also serves the customise button of each toolbar, the pane list in the View
    // menu and the popup menu, so its text is set here from the string table.
    m_commands->addCommand(ids::kToolBarCustomize)->setText(LoadString(ids::kStrToolBarCustomize));
    // Keys work anywhere in the window, as an accelerator table does.
    for (int id : m_commands->commands())
        addAction(m_commands->action(id));
}

void CMainFrame::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    menuBar()->setProperty(kWindowIdProperty, ids::kWndMenuBar);
    for (const MenuItem& top : FindMenu(ids::kMainFrame)) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.text));
        menu->setObjectName(QString::fromLatin1(top.name));
        // Menu items stand in for their commands, so personalised menus can
        // hide an item without hiding the command's toolbar button.
        FillMenu(*menu, top.items, [this, menu](const MenuItem& item) -> QAction* {
            // createActions made no action for this placeholder, so there is nothing a proxy could
            // stand in for.
            if (item.command == ids::kViewToolBars)
                return nullptr;
            return CreateCommandProxy(m_commands->action(item.command), item.command, menu);
        });
        // Command states are refreshed just before a top-level menu opens, for example the status
        // bar's check mark. Its submenus need no connection of their own, since they can be opened
        // only after it.
        connect(menu, &QMenu::aboutToShow, m_commands, &CCommandTable::updateCommands);
    }
}

void CMainFrame::createToolBars()
{
    const int resource = m_app.HighColorImages() ? ids::kToolBarStandard : ids::kToolBarStandard16;
    m_wndToolBar = new CFrameToolBar(ids::kWndToolBar, LoadString(ids::kStrToolBarStandard), *m_commands, this);
    // These buttons become the toolbar's defaults, and reset then puts them on the bar. If the
    // settings hold a button list, readSettings replaces them later.
    QList<ToolBarButton> buttons;
    for (int id : FindToolBar(resource))
        buttons.append(ToolBarButton{id, -1});
    m_wndToolBar->setDefaultButtons(buttons);
    m_wndToolBar->reset();
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);

    // The connection has to exist before readSettings restores the user toolbars, so that each of
    // them passes through prepareToolBar as it is created. The built-in toolbar is not made by
    // CUserToolBars and is therefore prepared by a direct call.
    m_userToolBars = new CUserToolBars(this, *m_commands, this);
    connect(m_userToolBars, &CUserToolBars::toolBarCreated, this, &CMainFrame::prepareToolBar);
    prepareToolBar(m_wndToolBar);
}

// Gives a toolbar, built-in or user-made, the frame's shared setup. For the built-in one this
// happens before the settings are read, so applyOptions later sets its icon size and tips again
// from the stored options.
void CMainFrame::prepareToolBar(CFrameToolBar* toolBar)
{
    toolBar->enableCustomizeButton(m_commands->action(ids::kToolBarCustomize), LoadString(ids::kStrToolBarCustomize));
    toolBar->setQuickCustomization(true);
    toolBar->setUserImages(&m_userImages);
    toolBar->setLargeIcons(m_options.largeIcons);
    toolBar->setTipOptions(m_options.screenTips, m_options.shortcutKeysInTips);
    // Buttons moved or dropped with Alt held are kept at once.
    connect(toolBar, &CFrameToolBar::buttonsChanged, this, [this] {
        // A save in the middle of a restore would write settings not yet read. For example, the
        // stored buttons are put on the toolbar before the window geometry is restored, so saving
        // at that point would replace the stored geometry with the default one.
        if (!m_restoring)
            SaveWorkspace();
    });
}

void CMainFrame::createStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setProperty(kWindowIdProperty, ids::kWndStatusBar);
    statusBar()->setSizeGripEnabled(false);
    m_statusPanes = new CStatusBarPanes(statusBar());
}

void CMainFrame::createDockWindows()
{
    // Smart docking: panes show where they will land while dragged.
    setDockOptions(AnimatedDocks | AllowTabbedDocks | AllowNestedDocks);
    // The left panes run the window's full height; the output pane lies below the rest.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    // The bottom right corner is left at Qt's default, the bottom area, so the output pane runs on
    // beneath the properties pane but stops at the left panes.
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    m_autoHide = new CAutoHidePanes(this);
    auto* markers = new CDockingMarkers(this);
    // Pane changes are kept at once, with the same guard as for toolbar buttons:
    // m_autoHide->restore in readSettings must not set off a save.
    connect(m_autoHide, &CAutoHidePanes::changed, this, [this] {
        if (!m_restoring)
            SaveWorkspace();
    });

    m_wndClassView = new CClassView(this);
    m_wndFileView = new CFileView(this);
    m_wndOutput = new COutputWnd(this);
    m_wndProperties = new CPropertiesWnd(this);
    m_wndFileView->SetContextMenus(&m_app.ContextMenus());
    const std::pair<QDockWidget*, int> panes[] = {
        {m_wndClassView, ids::kWndClassView},
        {m_wndFileView, ids::kWndFileView},
        {m_wndOutput, ids::kWndOutput},
        {m_wndProperties, ids::kWndProperties},
    };
    // Each pane gets the same features and is registered with both helpers, auto-hide and docking
    // markers. A new pane needs an entry in the array above and a place in the layout below.
    for (const auto& [pane, id] : panes) {
        pane->setProperty(kWindowIdProperty, id);
        pane->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                          QDockWidget::DockWidgetFloatable);
        pane->setAllowedAreas(kAnySide);
        m_autoHide->addPane(pane);
        markers->addPane(pane);
    }
    addDockWidget(Qt::LeftDockWidgetArea, m_wndFileView);
    // The class view is laid over the file view as a second tab, so the file view must be docked
    // first. Raising the class view then makes it the tab in front.
    tabifyDockWidget(m_wndFileView, m_wndClassView);
    m_wndClassView->raise();
    addDockWidget(Qt::BottomDockWidgetArea, m_wndOutput);
    addDockWidget(Qt::RightDockWidgetArea, m_wndProperties);
    // Starting sizes in pixels: the left panes 220 wide, the properties 240 wide, the output pane
    // 150 high. A stored docking layout replaces them in readSettings.
    resizeDocks({m_wndFileView, m_wndProperties}, {220, 240}, Qt::Horizontal);
    resizeDocks({m_wndOutput}, {150}, Qt::Vertical);

    // The View submenu whose placeholder gives way to the toolbar and pane list.
    auto* paneList = menuBar()->findChild<QMenu*>(QString::fromLatin1(kPaneListMenuName));
    // The submenu is found by its object name, so createMenus must have run and the menu resource
    // must contain it. The mark is set before createCustomization attaches the menus to the
    // personalised ones.
    paneList->setProperty(kNotPersonalizedProperty, true);
    KeepPaneListMenu(paneList, this, m_commands->action(ids::kToolBarCustomize), m_autoHide);
}

void CMainFrame::createCustomization()
{
    // The switcher works on the application's own look number through this pointer, so a choice in
    // the menu also changes what CurrentLook gives.
    m_looks = new CLookSwitcher(this, &m_app.CurrentLook(), this);
    QList<QAction*> lookActions;
    // The looks the View menu offers (219 is reachable only as a stored value).
    for (int id : m_commands->commands()) {
        // Look commands get no handler in routeCommands, because attachActions connects their
        // actions to the switcher itself. They are marked as handled here so that the command
        // table knows they are served.
        if (IsLookCommand(unsigned(id))) {
            lookActions.append(m_commands->action(id));
            m_commands->markHandled(id);
        }
    }
    m_looks->attachActions(lookActions);
    // The look items show radio marks, as their commands do.
    auto* radioItems = new QActionGroup(this);
    // The menu items are proxies and not the command actions, so the switcher's group does not
    // cover them and they need a group of their own. It too allows no mark at all, for a current
    // look that has no menu item.
    radioItems->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        for (QAction* item : menu->actions()) {
            if (!item->menu() && IsLookCommand(unsigned(CommandOf(item))))
                radioItems->addAction(item);
        }
    }
    // The output pane must already exist. readSettings selects the stored look after this
    // connection is made, so the pane's fonts are also set once at startup.
    connect(m_looks, &CLookSwitcher::lookChanged, m_wndOutput, &COutputWnd::UpdateFonts);

    m_menus = new CPersonalizedMenus(this);
    m_menus->setBasicCommands(QList<int>(std::begin(kBasicCommands), std::end(kBasicCommands)));
    for (QAction* top : menuBar()->actions())
        m_menus->attach(top->menu());
    // Whether the command was used before has to be asked ahead of markUsed, which would make the
    // answer true. Only the first use writes the menu state at once; repeated uses are written
    // with the next SaveWorkspace.
    connect(m_commands, &CCommandTable::commandIssued, this, [this](int command) {
        const bool known = m_menus->usedCommands().contains(command);
        m_menus->markUsed(command);
        if (!known)
            m_menus->save(m_app.Settings());
    });

    // A missing or oversized image file simply leaves the user images empty.
    m_userImages.load(QDir::current().filePath(QString::fromLatin1(kUserImagesFile)));
}

// Runs after the objects it calls have been created, though the handlers look up m_pView and the
// status bar only when a command is issued.
void CMainFrame::routeCommands()
{
    // Handlers as the commands are routed: view, document, frame, application.
    SetCommandHandler(ids::kFilePrint, [this] { m_pView->OnFilePrint(); });
    SetCommandHandler(ids::kFilePrintPreview, [this] { m_pView->OnFilePrintPreview(); });
    SetCommandHandler(ids::kFileSave, [this] { m_doc.OnFileSave(); });
    SetCommandHandler(ids::kFileSaveAs, [this] { m_doc.OnFileSaveAs(); });
    // Leaving by the menu goes through close(), so closeEvent saves the workspace just as it does
    // for the window's close button.
    SetCommandHandler(ids::kAppExit, [this] { close(); });
    SetCommandHandler(
        ids::kViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
        [this](QAction& action) {
            // isHidden tells whether the bar itself was switched off. isVisible would also be
            // false while the whole window is not yet shown, and the item would then lose its
            // mark.
            action.setCheckable(true);
            action.setChecked(!statusBar()->isHidden());
        });
    SetCommandHandler(ids::kToolBarCustomize, [this] { OnViewCustomize(); });
    SetCommandHandler(ids::kAppAbout, [this] { m_app.OnAppAbout(); });
    SetCommandHandler(ids::kFileNew, [this] { m_app.OnFileNew(); });
    SetCommandHandler(ids::kFilePrintSetup, [this] { m_app.OnFilePrintSetup(); });
}

// Restores in dependency order. The options come before the user toolbars, whose preparation uses
// them, and those toolbars come before restoreState, which can place only toolbars that already
// exist.
void CMainFrame::readSettings()
{
    m_restoring = true;
    QSettings& store = m_app.Settings();
    RestoreKeyboard(store, *m_commands);
    m_menus->restore(store);
    m_app.ContextMenus().Restore(store);
    m_options = ReadFrameOptions(store);
    m_userToolBars->restore(store);
    // The key is tested first so that a missing entry leaves the default buttons in place instead
    // of being read as an empty list.
    const QString buttons = WorkspaceKey(workspace::kToolBarButtons);
    if (store.contains(buttons))
        m_wndToolBar->setButtons(DecodeButtons(store.value(buttons).toStringList()));
    applyOptions();
    // On a first run both values are empty byte arrays; Qt rejects them and leaves the window and
    // the layout from createDockWindows unchanged.
    restoreGeometry(store.value(WorkspaceKey(settings::kWindowPlacement)).toByteArray());
    restoreState(store.value(WorkspaceKey(settings::kDockingLayout)).toByteArray());
    // The docking layout leaves the status bar out.
    statusBar()->setVisible(store.value(WorkspaceKey(workspace::kStatusBar), true).toBool());
    // Comes after restoreState, which sets the position and visibility of the panes and would
    // otherwise undo what is restored here.
    m_autoHide->restore(store);
    // Installs the look read in the constructor. It also writes the number back to the settings
    // and emits lookChanged, so the panes and marks agree with it from the start.
    m_looks->selectLook(m_app.CurrentLook());
    m_restoring = false;
}

// Writes the whole workspace each time, not just the part that changed. The look number is absent
// because the look switcher stores it itself on each selection.
void CMainFrame::SaveWorkspace()
{
    QSettings& store = m_app.Settings();
    store.setValue(WorkspaceKey(settings::kWindowPlacement), saveGeometry());
    store.setValue(WorkspaceKey(settings::kDockingLayout), saveState());
    // isHidden again, so that a bar which is only out of sight along with its window is still
    // stored as shown.
    store.setValue(WorkspaceKey(workspace::kStatusBar), !statusBar()->isHidden());
    store.setValue(WorkspaceKey(workspace::kToolBarButtons), EncodeButtons(m_wndToolBar->buttons()));
    m_userToolBars->save(store);
    m_autoHide->save(store);
    SaveKeyboard(store, *m_commands);
    m_menus->save(store);
    m_app.ContextMenus().Save(store);
    WriteFrameOptions(store, m_options);
}

void CMainFrame::applyOptions()
{
    // A local copy of the list, so adding the built-in toolbar in front does not make it one of
    // the user toolbars. Toolbars created later take the same options from prepareToolBar.
    QList<CFrameToolBar*> toolBars = m_userToolBars->toolBars();
    toolBars.prepend(m_wndToolBar);
    for (CFrameToolBar* toolBar : toolBars) {
        toolBar->setLargeIcons(m_options.largeIcons);
        toolBar->setTipOptions(m_options.screenTips, m_options.shortcutKeysInTips);
    }
    ApplyMenuAnimation(m_options.menuAnimation);
}

void CMainFrame::OnViewCustomize()
{
    // There is one customise dialog at a time: a second request brings the open one to the front.
    if (m_customizeDialog) {
        m_customizeDialog->raise();
        m_customizeDialog->activateWindow();
        return;
    }
    // The dialog works on the frame's own objects through these pointers and changes m_options in
    // place; the two callbacks let it apply and store the result. It must therefore be gone before
    // those objects are, which the destructor sees to.
    CustomizeContext context;
    context.frame = this;
    context.commands = m_commands;
    context.builtInToolBars = {m_wndToolBar};
    context.userToolBars = m_userToolBars;
    context.menus = m_menus;
    context.contextMenus = &m_app.ContextMenus();
    context.userImages = &m_userImages;
    context.options = &m_options;
    context.applyOptions = [this] { applyOptions(); };
    context.saveWorkspace = [this] { SaveWorkspace(); };
    m_customizeDialog = new CToolBarsCustomizeDialog(context, this);
    m_customizeDialog->setAttribute(Qt::WA_DeleteOnClose);
    // Shown without blocking, so the window's toolbars and menus stay usable while the dialog is
    // open.
    m_customizeDialog->show();
}

// The updater is optional: an empty one is not registered, and the command's action then keeps the
// state it has.
void CMainFrame::SetCommandHandler(int id, std::function<void()> onCommand, std::function<void(QAction&)> onUpdate)
{
    m_commands->setHandler(id, std::move(onCommand));
    if (onUpdate)
        m_commands->setUpdater(id, std::move(onUpdate));
}

QAction* CMainFrame::CommandAction(int id) const
{
    return m_commands->action(id);
}

// Qt calls this for a right click on a toolbar or dock area, and the caller takes over the
// returned menu. It is built anew each time, so the list matches the toolbars and panes that exist
// at that moment.
QMenu* CMainFrame::createPopupMenu()
{
    auto* menu = new QMenu(this);
    FillPaneListMenu(menu, this, m_commands->action(ids::kToolBarCustomize), m_autoHide);
    return menu;
}

void CMainFrame::UpdateCaption()
{
    setWindowTitle(LoadString(ids::kStrApplicationName) + QLatin1String(kCaptionSeparator) + m_doc.GetTitle());
}

// The dialog is closed and a slid-out pane put back first, so that the saved layout does not
// record a passing state. Saving comes before the base class accepts the event, while the window
// is still open.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_customizeDialog)
        m_customizeDialog->close();
    m_autoHide->slideIn();
    SaveWorkspace();
    QMainWindow::closeEvent(event);
}

bool CMainFrame::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // A changed system setting (theme, fonts): the output lists take the
    // regular font again.
    const bool settingChanged = event->type() == QEvent::ThemeChange || event->type() == QEvent::ApplicationFontChange;
    // Events can arrive while the constructor is still running, before createDockWindows has made
    // the output pane, hence the test.
    if (settingChanged && m_wndOutput)
        m_wndOutput->UpdateFonts();
    return handled;
}

}  // namespace morvane
