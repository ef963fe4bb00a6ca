/*
 * Builds the properties pane and drives it through its accessors: the object selector, the toolbar
 * actions looked up by command number, and the grid, whose rows are read back from its model.
 * Several tests use a pane without a parent that is never shown; the layout test needs a real
 * frame on screen, because geometry is settled only then. The font test changes the
 * application-wide menu font and must put it back for the tests after it. The last test puts four
 * kinds of pane in one frame and checks what the frame lists.
 */
#include "panes/properties_wnd.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QTreeView>

#include "panes/class_view.h"
#include "panes/file_view.h"
#include "panes/output_wnd.h"
#include "panes/pane_toolbar.h"
#include "panes/property_grid.h"
#include "panes/property_grid_model.h"
#include "shell/panes/pane_test_support.h"

namespace morvane {
namespace {

// Reads the root rows of the model in their present order. The names are copied out, so a result
// kept from before an action can be compared with one taken after it.
std::vector<std::string> TopLevelNames(CPropertiesWnd& pane)
{
    const CPropertyGridModel& model = pane.PropertyGrid().Model();
    std::vector<std::string> names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.push_back(model.index(row, 0).data().toString().toStdString());
    return names;
}

TEST(PropertiesWnd, SelectorIsSortedWithApplicationChosen)
{
    CPropertiesWnd pane;
    QComboBox& selector = pane.ObjectSelector();
    ASSERT_EQ(selector.count(), 2);
    EXPECT_EQ(selector.itemText(0), QStringLiteral("Application"));
    EXPECT_EQ(selector.itemText(1), QStringLiteral("Properties Window"));
    EXPECT_EQ(selector.currentText(), QStringLiteral("Application"));
    EXPECT_FALSE(selector.isEditable());
}

TEST(PropertiesWnd, GridHasNoHeaderAndShowsTheDescriptionArea)
{
    CPropertiesWnd pane;
    EXPECT_TRUE(pane.PropertyGrid().View().isHeaderHidden());
    // The pane is never shown, so isVisible() would be false for its children whatever their
    // state. isHidden() is true only for a child that was itself hidden, which is what matters
    // here.
    EXPECT_FALSE(pane.PropertyGrid().DescriptionArea().isHidden());
    EXPECT_EQ(TopLevelNames(pane),
              (std::vector<std::string>{"Appearance", "Window Size", "Font", "Misc", "Hierarchy"}));
}

TEST(PropertiesWnd, ToolBarButtonsInOrderAllEnabled)
{
    CPropertiesWnd pane;
    CPropertiesToolBar& toolBar = pane.ToolBar();
    EXPECT_TRUE(IsPaneToolBar(&toolBar));
    std::vector<int> commands;
    // A separator would be read as command 0 with no icon and fail these checks, so the toolbar
    // must hold the four buttons and nothing else. The expected order is that of the bar, not of
    // the numbers.
    for (QAction* action : toolBar.actions()) {
        commands.push_back(action->data().toInt());
        EXPECT_TRUE(action->isEnabled()) << commands.back();
        EXPECT_FALSE(action->icon().isNull()) << commands.back();
    }
    EXPECT_EQ(commands, (std::vector<int>{154, 151, 152, 153}));
}

TEST(PropertiesWnd, AlphabeticalButtonTogglesTheOrderAndItsCheckMark)
{
    CPropertiesWnd pane;
    QAction* alphabetical = pane.ToolBar().CommandAction(151);
    ASSERT_NE(alphabetical, nullptr);
    EXPECT_FALSE(alphabetical->isChecked());

    alphabetical->trigger();
    EXPECT_TRUE(pane.PropertyGrid().IsAlphabeticMode());
    EXPECT_TRUE(alphabetical->isChecked());
    // "(Name)" comes first in alphabetical order because the bracket sorts before digits and
    // letters. In the grouped order the first row is the category "Appearance", so the front row
    // alone tells the two orders apart.
    EXPECT_EQ(TopLevelNames(pane).front(), "(Name)");

    alphabetical->trigger();
    EXPECT_FALSE(pane.PropertyGrid().IsAlphabeticMode());
    EXPECT_FALSE(alphabetical->isChecked());
    EXPECT_EQ(TopLevelNames(pane).front(), "Appearance");

    // The mark follows the order also when the order changes another way.
    pane.PropertyGrid().SetAlphabeticMode(true);
    // Here the order is set on the grid and not through the button, so the mark can only be right
    // if the action takes its state from the grid.
    EXPECT_TRUE(alphabetical->isChecked());
}

TEST(PropertiesWnd, ExpandAllButtonOpensTheClosedGroups)
{
    CPropertiesWnd pane;
    const CPropertyGridModel& model = pane.PropertyGrid().Model();
    // Rows 1 and 4 are the two groups that start closed, counting from "Appearance" at row 0. The
    // indexes are used again after the button is pressed, which works because expanding leaves the
    // rows in place.
    const QModelIndex windowSize = model.index(1, 0);
    const QModelIndex hierarchy = model.index(4, 0);
    ASSERT_FALSE(pane.PropertyGrid().View().isExpanded(windowSize));
    pane.ToolBar().CommandAction(154)->trigger();
    EXPECT_TRUE(pane.PropertyGrid().View().isExpanded(windowSize));
    EXPECT_TRUE(pane.PropertyGrid().View().isExpanded(hierarchy));

    // The two other buttons change nothing.
    const std::vector<std::string> before = TopLevelNames(pane);
    pane.ToolBar().CommandAction(152)->trigger();
    pane.ToolBar().CommandAction(153)->trigger();
    EXPECT_EQ(TopLevelNames(pane), before);
    EXPECT_FALSE(pane.PropertyGrid().IsAlphabeticMode());
}

TEST(PropertiesWnd, SelectorToolBarAndGridAreStackedAndMinimisingLeavesThem)
{
    QMainWindow frame;
    auto* pane = new CPropertiesWnd(&frame);
    frame.addDockWidget(Qt::RightDockWidgetArea, pane);
    frame.resize(800, 600);
    frame.show();
    // The sizes below mean something only once the frame has been laid out on screen, so the test
    // stops here if it never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    QWidget& client = pane->Client();
    const int selectorHeight = pane->ObjectSelector().height();
    const int toolBarHeight = pane->ToolBar().height();
    // The three parts fill the client from top to bottom without gaps. With a selector 22 high, a
    // toolbar 26 high and a client 300 high, the grid starts at y 48 and is 252 high.
    EXPECT_EQ(pane->ObjectSelector().geometry(), QRect(0, 0, client.width(), selectorHeight));
    EXPECT_EQ(pane->ToolBar().geometry(), QRect(0, selectorHeight, client.width(), toolBarHeight));
    EXPECT_EQ(pane->PropertyGrid().geometry(), QRect(0, selectorHeight + toolBarHeight, client.width(),
                                                     client.height() - selectorHeight - toolBarHeight));

    const QRect gridBefore = pane->PropertyGrid().geometry();
    frame.setWindowState(Qt::WindowMinimized);
    // The client grows in both directions while the frame is minimised, so any layout run in that
    // state would change the grid's rectangle.
    client.resize(client.width() + 40, client.height() + 60);
    EXPECT_EQ(pane->PropertyGrid().geometry(), gridBefore);

    frame.setWindowState(Qt::WindowNoState);
    // The resize was passed over while minimised, so the layout is asked for explicitly; the grid
    // then catches up with the wider client.
    pane->AdjustLayout();
    EXPECT_EQ(pane->PropertyGrid().width(), client.width());
}

TEST(PropertiesWnd, GridAndSelectorTakeTheMenuFontsSizeWeightAndSlant)
{
    // The font set for "QMenu" belongs to the whole application, so it is saved here and restored
    // on the last line of the test.
    const QFont originalMenu = QApplication::font("QMenu");
    QFont menu = QApplication::font();
    menu.setPointSize(QApplication::font().pointSize() + 6);
    menu.setWeight(QFont::Bold);
    menu.setItalic(true);
    QApplication::setFont(menu, "QMenu");

    CPropertiesWnd pane;
    for (QWidget* widget :
         {static_cast<QWidget*>(&pane.PropertyGrid()), static_cast<QWidget*>(&pane.ObjectSelector())}) {
        EXPECT_EQ(widget->font().pointSize(), menu.pointSize());
        EXPECT_EQ(widget->font().weight(), QFont::Bold);
        EXPECT_TRUE(widget->font().italic());
        EXPECT_EQ(widget->font().family(), QApplication::font().family());
    }

    // A system setting change arrives as a font change and is followed.
    QFont smaller = menu;
    smaller.setPointSize(menu.pointSize() - 3);
    smaller.setItalic(false);
    QApplication::setFont(smaller, "QMenu");
    QEvent change(QEvent::ApplicationFontChange);
    // sendEvent delivers the event before it returns, so the new fonts can be checked at once
    // without running the event loop.
    QApplication::sendEvent(&pane, &change);
    EXPECT_EQ(pane.PropertyGrid().font().pointSize(), smaller.pointSize());
    EXPECT_FALSE(pane.ObjectSelector().font().italic());

    QApplication::setFont(originalMenu, "QMenu");
}

TEST(Panes, EachPaneHasItsNameTitleAndIconAndItsToolBarStaysOutOfTheFramesLists)
{
    QMainWindow frame;
    CFileView* fileView = new CFileView(&frame);
    CClassView* classView = new CClassView(&frame);
    COutputWnd* output = new COutputWnd(&frame);
    CPropertiesWnd* properties = new CPropertiesWnd(&frame);
    struct Case {
        QDockWidget* pane;
        const char* objectName;
        const char* title;
    };
    const Case cases[] = {
        {fileView, "pane133", "File View"},
        {classView, "pane134", "Class View"},
        {output, "pane149", "Output"},
        {properties, "pane150", "Properties"},
    };
    for (const Case& c : cases) {
        frame.addDockWidget(Qt::LeftDockWidgetArea, c.pane);
        EXPECT_EQ(c.pane->objectName().toStdString(), c.objectName);
        EXPECT_EQ(c.pane->windowTitle().toStdString(), c.title);
        EXPECT_FALSE(c.pane->windowIcon().isNull()) << c.title;
    }

    // The frame's own list of toolbars and panes names the panes only.
    std::unique_ptr<QMenu> list(frame.createPopupMenu());
    QStringList entries;
    for (QAction* action : list->actions()) {
        if (!action->isSeparator())
            entries.append(action->text());
    }
    EXPECT_EQ(entries, (QStringList{"File View", "Class View", "Output", "Properties"}));

    int marked = 0;
    // findChildren searches the whole tree below the frame, so it also reaches toolbars that sit
    // inside the panes.
    for (QToolBar* toolBar : frame.findChildren<QToolBar*>()) {
        EXPECT_TRUE(IsPaneToolBar(toolBar)) << toolBar->objectName().toStdString();
        EXPECT_EQ(frame.toolBarArea(toolBar), Qt::NoToolBarArea);
        ++marked;
    }
    // Without this count the loop above would pass even if it found no toolbar.
    EXPECT_EQ(marked, 3);
}

}  // namespace
}  // namespace morvane
