// The live preview in the central view: the selected dialog's form loaded
// with QUiLoader at its converted size, drawn as a dialog of the platform
// (its style, palette and a window frame with the title) whatever the
// workbench's look. Clicking a widget selects it instead of working it; the
// selected widget is outlined, and so, in another colour, is every widget
// whose text is cut under this font.
#pragma once

#include <QColor>
#include <QPointer>
#include <QScrollArea>

namespace morvane {

// The red of an outline that points at a widget: the selection, a difference.
inline constexpr QColor kOutlineColour{0xE0, 0x30, 0x30};

class CDialogPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit CDialogPreview(QWidget* parent = nullptr);

    // Loads the form at `path`; false (and an empty preview) when it cannot
    // be loaded.
    bool loadForm(const QString& path);
    void clear();

    // The loaded form; null when none is.
    QWidget* form() const { return m_form; }
    // Outlines the form's widget named `name`; an empty or unknown name
    // removes the outline.
    void selectWidget(const QString& name);
    QString selectedWidget() const { return m_selected; }
    // The outline's rectangle in the form's coordinates; empty without one.
    QRect outlineRect() const;
    // The rectangle the form gives its widget `name`, in the form's
    // coordinates, whole even when drawn in parts; empty when there is none.
    QRect widgetRect(const QString& name) const;
    // The form's widgets whose text is cut, each outlined.
    QStringList cutWidgets() const;
    // The style the form is drawn in, for measuring it elsewhere the same way.
    QStyle* platformStyle() const { return m_platformStyle; }

signals:
    void widgetClicked(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawAsPlatformDialog(QWidget& form);
    void outlineCutTexts(QWidget& form);
    QRect outlineGeometry(QWidget& target, QWidget& form) const;

    QStyle* m_platformStyle = nullptr;
    QPointer<QWidget> m_form;
    QWidget* m_outline = nullptr;
    QString m_selected;
    QList<QPointer<QWidget>> m_cut;
};

}  // namespace morvane
