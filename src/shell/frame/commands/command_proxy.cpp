// Mirroring a command action.
#include "frame/commands/command_proxy.h"

#include <QAction>

#include "frame/commands/command_table.h"

namespace morvane {

QAction* CreateCommandProxy(QAction* source, int command, QObject* parent)
{
    auto* proxy = new QAction(parent);
    proxy->setProperty(kCommandProperty, command);
    proxy->setData(command);
    proxy->setObjectName(source->objectName());
    auto mirror = [proxy, source] {
        proxy->setText(source->text());
        proxy->setToolTip(source->toolTip());
        proxy->setStatusTip(source->statusTip());
        proxy->setEnabled(source->isEnabled());
        proxy->setCheckable(source->isCheckable());
        proxy->setChecked(source->isChecked());
        // Checked at each update, so the property may be set after creation. The source's icon
        // copied by the first mirror() stays until the proxy is given its own.
        if (!proxy->property(kOwnIconProperty).toBool())
            proxy->setIcon(source->icon());
    };
    mirror();
    QObject::connect(source, &QAction::changed, proxy, mirror);
    // A click toggles a checkable proxy before this slot runs. If the source then keeps its state,
    // it emits no change, so the explicit mirror() is what sets the proxy's check mark back.
    QObject::connect(proxy, &QAction::triggered, source, [source, mirror] {
        source->trigger();
        mirror();
    });
    return proxy;
}

}  // namespace morvane
