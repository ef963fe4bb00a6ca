// Toolbar button lists as data.
#include "res/toolbar_resources.h"

#include "res/command_ids.h"

namespace morvane {
namespace {

// The order here is the order FindToolBar() hands to its callers. Separators take a place of their
// own, so an index into the list is not a count of buttons.
constexpr int kStandard[] = {
    ids::kFileNew,  ids::kFileOpen,  ids::kFileSave,    kToolBarSeparator, ids::kEditCut,
    ids::kEditCopy, ids::kEditPaste, kToolBarSeparator, ids::kFilePrint,   ids::kAppAbout,
};

constexpr int kMenuImages[] = {
    ids::kMenuImage131,   kToolBarSeparator, ids::kWindowCascade, ids::kWindowTileHorizontal, ids::kMenuImage181,
    ids::kSortAlphabetic, ids::kSortByType,  ids::kSortByAccess,  ids::kSortGroupByType,
};

constexpr int kFileView[] = {ids::kFileViewProperties};
constexpr int kClassView[] = {ids::kClassViewSort, ids::kClassViewNewFolder};
constexpr int kProperties[] = {
    ids::kPropertiesExpandAll,
    ids::kPropertiesSortAlphabetic,
    ids::kProperties1,
    ids::kProperties2,
};

// Ties a toolbar id to its list. The span does not own the buttons; it views one of the constant
// arrays above, which last for the whole run, so callers may keep what FindToolBar() returns.
struct ToolBarResource {
    int id;
    std::span<const int> buttons;
};

// The 4-bit standard toolbar holds the same buttons as the high-colour one.
constexpr ToolBarResource kToolBars[] = {
    {ids::kToolBarStandard16, kStandard},   {ids::kToolBarStandard, kStandard},
    {ids::kToolBarFileView, kFileView},     {ids::kToolBarClassView, kClassView},
    {ids::kToolBarMenuImages, kMenuImages}, {ids::kToolBarProperties, kProperties},
};

}  // namespace

std::span<const int> FindToolBar(int id)
{
    for (const ToolBarResource& toolBar : kToolBars) {
        if (toolBar.id == id)
            return toolBar.buttons;
    }
    // An empty span, so a loop over the result simply does nothing.
    return {};
}

}  // namespace morvane
