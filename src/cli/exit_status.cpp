/*
 * Failed files count only for a finished conversion; an unreadable input or a cancelled run gives
 * status 2 regardless.
 */
#include "exit_status.h"

namespace morvane::cli {

ExitStatus ExitStatusOf(const ConversionResult& result)
{
    switch (result.outcome) {
    case ConversionOutcome::Converted:
        return result.failedFiles > 0 ? kExitSomeFilesFailed : kExitAllWritten;
    case ConversionOutcome::InputUnreadable:
    case ConversionOutcome::Cancelled:
        break;
    }
    return kExitUsageOrInput;
}

}  // namespace morvane::cli
