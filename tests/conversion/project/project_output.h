// A scratch output folder for the project writers' tests, with the sink that
// records what they report.
#pragma once

#include <string>
#include <vector>

#include "model/dialog_info.h"
#include "output/disk_folder.h"
#include "output/output_file.h"
#include "support/test_support.h"

namespace morvane::test {

struct ProjectOutput {
    ScratchFolder folder;
    RecordingSink sink;
    DiskFolder disk{"", folder.Directory()};
    OutputTarget target{disk, sink};

    std::string Read(const std::string& fileName) const { return ReadWholeFile(folder.Path() / fileName); }
};

inline DialogList DialogsNamed(const std::vector<const char*>& names)
{
    DialogList dialogs;
    for (const char* name : names) {
        DialogInfo dialog;
        dialog.name = name;
        dialogs.push_back(dialog);
    }
    return dialogs;
}

}  // namespace morvane::test
