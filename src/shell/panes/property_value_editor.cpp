/*
 * Lays out a borderless text line and a "..." button as one cell editor, leaving the button's
 * action to its creator.
 */
#include "panes/property_value_editor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace morvane {

CPropertyValueEditor::CPropertyValueEditor(bool textEditable, QWidget* parent) : QWidget(parent)
{
    m_line = new QLineEdit(this);
    m_line->setReadOnly(!textEditable);
    m_line->setFrame(false);
    m_button = new QToolButton(this);
    m_button->setText(QStringLiteral("..."));
    m_button->setAutoRaise(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_line, 1);
    layout->addWidget(m_button);
    // Focus given to the whole editor goes to the line, so typing lands there.
    setFocusProxy(m_line);
    setAutoFillBackground(true);
}

}  // namespace morvane
