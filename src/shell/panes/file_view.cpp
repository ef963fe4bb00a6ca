// The file view's content and commands are tables; the tree shows fixed
// sample files and nothing here touches the conversion.
#include "panes/file_view.h"

#include <QMenu>

#include "panes/pane_client.h"
#include "panes/pane_commands.h"
#include "panes/pane_message.h"
#include "panes/pane_pictures.h"
#include "panes/pane_toolbar.h"
#include "panes/view_tree.h"
#include "res/command_ids.h"
#include "res/context_menu_registry.h"
#include "res/string_table.h"

namespace morvane {
namespace {

// The values go to FillViewTree along with m_FileViewImages, so they have to keep to the order of
// the pictures in that strip.
enum FileImage { kFolder = 0, kSourceFile = 1, kOtherFile = 2 };

// The first number is the depth, and a file belongs to the closest folder row of depth 1 above it:
// "Resource.h" falls under "FakeApp Header Files". Reordering rows can therefore move files to
// another folder.
constexpr TreeRow kFileViewContent[] = {
    {0, "FakeApp files", kFolder, true, true},
    {1, "FakeApp Source Files", kFolder, false, true},
    {2, "FakeApp.cpp", kSourceFile},
    {2, "FakeApp.rc", kSourceFile},
    {2, "FakeAppDoc.cpp", kSourceFile},
    {2, "FakeAppView.cpp", kSourceFile},
    {2, "MainFrm.cpp", kSourceFile},
    {2, "StdAfx.cpp", kSourceFile},
    {1, "FakeApp Header Files", kFolder, false, true},
    {2, "FakeApp.h", kOtherFile},
    {2, "FakeAppDoc.h", kOtherFile},
    {2, "FakeAppView.h", kOtherFile},
    {2, "Resource.h", kOtherFile},
    {2, "MainFrm.h", kOtherFile},
    {2, "StdAfx.h", kOtherFile},
    {1, "FakeApp Resource Files", kFolder},
    {2, "FakeApp.ico", kOtherFile},
    {2, "FakeApp.rc2", kOtherFile},
    {2, "FakeAppDoc.ico", kOtherFile},
    {2, "FakeToolbar.bmp", kOtherFile},
};

}  // namespace

// The commands are created first because both the toolbar and the "Explorer" menu take their
// actions from them. The pictures are loaded before the tree is filled, as FillFileView hands them
// on.
CFileView::CFileView(QWidget* parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("pane%1").arg(ids::kWndFileView));
    setWindowTitle(LoadString(ids::kStrFileView));
    setWindowIcon(PaneIcon(ids::kWndFileView));

    m_commands = new CPaneCommands(ids::kPopupExplorer, this);
    m_commands->Add(ids::kFileViewProperties, [this] { OnProperties(); });
    // The menu's other items only need a handler so that they stay enabled.
    for (int id : {ids::kFileViewOpen, ids::kFileViewOpenWith, ids::kFileViewCompile, ids::kEditCut, ids::kEditCopy,
                   ids::kEditClear})
        m_commands->Add(id, [this] { OnDummyCommand(); });

    m_client = new CPaneClient([this] { AdjustLayout(); }, this);
    m_wndFileView = new CViewTree(m_client);
    m_wndFileView->setObjectName(QStringLiteral("fileViewTree"));
    m_client->SetFramedChild(m_wndFileView);
    m_wndToolBar = new CFileViewToolBar(*m_commands, m_client);
    m_explorerMenu = BuildPaneMenu(ids::kPopupExplorer, *m_commands, this);
    setWidget(m_client);
    setFocusProxy(m_wndFileView);

    OnChangeVisualStyle();
    FillFileView();
    connect(m_wndFileView, &CViewTree::contextMenuRequested, this, &CFileView::OnContextMenu);
    // By now both children exist, so this places them without waiting for the client's first
    // resize.
    AdjustLayout();
}

void CFileView::AdjustLayout()
{
    if (m_client == nullptr)
        return;
    PlaceToolBarAndTree(m_client->rect(), *m_wndToolBar, *m_wndFileView);
}

void CFileView::OnChangeVisualStyle()
{
    m_FileViewImages = LoadPaneStrip(PaneStrip::FileViewImages);
}

void CFileView::FillFileView()
{
    FillViewTree(*m_wndFileView, kFileViewContent, m_FileViewImages);
}

void CFileView::OnContextMenu(QPoint globalPos)
{
    // The menu is filled again before each showing, so changes made in the registry since the last
    // one appear. The same QMenu object is reused, which keeps the reference from ContextMenu()
    // valid. With no registry set, the menu stays as the constructor built it.
    if (m_contextMenus != nullptr)
        FillPaneMenu(*m_explorerMenu, m_contextMenus->Items(LoadString(ids::kStrExplorer)), *m_commands);
    // popup() returns at once; the chosen command's handler runs later from the event loop.
    m_explorerMenu->popup(globalPos);
}

void CFileView::OnProperties()
{
    ShowPaneMessage(this, QStringLiteral("Properties...."));
}

// Six commands share this handler, so choosing Open, Open With, Compile, Cut, Copy or Clear leaves
// the pane as it was.
void CFileView::OnDummyCommand() {}

}  // namespace morvane
