// The context menus the application registers by name ("Edit", "Explorer"),
// so the customisation dialog can list them and widgets can build them.
#pragma once

#include <span>

#include <QList>
#include <QString>
#include <QStringList>

#include "res/menu_resources.h"

namespace morvane {

class CContextMenuRegistry {
public:
    // Registers menu resource `menuId` under `name`; a second registration
    // of the same name replaces the first.
    void AddMenu(const QString& name, int menuId);

    // The registered names, in registration order.
    QStringList Names() const;

    // The menu resource registered under `name`; 0 when none is.
    int MenuId(const QString& name) const;

    // The items of the menu registered under `name`; empty when none is.
    std::span<const MenuItem> Items(const QString& name) const;

private:
    struct Entry {
        QString name;
        int menuId;
    };
    QList<Entry> m_entries;
};

}  // namespace morvane
