/*
 * Builds a dockable pane with a selector, a toolbar and a property grid stacked in one client
 * widget, which calls AdjustLayout whenever it is resized. Toolbar clicks run the handlers in
 * m_commands, and these act on whichever grid m_wndPropList points to, so ShowProperties can swap
 * the grid without touching the toolbar. The grid reports changes of its order back to the sort
 * action, which keeps the button's mark in step.
 */
#include "panes/properties_wnd.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

#include "panes/pane_client.h"
#include "panes/pane_commands.h"
#include "panes/pane_pictures.h"
#include "panes/pane_toolbar.h"
#include "panes/property_grid.h"
#include "panes/sample_properties.h"
#include "res/command_ids.h"
#include "res/string_table.h"

namespace morvane {
namespace {

constexpr const char* kSelectorItems[] = {"Application", "Properties Window"};

// The main window, or the floating pane itself when it has none.
const QWidget& MainWindowOf(const QWidget& widget)
{
    // A floating pane is its own window and its parent leads to the main window; a docked pane's
    // window() is already the main window.
    const QWidget* top = widget.window();
    if (top->parentWidget() != nullptr)
        return *top->parentWidget()->window();
    return *top;
}

}  // namespace

CPropertiesWnd::CPropertiesWnd(QWidget* parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("pane%1").arg(ids::kWndProperties));
    setWindowTitle(LoadString(ids::kStrProperties));
    setWindowIcon(PaneIcon(ids::kWndProperties));

    m_client = new CPaneClient([this] { AdjustLayout(); }, this);
    m_wndObjectCombo = new QComboBox(m_client);
    m_wndObjectCombo->setObjectName(QStringLiteral("propertiesObjectSelector"));
    for (const char* item : kSelectorItems)
        m_wndObjectCombo->addItem(QString::fromUtf8(item));
    m_wndObjectCombo->model()->sort(0);  // a sorted list
    // Sorting can move rows, so the first entry is chosen afterwards.
    m_wndObjectCombo->setCurrentIndex(0);
    m_nSelectorHeight = m_wndObjectCombo->sizeHint().height();

    m_commands = new CPaneCommands(0, this);
    m_commands->Add(ids::kPropertiesExpandAll, [this] { OnExpandAllProperties(); });
    m_commands->Add(ids::kPropertiesSortAlphabetic, [this] { OnSortProperties(); })->setCheckable(true);
    // 152 and 153 have handlers only so that their buttons stay enabled.
    m_commands->Add(ids::kProperties1, [this] { OnNoAction(); });
    m_commands->Add(ids::kProperties2, [this] { OnNoAction(); });

    // CreateGrid needs the client as parent and the sort action to connect to, so both come first.
    m_wndPropList = CreateGrid();
    FillPropertyGrid();
    m_wndToolBar = new CPropertiesToolBar(*m_commands, m_client);
    setWidget(m_client);
    setFocusProxy(m_wndPropList);
    AdjustLayout();
}

QWidget& CPropertiesWnd::Client() const
{
    return *m_client;
}

void CPropertiesWnd::AdjustLayout()
{
    // A client resize can call this while the constructor is still running, before the toolbar
    // exists.
    if (m_client == nullptr || m_wndToolBar == nullptr || MainWindowOf(*this).isMinimized())
        return;
    const QRect client = m_client->rect();
    const int toolBarHeight = m_wndToolBar->sizeHint().height();
    m_wndObjectCombo->setGeometry(client.left(), client.top(), client.width(), m_nSelectorHeight);
    m_wndToolBar->setGeometry(client.left(), client.top() + m_nSelectorHeight, client.width(), toolBarHeight);
    // With a client 200 wide and 300 high, a selector of 22 and a toolbar of 24, the grid starts
    // 46 down and is 254 high.
    m_wndPropList->setGeometry(client.left(), client.top() + m_nSelectorHeight + toolBarHeight, client.width(),
                               client.height() - m_nSelectorHeight - toolBarHeight);
}

void CPropertiesWnd::UpdateGridFont()
{
    const QFont menuFont = QApplication::font("QMenu");
    m_fntPropList = QApplication::font();
    // A font holds its size either in pixels or in points and the other one reads -1, so the size
    // is copied in the unit the menu font uses.
    if (menuFont.pixelSize() > 0)
        m_fntPropList.setPixelSize(menuFont.pixelSize());
    else
        m_fntPropList.setPointSizeF(menuFont.pointSizeF());
    m_fntPropList.setWeight(menuFont.weight());
    m_fntPropList.setItalic(menuFont.italic());
    m_wndPropList->setFont(m_fntPropList);
    m_wndObjectCombo->setFont(m_fntPropList);
}

bool CPropertiesWnd::event(QEvent* event)
{
    const bool handled = QDockWidget::event(event);
    // A changed system setting reaches a top-level pane as an application font
    // or theme change, a docked one as a font change through its main window.
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationFontChange || type == QEvent::ThemeChange || type == QEvent::FontChange)
        UpdateGridFont();
    return handled;
}

CPropertyGrid* CPropertiesWnd::CreateGrid()
{
    auto* grid = new CPropertyGrid(m_client);
    grid->setObjectName(QStringLiteral("propertiesGrid"));
    grid->EnableHeaderCtrl(false);
    grid->EnableDescriptionArea(true);
    grid->SetVSDotNetLook(true);
    // The mark follows the grid's order, whatever changed it.
    connect(grid, &CPropertyGrid::alphabeticModeChanged, m_commands->Action(ids::kPropertiesSortAlphabetic),
            &QAction::setChecked);
    return grid;
}

void CPropertiesWnd::FillPropertyGrid()
{
    UpdateGridFont();
    m_wndPropList->MarkModifiedProperties(true);
    for (std::unique_ptr<GridProperty>& group : BuildSampleProperties())
        m_wndPropList->AddProperty(std::move(group));
}

void CPropertiesWnd::ShowProperties(std::vector<std::unique_ptr<GridProperty>> properties)
{
    CPropertyGrid* grid = CreateGrid();
    for (std::unique_ptr<GridProperty>& property : properties)
        grid->AddProperty(std::move(property));
    grid->SetAlphabeticMode(m_wndPropList->IsAlphabeticMode());
    // References obtained from PropertyGrid() end here. The member must point to the new grid
    // before the font and layout calls below use it.
    delete m_wndPropList;
    m_wndPropList = grid;
    setFocusProxy(grid);
    UpdateGridFont();
    AdjustLayout();
    // A child added to a parent already on screen stays hidden until it is shown.
    grid->show();
}

void CPropertiesWnd::OnExpandAllProperties()
{
    m_wndPropList->ExpandAll();
}

// The click has already toggled the checkable action; the grid's signal then sets the mark to the
// grid's actual order, so both agree.
void CPropertiesWnd::OnSortProperties()
{
    m_wndPropList->SetAlphabeticMode(!m_wndPropList->IsAlphabeticMode());
}

void CPropertiesWnd::OnNoAction() {}

}  // namespace morvane
