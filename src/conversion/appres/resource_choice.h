// Which of a script's resources the application uses when a name comes in
// several languages: the primary language's, else one of the same language
// in another country, else a neutral one, else the first; as Windows' own
// resource loader falls back.
#pragma once

#include <cstddef>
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

// One resource per key, in the order the keys first appear. `sameKey(a, b)`
// says whether two resources share a name (and type, where that counts).
template <typename Resource, typename SameKey>
std::vector<const Resource*> ChooseByLanguage(const std::vector<Resource>& all, rc::LanguageId primary, SameKey sameKey)
{
    std::vector<const Resource*> chosen;
    for (const Resource& resource : all) {
        bool known = false;
        for (const Resource*& pick : chosen) {
            if (sameKey(*pick, resource)) {
                known = true;
                if (LanguageRank(resource.language, primary) < LanguageRank(pick->language, primary)) {
                    pick = &resource;
                }
                break;
            }
        }
        if (!known) {
            chosen.push_back(&resource);
        }
    }
    return chosen;
}

}  // namespace morvane::appres
