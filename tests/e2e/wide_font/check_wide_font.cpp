// Opens every form given on the command line with QUiLoader under a wide
// application font, lets its layout size it, and prints each label or button
// whose text is wider than the room the widget gives it. Exit status 1 when
// any is cut, 2 when a form does not load or has no layout.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextStream>
#include <QUiLoader>

namespace {

// The text as drawn: a mnemonic's '&' takes no room.
QString Shown(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width the widget's style leaves its text: a button's frame, a box's
// indicator and the spacing after it.
int Room(QWidget* w)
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

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont font = app.font();
    font.setPointSize(12);
    font.setStretch(QFont::Expanded);
    app.setFont(font);
    QTextStream out(stdout);
    int status = 0;
    int checked = 0;
    QUiLoader loader;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        QWidget* form = file.open(QIODevice::ReadOnly) ? loader.load(&file) : nullptr;
        if (form == nullptr || form->layout() == nullptr) {
            out << argv[i] << ": not loaded or not laid out\n";
            status = 2;
            delete form;
            continue;
        }
        form->show();
        form->layout()->activate();
        for (QWidget* w : form->findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(w);
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (!w->isVisibleTo(form) || (label == nullptr && button == nullptr) || (label && label->wordWrap())) {
                continue;
            }
            const QString text = Shown(label != nullptr ? label->text() : button->text());
            if (text.isEmpty() || text.contains(QLatin1Char('\n')) || (label && label->textFormat() == Qt::RichText)) {
                continue;
            }
            ++checked;
            const int needs = w->fontMetrics().horizontalAdvance(text);
            if (needs > Room(w)) {
                out << argv[i] << ": " << w->objectName() << " \"" << text << "\" needs " << needs << " px, has "
                    << Room(w) << "\n";
                status = std::max(status, 1);
            }
        }
        delete form;
    }
    out << checked << " texts checked\n";
    return checked == 0 ? 2 : status;
}
