// Customisable toolbars: stored button lists, drops from the command list,
// the quick add-or-remove menu, and buttons that follow their commands.
#include <gtest/gtest.h>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "frame/commands/command_table.h"
#include "frame/toolbars/frame_toolbar.h"

namespace morvane {
namespace {

TEST(ToolBarButtons, EncodeAndDecodeTheStoredForm)
{
    const QList<ToolBarButton> buttons = {{57600, -1}, {0, -1}, {57635, 3}};
    const QStringList texts = EncodeButtons(buttons);
    EXPECT_EQ(texts, (QStringList{"57600", "0", "57635:3"}));
    EXPECT_EQ(DecodeButtons(texts), buttons);
}

TEST(ToolBarButtons, DecodingSkipsWhatIsNoButton)
{
    const QStringList texts = {"57600", "", "abc", "57601:x", "1:2:3", "-5", "57603:-7", "57634:0"};
    const QList<ToolBarButton> expected = {{57600, -1}, {57634, 0}};
    EXPECT_EQ(DecodeButtons(texts), expected);
}

QList<int> Commands(const CFrameToolBar& toolBar)
{
    QList<int> commands;
    for (const ToolBarButton& button : toolBar.buttons())
        commands.append(button.command);
    return commands;
}

class FrameToolBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int command : {57600, 57601, 57603, 57635, 57634, 57637, 57607, 57664})
            commands.setHandler(command, [this, command] { issued.append(command); });
        toolBar = new CFrameToolBar(59392, "Standard", commands, &frame);
        frame.addToolBar(toolBar);
        toolBar->setDefaultButtons({{57600}, {57601}, {57603}, {0}, {57635}, {57634}, {57637}, {0}, {57607}, {57664}});
        toolBar->reset();
        frame.resize(600, 300);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    // Drops `mime` on the toolbar at `pos` as a drag from elsewhere would:
    // it enters the toolbar, then drops.
    bool drop(QMimeData& mime, const QPoint& pos)
    {
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(pos, actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(toolBar, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent event(QPointF(pos), actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(toolBar, &event);
        return event.isAccepted();
    }

    QPoint centreOf(int index) const
    {
        return toolBar->widgetForAction(toolBar->buttonAction(index))->geometry().center();
    }

    QMainWindow frame;
    CCommandTable commands;
    CFrameToolBar* toolBar = nullptr;
    QList<int> issued;
};

TEST_F(FrameToolBarTest, ResetBringsBackTheDefaultButtons)
{
    EXPECT_EQ(Commands(*toolBar), (QList<int>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664}));
    toolBar->removeButtonAt(0);
    toolBar->insertButton(99, {57600});
    EXPECT_EQ(Commands(*toolBar).first(), 57601);
    EXPECT_EQ(Commands(*toolBar).last(), 57600);
    toolBar->reset();
    EXPECT_EQ(toolBar->buttons(), toolBar->defaultButtons());
}

TEST_F(FrameToolBarTest, ButtonsIssueAndFollowTheirCommand)
{
    toolBar->buttonAction(1)->trigger();
    EXPECT_EQ(issued, QList<int>{57601});
    QAction* open = commands.action(57601);
    open->setEnabled(false);
    EXPECT_FALSE(toolBar->buttonAction(1)->isEnabled());
    EXPECT_EQ(toolBar->buttonAction(1)->toolTip(), "Open");
    EXPECT_EQ(toolBar->buttonAction(1)->statusTip(), "Open an existing document");
}

TEST_F(FrameToolBarTest, ACommandDroppedFromTheListLandsWhereItIsDropped)
{
    commands.addCommand(57604);  // Save As, unhandled but listed
    QMimeData mime;
    mime.setData(kCommandMimeType, "57604");
    // Just left of the centre of the third button: before it.
    EXPECT_TRUE(drop(mime, centreOf(2) - QPoint(3, 0)));
    EXPECT_EQ(Commands(*toolBar).mid(0, 4), (QList<int>{57600, 57601, 57604, 57603}));

    QMimeData unknown;
    unknown.setData(kCommandMimeType, "12345");
    EXPECT_FALSE(drop(unknown, centreOf(0)));
    EXPECT_EQ(toolBar->buttons().size(), 11);
}

TEST_F(FrameToolBarTest, AltClickMovesNothingAndIssuesNothing)
{
    toolBar->setQuickCustomization(true);
    QWidget* open = toolBar->widgetForAction(toolBar->buttonAction(1));
    QTest::mouseClick(open, Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(issued.isEmpty());
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(issued, QList<int>{57601});
}

// Alt+drags button `index` a little way and lets go at `target` (a point of
// the frame). The drag runs its own loop, so the move and release there are
// queued before it starts. Offscreen the drag finds no drop target, as when a
// button is dropped off every toolbar.
void AltDrag(QMainWindow& frame, CFrameToolBar& toolBar, int index, const QPoint& target)
{
    QWidget* button = toolBar.widgetForAction(toolBar.buttonAction(index));
    QTest::mousePress(button, Qt::LeftButton, Qt::AltModifier);
    QTimer::singleShot(50, &frame, [&frame, target] {
        QTest::mouseMove(&frame, target);
        QTest::mouseRelease(&frame, Qt::LeftButton, Qt::AltModifier, target);
    });
    QTest::mouseMove(button, QPoint(button->width() / 2 + 20, button->height() / 2));
}

TEST_F(FrameToolBarTest, AButtonAltDraggedOntoNoToolBarIsRemoved)
{
    toolBar->setQuickCustomization(true);
    AltDrag(frame, *toolBar, 1, QPoint(300, 200));
    EXPECT_EQ(Commands(*toolBar), (QList<int>{57600, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664}));
    EXPECT_TRUE(issued.isEmpty());
}

TEST_F(FrameToolBarTest, AButtonDraggedFromAnotherToolBarLandsWhereItIsDropped)
{
    QMimeData mime;
    mime.setData(kButtonMimeType, "57604:2");
    commands.addCommand(57604);
    EXPECT_TRUE(drop(mime, centreOf(0) - QPoint(5, 0)));
    ASSERT_FALSE(toolBar->buttons().isEmpty());
    EXPECT_EQ(toolBar->buttons().first(), (ToolBarButton{57604, 2}));
}

TEST_F(FrameToolBarTest, WhileCustomisingClicksIssueNothing)
{
    toolBar->setCustomizing(true);
    QTest::mouseClick(toolBar->widgetForAction(toolBar->buttonAction(0)), Qt::LeftButton);
    EXPECT_TRUE(issued.isEmpty());
    QSignalSpy menus(toolBar, &CFrameToolBar::buttonMenuRequested);
    QTest::mouseClick(toolBar->widgetForAction(toolBar->buttonAction(2)), Qt::RightButton);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0][0].toInt(), 2);
    toolBar->setCustomizing(false);
    QTest::mouseClick(toolBar->widgetForAction(toolBar->buttonAction(0)), Qt::LeftButton);
    EXPECT_EQ(issued, QList<int>{57600});
}

// The dialog took the pointer while it was over a button: the button must
// not stay drawn hot or pressed once customising ends.
TEST_F(FrameToolBarTest, NoButtonStaysHighlightedWhenCustomisingEnds)
{
    auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(toolBar->buttonAction(1)));
    ASSERT_NE(button, nullptr);
    toolBar->setCustomizing(true);
    button->setAttribute(Qt::WA_UnderMouse, true);
    button->setDown(true);
    toolBar->setCustomizing(false);
    EXPECT_FALSE(button->underMouse());
    EXPECT_FALSE(button->isDown());
}

// One right-click opens one menu: the button's, not the window's pane list too.
TEST_F(FrameToolBarTest, WhileCustomisingARightClickOpensOnlyTheButtonsMenu)
{
    toolBar->setCustomizing(true);
    // The window's own menu (the pane list) would be asked for by this signal.
    frame.setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy windowMenus(&frame, &QWidget::customContextMenuRequested);
    QWidget* button = toolBar->widgetForAction(toolBar->buttonAction(1));
    QSignalSpy menus(toolBar, &CFrameToolBar::buttonMenuRequested);
    QTest::mousePress(button, Qt::RightButton);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(button, &request);
    QTest::mouseRelease(button, Qt::RightButton);
    EXPECT_EQ(menus.size(), 1);
    EXPECT_EQ(windowMenus.size(), 0);
    toolBar->setCustomizing(false);
}

TEST_F(FrameToolBarTest, TheQuickMenuTakesAButtonOffAndPutsItBackInItsPlace)
{
    QAction customize("Customize...");
    toolBar->enableCustomizeButton(&customize, "Customize...");
    QMenu* quick = toolBar->customizeButton()->menu();
    emit quick->aboutToShow();
    ASSERT_EQ(quick->actions().size(), 3);  // Add or Remove Buttons, separator, Customize...
    EXPECT_EQ(quick->actions().last(), &customize);
    QMenu* own = quick->actions().first()->menu()->actions().first()->menu();
    EXPECT_EQ(own->title(), "Standard");
    QAction* cut = own->actions().at(3);
    EXPECT_EQ(cut->text(), "Cut");
    EXPECT_TRUE(cut->isChecked());

    cut->trigger();
    EXPECT_FALSE(Commands(*toolBar).contains(57635));
    emit quick->aboutToShow();
    own = quick->actions().first()->menu()->actions().first()->menu();
    EXPECT_FALSE(own->actions().at(3)->isChecked());
    own->actions().at(3)->trigger();
    EXPECT_EQ(Commands(*toolBar), (QList<int>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664}));
    // The drop-down stays last, after every button.
    EXPECT_EQ(toolBar->widgetForAction(toolBar->actions().last()), toolBar->customizeButton());
}

}  // namespace
}  // namespace morvane
