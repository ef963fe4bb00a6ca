// Runs a conversion step on a worker thread while the GUI thread keeps
// handling events, so the window stays responsive; the step can be cancelled
// between two output files. Messages and diagnostics reach the run's sink on
// the GUI thread, in order.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "command/conversion_command.h"

namespace morvane {

// Shared between the GUI thread and the worker of one run.
struct RunControl {
    std::atomic<bool> cancelled{false};
    std::atomic<int> filesWritten{0};
    // Read only once the step has returned.
    std::vector<std::string> written;  // files created, in order
    std::vector<std::string> skipped;  // files left unwritten after a cancel
};

// An output folder that passes files on to `inner` until the run is
// cancelled, and from then on writes nothing, noting each file it skips.
class CancellableFolder : public OutputFolder {
public:
    CancellableFolder(OutputFolder& inner, RunControl& control);
    std::unique_ptr<OutputStream> Create(const std::string& fileName) override;

private:
    OutputFolder& m_inner;
    RunControl& m_control;
};

// `step` run on a worker thread through a CancellableFolder; the calling
// (GUI) thread handles events until it is done.
ConversionStep InBackground(ConversionStep step, RunControl& control);

}  // namespace morvane
