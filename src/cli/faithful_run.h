// The faithful conversion and the records dump as morvane-convert runs them:
// read the script, print the diagnostics as file:line lines, write the
// project, print the summary.
#pragma once

#include "cli_arguments.h"

namespace morvane::cli {

// Prints the front end's records of the request's script; the exit status.
int RunRecordsDump(const CliRequest& request);

// Converts the request's script into `outputFolder` (prepared); the exit status.
int RunFaithfulConversion(const CliRequest& request, const std::string& outputFolder);

}  // namespace morvane::cli
