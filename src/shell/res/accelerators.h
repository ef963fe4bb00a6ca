// Accelerator table 128: the keys that issue commands anywhere in the main
// window, several keys per command where the table has them.
#pragma once

#include <QKeySequence>
#include <QList>

namespace morvane {

// Every key of the accelerator table that issues `command`, in table order.
QList<QKeySequence> AcceleratorsFor(int command);

// The commands of the accelerator table, each once, in table order.
QList<int> AcceleratorCommands();

}  // namespace morvane
