/*
 * Gathers the named ids a resource script uses and renders them as a C++ header of constants.
 * Menus, accelerators, toolbars and strings all pass through one collector, which keeps a single
 * value per name and reports names it must refuse or that disagree. The collected ids are then
 * split into strings and commands, ordered by value and written out as two sections.
 */
#include "faithful/ids_header.h"

#include <algorithm>
#include <map>
#include <set>

#include "appres/resource_names.h"
#include "faithful/object_names.h"

namespace morvane::faithful {
namespace {

// Holds references to the records and the diagnostics list, so it must not outlive either.
class IdCollector {
public:
    IdCollector(const rc::ScriptRecords& records, std::vector<rc::Diagnostic>& diagnostics)
        : records_(records), diagnostics_(diagnostics)
    {
    }

    // The first value seen for a name wins, so the order in which the record kinds are added
    // decides a clash.
    void Add(const std::string& symbol, std::uint32_t value, const rc::SourceLocation& where, bool command)
    {
        // A number or an expression as written, or a name no header defined: no name to give.
        if (!appres::IsIdentifier(symbol) || value == 0) {
            return;
        }
        if (!IsUsableIdentifier(symbol)) {
            // The set limits the note to one per name, however often the script uses it.
            if (refused_.insert(symbol).second) {
                diagnostics_.push_back(
                    {rc::Severity::Note, where,
                     "id " + symbol + " is left out of " + kIdsHeaderName + ": it cannot be a C++ name"});
            }
            return;
        }
        const auto [known, added] = values_.emplace(symbol, Seen{value, where, command});
        if (added) {
            return;
        }
        // One use as a command makes the name a command for good, whichever use came first.
        known->second.command = known->second.command || command;
        // Only the first disagreement is reported: if a name is 100, then 101, then 102, the
        // warning speaks of 101 and 100, and 102 passes silently.
        if (known->second.value != value && clashed_.insert(symbol).second) {
            diagnostics_.push_back({rc::Severity::Warning, where,
                                    "id " + symbol + " is " + std::to_string(value) + " here but " +
                                        std::to_string(known->second.value) + " at " + Place(known->second.where) +
                                        "; " + kIdsHeaderName + " keeps " + std::to_string(known->second.value)});
        }
    }

    void AddMenuItems(const std::vector<rc::MenuItem>& items)
    {
        for (const rc::MenuItem& item : items) {
            if (!item.isPopup && !item.isSeparator) {
                Add(item.idSymbol, item.id, item.where, true);
            }
            // A popup contributes no id itself, but its children are still visited, to any depth.
            AddMenuItems(item.children);
        }
    }

    ResourceIds Ids() const
    {
        ResourceIds ids;
        // Each name lands in exactly one list, so the header never defines a constant twice. A
        // command that also has a string under the same id name appears among the commands only.
        for (const auto& [symbol, seen] : values_) {
            (seen.command ? ids.commands : ids.strings).push_back({symbol, seen.value});
        }
        for (std::vector<NamedId>* list : {&ids.strings, &ids.commands}) {
            // The map yields names in alphabetical order and the stable sort preserves that among
            // equal values: ID_B = 5, ID_A = 5 and ID_C = 3 come out as ID_C, ID_A, ID_B.
            std::stable_sort(list->begin(), list->end(),
                             [](const NamedId& a, const NamedId& b) { return a.value < b.value; });
        }
        return ids;
    }

private:
    struct Seen {
        std::uint32_t value = 0;
        rc::SourceLocation where;
        bool command = false;
    };

    std::string Place(const rc::SourceLocation& where) const
    {
        // A file index beyond the list prints as a question mark, so the message can still be
        // made.
        const std::string file = where.file < records_.files.size() ? records_.files[where.file] : std::string("?");
        return file + ":" + std::to_string(where.line);
    }

    const rc::ScriptRecords& records_;
    std::vector<rc::Diagnostic>& diagnostics_;
    std::map<std::string, Seen> values_;  // by name, so equal values list by name
    std::set<std::string> refused_;
    std::set<std::string> clashed_;
};

void AppendSection(std::string& out, const char* title, const std::vector<NamedId>& ids)
{
    // An empty list writes no heading either.
    if (ids.empty()) {
        return;
    }
    out += "\n// " + std::string(title) + "\n";
    for (const NamedId& id : ids) {
        out += "constexpr unsigned " + id.symbol + " = " + std::to_string(id.value) + ";\n";
    }
}

}  // namespace

ResourceIds CollectResourceIds(const rc::ScriptRecords& records, std::vector<rc::Diagnostic>& diagnostics)
{
    IdCollector collector(records, diagnostics);
    for (const rc::Menu& menu : records.menus) {
        collector.AddMenuItems(menu.items);
    }
    for (const rc::AcceleratorTable& table : records.accelerators) {
        for (const rc::Accelerator& entry : table.entries) {
            collector.Add(entry.idSymbol, entry.id, entry.where, true);
        }
    }
    for (const rc::Toolbar& toolbar : records.toolbars) {
        for (const rc::ToolbarButton& button : toolbar.buttons) {
            if (!button.isSeparator) {
                collector.Add(button.idSymbol, button.id, button.where, true);
            }
        }
    }
    // Strings come last, so when a string and a command disagree on a name's value, the command's
    // value is kept.
    for (const rc::StringEntry& entry : records.strings) {
        collector.Add(entry.idSymbol, entry.id, entry.where, false);
    }
    return collector.Ids();
}

// Symbols are written unescaped, relying on the collector having admitted only usable C++ names.
// With no ids the result is an empty string, not a header with an empty namespace.
std::string IdsHeaderText(const ResourceIds& ids)
{
    if (ids.strings.empty() && ids.commands.empty()) {
        return {};
    }
    std::string out =
        "// The string and command ids of the resource script, by the names it gives\n"
        "// them. With `using namespace " +
        std::string(kIdsNamespace) +
        ";` ported code keeps them as written:\n"
        "// ApplicationStrings::text(IDS_...) for a string, ID_... for a command.\n"
        "#pragma once\n"
        "\n"
        "namespace " +
        kIdsNamespace + " {\n";
    AppendSection(out, "Strings", ids.strings);
    AppendSection(out, "Commands (menus, accelerators, tool bars)", ids.commands);
    out += "\n}  // namespace " + std::string(kIdsNamespace) + "\n";
    return out;
}

}  // namespace morvane::faithful
