// Sorting only moves the menu's check mark and the button's picture: the
// sample tree keeps its order.
#include "panes/class_view.h"

#include <QMenu>

#include "panes/class_view_menu_button.h"
#include "panes/pane_client.h"
#include "panes/pane_commands.h"
#include "panes/pane_message.h"
#include "panes/pane_pictures.h"
#include "panes/pane_toolbar.h"
#include "panes/view_tree.h"
#include "res/command_ids.h"
#include "res/menu_images.h"
#include "res/string_table.h"

namespace morvane {
namespace {

// These values fill the third column of kClassViewContent, and FillViewTree receives them together
// with m_ClassViewImages, so the numbers have to agree with the order of the pictures in that
// strip.
enum ClassImage {
    kClassRoot = 0,
    kClass = 1,
    kFolder = 2,
    kMethod = 3,
    kKeyMethod = 4,
    kVariable = 5,
    kKeyVariable = 6,
};

// The leading number is the row's depth, and order carries the nesting: a row of depth 2 belongs
// to the closest row of depth 1 above it. "OnAppAbout()" therefore sits under "CFakeApp", and
// moving a class row means moving its members with it.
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

// The "Sorting" menu's choices, one of them current.
constexpr int kSortCommands[] = {ids::kSortGroupByType, ids::kSortAlphabetic, ids::kSortByType, ids::kSortByAccess};

}  // namespace

// The order matters. The commands come first because the toolbar and the menu are built from them,
// the pictures are loaded before the tree is filled with them, and the menu exists before the
// button that drops it down.
CClassView::CClassView(QWidget* parent) : QDockWidget(parent), m_nSortCommand(ids::kSortGroupByType)
{
    setObjectName(QStringLiteral("pane%1").arg(ids::kWndClassView));
    setWindowTitle(LoadString(ids::kStrClassView));
    setWindowIcon(PaneIcon(ids::kWndClassView));

    m_commands = new CPaneCommands(ids::kMenuSorting, this);
    m_commands->Add(ids::kClassViewNewFolder, [this] { OnNewFolder(); });
    // The handler keeps its own copy of `id`, since it runs long after this loop has ended.
    for (int id : kSortCommands)
        m_commands->Add(id, [this, id] { OnSort(id); });
    // The group starts on the current command, so the menu's check mark agrees with m_nSortCommand
    // from the outset.
    m_commands->AddRadioGroup(kSortCommands, static_cast<int>(m_nSortCommand));

    m_client = new CPaneClient([this] { AdjustLayout(); }, this);
    m_wndClassView = new CViewTree(m_client);
    m_wndClassView->setObjectName(QStringLiteral("classViewTree"));
    m_client->SetFramedChild(m_wndClassView);
    m_wndToolBar = new CClassToolBar(*m_commands, m_client);
    setWidget(m_client);
    setFocusProxy(m_wndClassView);

    OnChangeVisualStyle();

    m_sortMenu = BuildPaneMenu(ids::kMenuSorting, *m_commands, this);
    m_sortButton = new CClassViewMenuButton(m_sortMenu, m_wndToolBar);
    m_sortButton->SetImage(MenuImage(static_cast<int>(m_nSortCommand)));
    m_wndToolBar->ReplaceButton(ids::kClassViewSort, m_sortButton);

    FillClassView();
    connect(m_wndClassView, &CViewTree::contextMenuRequested, this, &CClassView::OnContextMenu);
}

void CClassView::AdjustLayout()
{
    // The client calls this on each resize, and the toolbar is the last of the three widgets to be
    // created. Once it exists the tree does too, so the tree needs no test of its own.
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

void CClassView::OnNewFolder()
{
    ShowPaneMessage(this, QStringLiteral("New Folder..."));
}

void CClassView::OnSort(int id)
{
    // Choosing the current command again changes nothing and sends no signal: with
    // kSortGroupByType current at the start, sortChanged first goes out when one of the other
    // three is chosen.
    if (static_cast<unsigned>(id) == m_nSortCommand)
        return;
    // The new command is stored before the signal goes out, so a slot that asks SortCommand() gets
    // the same value as its argument.
    m_nSortCommand = static_cast<unsigned>(id);
    m_commands->Action(id)->setChecked(true);
    m_sortButton->SetImage(MenuImage(id));
    m_wndToolBar->update();
    emit sortChanged(m_nSortCommand);
}

}  // namespace morvane
