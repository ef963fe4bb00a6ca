// The file view's content and commands are tables; the tree shows fixed
// sample files and nothing here touches the conversion.
#include "panes/file_view.h"

#include <QMenu>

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

enum FileImage { kFolder = 0, kSourceFile = 1, kOtherFile = 2 };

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

// The menu's other items only need a handler so that they stay enabled.
const PaneCommand<CFileView> CFileView::kCommands[] = {
    {ids::kFileViewProperties, ids::kFileViewProperties, &CFileView::OnProperties},
    {ids::kFileViewOpen, ids::kFileViewCompile, &CFileView::OnDummyCommand},
    {ids::kEditCut, ids::kEditCut, &CFileView::OnDummyCommand},
    {ids::kEditCopy, ids::kEditCopy, &CFileView::OnDummyCommand},
    {ids::kEditClear, ids::kEditClear, &CFileView::OnDummyCommand},
};

CFileView::CFileView(QWidget* parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("pane%1").arg(ids::kWndFileView));
    setWindowTitle(LoadString(ids::kStrFileView));
    setWindowIcon(PaneIcon(ids::kWndFileView));

    m_client = new CPaneClient([this] { AdjustLayout(); }, this);
    m_wndFileView = new CViewTree(m_client);
    m_wndFileView->setObjectName(QStringLiteral("fileViewTree"));
    m_client->SetFramedChild(m_wndFileView);
    m_wndToolBar = new CFileViewToolBar(*this, m_client);
    m_explorerMenu = BuildPaneMenu(ids::kPopupExplorer, *this, this);
    setWidget(m_client);
    setFocusProxy(m_wndFileView);

    OnChangeVisualStyle();
    FillFileView();
    m_wndToolBar->UpdateCommandStates();
    connect(m_wndFileView, &CViewTree::contextMenuRequested, this, &CFileView::OnContextMenu);
    AdjustLayout();
}

bool CFileView::OnCmdMsg(int id)
{
    // Whatever sent the command, the toolbar shows the state it leaves.
    const bool handled = RunPaneCommand<CFileView>(*this, kCommands, id);
    m_wndToolBar->UpdateCommandStates();
    return handled;
}

bool CFileView::HasCommandHandler(int id) const
{
    return FindPaneCommand<CFileView>(kCommands, id) != nullptr;
}

void CFileView::OnUpdateCmdUI(int id, QAction& action) const
{
    UpdatePaneCommand<CFileView>(*this, kCommands, id, action);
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
    m_explorerMenu->popup(globalPos);
}

void CFileView::OnProperties(int)
{
    ShowPaneMessage(this, QStringLiteral("Properties...."));
}

void CFileView::OnDummyCommand(int) {}

}  // namespace morvane
