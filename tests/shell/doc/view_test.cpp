// The view: the "Edit" context menu on right-click and on the menu key, and
// printing through Qt's print support.
#include <gtest/gtest.h>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QTest>

#include "doc/morvane_view.h"
#include "res/command_ids.h"
#include "res/settings_keys.h"
#include "support/app_fixture.h"
#include "support/modal_script.h"
#include "support/test_support.h"

namespace morvane::test {
namespace {

using ViewTest = AppTest;

// Sends the view both kinds of request in turn, and the same menu has to appear at the same point
// for each.
TEST_F(ViewTest, RightClickAndMenuKeyShowTheDisabledEditMenu)
{
    ASSERT_TRUE(Start());
    CMorvaneView* view = app->MainFrame()->View();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->MainFrame()));
    const QPoint click(40, 30);
    const QContextMenuEvent::Reason reasons[] = {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard};
    for (QContextMenuEvent::Reason reason : reasons) {
        SCOPED_TRACE(reason);
        // Carries the point in the view's own coordinates and on the screen; the menu's position
        // is compared with the second.
        QContextMenuEvent event(reason, click, view->mapToGlobal(click));
        // sendEvent() returns after the view has handled the event, so the menu can be examined at
        // once. That needs a menu that does not block while it is open.
        QApplication::sendEvent(view, &event);

        QMenu* menu = view->ContextMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->pos(), view->mapToGlobal(click));
        QStringList texts;
        QList<int> commands;
        for (QAction* action : menu->actions()) {
            // The text keeps the '&' of the mnemonic and the tab before the shortcut, so it is
            // compared in that raw form.
            texts.append(action->text());
            // Each action carries its command number as data, which ties the menu entry to the
            // command it issues.
            commands.append(action->data().toInt());
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        }
        EXPECT_EQ(texts, (QStringList{"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"}));
        EXPECT_EQ(commands, (QList<int>{57635, 57634, 57637}));
        // Closed before the next pass, so the visibility check there can't be met by the menu of
        // this one.
        menu->close();
    }
}

// Prints to a PDF file by handing the view a prepared printer, so no print dialog has to be
// answered.
TEST_F(ViewTest, PrintingWritesOnePageThroughTheView)
{
    ASSERT_TRUE(Start());
    ScratchFolder folder;
    const auto pdf = folder.Path() / "page.pdf";
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    app->MainFrame()->View()->PrintTo(printer);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // A PDF file begins with these five characters; the check tells a real document from an empty
    // or foreign file.
    EXPECT_EQ(ReadWholeFile(pdf).substr(0, 5), "%PDF-");
}

// Changes the view mode in one session and expects it back in the next, with a full stop and start
// between them.
TEST_F(ViewTest, PrintPreviewRemembersPagesSideBySide)
{
    ASSERT_TRUE(Start());
    ModalScript first;
    first.Then<QPrintPreviewDialog>(QStringLiteral("preview"), [](QPrintPreviewDialog* preview) {
        preview->findChild<QPrintPreviewWidget*>()->setViewMode(QPrintPreviewWidget::FacingPagesView);
        // Dismissing the preview must be enough to keep the mode; there is no separate
        // confirmation.
        preview->reject();
    });
    Issue(ids::kFilePrintPreview);
    EXPECT_TRUE(first.Finished()) << first.Problems().join(QLatin1Char('\n')).toStdString();
    // The stored value is examined after the application has stopped, so it may be written as late
    // as shutdown.
    Stop();
    // The mode is stored as a number of pages: 2 stands for pages side by side.
    EXPECT_EQ(settings::OpenSettings()->value(QStringLiteral("Settings/PreviewPages")).toInt(), 2);

    ASSERT_TRUE(Start());
    ModalScript second;
    // Starts at the other mode, so the final check fails if the second preview does not open or
    // does not restore the choice.
    QPrintPreviewWidget::ViewMode mode = QPrintPreviewWidget::SinglePageView;
    second.Then<QPrintPreviewDialog>(QStringLiteral("preview again"), [&](QPrintPreviewDialog* preview) {
        mode = preview->findChild<QPrintPreviewWidget*>()->viewMode();
        preview->reject();
    });
    Issue(ids::kFilePrintPreview);
    EXPECT_TRUE(second.Finished());
    EXPECT_EQ(mode, QPrintPreviewWidget::FacingPagesView);
}

}  // namespace
}  // namespace morvane::test
