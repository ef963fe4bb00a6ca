#include "workbench/dialog_preview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QTreeWidget>
#include <QUiLoader>

#include "workbench/cut_texts.h"

namespace morvane {
namespace {

constexpr int kOutlineWidth = 2;
// Amber and dashed: a warning, not the selection.
constexpr QColor kCutOutlineColour{0xF0, 0xA0, 0x00};
constexpr int kMargin = 12;
constexpr int kCaptionHeight = 22;
constexpr int kFrameWidth = 4;
// The styles that draw a dialog as the platform does, best first.
constexpr const char* kPlatformStyles[] = {"windows11", "windowsvista", "macos", "Fusion"};
// A widget the preview adds to show a form's widget as the platform draws
// it carries the name of that widget under this property.
constexpr char kPartOf[] = "previewPartOf";
// ... and the widget itself keeps the rectangle the form gave it.
constexpr char kWholeRect[] = "previewWholeRect";

// A frame drawn above the form that lets every click through.
class COutline : public QWidget {
public:
    COutline(QWidget* parent, const QString& name, QPen pen) : QWidget(parent), m_pen(std::move(pen))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(name);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(m_pen);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }

private:
    QPen m_pen;
};

QString CutToolTip(QSize lacking)
{
    const QString text = QCoreApplication::translate("DialogPreview", "The text is cut under this font: %1");
    const QString across = QCoreApplication::translate("DialogPreview", "%1 pixels too narrow").arg(lacking.width());
    const QString down = QCoreApplication::translate("DialogPreview", "%1 pixels too low").arg(lacking.height());
    if (lacking.height() == 0)
        return text.arg(across);
    if (lacking.width() == 0)
        return text.arg(down);
    return text.arg(across + QLatin1String(", ") + down);
}

// The margin around the form and the window frame the form sits in: a
// border and a caption with the dialog's title, in the platform's colours.
class CFormHolder : public QWidget {
public:
    explicit CFormHolder(const QPalette& platform) : m_platform(platform)
    {
        setObjectName(QStringLiteral("previewHolder"));
        setBackgroundRole(QPalette::Mid);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (const QWidget* form : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect window =
                form->geometry().adjusted(-kFrameWidth, -kFrameWidth - kCaptionHeight, kFrameWidth, kFrameWidth);
            painter.fillRect(window, m_platform.color(QPalette::Active, QPalette::Window));
            const QRect caption(window.left(), window.top(), window.width(), kCaptionHeight + kFrameWidth);
            painter.fillRect(caption, m_platform.color(QPalette::Active, QPalette::Highlight));
            painter.setPen(m_platform.color(QPalette::Active, QPalette::HighlightedText));
            painter.drawText(caption.adjusted(2 * kFrameWidth, 0, -kFrameWidth, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             form->windowTitle());
            painter.setPen(m_platform.color(QPalette::Active, QPalette::Shadow));
            painter.drawRect(window.adjusted(0, 0, -1, -1));
        }
    }

private:
    QPalette m_platform;
};

// The colours Windows gives a dialog (its system colours), which the
// converted dialogs were drawn in, whatever this platform's theme or the
// workbench's look.
QPalette DialogPalette(QPalette palette)
{
    const struct {
        QPalette::ColorRole role;
        QRgb colour;
    } kColours[] = {
        {QPalette::Window, 0xF0F0F0},     {QPalette::WindowText, 0x000000},
        {QPalette::Base, 0xFFFFFF},       {QPalette::AlternateBase, 0xF7F7F7},
        {QPalette::Text, 0x000000},       {QPalette::Button, 0xF0F0F0},
        {QPalette::ButtonText, 0x000000}, {QPalette::Light, 0xFFFFFF},
        {QPalette::Midlight, 0xE3E3E3},   {QPalette::Mid, 0xA0A0A0},
        {QPalette::Dark, 0x696969},       {QPalette::Shadow, 0x000000},
        {QPalette::Highlight, 0x0078D7},  {QPalette::HighlightedText, 0xFFFFFF},
    };
    for (const auto& entry : kColours) {
        palette.setColor(QPalette::Active, entry.role, QColor::fromRgb(entry.colour));
        palette.setColor(QPalette::Inactive, entry.role, QColor::fromRgb(entry.colour));
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgb(0x6D6D6D));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgb(0x6D6D6D));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor::fromRgb(0x6D6D6D));
    return palette;
}

QStyle* CreatePlatformStyle(QObject* owner)
{
    const QStringList available = QStyleFactory::keys();
    for (const char* name : kPlatformStyles) {
        for (const QString& key : available) {
            if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                QStyle* style = QStyleFactory::create(key);
                style->setParent(owner);
                return style;
            }
        }
    }
    return nullptr;
}

// The widget among `form`'s descendants a click on `target` belongs to: the
// nearest one with a name the form gave (Qt's inner parts have none or a
// "qt_" name).
QWidget* NamedWidgetOf(QWidget* target, QWidget* form)
{
    for (QWidget* w = target; w != nullptr && w != form; w = w->parentWidget()) {
        if (w->property(kPartOf).isValid())
            return form->findChild<QWidget*>(w->property(kPartOf).toString());
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            return w;
    }
    return nullptr;
}

// `target`'s rectangle in `form`'s coordinates; a widget drawn in parts
// counts whole, as the form gives it.
QRect WholeRect(const QWidget& target, const QWidget& form)
{
    const QSize size =
        target.property(kWholeRect).isValid() ? target.property(kWholeRect).toRect().size() : target.size();
    return {target.mapTo(&form, QPoint(0, 0)), size};
}

}  // namespace

CDialogPreview::CDialogPreview(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("dialogPreview"));
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Mid);
    m_platformStyle = CreatePlatformStyle(this);
}

void CDialogPreview::clear()
{
    delete takeWidget();
    m_outline = nullptr;
    m_selected.clear();
    m_cut.clear();
}

bool CDialogPreview::loadForm(const QString& path)
{
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QUiLoader loader;
    const QPalette platform =
        DialogPalette(m_platformStyle != nullptr ? m_platformStyle->standardPalette() : palette());
    auto* holder = new CFormHolder(platform);
    QWidget* form = loader.load(&file, holder);
    if (form == nullptr) {
        delete holder;
        return false;
    }
    // A loaded dialog is a window of its own; here it is shown inside the view.
    form->setWindowFlags(Qt::Widget);
    form->setFixedSize(form->size());
    form->move(kMargin + kFrameWidth, kMargin + kFrameWidth + kCaptionHeight);
    // A child takes its parent's background role unless given one: the
    // dialog is drawn in its own colour, not the margin's.
    form->setBackgroundRole(QPalette::Window);
    form->setAutoFillBackground(true);
    holder->resize(form->width() + 2 * (kMargin + kFrameWidth),
                   form->height() + 2 * (kMargin + kFrameWidth) + kCaptionHeight);
    drawAsPlatformDialog(*form);
    // Measured in the platform's style, before the palette below is set:
    // measuring polishes the form, which would give the palette back.
    outlineCutTexts(*form);
    // Polished first: the look's style sheet would otherwise give the form
    // the look's palette back when it is shown.
    form->ensurePolished();
    for (QWidget* child : form->findChildren<QWidget*>())
        child->ensurePolished();
    form->setPalette(platform);
    form->show();
    m_form = form;
    for (QWidget* child : form->findChildren<QWidget*>())
        child->installEventFilter(this);
    form->installEventFilter(this);
    m_outline = new COutline(form, QStringLiteral("previewOutline"), QPen(kOutlineColour, kOutlineWidth));
    m_outline->hide();
    setWidget(holder);
    // A widget set into a visible scroll area stays hidden until shown.
    holder->show();
    return true;
}

void CDialogPreview::selectWidget(const QString& name)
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
    m_outline->setGeometry(outlineGeometry(*target, *m_form));
    m_outline->show();
    m_outline->raise();
    ensureWidgetVisible(target);
}

void CDialogPreview::drawAsPlatformDialog(QWidget& form)
{
    ApplyStyle(form, m_platformStyle);
    for (QWidget* child : form.findChildren<QWidget*>()) {
        // A report list view whose columns the script does not give shows
        // no header, rather than Qt's "1".
        if (auto* tree = qobject_cast<QTreeWidget*>(child)) {
            if (tree->columnCount() == 1 && tree->headerItem()->text(0) == QLatin1String("1"))
                tree->setHeaderHidden(true);
        }
        // A combo box taller than one line is a simple one: its edit field
        // on top and its list always open below, as the platform draws it.
        auto* combo = qobject_cast<QComboBox*>(child);
        const int line = combo != nullptr ? combo->sizeHint().height() : 0;
        if (combo != nullptr && combo->isEditable() && combo->height() >= 2 * line) {
            auto* list = new QListWidget(combo->parentWidget());
            list->setProperty(kPartOf, combo->objectName());
            list->setStyle(m_platformStyle != nullptr ? m_platformStyle : style());
            list->setGeometry(combo->x(), combo->y() + line, combo->width(), combo->height() - line);
            list->setFocusPolicy(Qt::NoFocus);
            combo->setProperty(kWholeRect, combo->geometry());
            combo->resize(combo->width(), line);
        }
    }
}

QRect CDialogPreview::outlineGeometry(QWidget& target, QWidget& form) const
{
    return WholeRect(target, form).adjusted(-kOutlineWidth, -kOutlineWidth, kOutlineWidth, kOutlineWidth);
}

void CDialogPreview::outlineCutTexts(QWidget& form)
{
    QPen pen(kCutOutlineColour, kOutlineWidth, Qt::DashLine);
    for (QWidget* widget : CutTextWidgets(form)) {
        auto* outline = new COutline(&form, QStringLiteral("previewCutOutline"), pen);
        outline->setGeometry(outlineGeometry(*widget, form));
        outline->show();
        m_cut.append(widget);
    }
}

QStringList CDialogPreview::cutWidgets() const
{
    QStringList names;
    for (const QPointer<QWidget>& widget : m_cut) {
        if (widget != nullptr)
            names.append(widget->objectName());
    }
    return names;
}

QRect CDialogPreview::outlineRect() const
{
    if (m_outline == nullptr || m_outline->isHidden())
        return {};
    return m_outline->geometry().adjusted(kOutlineWidth, kOutlineWidth, -kOutlineWidth, -kOutlineWidth);
}

QRect CDialogPreview::widgetRect(const QString& name) const
{
    const QWidget* target = m_form == nullptr || name.isEmpty() ? nullptr : m_form->findChild<QWidget*>(name);
    if (target == nullptr)
        return {};
    return WholeRect(*target, *m_form);
}

bool CDialogPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTip && watched->isWidgetType() && m_cut.contains(static_cast<QWidget*>(watched))) {
        auto* widget = static_cast<QWidget*>(watched);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), CutToolTip(TextShortfall(*widget)), widget);
        return true;
    }
    const bool mouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    if (!mouse || !watched->isWidgetType() || m_form == nullptr)
        return QScrollArea::eventFilter(watched, event);
    // The preview shows the form; it does not work it.
    if (type == QEvent::MouseButtonPress) {
        QWidget* named = NamedWidgetOf(static_cast<QWidget*>(watched), m_form);
        const QString name = named != nullptr ? named->objectName() : QString();
        selectWidget(name);
        emit widgetClicked(name);
    }
    return true;
}

}  // namespace morvane
