// The main window: menu bar, "Standard" toolbar and status bar around the
// view, with the caption "Morvane - <document title>". Every command of the
// menus, toolbar and accelerators is one QAction carrying its number; a
// command with a handler is enabled, one without stays disabled.
#pragma once

#include <functional>
#include <map>

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace morvane {

class CMorvaneApp;
class CMorvaneDoc;
class CMorvaneView;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CMorvaneApp& app, CMorvaneDoc& doc, QWidget* parent = nullptr);

    CMorvaneView* View() const { return m_pView; }
    QToolBar* StandardToolBar() const { return m_wndToolBar; }

    // The action of command `id`; null for a command the frame does not know.
    QAction* CommandAction(int id) const;
    QList<QAction*> CommandActions() const;

    // Gives command `id` its handler (and so enables it); `onUpdate`, when
    // set, refreshes the action's state before its menu shows.
    void SetCommandHandler(int id, std::function<void()> onCommand,
                           std::function<void(QAction&)> onUpdate = nullptr);

    // The toolbars and panes that can be shown or hidden, then "Customize...".
    QMenu* createPopupMenu() override;

public slots:
    void UpdateCaption();

private:
    void CreateActions();
    void CreateMenuBar();
    void CreateToolBar();
    void CreateStatusBar();
    void RouteCommands();
    QAction* MakeAction(int id, const QString& text);
    void FillPaneMenu(QMenu& menu);
    void UpdateCommands();

    struct Handler {
        std::function<void()> onCommand;
        std::function<void(QAction&)> onUpdate;
    };

    CMorvaneApp& m_app;
    CMorvaneDoc& m_doc;
    CMorvaneView* m_pView = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    std::map<int, QAction*> m_actions;
    std::map<int, Handler> m_handlers;
};

}  // namespace morvane
