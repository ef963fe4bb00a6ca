/*
 * Appends to the records' diagnostics and bounds how long that list can grow.
 */
#include "rc/diagnostics.h"

namespace morvane::rc {

void Report(ScriptRecords& records, Severity severity, SourceLocation where, std::string message)
{
    if (records.diagnostics.size() > kMaxDiagnostics) {
        return;
    }
    // This entry brings the size to kMaxDiagnostics + 1, which the test above then turns away.
    if (records.diagnostics.size() == kMaxDiagnostics) {
        records.diagnostics.push_back({Severity::Error, where, "too many diagnostics; the rest are not reported"});
        return;
    }
    records.diagnostics.push_back({severity, where, std::move(message)});
}

}  // namespace morvane::rc
