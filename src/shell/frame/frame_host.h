// What the main frame needs from the application that owns it: the settings
// store, the current look, the printer and print-preview state, the context
// menus, and the commands the application handles. The application is the
// one implementation; the frame knows nothing else of it.
#pragma once

class QPrinter;
class QSettings;

namespace morvane {

class CContextMenuRegistry;

class CFrameHost {
public:
    virtual ~CFrameHost() = default;

    virtual QSettings& Settings() = 0;
    // The current look, a look command number; the frame reads and sets it.
    virtual unsigned& CurrentLook() = 0;
    virtual QPrinter& Printer() = 0;
    // Pages the print preview shows side by side; 0 until a preview ran.
    virtual int& PreviewPages() = 0;
    // Toolbars use their high-colour pictures.
    virtual bool HighColorImages() const = 0;
    virtual CContextMenuRegistry& ContextMenus() = 0;

    // Help > About, File > New and File > Print Setup.
    virtual void OnAppAbout() = 0;
    virtual void OnFileNew() = 0;
    virtual void OnFilePrintSetup() = 0;
};

}  // namespace morvane
