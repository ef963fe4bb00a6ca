// Drives the main window of a faithful project offscreen, in place of its
// main.cpp: it must list the expected number of forms, and each row must open
// a visible window of its own holding the form's widgets.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "mainwindow.h"

namespace {

// Forms are deleted on close; leave without running the rest of teardown.
[[noreturn]] void Finish(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

[[noreturn]] void Fail(const QString& why)
{
    std::fprintf(stderr, "harness: %s\n", qPrintable(why));
    Finish(1);
}

QSet<QWidget*> VisibleWindows()
{
    QSet<QWidget*> windows;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* window : all) {
        if (window->isVisible()) {
            windows.insert(window);
        }
    }
    return windows;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int expected = app.arguments().value(1).toInt();

    MainWindow window;
    window.show();
    QListWidget* list = window.findChild<QListWidget*>("listWidget");
    QPushButton* button = window.findChild<QPushButton*>("pushButton");
    if (list == nullptr || button == nullptr) {
        Fail("the main window has no listWidget or no pushButton");
    }
    if (list->count() != expected) {
        Fail(QString("listed %1 forms, expected %2").arg(list->count()).arg(expected));
    }
    for (int row = 0; row < list->count(); ++row) {
        const QSet<QWidget*> before = VisibleWindows();
        list->setCurrentRow(row);
        button->click();
        QApplication::processEvents();
        const QSet<QWidget*> opened = VisibleWindows() - before;
        const QString name = list->item(row)->text();
        if (opened.size() != 1) {
            Fail("row " + QString::number(row) + " (" + name + ") opened " + QString::number(opened.size()) +
                 " windows");
        }
        QWidget* form = *opened.begin();
        const int widgets = form->findChildren<QWidget*>().size();
        std::printf("opened %s as %s \"%s\" with %d widgets\n", qPrintable(name), qPrintable(form->objectName()),
                    qPrintable(form->windowTitle()), widgets);
        form->close();
        QApplication::processEvents();
    }
    std::printf("all %d forms listed and opened\n", list->count());
    Finish(0);
}
