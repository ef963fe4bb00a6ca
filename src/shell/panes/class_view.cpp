// Sorting only moves the menu's check mark and the button's picture: the
// sample tree keeps its order.
#include "panes/class_view.h"

#include <QMenu>

#include "frame/menu_images.h"
#include "panes/class_view_menu_button.h"
#include "panes/pane_client.h"
#include "panes/pane_menus.h"
#include "panes/pane_message.h"
#include "panes/pane_pictures.h"
#include "panes/pane_toolbar.h"
#include "panes/view_tree.h"
#include "res/command_ids.h"
#include "res/string_table.h"

namespace morvane {
namespace {

enum ClassImage {
    kClassRoot = 0,
    kClass = 1,
    kFolder = 2,
    kMethod = 3,
    kKeyMethod = 4,
    kVariable = 5,
    kKeyVariable = 6,
};

constexpr TreeRow kClassViewContent[] = {
    {0, "FakeApp classes", kClassRoot, true, true},
    {1, "CFakeAboutDlg", kClass},
    {2, "CFakeAboutDlg()", kMethod},
    {1, "CFakeApp", kClass},
    {2, "CFakeApp()", kMethod},
    {2, "InitInstance()", kMethod},
    {2, "OnAppAbout()", kMethod},
    {1, "CFakeAppDoc", kClass},
    {2, "CFakeAppDoc()", kKeyMethod},
    {2, "~CFakeAppDoc()", kMethod},
    {2, "OnNewDocument()", kMethod},
    {1, "CFakeAppView", kClass, false, true},
    {2, "CFakeAppView()", kKeyMethod},
    {2, "~CFakeAppView()", kMethod},
    {2, "GetDocument()", kMethod},
    {1, "CFakeAppFrame", kClass},
    {2, "CFakeAppFrame()", kMethod},
    {2, "~CFakeAppFrame()", kMethod},
    {2, "m_wndMenuBar", kKeyVariable},
    {2, "m_wndToolBar", kKeyVariable},
    {2, "m_wndStatusBar", kKeyVariable},
    {1, "Globals", kFolder, false, true},
    {2, "theFakeApp", kVariable},
};

}  // namespace

const PaneCommand<CClassView> CClassView::kCommands[] = {
    {ids::kClassViewNewFolder, ids::kClassViewNewFolder, &CClassView::OnNewFolder},
    {ids::kSortGroupByType, ids::kSortByAccess, &CClassView::OnSort, &CClassView::OnUpdateSort},
};

CClassView::CClassView(QWidget* parent) : QDockWidget(parent), m_nSortCommand(ids::kSortGroupByType)
{
    setObjectName(QStringLiteral("pane%1").arg(ids::kWndClassView));
    setWindowTitle(LoadString(ids::kStrClassView));
    setWindowIcon(PaneIcon(ids::kWndClassView));

    m_client = new CPaneClient([this] { AdjustLayout(); }, this);
    m_wndClassView = new CViewTree(m_client);
    m_wndClassView->setObjectName(QStringLiteral("classViewTree"));
    m_client->SetFramedChild(m_wndClassView);
    m_wndToolBar = new CClassToolBar(*this, m_client);
    setWidget(m_client);
    setFocusProxy(m_wndClassView);

    OnChangeVisualStyle();

    m_sortMenu = BuildPaneMenu(ids::kMenuSorting, *this, this);
    m_sortButton = new CClassViewMenuButton(m_sortMenu, m_wndToolBar);
    m_sortButton->SetImage(MenuImage(static_cast<int>(m_nSortCommand)));
    m_wndToolBar->ReplaceButton(ids::kClassViewSort, m_sortButton);
    m_wndToolBar->UpdateCommandStates();

    FillClassView();
    connect(m_wndClassView, &CViewTree::contextMenuRequested, this, &CClassView::OnContextMenu);
}

bool CClassView::OnCmdMsg(int id)
{
    // Whatever sent the command, the toolbar shows the state it leaves.
    const bool handled = RunPaneCommand<CClassView>(*this, kCommands, id);
    m_wndToolBar->UpdateCommandStates();
    return handled;
}

bool CClassView::HasCommandHandler(int id) const
{
    return FindPaneCommand<CClassView>(kCommands, id) != nullptr;
}

void CClassView::OnUpdateCmdUI(int id, QAction& action) const
{
    UpdatePaneCommand<CClassView>(*this, kCommands, id, action);
}

void CClassView::AdjustLayout()
{
    if (m_client == nullptr || m_wndToolBar == nullptr)
        return;
    PlaceToolBarAndTree(m_client->rect(), *m_wndToolBar, *m_wndClassView);
}

void CClassView::OnChangeVisualStyle()
{
    m_ClassViewImages = LoadPaneStrip(PaneStrip::ClassViewImages);
}

void CClassView::FillClassView()
{
    FillViewTree(*m_wndClassView, kClassViewContent, m_ClassViewImages);
}

void CClassView::OnContextMenu(QPoint globalPos)
{
    // The same "Sorting" menu as the toolbar's button offers.
    m_sortMenu->popup(globalPos);
}

void CClassView::OnNewFolder(int)
{
    ShowPaneMessage(this, QStringLiteral("New Folder..."));
}

void CClassView::OnSort(int id)
{
    if (static_cast<unsigned>(id) == m_nSortCommand)
        return;
    m_nSortCommand = static_cast<unsigned>(id);
    m_sortButton->SetImage(MenuImage(id));
    m_wndToolBar->update();
}

void CClassView::OnUpdateSort(int id, QAction& action) const
{
    action.setCheckable(true);
    action.setChecked(static_cast<unsigned>(id) == m_nSortCommand);
}

}  // namespace morvane
