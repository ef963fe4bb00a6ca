// The string table as data, looked up by number.
#include "res/string_table.h"

#include <algorithm>
#include <iterator>

#include "res/command_ids.h"

namespace morvane {
namespace {

// One string of the table. The text points at a literal, so entries are built at compile time and
// stay valid for the whole run.
struct StringEntry {
    int id;
    const char* text;
};

// Sorted by id, so a lookup is a binary search.
constexpr StringEntry kStrings[] = {
    {ids::kStrOleInitFailed, "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    {ids::kStrToolBarStandard, "Standard"},
    {ids::kStrToolBarCustomize, "Customize..."},
    // The document string: window title, document name, file-new name, filter
    // name, filter extension, file type id, file type name.
    {ids::kMainFrame, "Morvane\n\nMorvane\n\n\nMorvane.Document\nMorvane.Document"},
    {ids::kStrFileView, "File View"},
    {ids::kStrClassView, "Class View"},
    {ids::kStrOutput, "Output"},
    {ids::kStrProperties, "Properties"},
    {ids::kStrBuildTab, "Build"},
    {ids::kStrDebugTab, "Debug"},
    {ids::kStrFindTab, "Find"},
    {ids::kStrExplorer, "Explorer"},
    {ids::kStrEdit, "Edit"},
    {ids::kFileFaithfulConversion,
     "Switch File > Open between the default and the faithful conversion\nFaithful Conversion"},
    {ids::kViewCompareWithWindows,
     "Show the selected dialog as Windows draws it beside the preview, what differs outlined\nCompare with Windows"},
    {ids::kStrApplicationName, "Morvane"},
    {ids::kStrIdleMessage, "Ready"},
    {ids::kFileNew, "Create a new document\nNew"},
    {ids::kFileOpen, "Open an existing document\nOpen"},
    {ids::kFileSave, "Save the active document\nSave"},
    {ids::kFileSaveAs, "Save the active document with a new name\nSave As"},
    {ids::kFilePrintSetup, "Change the printer and printing options\nPrint Setup"},
    {ids::kFilePrint, "Print the active document\nPrint"},
    {ids::kFilePrintPreview, "Display full pages\nPrint Preview"},
    {ids::kEditCopy, "Copy the selection and put it on the Clipboard\nCopy"},
    {ids::kEditCut, "Cut the selection and put it on the Clipboard\nCut"},
    {ids::kEditPaste, "Insert Clipboard contents\nPaste"},
    {ids::kEditUndo, "Undo the last action\nUndo"},
    {ids::kAppAbout, "Display program information, version number and copyright\nAbout"},
    {ids::kAppExit, "Quit the application; prompts to save documents\nExit"},
    {ids::kIndicatorCaps, "CAP"},
    {ids::kIndicatorNum, "NUM"},
    {ids::kIndicatorScroll, "SCRL"},
    {ids::kViewStatusBar, "Show or hide the status bar\nToggle Status Bar"},
    {ids::kStrFailedToCreateDocument, "Failed to create empty document."},
};

// Checked while compiling, because Find() would silently miss entries if one stood out of order
// after an insertion or a renumbered id. Two entries with the same id would pass, as the
// comparison is strict, and Find() would then return the first of them.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }),
              "the string table must stay sorted by id");

// The string table has no tooltips for the pane toolbars' commands; these
// stand in.
struct PaneButtonTipEntry {
    int command;
    const char* tip;
};

// Searched from the front, so unlike kStrings the order is free; with a repeated command the first
// entry would win.
constexpr PaneButtonTipEntry kPaneButtonTips[] = {
    {ids::kFileViewProperties, "Properties"},
    {ids::kClassViewSort, "Sort"},
    {ids::kClassViewNewFolder, "New Folder"},
    {ids::kPropertiesExpandAll, "Categorized"},
    {ids::kPropertiesSortAlphabetic, "Alphabetical"},
    {ids::kProperties1, "Properties"},
    {ids::kProperties2, "Events"},
};

const StringEntry* Find(int id)
{
    const auto* found = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                         [](const StringEntry& e, int key) { return e.id < key; });
    // The search stops at the first entry whose id is not below the wanted one, which may be a
    // larger id or the end. The end must be ruled out first, before the entry is read.
    return found != std::end(kStrings) && found->id == id ? found : nullptr;
}

}  // namespace

QString LoadString(int id)
{
    const StringEntry* entry = Find(id);
    // An unknown id gives a null QString, which the prompt and tooltip functions below pass
    // through as an empty text.
    return entry ? QString::fromUtf8(entry->text) : QString();
}

QString CommandPrompt(int id)
{
    const QString text = LoadString(id);
    // Section 0 is the whole text when there is no line feed, so "Ready" is its own prompt.
    return text.section(QLatin1Char('\n'), 0, 0);
}

QString CommandTooltip(int id)
{
    const QString text = LoadString(id);
    const qsizetype lineFeed = text.indexOf(QLatin1Char('\n'));
    // Cuts at the first line feed only: in "Create a new document\nNew" it is at index 21, so the
    // tooltip is "New" from index 22. A text with more line feeds, like the document string, keeps
    // the rest of them.
    return lineFeed < 0 ? QString() : text.mid(lineFeed + 1);
}

QString PaneButtonTip(int id)
{
    // The string table goes first, so a tooltip added there for a pane command overrides the entry
    // in kPaneButtonTips.
    const QString fromTable = CommandTooltip(id);
    if (!fromTable.isEmpty())
        return fromTable;
    for (const PaneButtonTipEntry& entry : kPaneButtonTips) {
        if (entry.command == id)
            return QString::fromUtf8(entry.tip);
    }
    // Neither table knows the command, or its string has no tooltip part; the caller gets an empty
    // text.
    return {};
}

}  // namespace morvane
