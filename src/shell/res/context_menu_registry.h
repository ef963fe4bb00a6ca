// The context menus the application registers by name ("Edit", "Explorer"),
// so the customisation dialog can list and edit them and widgets can build
// them. Each starts as its menu resource; the user's edits are kept with
// the workspace.
#pragma once

#include <span>

#include <QList>
#include <QString>
#include <QStringList>

#include "res/menu_resources.h"

class QSettings;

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

    // The items of the menu registered under `name`, as edited; empty when
    // none is registered.
    std::span<const MenuItem> Items(const QString& name) const;

    // Edits: puts `command` (0 for a separator) before item `index` (at the
    // end when out of range), takes item `index` out, or goes back to the
    // resource. A command no menu names cannot be added. False when nothing changed.
    bool InsertCommand(const QString& name, qsizetype index, int command);
    bool RemoveItem(const QString& name, qsizetype index);
    void ResetMenu(const QString& name);

    // The edited menus under "Workspace/ContextMenus", one list of command
    // numbers each (0 for a separator); menus as their resource are left out.
    void Save(QSettings& store) const;
    void Restore(QSettings& store);

private:
    struct Entry {
        QString name;
        int menuId;
        QList<MenuItem> items;
    };
    Entry* Find(const QString& name);
    const Entry* Find(const QString& name) const;

    QList<Entry> m_entries;
};

}  // namespace morvane
