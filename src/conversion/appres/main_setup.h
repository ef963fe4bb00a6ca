// What main.cpp sets up before any window: the application's name, version
// and organisation from VERSIONINFO, and the translator for the system's
// locale.
#pragma once

#include <string>

#include "rc/resource_records.h"

namespace morvane::appres {

struct ApplicationVersion {
    std::string name;          // ProductName, else FileDescription, else InternalName
    std::string organization;  // CompanyName
    std::string version;       // FILEVERSION "1.2.3.4"; empty when it is all zero
};

// String values come from the block of `primary`, else from the first block holding the key.
ApplicationVersion VersionOf(const rc::VersionInfo& info, rc::LanguageId primary);

// Statements for main(), indented for its body.
std::string VersionStatements(const ApplicationVersion& version);

// Loads <project>_<locale>.qm from the resources (":/i18n", where qmake's
// embed_translations and Qt 6's qt_add_translations put it), else from
// beside the executable.
std::string TranslatorStatements(const std::string& project);

}  // namespace morvane::appres
