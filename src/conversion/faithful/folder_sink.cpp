#include "faithful/folder_sink.h"

#include <utility>

namespace morvane::faithful {
namespace {

// A file of the folder written in pieces; one that could not be opened or
// written is noted when it is closed, where a whole file would have been.
class NotedStream : public OutputStream {
public:
    NotedStream(std::unique_ptr<OutputStream> stream, std::string path, std::vector<std::string>& failed)
        : stream_(std::move(stream)), path_(std::move(path)), failed_(failed)
    {
    }
    ~NotedStream() override { Close(); }
    NotedStream(const NotedStream&) = delete;
    NotedStream& operator=(const NotedStream&) = delete;

    void Write(std::string_view text) override
    {
        if (stream_) {
            stream_->Write(text);
        }
    }
    bool Close() override
    {
        if (!closed_) {
            closed_ = true;
            written_ = stream_ && stream_->Close();
            if (!written_) {
                failed_.push_back(path_);
            }
        }
        return written_;
    }

private:
    std::unique_ptr<OutputStream> stream_;
    std::string path_;
    std::vector<std::string>& failed_;
    bool closed_ = false;
    bool written_ = false;
};

}  // namespace

bool FolderSink::Write(const std::string& name, std::string_view contents, bool binary)
{
    if (WriteWholeFile(folder_, name, contents, binary ? FileMode::Binary : FileMode::Text)) {
        return true;
    }
    failed_.push_back(folder_.PathOf(name));
    return false;
}

std::unique_ptr<OutputStream> FolderSink::CreateText(const std::string& name)
{
    std::unique_ptr<OutputStream> stream = IsUnsafeFileName(name) ? nullptr : folder_.Create(name);
    return std::make_unique<NotedStream>(std::move(stream), folder_.PathOf(name), failed_);
}

}  // namespace morvane::faithful
