#include "workbench/dialog_preview.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QUiLoader>

namespace morvane {
namespace {

constexpr int kOutlineWidth = 2;
constexpr QColor kOutlineColour{0xE0, 0x30, 0x30};
constexpr int kMargin = 12;

// A frame drawn above the form that lets every click through.
class COutline : public QWidget {
public:
    explicit COutline(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("previewOutline"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(kOutlineColour, kOutlineWidth));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

// The margin around the form, with a line that sets the form off from it.
class CFormHolder : public QWidget {
public:
    CFormHolder()
    {
        setObjectName(QStringLiteral("previewHolder"));
        setBackgroundRole(QPalette::Mid);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Shadow));
        for (const QWidget* form : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            painter.drawRect(form->geometry().adjusted(-1, -1, 0, 0));
    }
};

// The widget among `form`'s descendants a click on `target` belongs to: the
// nearest one with a name the form gave (Qt's inner parts have none or a
// "qt_" name).
QWidget* NamedWidgetOf(QWidget* target, QWidget* form)
{
    for (QWidget* w = target; w != nullptr && w != form; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            return w;
    }
    return nullptr;
}

}  // namespace

CDialogPreview::CDialogPreview(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("dialogPreview"));
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Mid);
}

void CDialogPreview::Clear()
{
    delete takeWidget();
    m_outline = nullptr;
    m_selected.clear();
}

bool CDialogPreview::LoadForm(const QString& path)
{
    Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QUiLoader loader;
    auto* holder = new CFormHolder;
    QWidget* form = loader.load(&file, holder);
    if (form == nullptr) {
        delete holder;
        return false;
    }
    // A loaded dialog is a window of its own; here it is shown inside the view.
    form->setWindowFlags(Qt::Widget);
    form->setFixedSize(form->size());
    form->move(kMargin, kMargin);
    form->setAutoFillBackground(true);
    holder->resize(form->width() + 2 * kMargin, form->height() + 2 * kMargin);
    form->show();
    m_form = form;
    for (QWidget* child : form->findChildren<QWidget*>())
        child->installEventFilter(this);
    form->installEventFilter(this);
    m_outline = new COutline(form);
    m_outline->hide();
    setWidget(holder);
    // A widget set into a visible scroll area stays hidden until shown.
    holder->show();
    return true;
}

void CDialogPreview::SelectWidget(const QString& name)
{
    m_selected.clear();
    if (m_outline == nullptr || m_form == nullptr)
        return;
    QWidget* target = name.isEmpty() ? nullptr : m_form->findChild<QWidget*>(name);
    if (target == nullptr || target == m_outline) {
        m_outline->hide();
        return;
    }
    m_selected = name;
    const QRect rect(target->mapTo(m_form, QPoint(0, 0)), target->size());
    m_outline->setGeometry(rect.adjusted(-kOutlineWidth, -kOutlineWidth, kOutlineWidth, kOutlineWidth));
    m_outline->show();
    m_outline->raise();
    ensureWidgetVisible(target);
}

QRect CDialogPreview::OutlineRect() const
{
    if (m_outline == nullptr || m_outline->isHidden())
        return {};
    return m_outline->geometry().adjusted(kOutlineWidth, kOutlineWidth, -kOutlineWidth, -kOutlineWidth);
}

bool CDialogPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool mouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    if (!mouse || !watched->isWidgetType() || m_form == nullptr)
        return QScrollArea::eventFilter(watched, event);
    // The preview shows the form; it does not work it.
    if (type == QEvent::MouseButtonPress) {
        QWidget* named = NamedWidgetOf(static_cast<QWidget*>(watched), m_form);
        const QString name = named != nullptr ? named->objectName() : QString();
        SelectWidget(name);
        emit widgetClicked(name);
    }
    return true;
}

}  // namespace morvane
