#include "res/context_menu_registry.h"

namespace morvane {

void CContextMenuRegistry::AddMenu(const QString& name, int menuId)
{
    for (Entry& entry : m_entries) {
        if (entry.name == name) {
            entry.menuId = menuId;
            return;
        }
    }
    m_entries.append({name, menuId});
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
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            return entry.menuId;
    }
    return 0;
}

std::span<const MenuItem> CContextMenuRegistry::Items(const QString& name) const
{
    const int menuId = MenuId(name);
    return menuId == 0 ? std::span<const MenuItem>() : FindMenu(menuId);
}

}  // namespace morvane
