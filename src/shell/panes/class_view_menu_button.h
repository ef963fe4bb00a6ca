// The class view's sort button: a toolbar button that drops down the
// "Sorting" menu and shows the picture of the current sort command.
#pragma once

#include <QToolButton>

class QMenu;

namespace morvane {

class CClassViewMenuButton : public QToolButton {
    Q_OBJECT
public:
    // `menu` is dropped down on a click; the button has no text and no
    // picture of its own until SetImage.
    CClassViewMenuButton(QMenu* menu, QWidget* parent);

    void SetImage(const QIcon& image);
};

}  // namespace morvane
