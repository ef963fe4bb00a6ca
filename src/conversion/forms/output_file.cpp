/*
 * Creates output files on disk or, when the target has a map for them, in memory. The constructor
 * composes the path and opens the file, Write and Print append to the pending text, and Close
 * writes out the rest and settles whether the file succeeded. Failures are counted and reported
 * through the shared OutputTarget, which must outlive each OutputFile. Calls on a file that did
 * not open do nothing, so a caller need not test before each write.
 */
#include "forms/output_file.h"

#include <filesystem>
#include <system_error>

#include "model/path_text.h"

namespace morvane {
namespace {

constexpr std::string_view kUnableToOpen = "Unable to open output file %s";
constexpr std::string_view kUnableToWrite = "Unable to write output file %s";
constexpr std::size_t kFlushSize = 1 << 16;

std::FILE* OpenForWriting(const std::string& path)
{
    // Text mode: "\n" becomes the platform's line end.
#ifdef _WIN32
    return _wfopen(PathFromUtf8(path).c_str(), L"wt");
#else
    return std::fopen(PathFromUtf8(path).c_str(), "w");
#endif
}

bool IsRegularOrMissing(const std::string& path)
{
    // The error code overload does not throw. A path whose status comes back as "none" counts as
    // missing, and the open that follows decides.
    std::error_code error;
    const auto status = std::filesystem::status(PathFromUtf8(path), error);
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

}  // namespace

std::string OutputFileName(std::string_view baseName, std::string_view extension)
{
    std::string name(baseName);
    // Both "ui" and ".ui" turn "Main" into "Main.ui"; an empty extension adds no point.
    if (!extension.empty() && extension.front() != '.') {
        name += '.';
    }
    name += extension;
    return name;
}

std::string ComposeOutputPath(const OutputTarget& target, std::string_view fileName)
{
    std::string path;
    if (!target.drive.empty()) {
        // Only the first character of the drive is used, so "C" and "C:" give the same path.
        path += target.drive.front();
        path += ':';
    }
    path += target.directory;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') {
        path += '/';
    }
    path += fileName;
    return path;
}

bool IsUnsafeFileName(std::string_view fileName)
{
#ifdef _WIN32
    constexpr std::string_view kSeparators = "/\\:";
#else
    constexpr std::string_view kSeparators = "/";
#endif
    return fileName.empty() || fileName == "." || fileName == ".." ||
           fileName.find_first_of(kSeparators) != std::string_view::npos;
}

OutputFile::OutputFile(OutputTarget& target, std::string_view baseName, std::string_view extension,
                       OpenFailure onFailure)
    : target_(target), silent_(onFailure == OpenFailure::Silent)
{
    const std::string fileName = OutputFileName(baseName, extension);
    path_ = ComposeOutputPath(target, fileName);
    if (IsUnsafeFileName(fileName)) {
        // refused below like any file that cannot be opened
    } else if (target_.memoryFiles != nullptr) {
        // Elements of a std::map stay where they are when others are added, so this pointer holds
        // while further files are opened. Clearing matches the truncation of a file on disk.
        memory_ = &(*target_.memoryFiles)[path_];
        memory_->clear();
    } else if (IsRegularOrMissing(path_)) {
        // A folder (or device) of the same name is refused rather than opened.
        file_ = OpenForWriting(path_);
    }
    if (!IsOpen()) {
        // Counted before the silent test, so a silent failure still shows in failedFiles.
        ++target_.failedFiles;
        if (!silent_) {
            target_.sink.ShowMessage(FormatText(kUnableToOpen, {path_}), MessageKind::Problem);
        }
    }
}

OutputFile::~OutputFile()
{
    Close();
}

void OutputFile::Write(std::string_view text)
{
    if (!IsOpen()) {
        return;
    }
    Pending().append(text);
    FlushBuffer(kFlushSize);
}

void OutputFile::Print(std::string_view format, std::initializer_list<FormatArg> args)
{
    if (!IsOpen()) {
        return;
    }
    AppendFormatted(Pending(), format, args);
    FlushBuffer(kFlushSize);
}

// Writes the whole buffer once it holds `atLeast` bytes: with kFlushSize, 65535 bytes wait and
// 65536 go out. Does nothing for a file kept in memory, whose text is already in its final place.
void OutputFile::FlushBuffer(std::size_t atLeast)
{
    if (file_ == nullptr || buffer_.empty() || buffer_.size() < atLeast) {
        return;
    }
    // After one failed write the later pieces are dropped, yet the buffer is still emptied so that
    // it cannot keep growing. The failure is reported only by Close.
    if (!writeFailed_ && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
        writeFailed_ = true;
    }
    buffer_.clear();
}

bool OutputFile::Close()
{
    if (memory_ != nullptr) {
        memory_ = nullptr;
        return true;
    }
    // A second Close, such as the destructor's after an explicit one, ends here and counts no
    // further failure.
    if (file_ == nullptr) {
        return false;
    }
    FlushBuffer(1);
    // Flushing and closing are separate steps with their own results, so the file is closed even
    // when the flush failed.
    const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (writeFailed_ || !flushed || !closed) {
        ++target_.failedFiles;
        if (!silent_) {
            target_.sink.ShowMessage(FormatText(kUnableToWrite, {path_}), MessageKind::Problem);
        }
        return false;
    }
    return true;
}

void PrintToFile(OutputFile& file, std::string_view format, std::initializer_list<FormatArg> args)
{
    file.Print(format, args);
}

}  // namespace morvane
