// Windows language ids (LANGUAGE primary, sub) as the locale names Qt uses
// for translation files and QLocale ("de", "zh_CN").
#pragma once

#include <optional>
#include <string>

#include "rc/resource_records.h"

namespace morvane::appres {

inline unsigned PrimaryLanguage(rc::LanguageId id)
{
    return id & 0x3ffu;
}
inline unsigned SubLanguage(rc::LanguageId id)
{
    return static_cast<unsigned>(id) >> 10;
}

// LANG_NEUTRAL, LANG_INVARIANT and friends: resources that hold for every language.
inline bool IsNeutralLanguage(rc::LanguageId id)
{
    return PrimaryLanguage(id) == 0 || PrimaryLanguage(id) == 0x7f;
}

// The locale name, or nothing for a language Qt would not know by it.
std::optional<std::string> LocaleName(rc::LanguageId id);

}  // namespace morvane::appres
