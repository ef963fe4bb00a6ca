// The rules every output file follows: how its path is composed from the
// output folder, a base name and an extension; how it is opened (created or
// truncated, text mode); how a file that cannot be opened or written is
// reported. Each writer opens, writes and closes its file through OutputFile.
#pragma once

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "model/conversion_sink.h"
#include "model/format_text.h"

namespace morvane {

// Where one run writes its files and reports what could not be written.
struct OutputTarget {
    std::string drive;      // "C:" style drive, empty where paths have none
    std::string directory;  // the folder, beginning and ending with a separator
    ConversionSink& sink;
    int failedFiles = 0;  // files that could not be opened or written, reported or not
    // When set, files are kept here by path instead of being written to disk
    // (the fuzzer and fast tests); the same rules apply otherwise.
    std::map<std::string, std::string>* memoryFiles = nullptr;
};

// base name + extension (+ point when missing).
std::string OutputFileName(std::string_view baseName, std::string_view extension);

// drive + directory (+ separator when missing) + `fileName`.
std::string ComposeOutputPath(const OutputTarget& target, std::string_view fileName);

// A file name that could lead outside the output folder: empty, "." or "..",
// or holding a folder separator ("/"; on Windows also "\" and the drive
// colon). Such a file counts as one that cannot be opened. Elsewhere "\" and
// ":" are ordinary characters and the file stays in the folder.
bool IsUnsafeFileName(std::string_view fileName);

enum class OpenFailure {
    Report,  // "Unable to open output file %s" as a Problem message
    Silent,  // skipped without a word
};

class OutputFile {
public:
    OutputFile(OutputTarget& target, std::string_view baseName, std::string_view extension,
               OpenFailure onFailure = OpenFailure::Report);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool IsOpen() const { return file_ != nullptr || memory_ != nullptr; }
    const std::string& Path() const { return path_; }
    ConversionSink& Sink() const { return target_.sink; }

    void Write(std::string_view text);
    // Formatted writing with "%s" and "%d" (see format_text.h).
    void Print(std::string_view format, std::initializer_list<FormatArg> args);

    // Flushes and closes. A write or close error is reported with
    // "Unable to write output file %s" (unless the file is silent) and counts
    // as a failed file. True when the whole file reached the disk.
    bool Close();

private:
    // Where text goes before it reaches the disk: the kept file itself in
    // memory, or a buffer written out in large pieces.
    std::string& Pending() { return memory_ != nullptr ? *memory_ : buffer_; }
    void FlushBuffer(std::size_t atLeast);

    OutputTarget& target_;
    std::string path_;
    std::FILE* file_ = nullptr;
    std::string* memory_ = nullptr;
    std::string buffer_;
    bool silent_ = false;
    bool writeFailed_ = false;
};

// Formatted writing with "%s" and "%d" (see format_text.h).
void PrintToFile(OutputFile& file, std::string_view format, std::initializer_list<FormatArg> args = {});

}  // namespace morvane
