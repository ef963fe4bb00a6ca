/*
 * Builds a pane with three lists on tabs and keeps their font equal to the application's. The
 * constructor creates the lists, then sets their font, and only then adds them to the tabs with
 * their sample lines. Later font changes arrive through event() or UpdateFonts(), and both end in
 * ApplyListFont().
 */
#include "panes/output_wnd.h"

#include <QApplication>
#include <QTabWidget>

#include "panes/output_list.h"
#include "panes/pane_pictures.h"
#include "res/command_ids.h"
#include "res/string_table.h"

namespace morvane {
namespace {

// Every list ends with the same two lines after its own first one.
constexpr const char* kSharedLines[] = {
    "The output is being displayed in rows of a list view",
    "but you can change the way it is displayed as you wish...",
};

// The caption is kept as a number because LoadString can only be called at run time, while the
// table is a constant.
struct OutputTab {
    int caption;  // string number
    int listId;
    const char* firstLine;
};

// The order here is the order of the tabs, and it must match the `lists` array in FillOutputLists.
constexpr OutputTab kOutputTabs[] = {
    {ids::kStrBuildTab, ids::kWndOutputBuild, "Build output is being displayed here."},
    {ids::kStrDebugTab, ids::kWndOutputDebug, "Debug output is being displayed here."},
    {ids::kStrFindTab, ids::kWndOutputFind, "Find output is being displayed here."},
};

}  // namespace

COutputWnd::COutputWnd(QWidget* parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("pane%1").arg(ids::kWndOutput));
    setWindowTitle(LoadString(ids::kStrOutput));
    setWindowIcon(PaneIcon(ids::kWndOutput));

    m_wndTabs = new QTabWidget(this);
    m_wndTabs->setObjectName(QStringLiteral("outputTabs"));
    m_wndTabs->setTabPosition(QTabWidget::South);
    m_wndTabs->setDocumentMode(true);
    m_wndTabs->setTabsClosable(false);
    m_wndOutputBuild = new COutputList(m_wndTabs);
    m_wndOutputDebug = new COutputList(m_wndTabs);
    m_wndOutputFind = new COutputList(m_wndTabs);
    for (COutputList* list : {m_wndOutputBuild, m_wndOutputDebug, m_wndOutputFind})
        list->SetOwnerPane(this);
    setWidget(m_wndTabs);

    ApplyListFont();
    FillOutputLists();
    m_wndTabs->setCurrentIndex(0);
}

void COutputWnd::UpdateFonts()
{
    ApplyListFont();
}

bool COutputWnd::event(QEvent* event)
{
    // The base class goes first and its result is returned unchanged; setting the fonts is an
    // addition and does not claim the event.
    const bool handled = QDockWidget::event(event);
    // A new application font reaches a top-level pane directly and a docked
    // one through its main window.
    if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::FontChange)
        ApplyListFont();
    return handled;
}

void COutputWnd::ApplyListFont()
{
    // The font is set on each list directly, so it follows the application's font and not one
    // given to the pane.
    for (COutputList* list : {m_wndOutputBuild, m_wndOutputDebug, m_wndOutputFind})
        list->setFont(QApplication::font());
}

void COutputWnd::FillOutputLists()
{
    COutputList* const lists[] = {m_wndOutputBuild, m_wndOutputDebug, m_wndOutputFind};
    // Table and array are paired by position: entry 0 gives m_wndOutputBuild its name, caption and
    // first line. A new tab needs an entry in both, since the table's size sets the loop's end.
    for (std::size_t i = 0; i < std::size(kOutputTabs); ++i) {
        const OutputTab& tab = kOutputTabs[i];
        COutputList* list = lists[i];
        list->setObjectName(QStringLiteral("outputList%1").arg(tab.listId));
        // addTab() also gives the list a new parent inside the tab widget.
        m_wndTabs->addTab(list, LoadString(tab.caption));
        list->addItem(QString::fromUtf8(tab.firstLine));
        for (const char* line : kSharedLines)
            list->addItem(QString::fromUtf8(line));
    }
}

}  // namespace morvane
