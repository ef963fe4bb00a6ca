/*
 * Makes a conversion on a worker thread stop creating files once it is cancelled, without
 * interrupting the step itself. Cancellable() gives the step a CCancellableFolder, which sends
 * each creation through CRunControl::admit(), where one mutex orders it against cancel().
 */
#include "workbench/background_conversion.h"

namespace morvane {
namespace {

// What a cancelled run would have written goes nowhere; the run says so.
class CDiscardedStream : public OutputStream {
public:
    void Write(std::string_view /*text*/) override {}
    bool Close() override { return true; }
};

}  // namespace

void CRunControl::cancel()
{
    // Waits for a creation in progress, so on return that file is already in m_written and later
    // ones are skipped.
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
}

std::vector<std::string> CRunControl::written() const
{
    const std::lock_guard lock(m_mutex);
    return m_written;
}

std::vector<std::string> CRunControl::skipped() const
{
    const std::lock_guard lock(m_mutex);
    return m_skipped;
}

std::unique_ptr<OutputStream> CRunControl::admit(const std::string& fileName,
                                                 const std::function<std::unique_ptr<OutputStream>()>& create)
{
    std::unique_ptr<OutputStream> stream;
    std::size_t count = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (m_cancelled) {
            m_skipped.push_back(fileName);
            // Null would mean a failed creation, so the step gets a working stream and carries on.
            return std::make_unique<CDiscardedStream>();
        }
        // Created under the lock, so no cancel can fall between the creation and its record.
        stream = create();
        if (stream == nullptr)
            return nullptr;
        m_written.push_back(fileName);
        count = m_written.size();
    }
    // Called after the lock is released, so the callback may call written() or cancel() without a
    // deadlock.
    if (onFileWritten)
        onFileWritten(static_cast<int>(count));
    return stream;
}

CCancellableFolder::CCancellableFolder(OutputFolder& inner, CRunControl& control)
    : OutputFolder(inner.Drive(), inner.Directory()), m_inner(inner), m_control(control)
{
}

std::unique_ptr<OutputStream> CCancellableFolder::Create(const std::string& fileName)
{
    return m_control.admit(fileName, [&] { return m_inner.Create(fileName); });
}

std::unique_ptr<OutputStream> CCancellableFolder::CreateBinary(const std::string& fileName)
{
    return m_control.admit(fileName, [&] { return m_inner.CreateBinary(fileName); });
}

ConversionStep Cancellable(ConversionStep step, CRunControl& control)
{
    // The control is held by reference and must outlive the returned step.
    return
        [step = std::move(step), &control](const std::string& inputPath, std::string_view scriptBytes,
                                           const std::string& projectName, OutputFolder& folder, ConversionSink& sink) {
            CCancellableFolder guarded(folder, control);
            return step(inputPath, scriptBytes, projectName, guarded, sink);
        };
}

}  // namespace morvane
