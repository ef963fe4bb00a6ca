#include "workbench/background_conversion.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace morvane {
namespace {

// What a cancelled run would have written goes nowhere; the run says so.
class DiscardedStream : public OutputStream {
public:
    void Write(std::string_view /*text*/) override {}
    bool Close() override { return true; }
};

// Hands the worker's reports to the run's sink on the GUI thread and waits,
// so they keep their order and a message box still shows before going on.
class GuiThreadSink : public ConversionSink {
public:
    explicit GuiThreadSink(ConversionSink& target) : m_target(target) {}

    void ShowMessage(const std::string& text, MessageKind kind) override
    {
        OnGuiThread([&] { m_target.ShowMessage(text, kind); });
    }
    void SendDiagnostic(const std::string& text) override
    {
        OnGuiThread([&] { m_target.SendDiagnostic(text); });
    }

private:
    template <class F>
    void OnGuiThread(F call)
    {
        QObject* gui = QCoreApplication::instance();
        if (QThread::currentThread() == gui->thread())
            call();
        else
            QMetaObject::invokeMethod(gui, call, Qt::BlockingQueuedConnection);
    }

    ConversionSink& m_target;
};

}  // namespace

CancellableFolder::CancellableFolder(OutputFolder& inner, RunControl& control)
    : OutputFolder(inner.Drive(), inner.Directory()), m_inner(inner), m_control(control)
{
}

std::unique_ptr<OutputStream> CancellableFolder::Create(const std::string& fileName)
{
    if (m_control.cancelled) {
        m_control.skipped.push_back(fileName);
        return std::make_unique<DiscardedStream>();
    }
    std::unique_ptr<OutputStream> stream = m_inner.Create(fileName);
    if (stream) {
        m_control.written.push_back(fileName);
        ++m_control.filesWritten;
    }
    return stream;
}

ConversionStep InBackground(ConversionStep step, RunControl& control)
{
    return
        [step = std::move(step), &control](const std::string& inputPath, std::string_view scriptBytes,
                                           const std::string& projectName, OutputFolder& folder, ConversionSink& sink) {
            CancellableFolder guarded(folder, control);
            GuiThreadSink reports(sink);
            ScriptConversion result;
            QThread* worker =
                QThread::create([&] { result = step(inputPath, scriptBytes, projectName, guarded, reports); });
            QEventLoop loop;
            QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
            worker->start();
            // Input stays live (progress, Cancel); the frame refuses a second run meanwhile.
            loop.exec();
            worker->wait();
            delete worker;
            return result;
        };
}

}  // namespace morvane
