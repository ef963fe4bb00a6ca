// The exit statuses of morvane-convert, and how a finished run maps to one.
#pragma once

#include "command/conversion_command.h"

namespace morvane::cli {

enum ExitStatus : int {
    kExitAllWritten = 0,
    kExitSomeFilesFailed = 1,
    kExitUsageOrInput = 2,  // usage error, unreadable input, unusable output folder
};

ExitStatus ExitStatusOf(const ConversionResult& result);

}  // namespace morvane::cli
