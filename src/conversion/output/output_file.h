// The rules every output file follows: how its name is composed from a base
// name and an extension; that it stays inside the output folder; how a file
// that cannot be opened or written is reported. Each writer opens, writes and
// closes its file through OutputFile.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "model/conversion_sink.h"
#include "output/format_text.h"
#include "output/output_folder.h"

namespace morvane {

// Where one run writes its files and reports what could not be written.
struct OutputTarget {
    OutputFolder& folder;
    ConversionSink& sink;
    int failedFiles = 0;  // reported files that could not be opened or written
};

// base name + extension (+ point when missing).
std::string OutputFileName(std::string_view baseName, std::string_view extension);

enum class OpenFailure {
    Report,  // "Unable to open output file %s" as a Problem message
    Silent,  // skipped without a word, and not counted as failed
};

class OutputFile {
public:
    OutputFile(OutputTarget& target, std::string_view baseName, std::string_view extension,
               OpenFailure onFailure = OpenFailure::Report);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool IsOpen() const { return stream_ != nullptr; }
    const std::string& Path() const { return path_; }
    ConversionSink& Sink() const { return target_.sink; }

    void Write(std::string_view text);
    // Formatted writing with "%s" and "%d" (see format_text.h).
    void Print(std::string_view format, std::initializer_list<FormatArg> args);

    // Flushes and closes. A write or close error is reported with
    // "Unable to write output file %s" and counts as a failed file (unless
    // the file is silent). True when the whole file was written.
    bool Close();

private:
    void FlushBuffer(std::size_t atLeast);
    void Fail(std::string_view message);

    OutputTarget& target_;
    std::string path_;
    std::unique_ptr<OutputStream> stream_;
    std::string buffer_;  // text on its way to the stream, passed on in large pieces
    bool silent_ = false;
};

// Formatted writing with "%s" and "%d" (see format_text.h).
void PrintToFile(OutputFile& file, std::string_view format, std::initializer_list<FormatArg> args = {});

}  // namespace morvane
