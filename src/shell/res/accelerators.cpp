// The accelerator table as data.
#include "res/accelerators.h"

#include "res/command_ids.h"

namespace morvane {
namespace {

// One row binds one key to one command, so a command with two keys takes two rows.
struct Accelerator {
    const char* keys;  // portable key sequence text
    int command;
};

// Row order is the order callers get: kEditUndo yields Ctrl+Z first and Alt+Backspace second.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", ids::kFileNew},    {"Ctrl+O", ids::kFileOpen},   {"Ctrl+S", ids::kFileSave},
    {"Ctrl+P", ids::kFilePrint},  {"Ctrl+Z", ids::kEditUndo},   {"Ctrl+X", ids::kEditCut},
    {"Ctrl+C", ids::kEditCopy},   {"Ctrl+V", ids::kEditPaste},  {"Alt+Backspace", ids::kEditUndo},
    {"Shift+Del", ids::kEditCut}, {"Ctrl+Ins", ids::kEditCopy}, {"Shift+Ins", ids::kEditPaste},
    {"F6", ids::kNextPane},       {"Shift+F6", ids::kPrevPane},
};

}  // namespace

QList<QKeySequence> AcceleratorsFor(int command)
{
    QList<QKeySequence> keys;
    for (const Accelerator& accelerator : kAccelerators) {
        // PortableText reads key names such as "Ctrl" and "Ins" the same way whatever the user's
        // language.
        if (accelerator.command == command)
            keys.append(QKeySequence::fromString(QString::fromLatin1(accelerator.keys), QKeySequence::PortableText));
    }
    return keys;
}

QList<int> AcceleratorCommands()
{
    QList<int> commands;
    for (const Accelerator& accelerator : kAccelerators) {
        // Undo, Cut, Copy and Paste have two rows each, so the fourteen rows give ten commands,
        // each placed where its first row stands.
        if (!commands.contains(accelerator.command))
            commands.append(accelerator.command);
    }
    return commands;
}

}  // namespace morvane
