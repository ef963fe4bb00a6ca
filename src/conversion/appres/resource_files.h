// The files a script's ICON, BITMAP, CURSOR, PNG and other file lines name:
// found from the script's folder, the -I folders and the folder of the file
// holding the line; copied into the project under safe names (nothing can
// lead outside the output folder); listed in a .qrc.
#pragma once

#include <string>
#include <vector>

#include "appres/application_parts.h"
#include "rc/front_end.h"
#include "rc/resource_records.h"

namespace morvane::appres {

struct CopiedResources {
    std::vector<GeneratedFile> files;       // one per file found, whatever the lines naming it
    std::vector<ResourcePicture> pictures;  // one per resource whose file was found
};

// `folders`: the script's folder, then the -I folders. A file that is not
// found is reported once, at the first line naming it.
CopiedResources CopyResourceFiles(const rc::ScriptRecords& records, const std::vector<const rc::FileResource*>& chosen,
                                  const std::vector<std::string>& folders, rc::SourceFiles& files,
                                  std::vector<rc::Diagnostic>& diagnostics);

// The safe name a copy gets: "res_" + the file's own name with anything but
// letters, digits, '.', '-' and '_' made '_'.
std::string CopyName(const std::string& writtenPath);

std::string QrcText(const std::vector<std::string>& fileNames);

}  // namespace morvane::appres
