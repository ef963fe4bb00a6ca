#include "output/disk_folder.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "model/path_text.h"

namespace morvane {
namespace {

std::FILE* OpenForWriting(const std::string& path, FileMode mode)
{
#ifdef _WIN32
    return _wfopen(PathFromUtf8(path).c_str(), mode == FileMode::Binary ? L"wb" : L"wt");
#else
    return std::fopen(PathFromUtf8(path).c_str(), mode == FileMode::Binary ? "wb" : "w");
#endif
}

bool IsRegularOrMissing(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(PathFromUtf8(path), error);
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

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
    const std::string path = PathOf(fileName);
    if (!IsRegularOrMissing(path)) {
        return nullptr;
    }
    std::FILE* file = OpenForWriting(path, mode);
    if (file == nullptr) {
        return nullptr;
    }
    return std::make_unique<DiskStream>(file);
}

}  // namespace morvane
