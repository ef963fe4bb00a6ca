/*
 * Builds the translation contexts for one target language by walking the primary texts and looking
 * up a counterpart for each in the script's records. Texts pass through a ContextBuilder, which
 * merges repeats and drops empty sources. Dialogs and their item lists share a builder per context
 * name, while menus and strings each fill one context of their own. Lookups hold pointers into the
 * records, so these must stay unchanged during the run. A text without a counterpart still yields
 * a message, marked as not finished. Contexts without messages are left out.
 */
#include "appres/translation_pairs.h"

#include <set>
#include <utility>

#include "appres/key_sequences.h"
#include "appres/resource_names.h"

namespace morvane::appres {

namespace {

// Messages of one context, each source (and comment) once.
class ContextBuilder {
public:
    explicit ContextBuilder(std::string name) { context_.name = std::move(name); }

    // A null translation means that no counterpart was found. The pointer is only read during the
    // call, so callers may pass the address of a local string.
    void Add(const std::string& source, const std::string& comment, const std::string* translation)
    {
        if (source.empty()) {
            return;
        }
        // The index stored is the position the new message is about to take. On a repeat, emplace
        // changes nothing and returns the earlier entry.
        auto [where, inserted] = index_.emplace(std::make_pair(source, comment), context_.messages.size());
        if (inserted) {
            context_.messages.push_back(
                {source, comment, translation ? *translation : std::string(), translation != nullptr});
        } else if (translation != nullptr && !context_.messages[where->second].finished) {
            // A repeat may complete a message but not replace a translation. If "OK" first comes
            // without a counterpart and later with "Aceptar", the one message ends up finished
            // with "Aceptar"; a third "OK" with another translation is ignored.
            context_.messages[where->second].translation = *translation;
            context_.messages[where->second].finished = true;
        }
    }

    // Moves the context out, so the builder is spent afterwards and Empty must be asked first.
    TranslationContext Take() { return std::move(context_); }
    bool Empty() const { return context_.messages.empty(); }

private:
    TranslationContext context_;
    std::map<std::pair<std::string, std::string>, std::size_t> index_;
};

// The resources of one language by name, so each pairs in one look-up.
template <typename Resource>
class InLanguage {
public:
    InLanguage(const std::vector<Resource>& all, rc::LanguageId language)
    {
        for (const Resource& resource : all) {
            if (resource.language == language) {
                // emplace keeps the first resource when a name occurs twice in the language. The
                // stored pointer refers into the caller's vector, which must outlive this object.
                byName_.emplace(NameKey(resource.name), &resource);
            }
        }
    }

    const Resource* Find(const rc::NameOrId& name) const
    {
        auto found = byName_.find(NameKey(name));
        return found == byName_.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, const Resource*> byName_;
};

// The n-th control with the same id: controls pair by id, and those sharing
// one (IDC_STATIC) by their order.
const rc::DialogControl* MatchingControl(const rc::Dialog& dialog, std::int32_t id, int nth)
{
    for (const rc::DialogControl& control : dialog.controls) {
        // The count goes down only when the id matches, because && stops earlier otherwise. For
        // ids 5, 7, 7 with id 7 and nth 1, the first 7 lowers nth to 0 and the second is returned.
        if (control.id == id && nth-- == 0) {
            return &control;
        }
    }
    return nullptr;
}

void AddDialog(ContextBuilder& context, const rc::Dialog& source, const rc::Dialog* target)
{
    if (source.captionGiven) {
        context.Add(source.caption, {}, target && target->captionGiven ? &target->caption : nullptr);
    }
    std::map<std::int32_t, int> seen;
    for (const rc::DialogControl& control : source.controls) {
        // Counted before pictures and numbers are skipped, since MatchingControl counts those too.
        // With an icon and then a label under one id, the label gets nth 1 and so meets the second
        // control of that id in the target, not its icon.
        const int nth = seen[control.id]++;
        if (control.text.isNumber || ShowsPicture(control)) {
            continue;
        }
        const rc::DialogControl* match = target ? MatchingControl(*target, control.id, nth) : nullptr;
        // A numeric text in the target is no translation, so the message stays unfinished.
        const std::string* translation = match && !match->text.isNumber ? &match->text.text : nullptr;
        context.Add(control.text.text, {}, translation);
    }
}

void AddItems(ContextBuilder& context, const rc::DialogInit& source, const rc::DialogInit* target)
{
    std::map<std::int32_t, int> seen;
    for (const rc::DialogInitEntry& entry : source.entries) {
        // Items have no id of their own, so the n-th entry of a control pairs with the n-th entry
        // of the same control in the target. Extra source entries stay without a translation.
        int nth = seen[entry.controlId]++;
        const std::string* translation = nullptr;
        for (std::size_t i = 0; target && i < target->entries.size() && translation == nullptr; ++i) {
            if (target->entries[i].controlId == entry.controlId && nth-- == 0) {
                translation = &target->entries[i].text;
            }
        }
        context.Add(entry.text, {}, translation);
    }
}

void CollectCommandTexts(const std::vector<rc::MenuItem>& items, std::map<std::uint32_t, std::string>& texts)
{
    for (const rc::MenuItem& item : items) {
        if (item.isPopup) {
            CollectCommandTexts(item.children, texts);
        } else if (!item.isSeparator && item.id != 0) {
            // The first text found for an id is kept. Id 0 is left out above, so such items never
            // find a translation by id.
            texts.emplace(item.id, SplitMenuText(item.text).text);
        }
    }
}

// Popups pair by their place; commands by id, anywhere in the other language's menu.
void AddMenuItems(ContextBuilder& context, const std::vector<rc::MenuItem>& source,
                  const std::vector<rc::MenuItem>* target, const std::map<std::uint32_t, std::string>& commands)
{
    for (std::size_t i = 0; i < source.size(); ++i) {
        const rc::MenuItem& item = source[i];
        if (item.isSeparator) {
            continue;
        }
        if (item.isPopup) {
            // The index counts separators and commands as well, so a popup pairs only if the
            // target has a popup at exactly the same position. Without a match its children get a
            // null target, but the commands among them can still pair by id.
            const rc::MenuItem* match = target && i < target->size() && (*target)[i].isPopup ? &(*target)[i] : nullptr;
            const std::string title = match ? SplitMenuText(match->text).text : std::string();
            context.Add(SplitMenuText(item.text).text, {}, match ? &title : nullptr);
            AddMenuItems(context, item.children, match ? &match->children : nullptr, commands);
            continue;
        }
        auto found = commands.find(item.id);
        context.Add(SplitMenuText(item.text).text, {}, found != commands.end() ? &found->second : nullptr);
    }
}

}  // namespace

bool ShowsPicture(const rc::DialogControl& control)
{
    if (control.keyword == "ICON") {
        return true;
    }
    const std::uint32_t kind = control.style & 0x1f;
    // The length test comes first because it keeps className[0] and substr(1) within the string
    // for an empty class name.
    const bool isStatic = control.className.size() == 6 &&
                          (control.className[0] == 'S' || control.className[0] == 's') &&
                          control.className.substr(1) == "tatic";
    return isStatic && (kind == 0x03 || kind == 0x0e || kind == 0x0f);  // SS_ICON, SS_BITMAP, SS_ENHMETAFILE
}

std::vector<TranslationContext> PairTexts(const rc::ScriptRecords& records, const PrimaryTexts& primary,
                                          rc::LanguageId language,
                                          const std::map<std::string, std::string>& dialogContexts)
{
    std::vector<TranslationContext> contexts;
    std::map<std::string, std::size_t> dialogContextIndex;
    std::vector<ContextBuilder> dialogBuilders;
    // Returns null for a dialog that has no context, and its texts are then skipped. Dialogs
    // mapped to the same context name share one builder.
    auto builderFor = [&](const rc::NameOrId& dialogName) -> ContextBuilder* {
        auto context = dialogContexts.find(dialogName.symbol);
        if (context == dialogContexts.end()) {
            return nullptr;
        }
        auto [where, inserted] = dialogContextIndex.emplace(context->second, dialogBuilders.size());
        if (inserted) {
            dialogBuilders.emplace_back(context->second);
        }
        // The pointer is good only until the next call, as adding a builder may move the vector's
        // elements. Each loop below therefore asks again for every resource.
        return &dialogBuilders[where->second];
    };
    const InLanguage<rc::Dialog> dialogs(records.dialogs, language);
    for (const rc::Dialog* dialog : primary.dialogs) {
        if (ContextBuilder* context = builderFor(dialog->name)) {
            AddDialog(*context, *dialog, dialogs.Find(dialog->name));
        }
    }
    const InLanguage<rc::DialogInit> inits(records.dialogInits, language);
    for (const rc::DialogInit* init : primary.dialogInits) {
        if (ContextBuilder* context = builderFor(init->name)) {
            AddItems(*context, *init, inits.Find(init->name));
        }
    }
    for (ContextBuilder& builder : dialogBuilders) {
        if (!builder.Empty()) {
            contexts.push_back(builder.Take());
        }
    }

    // One builder serves all the menus, so a text repeated across them gives one message, and the
    // first translation found for it stays.
    ContextBuilder actions(kActionsContext);
    const InLanguage<rc::Menu> menus(records.menus, language);
    std::map<std::uint32_t, std::string> anyMenuCommands;
    for (const rc::Menu& other : records.menus) {
        if (other.language == language) {
            CollectCommandTexts(other.items, anyMenuCommands);
        }
    }
    for (const rc::Menu* menu : primary.menus) {
        const rc::Menu* target = menus.Find(menu->name);
        // The same menu's own texts first, then those of any menu of the language.
        std::map<std::uint32_t, std::string> commands;
        if (target) {
            CollectCommandTexts(target->items, commands);
        }
        // Inserting a range leaves existing keys alone, which gives the menu's own texts
        // precedence. If it has "Open" for id 100 and another menu has "Open file", "Open" stays.
        commands.insert(anyMenuCommands.begin(), anyMenuCommands.end());
        AddMenuItems(actions, menu->items, target ? &target->items : nullptr, commands);
    }
    if (!actions.Empty()) {
        contexts.push_back(actions.Take());
    }

    ContextBuilder strings(kStringsContext);
    std::map<std::string, const std::string*> translatedStrings;
    for (const rc::StringEntry& other : records.strings) {
        if (other.language == language) {
            translatedStrings.emplace(CommandKey(other.id, other.idSymbol), &other.text);
        }
    }
    for (const TableString& entry : primary.strings) {
        auto found = translatedStrings.find(CommandKey(entry.id, entry.idSymbol));
        // The symbol goes in as the comment and is part of the builder's key, so the same words
        // under two symbols remain two messages that can be translated differently.
        strings.Add(entry.text, entry.idSymbol, found != translatedStrings.end() ? found->second : nullptr);
    }
    if (!strings.Empty()) {
        contexts.push_back(strings.Take());
    }
    return contexts;
}

}  // namespace morvane::appres
