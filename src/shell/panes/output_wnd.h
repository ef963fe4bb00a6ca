// The "Output" pane: three tabs, "Build", "Debug" and "Find", each a list of
// fixed sample lines until the workbench puts a conversion's diagnostics and
// summary in "Build".
#pragma once

#include <QDockWidget>

class QTabWidget;

namespace morvane {

class COutputList;

class COutputWnd : public QDockWidget {
    Q_OBJECT
public:
    explicit COutputWnd(QWidget* parent = nullptr);

    // Gives the lists the application's regular font again; the frame calls
    // it after a look change or a system setting change.
    void UpdateFonts();

    QTabWidget& Tabs() const { return *m_wndTabs; }
    COutputList& BuildList() const { return *m_wndOutputBuild; }
    COutputList& DebugList() const { return *m_wndOutputDebug; }
    COutputList& FindList() const { return *m_wndOutputFind; }

protected:
    bool event(QEvent* event) override;

private:
    void ApplyListFont();
    void FillOutputLists();

    QTabWidget* m_wndTabs = nullptr;
    COutputList* m_wndOutputBuild = nullptr;
    COutputList* m_wndOutputDebug = nullptr;
    COutputList* m_wndOutputFind = nullptr;
};

}  // namespace morvane
