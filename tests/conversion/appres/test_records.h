// Small builders for the front end's records, so each test states the
// resources it needs in a few lines.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rc/front_end.h"
#include "rc/memory_source_files.h"
#include "rc/resource_records.h"

namespace morvane::appres::test {

constexpr rc::LanguageId kEnglish = 0x0409;  // LANG_ENGLISH, SUBLANG_ENGLISH_US
constexpr rc::LanguageId kGerman = 0x0407;   // LANG_GERMAN, SUBLANG_GERMAN

// A numeric name that still carries the symbol it was written with. Code under test can see both,
// so Id("128", 128) stands for a script that wrote the bare number.
inline rc::NameOrId Id(const std::string& symbol, std::uint32_t number)
{
    rc::NameOrId name;
    name.isNumber = true;
    name.number = number;
    name.symbol = symbol;
    return name;
}

// A name given as text. The symbol is the same text in quotes, with no escaping of quotes inside
// it, and the number is left at its default.
inline rc::NameOrId Text(const std::string& text)
{
    rc::NameOrId name;
    name.text = text;
    name.symbol = "\"" + text + "\"";
    return name;
}

// Only the line is chosen by the caller; the other two values stay zero.
inline rc::SourceLocation Line(std::uint32_t line)
{
    return {0, line, 0};
}

// The text may hold a tab followed by a shortcut, as in "&Open...\tCtrl+O"; it is stored as given
// and not split here.
inline rc::MenuItem Command(const std::string& text, const std::string& symbol, std::uint32_t id,
                            std::uint32_t flags = 0)
{
    rc::MenuItem item;
    item.text = text;
    item.idSymbol = symbol;
    item.id = id;
    item.flags = flags;
    return item;
}

inline rc::MenuItem Separator()
{
    rc::MenuItem item;
    item.isSeparator = true;
    return item;
}

// The children are taken by value and moved in, so calls can be nested to write a whole menu tree
// in one expression. A popup gets no id.
inline rc::MenuItem Popup(const std::string& text, std::vector<rc::MenuItem> children, std::uint32_t flags = 0)
{
    rc::MenuItem item;
    item.text = text;
    item.isPopup = true;
    item.flags = flags;
    item.children = std::move(children);
    return item;
}

// English unless told otherwise, so a translated menu differs from its original in the last
// argument.
inline rc::Menu Menu(rc::NameOrId name, std::vector<rc::MenuItem> items, rc::LanguageId language = kEnglish)
{
    rc::Menu menu;
    menu.name = std::move(name);
    menu.language = language;
    menu.items = std::move(items);
    return menu;
}

inline rc::Accelerator Key(std::uint32_t key, const std::string& symbol, std::uint32_t id, bool virtKey = true,
                           bool control = false, bool shift = false, bool alt = false)
{
    rc::Accelerator accelerator;
    accelerator.key = key;
    // The text is always the decimal number of the key, also for a letter: key 70 gives "70" and
    // not "F". A test that needs the key as a script spells it has to set this field itself.
    accelerator.keyText = std::to_string(key);
    accelerator.idSymbol = symbol;
    accelerator.id = id;
    accelerator.virtKey = virtKey;
    accelerator.control = control;
    accelerator.shift = shift;
    accelerator.alt = alt;
    return accelerator;
}

// Symbol and id are independent arguments, and nothing here checks that they agree; tests that
// pair strings by id must pass matching values.
inline rc::StringEntry String(const std::string& symbol, std::uint32_t id, const std::string& text,
                              rc::LanguageId language = kEnglish)
{
    rc::StringEntry entry;
    entry.idSymbol = symbol;
    entry.id = id;
    entry.text = text;
    entry.language = language;
    return entry;
}

inline rc::ToolbarButton Button(const std::string& symbol, std::uint32_t id)
{
    rc::ToolbarButton button;
    button.idSymbol = symbol;
    button.id = id;
    return button;
}

inline rc::ToolbarButton ButtonSeparator()
{
    rc::ToolbarButton button;
    button.isSeparator = true;
    return button;
}

inline rc::FileResource File(const std::string& type, rc::NameOrId name, const std::string& path,
                             std::uint32_t line = 1)
{
    rc::FileResource resource;
    resource.where = Line(line);
    resource.type = type;
    resource.name = std::move(name);
    resource.path = path;
    resource.language = kEnglish;
    return resource;
}

// Files by path, as the front end's seam hands them over.
class MemoryFiles : public rc::SourceFiles {
public:
    std::optional<std::string> Read(const std::string& path) override
    {
        // Recorded before the lookup, so a failed attempt shows up in the list as well, and a file
        // read twice appears twice.
        reads.push_back(path);
        auto found = files.find(path);
        if (found == files.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    std::vector<std::string> List(const std::string& folder) override
    {
        // Made anew from the current map for each call, so files added after an earlier listing
        // are included. Listings are not recorded among the reads.
        return rc::MemorySourceFiles(files).List(folder);
    }

    // Filled directly by the test. The key has to be the exact path asked for, as no normalizing
    // happens in the lookup.
    std::map<std::string, std::string> files;
    std::vector<std::string> reads;
};

}  // namespace morvane::appres::test
