// The folder a run writes its files into, as a seam: a real run writes to
// disk, tests and the fuzz target keep the files in memory, and write-error
// tests use a folder that fails on demand. Also the rule that keeps every
// output file inside its folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace morvane {

// One file open for writing.
class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual void Write(std::string_view text) = 0;
    // Flushes and closes; false when any of the text did not reach the file.
    virtual bool Close() = 0;
};

class OutputFolder {
public:
    // `directory` is kept as given; a separator is added between it and a
    // file name only where it does not already end with one.
    OutputFolder(std::string drive, std::string directory);
    virtual ~OutputFolder() = default;
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    // drive + directory (+ separator when missing) + fileName: the path as
    // messages name it.
    std::string PathOf(std::string_view fileName) const;

    const std::string& Drive() const { return drive_; }
    const std::string& Directory() const { return directory_; }

    // Creates or truncates fileName (already known to be safe) in the folder;
    // nullptr when it cannot be opened.
    virtual std::unique_ptr<OutputStream> Create(const std::string& fileName) = 0;
    // The same for a file written byte for byte (a copied picture), where a
    // text file's "\n" would become the platform's line end. A folder that
    // translates nothing keeps this default.
    virtual std::unique_ptr<OutputStream> CreateBinary(const std::string& fileName) { return Create(fileName); }

private:
    std::string drive_;
    std::string directory_;
};

// A file name that could lead outside the output folder or hide in it: empty,
// beginning with a point (".", "..", and hidden files such as ".PRO"), or
// holding "/", "\" or ":" (folder separators or a drive on some platform).
// The rule is the same on every platform, so a script converts alike
// everywhere. Such a file counts as one that cannot be opened.
bool IsUnsafeFileName(std::string_view fileName);

enum class FileMode {
    Text,    // "\n" written as the platform's line end
    Binary,  // byte for byte
};

// Writes a whole file at once under the same rules as every output file.
// False when the name is unsafe or the file cannot be opened or written;
// reporting is left to the caller.
bool WriteWholeFile(OutputFolder& folder, const std::string& fileName, std::string_view contents,
                    FileMode mode = FileMode::Text);

}  // namespace morvane
