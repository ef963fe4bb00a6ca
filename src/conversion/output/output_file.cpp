/*
 * Collects text in a buffer and hands it to the folder's stream in pieces of at least 64 KiB, the
 * rest on Close. Everything depends on the open stream: without it writes are ignored and Close
 * returns false, so a file is reported as failed at most once.
 */
#include "output/output_file.h"

namespace morvane {
namespace {

constexpr std::string_view kUnableToOpen = "Unable to open output file %s";
constexpr std::string_view kUnableToWrite = "Unable to write output file %s";
constexpr std::size_t kFlushSize = 1 << 16;

}  // namespace

std::string OutputFileName(std::string_view baseName, std::string_view extension)
{
    std::string name(baseName);
    // Both "pro" and ".pro" give "name.pro"; an empty extension adds nothing, not even the point.
    if (!extension.empty() && extension.front() != '.') {
        name += '.';
    }
    name += extension;
    return name;
}

OutputFile::OutputFile(OutputTarget& target, std::string_view baseName, std::string_view extension,
                       OpenFailure onFailure)
    : target_(target), silent_(onFailure == OpenFailure::Silent)
{
    const std::string fileName = OutputFileName(baseName, extension);
    path_ = target.folder.PathOf(fileName);
    // An unsafe name never reaches the folder; with no stream it is reported like a failed open.
    if (!IsUnsafeFileName(fileName)) {
        stream_ = target.folder.Create(fileName);
    }
    if (!IsOpen()) {
        Fail(kUnableToOpen);
    }
}

OutputFile::~OutputFile()
{
    // A writer that returns early still gets its text flushed and a failure counted, so the target
    // must outlive this object.
    Close();
}

void OutputFile::Write(std::string_view text)
{
    if (!IsOpen()) {
        return;
    }
    buffer_.append(text);
    FlushBuffer(kFlushSize);
}

void OutputFile::Print(std::string_view format, std::initializer_list<FormatArg> args)
{
    if (!IsOpen()) {
        return;
    }
    AppendFormatted(buffer_, format, args);
    FlushBuffer(kFlushSize);
}

void OutputFile::FlushBuffer(std::size_t atLeast)
{
    if (buffer_.empty() || buffer_.size() < atLeast) {
        return;
    }
    stream_->Write(buffer_);
    buffer_.clear();
}

void OutputFile::Fail(std::string_view message)
{
    // A silent file is one the run can do without: its loss is by design.
    if (silent_) {
        return;
    }
    ++target_.failedFiles;
    target_.sink.ShowMessage(FormatText(message, {path_}), MessageKind::Problem);
}

bool OutputFile::Close()
{
    if (!IsOpen()) {
        return false;
    }
    // A limit of 1 passes on whatever is left.
    FlushBuffer(1);
    const bool written = stream_->Close();
    // Makes a second Close, such as the destructor's, return at once instead of reporting again.
    stream_.reset();
    if (!written) {
        Fail(kUnableToWrite);
    }
    return written;
}

void PrintToFile(OutputFile& file, std::string_view format, std::initializer_list<FormatArg> args)
{
    file.Print(format, args);
}

}  // namespace morvane
