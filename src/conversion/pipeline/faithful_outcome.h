// What the faithful conversion made of its input, told apart from the
// run's own outcome (cancelled, unreadable, converted): the callers word a
// script with no dialog, or a file that is no script, from it.
#pragma once

namespace morvane {

enum class FaithfulOutcome {
    Converted,
    NoDialogs,   // converted, but the script holds no DIALOG or DIALOGEX
    NotAScript,  // nothing in the input could be read as a resource; nothing was written
};

}  // namespace morvane
