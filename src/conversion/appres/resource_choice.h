// Which of a script's resources the application uses when a name comes in
// several languages: the primary language's, else one of the same language
// in another country, else a neutral one, else the first; as Windows' own
// resource loader falls back.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "appres/language_names.h"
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

}  // namespace morvane::appres
