// Customisable toolbars: buttons as proxies of the command actions, drags in
// and out, the insertion mark and the quick add-or-remove menu.
#include "frame/toolbars/frame_toolbar.h"

#include <QActionEvent>
#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "frame/commands/command_proxy.h"
#include "frame/commands/command_table.h"
#include "frame/menus/pane_list_menu.h"
#include "frame/toolbars/user_images.h"

namespace morvane {
namespace {

// Keeps a toolbar as two parallel lists, the button descriptions and the actions that show them,
// and lets the user rearrange them by mouse. Changes to the contents go through setButtons,
// insertButton, removeButtonAt or setButtonImage, which update both sides and then emit
// buttonsChanged. Mouse events reach the toolbar through an event filter on its button widgets; a
// long enough drag packs the button as text into mime data, and the receiving toolbar decodes it
// in dropEvent. The dragged index tells a move within one toolbar from a move to another, so it
// must be set before the drag loop runs.
QByteArray EncodeOne(const ToolBarButton& button)
{
    return button.userImage >= 0 ? QByteArray::number(button.command) + ':' + QByteArray::number(button.userImage)
                                 : QByteArray::number(button.command);
}

// Reads "command" or "command:image": "57635:3" gives command 57635 with image 3, and "0" gives a
// separator. An empty text, "57600:" and "1:2:3" all leave `ok` false; the returned button may
// then be half filled, so callers must test `ok` first.
ToolBarButton DecodeOne(const QString& text, bool* ok)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    bool commandOk = false;
    bool imageOk = true;
    ToolBarButton button;
    button.command = parts.value(0).toInt(&commandOk);
    if (parts.size() == 2)
        button.userImage = parts[1].toInt(&imageOk);
    *ok = commandOk && imageOk && parts.size() <= 2 && button.command >= 0 && button.userImage >= -1;
    return button;
}

// Notes an Escape key on its way to the drag that it cancels.
class CEscapeWatcher : public QObject {
public:
    bool pressed = false;

protected:
    // Takes note of the key without consuming it, so Escape still travels on and cancels the drag.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            pressed = true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QStringList EncodeButtons(const QList<ToolBarButton>& buttons)
{
    QStringList texts;
    for (const ToolBarButton& button : buttons)
        texts.append(QString::fromLatin1(EncodeOne(button)));
    return texts;
}

// Unreadable entries are dropped and the rest keep their order. Whether a command exists is not
// checked here; setButtons() does that.
QList<ToolBarButton> DecodeButtons(const QStringList& texts)
{
    QList<ToolBarButton> buttons;
    for (const QString& text : texts) {
        bool ok = false;
        const ToolBarButton button = DecodeOne(text, &ok);
        if (ok)
            buttons.append(button);
    }
    return buttons;
}

CFrameToolBar::CFrameToolBar(int id, const QString& caption, CCommandTable& commands, QWidget* parent)
    : QToolBar(caption, parent), m_id(id), m_commands(commands)
{
    // QMainWindow finds toolbars by object name when it saves and restores its layout, so the name
    // is built from the id, which must stay the same between runs.
    setObjectName(QStringLiteral("toolbar%1").arg(id));
    setProperty(kWindowIdProperty, id);
    setAcceptDrops(true);
    setIconSize(QSize(16, 15));
}

void CFrameToolBar::setDefaultButtons(const QList<ToolBarButton>& buttons)
{
    m_defaults = buttons;
}

void CFrameToolBar::reset()
{
    setButtons(m_defaults);
}

// Returns a copy, so a caller can change it and hand it back to setButtons(), which clears
// m_buttons before it reads its argument.
QList<ToolBarButton> CFrameToolBar::buttons() const
{
    return m_buttons;
}

// Rebuilds the whole toolbar and emits buttonsChanged once at the end, not once per button.
void CFrameToolBar::setButtons(const QList<ToolBarButton>& buttons)
{
    for (QAction* action : m_buttonActions) {
        removeAction(action);
        delete action;
    }
    m_buttonActions.clear();
    m_buttons.clear();
    for (const ToolBarButton& button : buttons) {
        // A command without an action in the table is left out of both lists, which keeps index i
        // of m_buttons and of m_buttonActions on the same button.
        if (button.isSeparator() || m_commands.action(button.command)) {
            QAction* action = createButtonAction(button);
            // Inserting before the customise action keeps the drop-down last. While that action is
            // still null, Qt appends instead.
            insertAction(m_customizeAction, action);
            m_buttons.append(button);
            m_buttonActions.append(action);
        }
    }
    emit buttonsChanged();
}

// An unknown command is ignored without a signal. The index is clamped: on a toolbar with 4
// buttons, -5 becomes 0 and 99 becomes 4, which appends.
void CFrameToolBar::insertButton(int index, const ToolBarButton& button)
{
    if (!button.isSeparator() && !m_commands.action(button.command))
        return;
    index = std::clamp(index, 0, int(m_buttons.size()));
    QAction* action = createButtonAction(button);
    // The neighbour must be looked up before the lists grow, since afterwards `index` would name
    // the new button itself.
    insertAction(actionBefore(index), action);
    m_buttons.insert(index, button);
    m_buttonActions.insert(index, action);
    emit buttonsChanged();
}

void CFrameToolBar::removeButtonAt(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    QAction* action = m_buttonActions.takeAt(index);
    m_buttons.removeAt(index);
    removeAction(action);
    // A drag calls this from inside the button's own mouse event, so the action is deleted later,
    // when control is back in the event loop.
    action->deleteLater();
    emit buttonsChanged();
}

void CFrameToolBar::setButtonImage(int index, int userImage)
{
    if (index < 0 || index >= m_buttons.size() || m_buttons[index].isSeparator())
        return;
    m_buttons[index].userImage = userImage;
    applyButtonImage(m_buttonActions[index], userImage);
    emit buttonsChanged();
}

QAction* CFrameToolBar::buttonAction(int index) const
{
    return index >= 0 && index < m_buttonActions.size() ? m_buttonActions[index] : nullptr;
}

// Expects an index of 0 or more. Past the last button it gives the customise action, or null when
// there is none, which makes insertAction() append.
QAction* CFrameToolBar::actionBefore(int index) const
{
    return index < m_buttonActions.size() ? m_buttonActions[index] : m_customizeAction;
}

// The new action belongs to the toolbar. For a button that is no separator the command must have
// an action in the table; both callers check that first.
QAction* CFrameToolBar::createButtonAction(const ToolBarButton& button)
{
    if (button.isSeparator()) {
        auto* separator = new QAction(this);
        separator->setProperty(kCommandProperty, 0);
        separator->setSeparator(true);
        return separator;
    }
    QAction* proxy = CreateCommandProxy(m_commands.action(button.command), button.command, this);
    // Buttons without a picture show this short name instead.
    proxy->setIconText(CCommandTable::displayName(button.command));
    applyButtonImage(proxy, button.userImage);
    return proxy;
}

// The image number is stored even when no picture is found for it, so that setUserImages() can try
// again with another strip. Image 5 of a strip with 3 pictures gives a null icon, and the button
// falls back to its command's icon.
void CFrameToolBar::applyButtonImage(QAction* action, int userImage)
{
    action->setProperty(kUserImageProperty, userImage);
    const QIcon image = m_userImages ? m_userImages->icon(userImage) : QIcon();
    action->setProperty(kOwnIconProperty, !image.isNull());
    const QAction* source = m_commands.action(CommandOf(action));
    action->setIcon(image.isNull() && source ? source->icon() : image);
}

// Works once; further calls leave the existing drop-down alone.
void CFrameToolBar::enableCustomizeButton(QAction* customize, const QString& text)
{
    if (m_customizeButton)
        return;
    m_customizeCommand = customize;
    m_customizeButton = new QToolButton(this);
    m_customizeButton->setObjectName(QStringLiteral("customizeButton"));
    m_customizeButton->setArrowType(Qt::DownArrow);
    m_customizeButton->setAutoRaise(true);
    m_customizeButton->setToolTip(text);
    m_customizeButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_customizeButton);
    // The menu is filled anew whenever it opens, so its check marks follow the buttons as they are
    // at that moment.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillQuickMenu(menu); });
    m_customizeButton->setMenu(menu);
    // From here on this action is the anchor in front of which new buttons are inserted.
    m_customizeAction = addWidget(m_customizeButton);
}

void CFrameToolBar::fillQuickMenu(QMenu* menu)
{
    menu->clear();
    QMenu* addRemove = menu->addMenu(tr("Add or Remove Buttons"));
    QMenu* own = addRemove->addMenu(windowTitle());
    for (const ToolBarButton& button : m_defaults) {
        if (button.isSeparator())
            continue;
        const QAction* source = m_commands.action(button.command);
        if (!source)
            continue;
        QAction* item = own->addAction(source->icon(), CCommandTable::displayName(button.command));
        item->setCheckable(true);
        // Buttons are compared by command and user image together.
        item->setChecked(m_buttons.contains(button));
        // The button is captured by value, because the loop variable refers into m_defaults, which
        // may be replaced while the menu exists.
        connect(item, &QAction::triggered, this, [this, button] { toggleDefaultButton(button); });
    }
    own->addSeparator();
    connect(own->addAction(tr("Reset Toolbar")), &QAction::triggered, this, &CFrameToolBar::reset);
    if (m_customizeCommand) {
        menu->addSeparator();
        menu->addAction(m_customizeCommand);
    }
}

void CFrameToolBar::toggleDefaultButton(const ToolBarButton& button)
{
    const qsizetype present = m_buttons.indexOf(button);
    if (present >= 0) {
        removeButtonAt(int(present));
        return;
    }
    // Back in its default place: after the nearest default button before it
    // that is still on the toolbar, and after the separators that follow that one.
    int index = 0;
    // Example: the defaults are A, B, separator, C and the toolbar holds A, B, separator. For C, A
    // moves the index to 1, B to 2 and the separator to 3, so C goes to the end. Were B missing
    // too, it would leave the index at 1, the separator would move it to 2, and C would again land
    // behind the separator.
    for (const ToolBarButton& before : m_defaults) {
        if (before == button)
            break;
        if (before.isSeparator()) {
            if (index < m_buttons.size() && m_buttons[index].isSeparator())
                ++index;
            continue;
        }
        const qsizetype at = m_buttons.indexOf(before);
        if (at >= 0)
            index = int(at) + 1;
    }
    insertButton(index, button);
}

void CFrameToolBar::setCustomizing(bool customizing)
{
    m_customizing = customizing;
    // While customising, the filter takes the buttons' mouse events and a
    // drag holds the pointer: a button can be left drawn hot or pressed.
    for (QAction* action : m_buttonActions) {
        // Separators are not shown by a QToolButton, so the cast passes over them.
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action))) {
            button->setDown(false);
            button->setAttribute(Qt::WA_UnderMouse, false);
            button->update();
        }
    }
}

// The pointer is kept but not owned, so the images must outlive the toolbar or be replaced first.
// Icons are copied onto the actions; after the strip is loaded again this must be called again to
// show the new pictures.
void CFrameToolBar::setUserImages(const CUserImages* images)
{
    m_userImages = images;
    for (QAction* action : m_buttonActions) {
        if (!action->isSeparator())
            applyButtonImage(action, action->property(kUserImageProperty).toInt());
    }
}

// The filter reads both flags when a tip is about to show, so a change needs no update of the
// buttons.
void CFrameToolBar::setTipOptions(bool screenTips, bool withKeys)
{
    m_screenTips = screenTips;
    m_keysInTips = withKeys;
}

void CFrameToolBar::setLargeIcons(bool large)
{
    setIconSize(large ? QSize(32, 30) : QSize(16, 15));
}

// Returns the first button whose centre lies beyond `pos`, along the toolbar's direction. With
// centres at 12, 36 and 60, x = 30 gives 1 and x = 70 gives 3, the place after the last button.
int CFrameToolBar::insertIndexAt(const QPoint& pos) const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    for (int i = 0; i < m_buttonActions.size(); ++i) {
        const QWidget* button = widgetForAction(m_buttonActions[i]);
        if (!button)
            continue;
        const QPoint centre = button->geometry().center();
        if (horizontal ? pos.x() < centre.x() : pos.y() < centre.y())
            return i;
    }
    return int(m_buttonActions.size());
}

int CFrameToolBar::buttonIndexAt(const QPoint& pos) const
{
    for (int i = 0; i < m_buttonActions.size(); ++i) {
        const QWidget* button = widgetForAction(m_buttonActions[i]);
        if (button && button->geometry().contains(pos))
            return i;
    }
    return -1;
}

// The base class creates the button's widget while it handles the event, so it must run before the
// widget can be looked up and given the filter.
void CFrameToolBar::actionEvent(QActionEvent* event)
{
    QToolBar::actionEvent(event);
    if (event->type() == QEvent::ActionAdded && event->action() != m_customizeAction) {
        if (QWidget* button = widgetForAction(event->action()))
            button->installEventFilter(this);
    }
}

// Sees the buttons' events before the buttons do. Returning true keeps an event from the button,
// which is how a press while customising starts a drag and issues no command.
bool CFrameToolBar::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QWidget*>(watched);
    if (!button || button->parentWidget() != this)
        return QToolBar::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ToolTip: {
        if (!m_screenTips)
            return true;
        const int index = buttonIndexAt(button->pos());
        const QAction* action = buttonAction(index);
        const QAction* source = action ? m_commands.action(CommandOf(action)) : nullptr;
        // Without a shortcut to add, the event goes on and the button shows its usual tip.
        if (m_keysInTips && source && !source->shortcut().isEmpty()) {
            const QString tip =
                QStringLiteral("%1 (%2)").arg(source->toolTip(), source->shortcut().toString(QKeySequence::NativeText));
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, button);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool altDrag = m_quickCustomization && (mouse->modifiers() & Qt::AltModifier);
        if (mouse->button() == Qt::LeftButton && (m_customizing || altDrag)) {
            // The event's position is relative to the button, while buttonIndexAt() expects
            // toolbar coordinates. The press is only remembered here; the drag waits for enough
            // movement.
            m_pressIndex = buttonIndexAt(button->mapToParent(mouse->position().toPoint()));
            m_pressPos = mouse->globalPosition().toPoint();
            return true;
        }
        if (mouse->button() == Qt::RightButton && m_customizing) {
            const int index = buttonIndexAt(button->mapToParent(mouse->position().toPoint()));
            if (index >= 0)
                emit buttonMenuRequested(index, mouse->globalPosition().toPoint());
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_pressIndex >= 0) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The distance is the sum of both directions: with a start distance of 10, a move of 6
            // across and 4 down is enough.
            if ((mouse->globalPosition().toPoint() - m_pressPos).manhattanLength() >=
                QApplication::startDragDistance()) {
                const int index = m_pressIndex;
                // Cleared before the drag, whose loop does not return until the drop, so that
                // later moves cannot start a second drag from the same press.
                m_pressIndex = -1;
                startButtonDrag(index);
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (m_pressIndex >= 0 || m_customizing) {
            m_pressIndex = -1;
            return true;
        }
        break;
    case QEvent::ContextMenu:
        // The right press already opened the button's menu: the context menu
        // request that follows it must not open the pane list as well.
        if (m_customizing)
            return true;
        break;
    default:
        break;
    }
    return QToolBar::eventFilter(watched, event);
}

// Blocks until the drag ends, then decides whether this toolbar loses the button.
void CFrameToolBar::startButtonDrag(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kButtonMimeType), EncodeOne(m_buttons[index]));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    if (QWidget* button = widgetForAction(m_buttonActions[index]))
        drag->setPixmap(button->grab());
    // Set before exec(), because dropEvent() runs inside it and reads this index to recognise a
    // move within the toolbar.
    m_draggedIndex = index;
    // Escape cancels the drag; the drag's own loop takes the key, so the
    // watcher joins once that loop runs, ahead of it.
    CEscapeWatcher escape;
    // With the watcher as context object, the timer is dropped if the drag ends before it fires,
    // so the lambda never touches a watcher that is gone.
    QTimer::singleShot(0, &escape, [&escape] { qApp->installEventFilter(&escape); });
    // A cancelled drag and a drop off every toolbar both come back as IgnoreAction; the watcher's
    // flag tells them apart.
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    // A drop on this toolbar moved the button itself and cleared the index;
    // a drop on another toolbar, or off every toolbar, takes it away here.
    if (m_draggedIndex >= 0 && !escape.pressed && (result == Qt::MoveAction || result == Qt::IgnoreAction))
        removeButtonAt(m_draggedIndex);
    m_draggedIndex = -1;
}

void CFrameToolBar::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (mime->hasFormat(QString::fromLatin1(kCommandMimeType)) ||
        mime->hasFormat(QString::fromLatin1(kButtonMimeType))) {
        event->acceptProposedAction();
        // A drop index of 0 or more makes paintEvent() draw the insertion mark.
        m_dropIndex = insertIndexAt(event->position().toPoint());
        update();
    }
}

void CFrameToolBar::dragMoveEvent(QDragMoveEvent* event)
{
    m_dropIndex = insertIndexAt(event->position().toPoint());
    event->acceptProposedAction();
    update();
}

void CFrameToolBar::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dropIndex = -1;
    update();
    QToolBar::dragLeaveEvent(event);
}

// Takes a button from a toolbar or a command number from a command list. The index is worked out
// before the buttons change, in terms of the places the user saw.
void CFrameToolBar::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    const int index = insertIndexAt(event->position().toPoint());
    m_dropIndex = -1;
    update();
    bool ok = false;
    if (mime->hasFormat(QString::fromLatin1(kButtonMimeType))) {
        const ToolBarButton button =
            DecodeOne(QString::fromLatin1(mime->data(QString::fromLatin1(kButtonMimeType))), &ok);
        if (!ok)
            return;
        if (m_draggedIndex >= 0) {
            // A move within this toolbar.
            const int from = m_draggedIndex;
            m_draggedIndex = -1;
            removeButtonAt(from);
            // Removing the button shifts those after it by one. Dragging A in A, B, C, D to the
            // place before D gives index 3; after the removal it must go in at 2, giving B, C, A,
            // D.
            insertButton(index > from ? index - 1 : index, button);
        } else {
            insertButton(index, button);
        }
        // This becomes the result of exec() in the toolbar the button came from, which then
        // removes its own copy.
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else if (mime->hasFormat(QString::fromLatin1(kCommandMimeType))) {
        const int command = mime->data(QString::fromLatin1(kCommandMimeType)).toInt(&ok);
        if (!ok || !m_commands.action(command))
            return;
        // A command dragged in starts without a user image and shows the command's icon.
        insertButton(index, ToolBarButton{command, -1});
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

// Draws the mark over the finished toolbar: before the button at the drop index, after the last
// button, or near the start of an empty toolbar.
void CFrameToolBar::paintEvent(QPaintEvent* event)
{
    QToolBar::paintEvent(event);
    if (m_dropIndex < 0)
        return;
    // The insertion mark: a bar between the buttons where the drop will land.
    QRect mark;
    const bool horizontal = orientation() == Qt::Horizontal;
    const QWidget* next =
        m_dropIndex < m_buttonActions.size() ? widgetForAction(m_buttonActions[m_dropIndex]) : nullptr;
    const QWidget* last = m_buttonActions.isEmpty() ? nullptr : widgetForAction(m_buttonActions.last());
    if (next) {
        const QRect g = next->geometry();
        // The mark is 3 pixels thick and overlaps the button's first pixel: for a left edge at 50
        // it covers 48 to 50.
        mark = horizontal ? QRect(g.left() - 2, g.top(), 3, g.height()) : QRect(g.left(), g.top() - 2, g.width(), 3);
    } else if (last) {
        const QRect g = last->geometry();
        mark =
            horizontal ? QRect(g.right() + 1, g.top(), 3, g.height()) : QRect(g.left(), g.bottom() + 1, g.width(), 3);
    } else {
        mark = horizontal ? QRect(4, 2, 3, height() - 4) : QRect(2, 4, width() - 4, 3);
    }
    QPainter painter(this);
    painter.fillRect(mark, palette().color(QPalette::WindowText));
}

}  // namespace morvane
