#include "output/disk_folder.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "model/path_text.h"

namespace morvane {
namespace {

#ifdef _WIN32
bool IsRegularOrMissing(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(PathFromUtf8(path), error);
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

std::FILE* OpenForWriting(const std::string& path, FileMode mode)
{
    if (!IsRegularOrMissing(path)) {
        return nullptr;
    }
    return _wfopen(PathFromUtf8(path).c_str(), mode == FileMode::Binary ? L"wb" : L"wt");
}
#else
// Only a plain file is written. What was opened is checked, not the path
// before: one look-up of the path per file instead of two (a project is tens
// of thousands of files), and nothing can change in between. A pipe with no
// reader fails at once instead of waiting for one.
std::FILE* OpenForWriting(const std::string& path, FileMode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {};
    std::FILE* file = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? ::fdopen(fd, "w") : nullptr;
    if (file == nullptr) {
        ::close(fd);
    }
    return file;
}
#endif

// Large enough that most files go out in one write, and given to stdio so it
// does not ask the file system for a block size first: a project of 20,000
// dialogs is 60,000 files, and each system call counts.
constexpr std::size_t kStreamBuffer = 1 << 16;

class DiskStream : public OutputStream {
public:
    explicit DiskStream(std::FILE* file) : file_(file), buffer_(new char[kStreamBuffer])
    {
        std::setvbuf(file_, buffer_.get(), _IOFBF, kStreamBuffer);
    }
    ~DiskStream() override { Close(); }
    DiskStream(const DiskStream&) = delete;
    DiskStream& operator=(const DiskStream&) = delete;

    void Write(std::string_view text) override
    {
        if (file_ != nullptr && !failed_ && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
            failed_ = true;
        }
    }

    bool Close() override
    {
        if (file_ == nullptr) {
            return !failed_;
        }
        const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        failed_ = failed_ || !flushed || !closed;
        return !failed_;
    }

private:
    std::FILE* file_;
    std::unique_ptr<char[]> buffer_;  // stdio's, until the file is closed
    bool failed_ = false;
};

}  // namespace

std::unique_ptr<OutputStream> DiskFolder::Create(const std::string& fileName)
{
    return Open(fileName, FileMode::Text);
}

std::unique_ptr<OutputStream> DiskFolder::CreateBinary(const std::string& fileName)
{
    return Open(fileName, FileMode::Binary);
}

std::unique_ptr<OutputStream> DiskFolder::Open(const std::string& fileName, FileMode mode)
{
    std::FILE* file = OpenForWriting(PathOf(fileName), mode);
    if (file == nullptr) {
        return nullptr;
    }
    return std::make_unique<DiskStream>(file);
}

}  // namespace morvane
