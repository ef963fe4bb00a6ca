// Pairs the texts the converted application shows (its primary language's
// dialogs, menus, strings and DLGINIT items) with another language's, matched
// by resource name and control or command id, as the contexts of a .ts file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "appres/strings_source.h"
#include "appres/ts_file.h"
#include "rc/resource_records.h"

namespace morvane::appres {

inline constexpr const char* kActionsContext = "ApplicationActions";

// What the generated code and forms show, in the primary language.
struct PrimaryTexts {
    std::vector<const rc::Dialog*> dialogs;
    std::vector<const rc::Menu*> menus;  // the main menu first, as the actions take their texts
    std::vector<TableString> strings;
    std::vector<const rc::DialogInit*> dialogInits;
};

// `dialogContexts`: each form's context by the dialog's name as written.
std::vector<TranslationContext> PairTexts(const rc::ScriptRecords& records, const PrimaryTexts& primary,
                                          rc::LanguageId language,
                                          const std::map<std::string, std::string>& dialogContexts);

// A static control showing a picture: its text names an image, not words.
bool ShowsPicture(const rc::DialogControl& control);

}  // namespace morvane::appres
