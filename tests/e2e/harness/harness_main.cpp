// Drives a generated main window offscreen: its list must hold the expected
// dialog names in order (one per argument), and selecting a row and pressing
// the button must show a dialog of that name with its widgets.
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "mainwindow.h"

namespace {

// The generated window keeps each dialog in a function-local static, which
// would be destroyed after QApplication; leave without running destructors.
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

QDialog* VisibleDialogNamed(const QString& name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        QDialog* dialog = qobject_cast<QDialog*>(window);
        if (dialog != nullptr && dialog->objectName() == name && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList expected = app.arguments().mid(1);

    MainWindow window;
    window.show();
    QListWidget* list = window.findChild<QListWidget*>("listWidget");
    QPushButton* button = window.findChild<QPushButton*>("pushButton");
    if (list == nullptr || button == nullptr) {
        Fail("the main window has no listWidget or no pushButton");
    }

    QStringList listed;
    for (int row = 0; row < list->count(); ++row) {
        listed << list->item(row)->text();
    }
    if (listed != expected) {
        Fail("listed [" + listed.join(", ") + "], expected [" + expected.join(", ") + "]");
    }

    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        button->click();
        QApplication::processEvents();
        const QString name = expected.at(row);
        QDialog* dialog = VisibleDialogNamed(name);
        if (dialog == nullptr) {
            Fail("row " + QString::number(row) + " did not open a visible dialog " + name);
        }
        const int widgets = dialog->findChildren<QWidget*>().size();
        if (widgets == 0) {
            Fail("dialog " + name + " opened without widgets");
        }
        std::printf("opened %s \"%s\" with %d widgets\n", qPrintable(name), qPrintable(dialog->windowTitle()), widgets);
    }
    std::printf("all %d dialogs listed and opened\n", list->count());
    Finish(0);
}
