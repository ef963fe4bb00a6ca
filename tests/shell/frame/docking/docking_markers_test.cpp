// Docking markers while a pane is dragged, and floating panes kept on screen.
#include "frame/docking/docking_markers.h"

#include <gtest/gtest.h>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

namespace morvane {
namespace {

// Simulates dragging panes around a main window without a real mouse. The markers ask for the
// pressed buttons and the pointer position through two callbacks, which return fields of the
// fixture, so a test steers a drag by setting these fields and moving a floating pane. The fields
// must be set before the move, since the move is what makes the markers look at them. Ending a
// drag needs a short wait with the event loop running.
class DockingMarkersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.resize(800, 600);
        frame.setCentralWidget(new QLabel(QStringLiteral("view")));
        for (QDockWidget* pane : {left, right}) {
            pane->setWidget(new QLabel(pane->windowTitle()));
            pane->setObjectName(pane->windowTitle());
        }
        frame.addDockWidget(Qt::LeftDockWidgetArea, left);
        frame.addDockWidget(Qt::RightDockWidgetArea, right);
        markers = new CDockingMarkers(&frame);
        markers->addPane(left);
        markers->addPane(right);
        // The callbacks capture the fixture and read its fields on each call, so a later
        // assignment takes effect without setting the input again.
        markers->setPointerInput({[this] { return buttons; }, [this] { return pointer; }});
        frame.move(0, 0);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    // Gives a widget's rectangle in screen coordinates. The geometry of a docked pane is relative
    // to its parent and could not be compared with the markers, which are placed on the screen.
    QRect GlobalRect(const QWidget& widget) const { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }

    QMainWindow frame;
    // Both panes take the frame as parent, so the frame must be declared before them. It also
    // deletes them, and they need no clean-up of their own.
    QDockWidget* left = new QDockWidget(QStringLiteral("Left"), &frame);
    QDockWidget* right = new QDockWidget(QStringLiteral("Right"), &frame);
    CDockingMarkers* markers = nullptr;
    Qt::MouseButtons buttons = Qt::NoButton;
    QPoint pointer;
};

TEST_F(DockingMarkersTest, DraggingAPaneShowsTheSideMarkersAndTheCrossOverThePaneUnderThePointer)
{
    EXPECT_FALSE(markers->isShowing());
    buttons = Qt::LeftButton;
    left->setFloating(true);
    pointer = GlobalRect(*right).center();
    // The distance is of no interest; the move event itself starts the drag handling. The pane's
    // position does not choose the target either, as that depends on the pointer set above.
    left->move(left->pos() + QPoint(30, 20));
    ASSERT_TRUE(markers->isShowing());

    const QRect window = GlobalRect(frame);
    const QList<QWidget*>& shown = markers->markers();
    ASSERT_EQ(shown.size(), 5);
    // Left, top, right, bottom: each at the middle of its side (to the pixel
    // that halving an even size leaves), inside the frame.
    EXPECT_LT(shown[0]->geometry().center().x(), window.center().x());
    EXPECT_NEAR(shown[0]->geometry().center().y(), window.center().y(), 1);
    EXPECT_LT(shown[1]->geometry().center().y(), window.center().y());
    EXPECT_NEAR(shown[1]->geometry().center().x(), window.center().x(), 1);
    EXPECT_GT(shown[2]->geometry().center().x(), window.center().x());
    EXPECT_GT(shown[3]->geometry().center().y(), window.center().y());
    for (QWidget* marker : shown.first(4))
        EXPECT_TRUE(window.contains(marker->geometry())) << marker->objectName().toStdString();
    EXPECT_TRUE(shown[4]->isVisible());
    // Allows one pixel of rounding in each direction: centres at (400, 300) and (401, 299) are 2
    // apart and still pass.
    EXPECT_LE((shown[4]->geometry().center() - GlobalRect(*right).center()).manhattanLength(), 2);

    // Over no docked pane, no cross.
    pointer = GlobalRect(*frame.centralWidget()).center();
    left->move(left->pos() + QPoint(5, 5));
    EXPECT_FALSE(shown[4]->isVisible());

    // Only the field changes and no release event is sent. The markers have to find out by asking
    // again, and the wait gives them the time and the event loop to do so.
    buttons = Qt::NoButton;
    QTest::qWait(150);
    EXPECT_FALSE(markers->isShowing());
}

TEST_F(DockingMarkersTest, AFloatingPaneDroppedOffScreenComesBackOnScreen)
{
    const QRect area = frame.screen()->availableGeometry();
    buttons = Qt::LeftButton;
    left->setFloating(true);
    left->resize(200, 150);
    pointer = QPoint(-4000, -3000);
    // The pane is 200 by 150 and lands 500 to the right of and 400 below the corner of the usable
    // area, so no part of it is left on the screen.
    left->move(area.bottomRight() + QPoint(500, 400));
    ASSERT_TRUE(markers->isShowing());
    buttons = Qt::NoButton;
    QTest::qWait(150);
    EXPECT_TRUE(area.contains(left->frameGeometry())) << left->frameGeometry().x() << "," << left->frameGeometry().y();

    // Placed off screen without a drag (a layout kept from a larger screen), likewise.
    right->setFloating(true);
    right->resize(200, 150);
    // The pane's left edge is 1000 outside and its width is 200, so it ends about 800 short of the
    // area. No button is down here, so this is not a drag and the pane must come back without
    // waiting for a release.
    right->move(area.left() - 1000, area.top() - 1000);
    // The correction follows from events that the move has posted, so they have to be processed
    // before the position is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(right->frameGeometry()));
}

}  // namespace
}  // namespace morvane
