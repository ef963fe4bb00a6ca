// The view: an empty client area that prints, previews and offers the "Edit"
// context menu (Cut, Copy, Paste; disabled, since nothing handles them).
#pragma once

#include <QWidget>

class QMenu;
class QPainter;
class QPrinter;

namespace morvane {

class CContextMenuRegistry;

class CMorvaneView : public QWidget {
    Q_OBJECT
public:
    // Prints on `printer` (shared with Print Setup); `previewPages` is the
    // number of pages the preview shows side by side, kept across runs.
    CMorvaneView(const CContextMenuRegistry& contextMenus, QPrinter& printer, int& previewPages,
                 QWidget* parent = nullptr);

    // Draws the document: there is nothing to draw.
    virtual void OnDraw(QPainter& painter);

    // Prints one page through OnDraw on `printer`, without asking.
    void PrintTo(QPrinter& printer);

    // The context menu now open, if any.
    QMenu* ContextMenu() const { return m_contextMenu; }

public slots:
    void OnFilePrint();         // print dialog, then print
    void OnFilePrintDirect();   // Quick Print: print at once with the current printer
    void OnFilePrintPreview();  // modal print preview
    void ShowContextMenu(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const CContextMenuRegistry& m_contextMenus;
    QPrinter& m_printer;
    int& m_previewPages;
    QMenu* m_contextMenu = nullptr;
};

}  // namespace morvane
