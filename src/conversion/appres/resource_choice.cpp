/*
 * Settles which menu is the main one and which language the application's resources are chosen in,
 * the second depending on the first when no language was asked for.
 */
#include "appres/resource_choice.h"

namespace morvane::appres {
namespace {

const rc::Menu* Named(const std::vector<const rc::Menu*>& menus, std::string_view name)
{
    for (const rc::Menu* menu : menus) {
        if (ResourceName(menu->name) == name) {
            return menu;
        }
    }
    return nullptr;
}

}  // namespace

// A menuName that matches nothing is not reported; the search goes on as if none were given.
const rc::Menu* MainMenuOf(const std::vector<const rc::Menu*>& menus, std::string_view menuName)
{
    if (!menuName.empty()) {
        if (const rc::Menu* named = Named(menus, menuName)) {
            return named;
        }
    }
    if (const rc::Menu* mainFrame = Named(menus, "IDR_MAINFRAME")) {
        return mainFrame;
    }
    return menus.empty() ? nullptr : menus.front();
}

rc::LanguageId ApplicationLanguage(const rc::ScriptRecords& records, std::optional<rc::LanguageId> asked,
                                   std::string_view menuName)
{
    if (asked) {
        return *asked;
    }
    // Menus of every language take part, since the language is what is being decided. The pointers
    // refer into the records.
    std::vector<const rc::Menu*> all;
    for (const rc::Menu& menu : records.menus) {
        all.push_back(&menu);
    }
    if (const rc::Menu* main = MainMenuOf(all, menuName)) {
        return main->language;
    }
    if (!records.dialogs.empty()) {
        return records.dialogs.front().language;
    }
    return records.strings.empty() ? rc::LanguageId{0} : records.strings.front().language;
}

}  // namespace morvane::appres
