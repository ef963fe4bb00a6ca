// What the user is told when a run ends, worded once from its report: at
// most one box of problems, short enough to fit any screen; the closing
// summary, left out when nothing was written; and the lines the Build list
// adds after the diagnostics, which keep everything in full.
#pragma once

#include <QString>
#include <QStringList>

#include "workbench/conversion_run.h"

namespace morvane {

struct RunMessages {
    QString problem;         // one warning box; empty when there is none
    QString summary;         // the closing box; empty when there is none
    QStringList buildLines;  // after the diagnostics in the Build list
};

// `folderProblem` is why the run's folder cannot be written (empty when it
// can).
RunMessages WordRunMessages(const RunReport& report, const QString& folderProblem);

// Why no file can be created in `folder`, as the system says it; empty when
// one can.
QString FolderWriteProblem(const QString& folder);

}  // namespace morvane
