// The editor of properties chosen through a dialog or a menu (font, colour,
// file, folder): the value's text beside a "..." button.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace morvane {

class CPropertyValueEditor : public QWidget {
    Q_OBJECT
public:
    // `textEditable`: the text may be typed as well as chosen.
    CPropertyValueEditor(bool textEditable, QWidget* parent);

    QLineEdit& Line() const { return *m_line; }
    QToolButton& Button() const { return *m_button; }

private:
    QLineEdit* m_line = nullptr;
    QToolButton* m_button = nullptr;
};

}  // namespace morvane
