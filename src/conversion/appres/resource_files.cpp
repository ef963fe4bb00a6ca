/*
 * Finds the files that resources name, gathers their contents under new flat names, and lists
 * those names in a .qrc. For each chosen resource, CopyResourceFiles goes through the paths from
 * Candidates until one is found. CopyName and UniqueName then make the copy's name, unless the
 * same file was copied before. Each picture refers to its copy as ":/name", which holds because
 * QrcText puts the names under the prefix "/".
 */
#include "appres/resource_files.h"

#include <algorithm>
#include <map>
#include <set>

#include "output/escape_xml_text.h"
#include "rc/ascii_case.h"
#include "rc/file_lookup.h"

namespace morvane::appres {

namespace {

std::string Slashes(std::string path)
{
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

// Expects forward slashes, so Slashes must run first. Any path with a drive letter counts, even
// "C:a.bmp".
bool IsAbsolute(const std::string& path)
{
    return (!path.empty() && path[0] == '/') || (path.size() >= 2 && path[1] == ':');
}

// A file without a folder gives an empty string, which Join takes as no folder at all.
std::string FolderOf(const std::string& file)
{
    const std::string path = Slashes(file);
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& path)
{
    if (folder.empty()) {
        return path;
    }
    return folder.back() == '/' ? folder + path : folder + "/" + path;
}

// Where a written path may be, in the order rc looks; each is then found as
// Windows would find it (FindFile).
std::vector<std::string> Candidates(const std::string& written, const std::vector<std::string>& folders,
                                    const std::string& lineFolder)
{
    const std::string path = Slashes(written);
    if (IsAbsolute(path)) {
        return {path};
    }
    std::vector<std::string> candidates;
    auto add = [&candidates](const std::string& candidate) {
        // Drops repeats but keeps the order, as the folder of the script line may also be among
        // the search folders.
        if (std::find(candidates.begin(), candidates.end(), candidate) == candidates.end()) {
            candidates.push_back(candidate);
        }
    };
    for (const std::string& folder : folders) {
        add(Join(folder, path));
    }
    add(Join(lineFolder, path));
    return candidates;
}

std::string UniqueName(const std::string& name, std::set<std::string>& taken)
{
    // Compared without letter case, as the output folder may be on Windows.
    std::string unique = name;
    const auto dot = name.rfind('.');
    const std::string stem = dot == std::string::npos || dot < 4 ? name : name.substr(0, dot);
    const std::string extension = stem.size() == name.size() ? std::string() : name.substr(stem.size());
    // The insert both tests the name and claims it. If "res_a.bmp" is taken, "res_A.bmp" becomes
    // "res_A_2.bmp", and the next clash tries 3.
    for (int n = 2; !taken.insert(rc::AsciiLower(unique)).second; ++n) {
        unique = stem + "_" + std::to_string(n) + extension;
    }
    return unique;
}

}  // namespace

// Keeps the last part of the path and replaces each byte that is not plain: "res\my icon.ico"
// becomes "res_my_icon.ico". Different paths can end in the same name, which is why UniqueName
// follows.
std::string CopyName(const std::string& writtenPath)
{
    const std::string path = Slashes(writtenPath);
    const auto slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.size() >= 2 && base[1] == ':') {
        base = base.substr(2);
    }
    std::string name = "res_";
    for (char c : base) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == '_';
        name += plain ? c : '_';
    }
    return name;
}

// Resources that lead to the same file share one copy, but each gets its own entry in the
// pictures. One whose file is not found gets a warning and no picture.
CopiedResources CopyResourceFiles(const rc::ScriptRecords& records, const std::vector<const rc::FileResource*>& chosen,
                                  const std::vector<std::string>& folders, rc::SourceFiles& files,
                                  std::vector<rc::Diagnostic>& diagnostics)
{
    CopiedResources copies;
    // Holds the candidate paths as well as the found ones, so a path that succeeded once is not
    // looked up again.
    std::map<std::string, std::string> copyByPath;  // found path -> copy's name
    std::set<std::string> missing;
    std::set<std::string> taken;
    for (const rc::FileResource* resource : chosen) {
        const std::string lineFile =
            resource->where.file < records.files.size() ? records.files[resource->where.file] : std::string();
        std::string copyName;
        for (const std::string& candidate : Candidates(resource->path, folders, FolderOf(lineFile))) {
            auto known = copyByPath.find(candidate);
            if (known != copyByPath.end()) {
                copyName = known->second;
                break;
            }
            std::optional<rc::FoundFile> found = rc::FindFile(files, candidate);
            if (!found) {
                continue;
            }
            // Another spelling may have led to this file already; a second copy would be a
            // duplicate.
            known = copyByPath.find(found->path);
            if (known != copyByPath.end()) {
                copyName = known->second;
            } else {
                if (found->caseDiffers) {
                    diagnostics.push_back({rc::Severity::Note, resource->where,
                                           "resource file " + rc::CaseNote(resource->path, found->path)});
                }
                copyName = UniqueName(CopyName(resource->path), taken);
                // Moves the bytes alone; the found path is still needed in the next line.
                copies.files.push_back({copyName, std::move(found->bytes), true});
                copyByPath[found->path] = copyName;
            }
            copyByPath[candidate] = copyName;
            break;
        }
        // CopyName's result starts with "res_", so an empty name means that no candidate was
        // found.
        if (copyName.empty()) {
            // One warning per written path, whatever its letter case or kind of slash.
            if (missing.insert(rc::AsciiLower(Slashes(resource->path))).second) {
                diagnostics.push_back(
                    {rc::Severity::Warning, resource->where, "resource file not found: " + resource->path});
            }
            continue;
        }
        copies.pictures.push_back({resource->type, resource->name, ":/" + copyName});
    }
    return copies;
}

// The names are written as given and in the same order, so they must be the copies' names for the
// ":/" paths to resolve.
std::string QrcText(const std::vector<std::string>& fileNames)
{
    std::string out = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n";
    for (const std::string& name : fileNames) {
        out += "        <file>" + EscapeXmlText(name) + "</file>\n";
    }
    out += "    </qresource>\n</RCC>\n";
    return out;
}

}  // namespace morvane::appres
