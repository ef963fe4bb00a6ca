/*
 * Reads the scripts of a request one after another and merges their records into one set, as if
 * they came from a single script. Each later script is first renumbered so that its places point
 * into the joined file list, and only then are its files, diagnostics and resources added.
 * Clashing dialogs are renamed and both kept, while for other kinds the earlier resource wins and
 * the later one is dropped, with a warning unless it is a string with the same text. The order of
 * steps in AppendScriptRecords matters, because messages look places up in the joined list and the
 * renaming must come before dialogs and their companion records are added.
 */
#include "pipeline/script_set.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "appres/resource_names.h"
#include "rc/ascii_case.h"

namespace morvane {
namespace {

using appres::NameKey;
using appres::ResourceName;

// Moves every place of `script` past the files `all` already holds.
class Renumber {
public:
    // `offset` is the number of files already joined, `files` the number the script itself has.
    // With 3 files joined, the script's file 1 becomes file 4.
    Renumber(std::uint32_t offset, std::size_t files) : offset_(offset), files_(files) {}

    void operator()(rc::SourceLocation& where) const
    {
        // A place outside the script's files (the command line) stays outside.
        where.file = where.file < files_ ? where.file + offset_ : std::uint32_t(-1);
    }
    // Calls itself for the children, so items at any depth of nested popups are moved.
    void operator()(rc::MenuItem& item) const
    {
        (*this)(item.where);
        for (rc::MenuItem& child : item.children) {
            (*this)(child);
        }
    }
    // Has to reach every record that carries a place: one passed over would keep its old index and
    // name a file of an earlier script in messages.
    void operator()(rc::ScriptRecords& script) const
    {
        for (rc::Dialog& dialog : script.dialogs) {
            (*this)(dialog.where);
            for (rc::DialogControl& control : dialog.controls) {
                (*this)(control.where);
            }
        }
        for (rc::Menu& menu : script.menus) {
            (*this)(menu.where);
            for (rc::MenuItem& item : menu.items) {
                (*this)(item);
            }
        }
        for (rc::AcceleratorTable& table : script.accelerators) {
            (*this)(table.where);
            for (rc::Accelerator& entry : table.entries) {
                (*this)(entry.where);
            }
        }
        for (rc::Toolbar& toolbar : script.toolbars) {
            (*this)(toolbar.where);
            for (rc::ToolbarButton& button : toolbar.buttons) {
                (*this)(button.where);
            }
        }
        Each(script.strings);
        Each(script.fileResources);
        Each(script.versions);
        Each(script.dialogInits);
        Each(script.dialogLayouts);
        Each(script.diagnostics);
    }

private:
    template <typename Record>
    void Each(std::vector<Record>& records) const
    {
        for (Record& record : records) {
            (*this)(record.where);
        }
    }

    std::uint32_t offset_;
    std::size_t files_;
};

// `where` must already be renumbered, as its file is an index into the joined list; a place
// outside that list is shown as "?".
std::string Place(const rc::ScriptRecords& all, const rc::SourceLocation& where)
{
    const std::string file = where.file < all.files.size() ? all.files[where.file] : std::string("?");
    return file + ":" + std::to_string(where.line);
}

// A later script's resources of the kinds one name stands for once: those an
// earlier script has already given in the same language are left out.
template <typename Resource, typename KeyOf>
void AppendOnce(rc::ScriptRecords& all, std::vector<Resource>& into, std::vector<Resource>& from,
                const std::string& kind, KeyOf keyOf)
{
    // Holds only what was there before the call and is not extended in the loop, so two resources
    // of one key within the later script are both kept. Places are copied because push_back may
    // move the elements of `into`.
    std::map<std::pair<std::string, rc::LanguageId>, rc::SourceLocation> known;
    for (const Resource& resource : into) {
        known.emplace(std::make_pair(keyOf(resource), resource.language), resource.where);
    }
    for (Resource& resource : from) {
        const auto first = known.find(std::make_pair(keyOf(resource), resource.language));
        if (first == known.end()) {
            into.push_back(std::move(resource));
            continue;
        }
        // The resource is dropped here, and the warning stands at its own place while naming the
        // place of the one kept.
        all.diagnostics.push_back({rc::Severity::Warning, resource.where,
                                   kind + " " + ResourceName(resource.name) + " is also in " +
                                       Place(all, first->second) + "; that one is used"});
    }
}

// The string table holds one text per id and language; the same text again is no loss.
void AppendStrings(rc::ScriptRecords& all, std::vector<rc::StringEntry>& from)
{
    // The pointers lead into all.strings, so that vector must not grow while they are in use; new
    // entries wait in `added` until the loop is done.
    std::map<std::pair<std::string, rc::LanguageId>, const rc::StringEntry*> known;
    for (const rc::StringEntry& entry : all.strings) {
        known.emplace(std::make_pair(appres::CommandKey(entry.id, entry.idSymbol), entry.language), &entry);
    }
    std::vector<rc::StringEntry> added;
    for (rc::StringEntry& entry : from) {
        const auto first = known.find(std::make_pair(appres::CommandKey(entry.id, entry.idSymbol), entry.language));
        if (first == known.end()) {
            added.push_back(std::move(entry));
        } else if (first->second->text != entry.text) {
            all.diagnostics.push_back(
                {rc::Severity::Warning, entry.where,
                 "string " + (entry.idSymbol.empty() ? std::to_string(entry.id) : entry.idSymbol) + " is also in " +
                     Place(all, first->second->where) + " with another text; that one is used"});
        }
    }
    all.strings.insert(all.strings.end(), added.begin(), added.end());
}

// Dialogs of a name an earlier script's dialogs have are renamed in the later
// script (every language of it, its DLGINIT and AFX_DIALOG_LAYOUT), so both
// are converted.
void RenameClashingDialogs(rc::ScriptRecords& all, rc::ScriptRecords& script)
{
    // Names of both scripts are reserved, so that a new name meets neither an earlier dialog nor
    // another dialog of the later script.
    std::set<std::string> taken;
    for (const rc::Dialog& dialog : all.dialogs) {
        taken.insert(NameKey(dialog.name));
    }
    std::map<std::string, const rc::Dialog*> earlier;
    for (const rc::Dialog& dialog : all.dialogs) {
        earlier.emplace(NameKey(dialog.name), &dialog);
    }
    for (const rc::Dialog& dialog : script.dialogs) {
        taken.insert(NameKey(dialog.name));
    }
    std::map<std::string, rc::NameOrId> renamed;  // by the old name's key
    for (rc::Dialog& dialog : script.dialogs) {
        const std::string key = NameKey(dialog.name);
        const auto first = earlier.find(key);
        if (first == earlier.end()) {
            continue;
        }
        // The first dialog of a clashing name picks the new one and warns; its copies in other
        // languages find the entry and take the same name without a second warning.
        auto [entry, isNew] = renamed.emplace(key, rc::NameOrId{});
        if (isNew) {
            const std::string base = ResourceName(dialog.name);
            std::string name;
            // Counts up from 2 until the upper-case form is free: a second IDD_ABOUT becomes
            // IDD_ABOUT_2, or IDD_ABOUT_3 if that name is taken in either script.
            for (int n = 2; name.empty() || taken.count(rc::AsciiUpper(name)) != 0; ++n) {
                name = base + "_" + std::to_string(n);
            }
            taken.insert(rc::AsciiUpper(name));
            entry->second = {false, 0, rc::AsciiUpper(name), name};
            all.diagnostics.push_back({rc::Severity::Warning, dialog.where,
                                       "dialog " + base + " is also in " + Place(all, first->second->where) +
                                           "; this one is converted as " + name});
        }
        dialog.name = entry->second;
    }
    // Looks up by the old name, as `renamed` is keyed. Under that name AppendOnce could take the
    // record for a repeat of the earlier script's and drop it, leaving the renamed dialog without
    // its data.
    auto rename = [&](rc::NameOrId& name) {
        const auto entry = renamed.find(NameKey(name));
        if (entry != renamed.end()) {
            name = entry->second;
        }
    };
    for (rc::DialogInit& init : script.dialogInits) {
        rename(init.name);
    }
    for (rc::DialogLayout& layout : script.dialogLayouts) {
        rename(layout.name);
    }
}

// The name alone; AppendOnce adds the language to the key, so the same name in another language is
// no repeat.
template <typename Resource>
std::string KeyOf(const Resource& resource)
{
    return NameKey(resource.name);
}

// Leaves `from` at its old length with moved-from elements, so its contents are not to be read
// afterwards.
template <typename Record>
void Move(std::vector<Record>& into, std::vector<Record>& from)
{
    for (Record& record : from) {
        into.push_back(std::move(record));
    }
}

}  // namespace

void AppendScriptRecords(rc::ScriptRecords& all, rc::ScriptRecords script)
{
    // Must run before the files are joined, since the offset is the old length of all.files.
    Renumber(static_cast<std::uint32_t>(all.files.size()), script.files.size())(script);
    Move(all.files, script.files);

    using Said = std::tuple<std::string, std::uint32_t, std::uint32_t, rc::Severity, std::string>;
    // Compares by file path rather than index: a header included by two scripts is listed once for
    // each, under different indexes, and its warnings would otherwise appear twice.
    auto said = [&](const rc::Diagnostic& d) {
        const std::string file = d.where.file < all.files.size() ? all.files[d.where.file] : std::string();
        return Said{file, d.where.line, d.where.column, d.severity, d.message};
    };
    std::set<Said> known;
    for (const rc::Diagnostic& diagnostic : all.diagnostics) {
        known.insert(said(diagnostic));
    }
    for (rc::Diagnostic& diagnostic : script.diagnostics) {
        // The insertion succeeds only for a diagnostic not yet known, which also drops repeats
        // within the later script.
        if (known.insert(said(diagnostic)).second) {
            all.diagnostics.push_back(std::move(diagnostic));
        }
    }

    // Before the dialogs are joined, or each of the script's dialogs would be found in `all` and
    // clash with itself.
    RenameClashingDialogs(all, script);
    Move(all.dialogs, script.dialogs);
    AppendOnce(all, all.menus, script.menus, "menu", KeyOf<rc::Menu>);
    AppendOnce(all, all.accelerators, script.accelerators, "accelerator table", KeyOf<rc::AcceleratorTable>);
    AppendStrings(all, script.strings);
    AppendOnce(all, all.toolbars, script.toolbars, "tool bar", KeyOf<rc::Toolbar>);
    // The type is part of the key, so resources of different types may share a name. The line
    // break keeps type and name apart, so that "AB" with "C" does not equal "A" with "BC".
    AppendOnce(all, all.fileResources, script.fileResources, "resource",
               [](const rc::FileResource& r) { return r.type + "\n" + NameKey(r.name); });
    AppendOnce(all, all.versions, script.versions, "version information", KeyOf<rc::VersionInfo>);
    AppendOnce(all, all.dialogInits, script.dialogInits, "DLGINIT of", KeyOf<rc::DialogInit>);
    AppendOnce(all, all.dialogLayouts, script.dialogLayouts, "AFX_DIALOG_LAYOUT of", KeyOf<rc::DialogLayout>);
}

rc::ScriptRecords ReadScriptSet(const FaithfulRequest& request, const std::vector<std::string_view>& scriptBytes,
                                rc::SourceFiles& files)
{
    rc::ScriptRecords records;
    // Stops at the shorter list, so a script without bytes is not read; with no pair at all the
    // records stay empty.
    for (std::size_t i = 0; i < request.scripts.size() && i < scriptBytes.size(); ++i) {
        const FaithfulScript& source = request.scripts[i];
        rc::ScriptRecords script =
            rc::ReadScriptRecords(source.path, scriptBytes[i], FrontEndOptionsOf(request, source), files);
        if (i == 0) {
            // The first script is taken whole, without the merging steps, so a request of one
            // script keeps its records exactly as the front end gave them.
            records = std::move(script);
        } else {
            AppendScriptRecords(records, std::move(script));
        }
    }
    return records;
}

}  // namespace morvane
