// Items keep pointing at the menu tables' texts: an added command takes its
// text from the menus that already name it, so nothing is copied.
#include "res/context_menu_registry.h"

#include <optional>

#include <QSettings>

#include "res/settings_keys.h"

namespace morvane {
namespace {

constexpr MenuItem kSeparatorItem{MenuItemKind::Separator, "", 0, {}};

// Copies the resource's items into a list that can be edited, leaving the constant table alone. An
// unknown id gives an empty list.
QList<MenuItem> ResourceItems(int menuId)
{
    const std::span<const MenuItem> items = FindMenu(menuId);
    return QList<MenuItem>(items.begin(), items.end());
}

// Reduces items to the numbers that Save stores and compares; a separator becomes 0, which
// CommandItem turns back into a separator.
QList<int> Commands(const QList<MenuItem>& items)
{
    QList<int> commands;
    for (const MenuItem& item : items)
        commands.append(item.kind == MenuItemKind::Separator ? 0 : item.command);
    return commands;
}

// The item of `command` as menu resource `menuId` writes it, else as the
// first menu that names it does.
std::optional<MenuItem> CommandItem(int menuId, int command)
{
    if (command == 0)
        return kSeparatorItem;
    // The menu's own wording wins because one command can have several texts: kEditClear is
    // "&Remove" in the Explorer menu and "&Clear" in the output menu. Only the top level is
    // searched here, while FindMenuText also enters submenus.
    for (const MenuItem& item : FindMenu(menuId)) {
        if (item.kind == MenuItemKind::Command && item.command == command)
            return item;
    }
    const char* text = FindMenuText(command);
    if (text == nullptr)
        return std::nullopt;
    return MenuItem{MenuItemKind::Command, text, command, {}};
}

QString GroupKey(const QString& name)
{
    return settings::Key(settings::kWorkspace, settings::kContextMenus) + QLatin1Char('/') + name;
}

}  // namespace

void CContextMenuRegistry::AddMenu(const QString& name, int menuId)
{
    // Replacing in place keeps the name's position in Names(), but drops any edits made to the old
    // entry.
    if (Entry* entry = Find(name)) {
        *entry = {name, menuId, ResourceItems(menuId)};
        return;
    }
    m_entries.append({name, menuId, ResourceItems(menuId)});
}

QStringList CContextMenuRegistry::Names() const
{
    QStringList names;
    for (const Entry& entry : m_entries)
        names.append(entry.name);
    return names;
}

int CContextMenuRegistry::MenuId(const QString& name) const
{
    const Entry* entry = Find(name);
    return entry ? entry->menuId : 0;
}

std::span<const MenuItem> CContextMenuRegistry::Items(const QString& name) const
{
    const Entry* entry = Find(name);
    if (entry == nullptr)
        return {};
    // The span views the entry's own list, so it must not be kept across an edit, reset, restore
    // or new registration of that menu.
    return std::span<const MenuItem>(entry->items.constData(), std::size_t(entry->items.size()));
}

bool CContextMenuRegistry::InsertCommand(const QString& name, qsizetype index, int command)
{
    Entry* entry = Find(name);
    // The item is resolved before the list is touched, so an unknown name or command leaves the
    // menu as it was.
    const std::optional<MenuItem> item = entry ? CommandItem(entry->menuId, command) : std::nullopt;
    if (entry == nullptr || !item)
        return false;
    // An index equal to the size is valid here and appends; RemoveItem refuses it. With three
    // items, 3 inserts at the end but removes nothing.
    if (index < 0 || index > entry->items.size())
        index = entry->items.size();
    entry->items.insert(index, *item);
    return true;
}

bool CContextMenuRegistry::RemoveItem(const QString& name, qsizetype index)
{
    Entry* entry = Find(name);
    if (entry == nullptr || index < 0 || index >= entry->items.size())
        return false;
    entry->items.removeAt(index);
    return true;
}

void CContextMenuRegistry::ResetMenu(const QString& name)
{
    if (Entry* entry = Find(name))
        entry->items = ResourceItems(entry->menuId);
}

void CContextMenuRegistry::Save(QSettings& store) const
{
    for (const Entry& entry : m_entries) {
        const QList<int> commands = Commands(entry.items);
        // Only the numbers are compared, so a menu edited back to its resource order counts as
        // unedited. Removing its key also clears a list stored by an earlier save, which Restore
        // would otherwise bring back.
        if (commands == Commands(ResourceItems(entry.menuId))) {
            store.remove(GroupKey(entry.name));
            continue;
        }
        QStringList texts;
        for (int command : commands)
            texts.append(QString::number(command));
        store.setValue(GroupKey(entry.name), texts);
    }
}

void CContextMenuRegistry::Restore(QSettings& store)
{
    // Only menus already registered are restored, so the AddMenu calls have to come first;
    // registering a name again afterwards puts the resource items back.
    for (Entry& entry : m_entries) {
        const QString key = GroupKey(entry.name);
        // Save leaves no key for an unedited menu, so a missing key means the resource items, and
        // edits held in memory are dropped.
        if (!store.contains(key)) {
            entry.items = ResourceItems(entry.menuId);
            continue;
        }
        // Numbers that name no command (a hand edit, an older version) are skipped.
        entry.items.clear();
        for (const QString& text : store.value(key).toStringList()) {
            bool ok = false;
            const int command = text.toInt(&ok);
            // The check of ok matters because toInt returns 0 on failure, and 0 would otherwise
            // add a separator for each unreadable entry.
            if (const std::optional<MenuItem> item = ok ? CommandItem(entry.menuId, command) : std::nullopt)
                entry.items.append(*item);
        }
    }
}

// The pointer leads into m_entries and may dangle once AddMenu appends another entry. Names are
// compared with case.
CContextMenuRegistry::Entry* CContextMenuRegistry::Find(const QString& name)
{
    for (Entry& entry : m_entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

const CContextMenuRegistry::Entry* CContextMenuRegistry::Find(const QString& name) const
{
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

}  // namespace morvane
