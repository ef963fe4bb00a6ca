/*
 * Creates one QAction for each command and puts those same objects into whatever menus and tool
 * bars are asked for by script name, so a change to an action shows wherever it is used. The
 * constructor makes the actions first; the fill and create methods only read them. The actions are
 * children of the ApplicationActions object and not of the menus, so it has to live as long as the
 * menus and tool bars that show them.
 */
#include "application_actions.h"

#include <QAction>
#include <QBitmap>
#include <QColor>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

#include "application_strings.h"

namespace {

// A strip paints what the buttons leave bare in one colour (MFC's light
// grey button face, or an image list's mask colour): it becomes transparent.
QPixmap toolbarStrip(const QString& path, const QColor& transparent)
{
    QPixmap strip(path);
    // A picture that cannot be loaded leaves a null pixmap, which is returned as it is, without a
    // mask.
    if (!strip.isNull())
        strip.setMask(strip.createMaskFromColor(transparent));
    return strip;
}

// The strip holds equally wide pictures side by side, so index 2 at width 16 starts at x = 32. A
// null strip gives an empty icon.
QIcon stripIcon(const QPixmap& strip, int index, int width, int height)
{
    return QIcon(strip.copy(index * width, 0, width, height));
}

// A command's string holds its status-bar prompt, then after a line break its tool tip.
QString promptIn(const QString& text)
{
    // Text without a line break is returned whole.
    return text.section(QLatin1Char('\n'), 0, 0);
}

QString tipIn(const QString& text)
{
    // Text without a line break gives an empty string, and Qt then shows a tool tip made from the
    // action's own text.
    return text.section(QLatin1Char('\n'), 1, 1);
}

// IDR_MAINFRAME
template <typename Target>
void fillMenu0(const ApplicationActions& actions, Target* target)
{
    // The target is a template parameter because QMenuBar and QMenu both have addMenu but no
    // common base that declares it. The target owns the menus it returns.
    QMenu* menu1 = target->addMenu(ApplicationActions::tr("&File"));
    menu1->addAction(actions.actionFileNew);
    menu1->addAction(actions.actionFileOpen);
    menu1->addSeparator();
    QMenu* menu2 = menu1->addMenu(ApplicationActions::tr("Recent"));
    menu2->addAction(actions.actionFileMruFile1);
    menu1->addAction(actions.actionAppExit);
    QMenu* menu3 = target->addMenu(ApplicationActions::tr("&View"));
    // Greys out the popup's own title; the actions inside keep their state.
    menu3->menuAction()->setEnabled(false);
    menu3->addAction(actions.actionViewStatusBar);
    menu3->addAction(actions.actionViewRuler);
}

// IDR_POPUP
template <typename Target>
void fillMenu1(const ApplicationActions& actions, Target* target)
{
    QMenu* menu1 = target->addMenu(ApplicationActions::tr("Edit"));
    menu1->addAction(actions.actionEditCut);
}

// Returns false and leaves the target untouched when no menu has this name. Names are compared
// with case, exactly as the script spells them.
template <typename Target>
bool fillNamedMenu(const ApplicationActions& actions, Target* target, const QString& menuName)
{
    if (menuName == QStringLiteral("IDR_MAINFRAME")) {
        fillMenu0(actions, target);
        return true;
    }
    if (menuName == QStringLiteral("IDR_POPUP")) {
        fillMenu1(actions, target);
        return true;
    }
    return false;
}

}  // namespace

ApplicationActions::ApplicationActions(QObject* parent)
    : QObject(parent)
{
    // Loaded once for all icons below. It can be a local, because each icon takes its own copy of
    // its part.
    const QPixmap strip0 = toolbarStrip(QStringLiteral(":/res_toolbar.bmp"), QColor(192, 192, 192));

    // Passing this as parent gives ownership and is also how allActions finds the action later.
    actionFileNew = new QAction(tr("&New"), this);
    actionFileNew->setObjectName(QStringLiteral("actionFileNew"));
    actionFileNew->setShortcut(QKeySequence::fromString(QStringLiteral("Ctrl+N"), QKeySequence::PortableText));
    actionFileNew->setStatusTip(promptIn(ApplicationStrings::text(57600)));
    actionFileNew->setToolTip(tipIn(ApplicationStrings::text(57600)));
    actionFileNew->setIcon(stripIcon(strip0, 0, 16, 15));

    actionFileOpen = new QAction(tr("&Open..."), this);
    actionFileOpen->setObjectName(QStringLiteral("actionFileOpen"));
    // The first sequence is the primary one, which Qt shows beside the menu item. PortableText
    // keeps the key names independent of the user's language.
    actionFileOpen->setShortcuts(QList<QKeySequence>{QKeySequence::fromString(QStringLiteral("Ctrl+O"), QKeySequence::PortableText), QKeySequence::fromString(QStringLiteral("Shift+Ins"), QKeySequence::PortableText)});
    actionFileOpen->setStatusTip(promptIn(ApplicationStrings::text(57601)));
    actionFileOpen->setToolTip(tipIn(ApplicationStrings::text(57601)));
    actionFileOpen->setIcon(stripIcon(strip0, 1, 16, 15));

    actionFileMruFile1 = new QAction(tr("File 1"), this);
    actionFileMruFile1->setObjectName(QStringLiteral("actionFileMruFile1"));

    actionAppExit = new QAction(tr("E&xit"), this);
    actionAppExit->setObjectName(QStringLiteral("actionAppExit"));

    actionViewStatusBar = new QAction(tr("&Status Bar"), this);
    actionViewStatusBar->setObjectName(QStringLiteral("actionViewStatusBar"));
    // Comes before setChecked, since only a checkable action can be checked.
    actionViewStatusBar->setCheckable(true);
    actionViewStatusBar->setChecked(true);

    actionViewRuler = new QAction(tr("&Ruler"), this);
    actionViewRuler->setObjectName(QStringLiteral("actionViewRuler"));
    actionViewRuler->setStatusTip(promptIn(QCoreApplication::translate("ApplicationStrings", "Shows or hides the ruler", "ID_VIEW_RULER")));

    actionEditCut = new QAction(tr("Cu&t"), this);
    actionEditCut->setObjectName(QStringLiteral("actionEditCut"));
    actionEditCut->setIcon(stripIcon(strip0, 2, 16, 15));

    // This command is in none of the menus or tool bars here, so its tip also serves as its text.
    // Its shortcut works only after the action has been added to a widget, for example from
    // allActions.
    actionEditPaste = new QAction(tipIn(ApplicationStrings::text(57637)), this);
    actionEditPaste->setObjectName(QStringLiteral("actionEditPaste"));
    actionEditPaste->setShortcut(QKeySequence::fromString(QStringLiteral("Ctrl+V"), QKeySequence::PortableText));
    actionEditPaste->setStatusTip(promptIn(ApplicationStrings::text(57637)));
    actionEditPaste->setToolTip(tipIn(ApplicationStrings::text(57637)));
}

// Appends to the bar, so a second call with the same name adds the menus again. An unknown name
// adds nothing.
void ApplicationActions::fillMenuBar(QMenuBar* bar, const QString& menuName) const
{
    fillNamedMenu(*this, bar, menuName);
}

QMenu* ApplicationActions::createMenu(const QString& menuName, QWidget* parent) const
{
    auto* menu = new QMenu(parent);
    // An unknown name gives null, and the new menu is deleted so that no empty one stays behind
    // with the parent.
    if (!fillNamedMenu(*this, menu, menuName)) {
        delete menu;
        return nullptr;
    }
    return menu;
}

QToolBar* ApplicationActions::createToolBar(const QString& toolbarName, QWidget* parent) const
{
    if (toolbarName == QStringLiteral("IDR_MAINFRAME")) {
        auto* bar = new QToolBar(tr("Standard"), parent);
        // QMainWindow's saveState and restoreState recognise a tool bar by its object name.
        bar->setObjectName(QStringLiteral("toolBarMainframe"));
        // Matches the size at which stripIcon cuts the pictures, so they are not scaled.
        bar->setIconSize(QSize(16, 15));
        bar->addAction(actionFileNew);
        bar->addAction(actionFileOpen);
        bar->addSeparator();
        bar->addAction(actionEditCut);
        return bar;
    }
    return nullptr;
}

QList<QAction*> ApplicationActions::allActions() const
{
    // The actions for popups and separators belong to their menus, so a search of direct children
    // returns the commands only.
    return findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
}

// Call this after the dialog's controls have been placed, as it moves the children it finds and
// makes the window taller by the height of the bar.
void ApplicationActions::attachMenuBar(QWidget* window, const QString& menuName)
{
    // Each window gets its own set of actions, which is deleted together with it.
    auto* actions = new ApplicationActions(window);
    auto* bar = new QMenuBar(window);
    actions->fillMenuBar(bar, menuName);
    // Windows puts a dialog's menu above the area its controls are placed in.
    const int barHeight = bar->sizeHint().height();
    // Only direct children are moved. Deeper widgets follow their parent and would otherwise shift
    // twice.
    const auto children = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child != bar)
            child->move(child->x(), child->y() + barHeight);
    }
    // QWIDGETSIZE_MAX means that no maximum was set. A real limit has to rise before the resize
    // below, which cannot go beyond it.
    if (window->maximumHeight() < QWIDGETSIZE_MAX)
        window->setMaximumHeight(window->maximumHeight() + barHeight);
    if (window->minimumHeight() > 0)
        window->setMinimumHeight(window->minimumHeight() + barHeight);
    window->resize(window->width(), window->height() + barHeight);
    // Comes after the resize, so that the bar takes the window's final width.
    bar->setGeometry(0, 0, window->width(), barHeight);
}
