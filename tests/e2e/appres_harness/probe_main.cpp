// Drives a converted application's own main(), renamed generatedMain, from
// inside its event loop: prints what its main window shows (title, menus
// with shortcuts, prompts and states, tool bars with their pictures), what
// the keys given as --key=SEQUENCE trigger, what the status bar says while
// a menu item given as --hover=ACTION is current, the menus --menu=NAME
// creates, the menu bar of the dialog --dialog=NAME opens and what the keys
// given as --dialog-key=SEQUENCE trigger in it and, with --cuts, the texts
// its laid-out controls cut; --grab=FILE saves a picture of the window. The test compares the printout with the
// expected one.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>

#include "../wide_font/text_room.h"
#include "application_actions.h"

int generatedMain(int argc, char* argv[]);

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString shortcutsOf(const QAction* action)
{
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts()) {
        keys << key.toString(QKeySequence::PortableText);
    }
    return keys.join(QStringLiteral(", "));
}

QString stateOf(const QAction* action)
{
    QStringList states;
    if (action->isCheckable()) {
        states << (action->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    }
    if (!action->isEnabled()) {
        states << QStringLiteral("disabled");
    }
    return states.isEmpty() ? QString()
                            : QStringLiteral(" {") + states.join(QStringLiteral(", ")) + QStringLiteral("}");
}

// The picture's size, the colour at its centre and how opaque its corner is.
QString pictureOf(const QIcon& icon, const QSize& size)
{
    if (icon.isNull()) {
        return QStringLiteral("no picture");
    }
    const QImage image = icon.pixmap(size).toImage();
    return QStringLiteral("%1x%2 centre %3 corner alpha %4")
        .arg(image.width())
        .arg(image.height())
        .arg(image.pixelColor(image.width() / 2, image.height() / 2).name())
        .arg(image.pixelColor(0, 0).alpha());
}

void describeMenu(const QList<QAction*>& actions, int depth)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            out() << indent << "---\n";
        } else if (action->menu() != nullptr) {
            out() << indent << "menu " << action->text() << stateOf(action) << "\n";
            describeMenu(action->menu()->actions(), depth + 1);
        } else {
            out() << indent << action->text();
            const QString keys = shortcutsOf(action);
            if (!keys.isEmpty()) {
                out() << " [" << keys << "]";
            }
            out() << stateOf(action);
            if (!action->statusTip().isEmpty()) {
                out() << " \"" << action->statusTip() << "\"";
            }
            out() << "\n";
        }
    }
}

// The texts a dialog's labels, buttons and combo boxes show, in creation order.
void describeControls(const QWidget* dialog)
{
    for (QObject* child : dialog->findChildren<QObject*>()) {
        if (auto* label = qobject_cast<QLabel*>(child)) {
            if (label->pixmap(Qt::ReturnByValue).isNull()) {
                out() << "  label \"" << label->text() << "\"\n";
            } else {
                out() << "  picture " << pictureOf(QIcon(label->pixmap(Qt::ReturnByValue)), QSize(16, 16)) << "\n";
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            if (qobject_cast<QMenuBar*>(button->parentWidget()) != nullptr) {
                continue;  // the menu bar's own overflow button
            }
            out() << "  button \"" << button->text() << "\"\n";
        } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i) {
                items << combo->itemText(i);
            }
            out() << "  combo box: " << items.join(QStringLiteral(", ")) << "\n";
        }
    }
}

// Each label or button of the shown dialog whose text is wider than its room, as the wide-font check measures.
void describeCuts(QWidget* dialog)
{
    int cut = 0;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        const QString text = MeasuredText(w, dialog);
        const int needs = w->fontMetrics().horizontalAdvance(text);
        if (!text.isEmpty() && needs > TextRoom(w)) {
            out() << "  cut: " << w->objectName() << " \"" << text << "\"\n";
            ++cut;
        }
    }
    if (cut == 0) {
        out() << "  no text cut\n";
    }
}

QMenu* menuHolding(const QList<QAction*>& actions, const QAction* wanted)
{
    for (QAction* action : actions) {
        if (QMenu* menu = action->menu()) {
            if (menu->actions().contains(const_cast<QAction*>(wanted))) {
                return menu;
            }
            if (QMenu* inner = menuHolding(menu->actions(), wanted)) {
                return inner;
            }
        }
    }
    return nullptr;
}

QStringList argumentsNamed(const QString& name)
{
    QStringList values;
    const QString prefix = QStringLiteral("--") + name + QLatin1Char('=');
    for (const QString& argument : QCoreApplication::arguments()) {
        if (argument.startsWith(prefix)) {
            values << argument.mid(prefix.size());
        }
    }
    return values;
}

// The actions `keys` typed into `target` trigger, by name; a dialog's own
// (`dialogActions`) with "dialog:" before it.
QString fire(const QList<QAction*>& actions, const QList<QAction*>& dialogActions, QWidget* target, const QString& keys)
{
    QStringList fired;
    QList<QMetaObject::Connection> connections;
    for (QAction* action : actions + dialogActions) {
        const QString name =
            (dialogActions.contains(action) ? QStringLiteral("dialog:") : QString()) + action->objectName();
        connections << QObject::connect(action, &QAction::triggered, [&fired, name] { fired << name; });
    }
    // Typed where the focus is, as a user types.
    QWidget* focus = QApplication::focusWidget();
    QTest::keySequence(focus != nullptr && focus->window() == target ? focus : target,
                       QKeySequence::fromString(keys, QKeySequence::PortableText));
    for (const auto& connection : connections) {
        QObject::disconnect(connection);
    }
    return fired.isEmpty() ? QStringLiteral("nothing") : fired.join(QStringLiteral(", "));
}

QMainWindow* mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget)) {
            return window;
        }
    }
    return nullptr;
}

int probe()
{
    QMainWindow* window = mainWindow();
    if (window == nullptr) {
        out() << "no main window\n";
        return 1;
    }
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        out() << "main window not active\n";
        return 1;
    }
    out() << "title: " << window->windowTitle() << "\n";
    out() << "application: " << QCoreApplication::organizationName() << " / " << QCoreApplication::applicationName()
          << " " << QCoreApplication::applicationVersion() << "\n";
    out() << "window icon: " << pictureOf(QApplication::windowIcon(), QSize(16, 16)) << "\n";
    describeMenu(window->menuBar()->actions(), 0);
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        out() << "toolbar " << bar->objectName() << " \"" << bar->windowTitle() << "\"\n";
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) {
                out() << "  ---\n";
            } else {
                out() << "  " << action->objectName() << " \"" << action->toolTip() << "\" "
                      << pictureOf(action->icon(), bar->iconSize()) << "\n";
            }
        }
    }

    const QList<QAction*> all = window->findChildren<QAction*>();
    for (const QString& keys : argumentsNamed(QStringLiteral("key"))) {
        out() << "key " << keys << ": " << fire(all, {}, window, keys) << "\n";
    }

    for (const QString& name : argumentsNamed(QStringLiteral("hover"))) {
        QAction* action = window->findChild<QAction*>(name);
        QMenu* menu = action != nullptr ? menuHolding(window->menuBar()->actions(), action) : nullptr;
        if (menu == nullptr) {
            out() << "hover " << name << ": not in the menus\n";
            continue;
        }
        // Opened from the menu bar, as a click opens it, so the prompt reaches the window's status bar.
        window->menuBar()->setActiveAction(menu->menuAction());
        menu->setActiveAction(action);
        out() << "hover " << name << ": status bar \"" << window->statusBar()->currentMessage() << "\"\n";
        menu->hide();
        window->menuBar()->setActiveAction(nullptr);
    }

    for (const QString& name : argumentsNamed(QStringLiteral("menu"))) {
        ApplicationActions actions;
        QMenu* menu = actions.createMenu(name, window);
        out() << "created menu " << name << (menu == nullptr ? ": none" : "") << "\n";
        if (menu != nullptr) {
            describeMenu(menu->actions(), 1);
            delete menu;
        }
    }

    for (const QString& name : argumentsNamed(QStringLiteral("dialog"))) {
        auto* list = window->findChild<QListWidget*>(QStringLiteral("listWidget"));
        const QList<QListWidgetItem*> items =
            list != nullptr ? list->findItems(name, Qt::MatchExactly) : QList<QListWidgetItem*>();
        if (items.isEmpty()) {
            out() << "dialog " << name << ": not listed\n";
            continue;
        }
        list->setCurrentItem(items.front());
        emit list->itemActivated(items.front());
        QDialog* dialog = nullptr;
        for (QDialog* candidate : window->findChildren<QDialog*>()) {
            if (candidate->isVisible()) {
                dialog = candidate;
            }
        }
        if (dialog == nullptr) {
            out() << "dialog " << name << ": did not open\n";
            continue;
        }
        out() << "dialog " << name << " \"" << dialog->windowTitle() << "\"\n";
        if (auto* bar = dialog->findChild<QMenuBar*>()) {
            describeMenu(bar->actions(), 1);
        }
        describeControls(dialog);
        if (QCoreApplication::arguments().contains(QStringLiteral("--cuts"))) {
            describeCuts(dialog);
        }
        dialog->activateWindow();
        if (!argumentsNamed(QStringLiteral("dialog-key")).isEmpty() &&
            !QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
            out() << "  not active\n";
        }
        for (const QString& keys : argumentsNamed(QStringLiteral("dialog-key"))) {
            out() << "  key " << keys << ": " << fire(all, dialog->findChildren<QAction*>(), dialog, keys) << "\n";
        }
        dialog->close();
    }
    for (const QString& file : argumentsNamed(QStringLiteral("grab"))) {
        // The window with its first menu open on its second item, the item's
        // prompt in the status bar: the popup is drawn in where it stands.
        window->resize(520, 300);
        QMenu* menu = window->menuBar()->actions().isEmpty() ? nullptr : window->menuBar()->actions().front()->menu();
        if (menu != nullptr) {
            window->menuBar()->setActiveAction(menu->menuAction());
            if (menu->actions().size() > 1) {
                menu->setActiveAction(menu->actions().at(1));
            }
        }
        QPixmap shot = window->grab();
        if (menu != nullptr && menu->isVisible()) {
            QPainter painter(&shot);
            painter.drawPixmap(window->mapFromGlobal(menu->mapToGlobal(QPoint(0, 0))), menu->grab());
        }
        if (menu != nullptr) {
            menu->hide();
        }
        if (!shot.save(file)) {
            out() << "grab " << file << ": not saved\n";
        }
    }
    out().flush();
    return 0;
}

void scheduleProbe()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(probe()); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleProbe)

int main(int argc, char* argv[])
{
    return generatedMain(argc, argv);
}
