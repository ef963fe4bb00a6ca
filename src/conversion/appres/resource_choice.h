// Which of a script's resources the application uses when a name comes in
// several languages: the primary language's, else one of the same language
// in another country, else a neutral one, else the first; as Windows' own
// resource loader falls back. Dialogs, menus, strings and translations are
// all chosen by this one rule, in the one language ApplicationLanguage gives.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appres/language_names.h"
#include "appres/resource_names.h"
#include "rc/resource_records.h"

namespace morvane::appres {

inline int LanguageRank(rc::LanguageId language, rc::LanguageId primary)
{
    if (language == primary) {
        return 0;
    }
    if (PrimaryLanguage(language) == PrimaryLanguage(primary)) {
        return 1;
    }
    return IsNeutralLanguage(language) ? 2 : 3;
}

// One resource per key, in the order the keys first appear. `keyOf(r)` is
// the resource's name as Windows compares it (and its type, where that counts).
template <typename Resource, typename KeyOf>
std::vector<const Resource*> ChooseByLanguage(const std::vector<Resource>& all, rc::LanguageId primary, KeyOf keyOf)
{
    std::vector<const Resource*> chosen;
    std::map<std::string, std::size_t> byKey;
    for (const Resource& resource : all) {
        auto [known, inserted] = byKey.emplace(keyOf(resource), chosen.size());
        if (inserted) {
            chosen.push_back(&resource);
        } else if (LanguageRank(resource.language, primary) < LanguageRank(chosen[known->second]->language, primary)) {
            chosen[known->second] = &resource;
        }
    }
    return chosen;
}

// The same, one resource per name as Windows compares names.
template <typename Resource>
std::vector<const Resource*> ChooseByName(const std::vector<Resource>& all, rc::LanguageId primary)
{
    return ChooseByLanguage(all, primary, [](const Resource& resource) { return NameKey(resource.name); });
}

// The menu the main window shows: the one named `menuName` (--menu), else
// IDR_MAINFRAME, else the first; null when there is none.
const rc::Menu* MainMenuOf(const std::vector<const rc::Menu*>& menus, std::string_view menuName);

// The language resources are chosen in: the one asked for (--language), else
// the main menu's, else the first dialog's, else the first string's.
rc::LanguageId ApplicationLanguage(const rc::ScriptRecords& records, std::optional<rc::LanguageId> asked,
                                   std::string_view menuName);

}  // namespace morvane::appres
