// Opens every form given on the command line with QUiLoader under a wide
// application font, lets its layout size it, and prints each label or button
// whose text is wider than the room the widget gives it. Exit status 1 when
// any is cut, 2 when a form does not load or has no layout.
#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QTextStream>
#include <QUiLoader>

#include "text_room.h"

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
            const QString text = MeasuredText(w, form);
            if (text.isEmpty()) {
                continue;
            }
            ++checked;
            const int needs = w->fontMetrics().horizontalAdvance(text);
            if (needs > TextRoom(w)) {
                out << argv[i] << ": " << w->objectName() << " \"" << text << "\" needs " << needs << " px, has "
                    << TextRoom(w) << "\n";
                status = std::max(status, 1);
            }
        }
        delete form;
    }
    out << checked << " texts checked\n";
    return checked == 0 ? 2 : status;
}
