// The main window: the menu bar, the "Standard" toolbar and the user
// toolbars, the status bar, the four docking panes around the view, the
// looks, and the customisation of toolbars, keys and menus, all remembered
// with the workspace. Every command is one QAction carrying its number; a
// command with a handler is enabled, one without stays disabled.
#pragma once

#include <functional>

#include <QMainWindow>
#include <QPointer>

#include "frame/customize/customize_dialog.h"
#include "frame/frame_options.h"
#include "frame/toolbars/user_images.h"

class QAction;
class QMenu;

namespace morvane {

class CAutoHidePanes;
class CClassView;
class CCommandTable;
class CFileView;
class CFrameHost;
class CFrameToolBar;
class CLookSwitcher;
class CMorvaneDoc;
class CMorvaneView;
class COutputWnd;
class CPersonalizedMenus;
class CPropertiesWnd;
class CStatusBarPanes;
class CUserToolBars;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CFrameHost& app, CMorvaneDoc& doc, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CMorvaneView* View() const { return m_pView; }
    CFrameToolBar* StandardToolBar() const { return m_wndToolBar; }
    CFileView* FileView() const { return m_wndFileView; }
    CClassView* ClassView() const { return m_wndClassView; }
    COutputWnd* OutputWnd() const { return m_wndOutput; }
    CPropertiesWnd* PropertiesWnd() const { return m_wndProperties; }

    CCommandTable& Commands() const { return *m_commands; }
    CLookSwitcher& Looks() const { return *m_looks; }
    CUserToolBars& UserToolBars() const { return *m_userToolBars; }
    CPersonalizedMenus& PersonalizedMenus() const { return *m_menus; }
    CAutoHidePanes& AutoHide() const { return *m_autoHide; }
    CStatusBarPanes& StatusBarPanes() const { return *m_statusPanes; }
    const CUserImages& UserImages() const { return m_userImages; }
    const FrameOptions& Options() const { return m_options; }

    // The action of command `id`; null for a command the frame does not know.
    QAction* CommandAction(int id) const;

    // Gives command `id` its handler (and so enables it); `onUpdate`, when
    // set, refreshes the action's state before its menu shows.
    void SetCommandHandler(int id, std::function<void()> onCommand, std::function<void(QAction&)> onUpdate = nullptr);

    // Command 126: opens the customisation dialog, or brings it forward.
    void OnViewCustomize();
    // The customisation dialog while it is open; null otherwise.
    CToolBarsCustomizeDialog* CustomizeDialog() const { return m_customizeDialog; }

    // The toolbars and panes that can be shown or hidden, then "Customize...".
    QMenu* createPopupMenu() override;

    // Stores the window, its layout and everything the user customised.
    void SaveWorkspace();

public slots:
    void UpdateCaption();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void setWindowStyle();
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void createDockWindows();
    void createCustomization();
    void routeCommands();
    void readSettings();

    void prepareToolBar(CFrameToolBar* toolBar);
    void applyOptions();

    CFrameHost& m_app;
    CMorvaneDoc& m_doc;
    CCommandTable* m_commands;
    CMorvaneView* m_pView = nullptr;
    CFrameToolBar* m_wndToolBar = nullptr;
    CStatusBarPanes* m_statusPanes = nullptr;
    CUserImages m_userImages;
    CFileView* m_wndFileView = nullptr;
    CClassView* m_wndClassView = nullptr;
    COutputWnd* m_wndOutput = nullptr;
    CPropertiesWnd* m_wndProperties = nullptr;
    CLookSwitcher* m_looks = nullptr;
    CUserToolBars* m_userToolBars = nullptr;
    CPersonalizedMenus* m_menus = nullptr;
    CAutoHidePanes* m_autoHide = nullptr;
    FrameOptions m_options;
    QPointer<CToolBarsCustomizeDialog> m_customizeDialog;
    bool m_restoring = false;
};

}  // namespace morvane
