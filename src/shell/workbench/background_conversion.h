// The writing side of a conversion run off the GUI thread: an output folder
// that stops creating files the moment the run is cancelled, and the record
// the GUI thread and the worker share to know what was written.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "command/conversion_command.h"

namespace morvane {

// Shared between the GUI thread and the worker of one run. Creating a file
// and cancelling exclude each other, so that once Cancel returns, Written
// names every file the run created.
class CRunControl {
public:
    void cancel();
    bool cancelled() const { return m_cancelled; }
    // Called on the worker after each file it created, with the count so far;
    // set before the run starts.
    std::function<void(int filesWritten)> onFileWritten;

    // Files created, in order, and files left unwritten after a cancel.
    std::vector<std::string> written() const;
    std::vector<std::string> skipped() const;

    // Creates a file with `create` unless the run is cancelled: null when it
    // cannot be created, a stream that discards everything after a cancel.
    std::unique_ptr<OutputStream> admit(const std::string& fileName,
                                        const std::function<std::unique_ptr<OutputStream>()>& create);

private:
    mutable std::mutex m_mutex;
    std::atomic<bool> m_cancelled{false};
    std::vector<std::string> m_written;
    std::vector<std::string> m_skipped;
};

// An output folder that passes files on to `inner` until the run is
// cancelled, and from then on writes nothing, noting each file it skips.
class CCancellableFolder : public OutputFolder {
public:
    CCancellableFolder(OutputFolder& inner, CRunControl& control);
    std::unique_ptr<OutputStream> Create(const std::string& fileName) override;
    std::unique_ptr<OutputStream> CreateBinary(const std::string& fileName) override;

private:
    OutputFolder& m_inner;
    CRunControl& m_control;
};

// `step` writing through a CCancellableFolder of `control`.
ConversionStep Cancellable(ConversionStep step, CRunControl& control);

}  // namespace morvane
