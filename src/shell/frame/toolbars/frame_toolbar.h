// The main window's customisable toolbars (the "Standard" toolbar and the
// user-defined ones): a list of command buttons and separators that can be
// changed by dragging, from the customisation dialog's command list or, with
// Alt held down, from toolbar to toolbar; a button dropped off every toolbar
// is removed. A drop-down button at the end offers the quick
// add-or-remove-buttons menu and "Customize...".
#pragma once

#include <QList>
#include <QStringList>
#include <QToolBar>

class QToolButton;

namespace morvane {

class CCommandTable;
class CUserImages;

// One place on a toolbar: a command's button (with an optional user image)
// or, with command 0, a separator.
struct ToolBarButton {
    int command = 0;
    int userImage = -1;

    bool isSeparator() const { return command == 0; }
    bool operator==(const ToolBarButton&) const = default;
};

// Buttons as stored in the settings: "57600", "57635:3" (user image 3), "0".
QStringList EncodeButtons(const QList<ToolBarButton>& buttons);
QList<ToolBarButton> DecodeButtons(const QStringList& texts);

// The mime types of the two kinds of drag a toolbar accepts.
inline constexpr char kCommandMimeType[] = "application/x-morvane-command";
inline constexpr char kButtonMimeType[] = "application/x-morvane-toolbar-button";

// The user image a button shows, as its action carries it; -1 for none.
inline constexpr char kUserImageProperty[] = "userImage";

class CFrameToolBar : public QToolBar {
    Q_OBJECT
public:
    CFrameToolBar(int id, const QString& caption, CCommandTable& commands, QWidget* parent = nullptr);

    int id() const { return m_id; }

    // The buttons a reset brings back.
    void setDefaultButtons(const QList<ToolBarButton>& buttons);
    const QList<ToolBarButton>& defaultButtons() const { return m_defaults; }
    void reset();

    QList<ToolBarButton> buttons() const;
    void setButtons(const QList<ToolBarButton>& buttons);
    void insertButton(int index, const ToolBarButton& button);
    void removeButtonAt(int index);
    void setButtonImage(int index, int userImage);
    // The action showing button `index`.
    QAction* buttonAction(int index) const;

    // The drop-down at the end with "Add or Remove Buttons" and `customize`.
    void enableCustomizeButton(QAction* customize, const QString& text);
    QToolButton* customizeButton() const { return m_customizeButton; }

    // While the customisation dialog is open buttons are dragged without Alt
    // and clicking them issues nothing.
    void setCustomizing(bool customizing);
    bool isCustomizing() const { return m_customizing; }
    // Alt+drag moves buttons and drops them off the toolbar.
    void setQuickCustomization(bool enabled) { m_quickCustomization = enabled; }

    // Tips on the buttons: none, the command's name, or its name and keys.
    void setTipOptions(bool screenTips, bool withKeys);
    // Buttons twice the usual size.
    void setLargeIcons(bool large);

    void setUserImages(const CUserImages* images);
    const CUserImages* userImages() const { return m_userImages; }

    // The button place nearest to `pos` (toolbar coordinates) for a drop.
    int insertIndexAt(const QPoint& pos) const;
    // The button under `pos`; -1 when none.
    int buttonIndexAt(const QPoint& pos) const;

signals:
    void buttonsChanged();
    // A right click on button `index` while customising.
    void buttonMenuRequested(int index, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QAction* createButtonAction(const ToolBarButton& button);
    void applyButtonImage(QAction* action, int userImage);
    QAction* actionBefore(int index) const;
    void startButtonDrag(int index);
    void fillQuickMenu(QMenu* menu);
    void toggleDefaultButton(const ToolBarButton& button);

    int m_id;
    CCommandTable& m_commands;
    QList<ToolBarButton> m_defaults;
    QList<ToolBarButton> m_buttons;
    QList<QAction*> m_buttonActions;
    QAction* m_customizeAction = nullptr;
    QAction* m_customizeCommand = nullptr;
    QToolButton* m_customizeButton = nullptr;
    const CUserImages* m_userImages = nullptr;
    bool m_customizing = false;
    bool m_quickCustomization = false;
    bool m_screenTips = true;
    bool m_keysInTips = false;
    QPoint m_pressPos;
    int m_pressIndex = -1;
    int m_draggedIndex = -1;  // the source button of a drag in progress
    int m_dropIndex = -1;     // where the insertion mark is shown
};

}  // namespace morvane
