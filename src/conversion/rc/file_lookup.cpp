/*
 * Finds files by a path whose slashes and letter case may differ from those on disk. FindFile
 * first reads the path as written, with its slashes normalized; only if that fails does it walk
 * the components, asking EntryNamed for the real name in each folder listing, and then read the
 * rebuilt path. It depends on listings being sorted, so that the same name is picked each time.
 */
#include "rc/file_lookup.h"

#include <vector>

#include "rc/ascii_case.h"

namespace morvane::rc {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

// Empty pieces are dropped, so "/a//b/" gives "a" and "b"; the caller has to restore the leading
// slash.
std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        const std::size_t slash = path.find('/', begin);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > begin) {
            parts.push_back(path.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return parts;
}

std::string Join(const std::string& folder, const std::string& name)
{
    // An empty folder is the current one; adding a slash would turn a relative path into an
    // absolute one.
    if (folder.empty()) {
        return name;
    }
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The entry of `folder` named `name`: as written when it is there, else the
// first (in listing order, which is sorted) that differs only in case.
std::optional<std::string> EntryNamed(SourceFiles& files, const std::string& folder, const std::string& name)
{
    const std::vector<std::string>& entries = files.List(folder);
    // Points into entries, so the name is copied out on return. An exact match further down the
    // list still wins over it.
    const std::string* folded = nullptr;
    for (const std::string& entry : entries) {
        if (entry == name) {
            return entry;
        }
        if (folded == nullptr && SameIgnoringCase(entry, name)) {
            folded = &entry;
        }
    }
    if (folded != nullptr) {
        return *folded;
    }
    return std::nullopt;
}

}  // namespace

std::string ForwardSlashes(const std::string& path)
{
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        const char d = c == '\\' ? '/' : c;
        if (d == '/' && !out.empty() && out.back() == '/') {
            continue;
        }
        out += d;
    }
    return out;
}

std::optional<FoundFile> FindFile(SourceFiles& files, const std::string& path)
{
    const std::string written = ForwardSlashes(path);
    if (written.empty()) {
        return std::nullopt;
    }
    if (std::optional<std::string> bytes = files.Read(written)) {
        return FoundFile{written, std::move(*bytes), false};
    }
    std::string found = written[0] == '/' ? "/" : "";
    for (const std::string& component : Components(written)) {
        // Kept as they are, because a folder listing need not contain these two names.
        if (component == "." || component == "..") {
            found = Join(found, component);
            continue;
        }
        std::optional<std::string> entry = EntryNamed(files, found, component);
        if (!entry) {
            return std::nullopt;
        }
        found = Join(found, *entry);
    }
    // The walk led to the same path, which could not be read above, so a second read is pointless.
    if (found == written) {
        return std::nullopt;
    }
    // For example, "Res\App.ico" is found as "res/app.ico" when the listings hold "res" and
    // "app.ico".
    if (std::optional<std::string> bytes = files.Read(found)) {
        return FoundFile{found, std::move(*bytes), true};
    }
    return std::nullopt;
}

std::string CaseNote(const std::string& written, const std::string& found)
{
    return "'" + written + "' found as '" + found + "', whose name differs in letter case";
}

}  // namespace morvane::rc
