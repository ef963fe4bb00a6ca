#include "pipeline/qt_output.h"

#include <algorithm>
#include <cstddef>

#include "forms/form_file.h"
#include "project/creator_settings.h"
#include "project/main_window.h"
#include "project/project_file.h"

namespace morvane {
namespace {

bool IsExcluded(const DialogInfo& dialog)
{
    return std::find(ExcludedDialogNames.begin(), ExcludedDialogNames.end(), dialog.name) != ExcludedDialogNames.end();
}

unsigned char FoldToLower(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Only ASCII letters fold, and to lower case, so the six characters between
// "Z" and "a" sort before every letter. Bytes compare unsigned; a prefix sorts
// first.
bool NameLessWithoutCase(const DialogInfo& left, const DialogInfo& right)
{
    const std::string& a = left.name;
    const std::string& b = right.name;
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = FoldToLower(a[i]);
        const unsigned char y = FoldToLower(b[i]);
        if (x != y) {
            return x < y;
        }
    }
    return a.size() < b.size();
}

}  // namespace

void WriteQtOutput(OutputTarget& target, std::string_view projectName, DialogList& dialogs)
{
    std::erase_if(dialogs, IsExcluded);
    // Stable, so language copies of one dialog keep their script order.
    std::stable_sort(dialogs.begin(), dialogs.end(), NameLessWithoutCase);

    for (auto& dialog : dialogs) {
        if (!WriteDialogFiles(target, dialog)) {
            return;
        }
    }

    WriteProjectFiles(target, projectName, dialogs);
}

void WriteProjectFiles(OutputTarget& target, std::string_view projectName, const DialogList& dialogs)
{
    WriteProjectFile(target, projectName, dialogs);
    WriteMainWindowForm(target);
    WriteMainWindowSource(target, dialogs);
    WriteMainWindowHeader(target);
    WriteMainSource(target);
    WriteCreatorSettings(target, projectName);
}

}  // namespace morvane
