// Whether a label or button shows its whole text: the text as drawn against
// the width its widget's style leaves it. Shared by the wide-font check and
// the application probe.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

// The text as drawn: a mnemonic's '&' takes no room.
inline QString ShownText(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width the widget's style leaves its text: a button's frame, a box's
// indicator and the spacing after it.
inline int TextRoom(QWidget* w)
{
    QStyleOptionButton option;
    option.initFrom(w);
    if (auto* push = qobject_cast<QPushButton*>(w); push != nullptr) {
        if (push->isDefault() || push->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        return w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w).width();
    }
    if (qobject_cast<QCheckBox*>(w) != nullptr) {
        return w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w).width();
    }
    if (qobject_cast<QRadioButton*>(w) != nullptr) {
        return w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w).width();
    }
    return w->contentsRect().width();
}

// The one-line text of a visible label or button, or "" for a widget the
// measure does not apply to (word-wrapped, rich text, several lines).
inline QString MeasuredText(QWidget* w, const QWidget* form)
{
    auto* label = qobject_cast<QLabel*>(w);
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!w->isVisibleTo(form) || (label == nullptr && button == nullptr) || (label && label->wordWrap())) {
        return {};
    }
    const QString text = ShownText(label != nullptr ? label->text() : button->text());
    if (text.contains(QLatin1Char('\n')) || (label && label->textFormat() == Qt::RichText)) {
        return {};
    }
    return text;
}
