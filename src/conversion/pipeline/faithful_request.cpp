/*
 * Builds the request a faithful conversion works from, out of script paths or a Visual Studio
 * project, and derives from it what the front end needs for one script. Both ways of building a
 * request pass the chosen name through ProjectIdentifier, so the project gets a usable identifier
 * whatever the caller or the path gave. FrontEndOptionsOf merges a script's own settings with
 * those of the whole request. ReadRequestScripts separates readable scripts from unreadable ones
 * while keeping scripts and bytes in step, and ParseLanguage turns option text into a language id.
 */
#include "pipeline/faithful_request.h"

#include <cctype>
#include <filesystem>
#include <utility>

#include "rc/expression.h"
#include "rc/windows_headers.h"

namespace morvane {
namespace {

std::string_view Trimmed(std::string_view text)
{
    // The cast matters: std::isspace is undefined for a negative char, which a UTF-8 byte can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// A number as the resource compiler writes one, or a LANG_/SUBLANG_ name as
// the Windows headers define it.
std::optional<unsigned> LanguagePart(std::string_view part)
{
    part = Trimmed(part);
    if (!part.empty() && (std::isalpha(static_cast<unsigned char>(part[0])) || part[0] == '_')) {
        // A name is replaced by its definition, which must itself begin with a digit; an empty
        // definition, or one that leads to another name, gives nothing.
        part = rc::WindowsHeaderValue(part);
        if (part.empty() || !std::isdigit(static_cast<unsigned char>(part[0]))) {
            return std::nullopt;
        }
    }
    const std::optional<std::uint64_t> value = rc::ParseRcInteger(part);
    if (!value || *value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<unsigned>(*value);
}

std::string StemOf(std::string_view scriptPath)
{
    // Built from char8_t so that the path is taken as UTF-8; on Windows a plain char path would be
    // read in the system's code page.
    const std::u8string stem =
        std::filesystem::path(std::u8string(scriptPath.begin(), scriptPath.end())).stem().u8string();
    return std::string(stem.begin(), stem.end());
}

}  // namespace

FaithfulRequest FaithfulRequestFor(std::string_view scriptPath, std::string_view projectName)
{
    return FaithfulRequestFor(std::vector<std::string>{std::string(scriptPath)}, projectName);
}

FaithfulRequest FaithfulRequestFor(std::vector<std::string> scripts, std::string_view projectName)
{
    FaithfulRequest request;
    for (std::string& path : scripts) {
        request.scripts.push_back({std::move(path), {}, {}});
    }
    // Taken from the request, since the loop has moved the strings out of `scripts`.
    const std::string first = request.scripts.empty() ? std::string() : request.scripts.front().path;
    // The conditional yields a view, which for an empty name points into StemOf's temporary
    // string. That string lives until the end of this statement, so the view must not be stored
    // for later use.
    request.projectName = ProjectIdentifier(projectName.empty() ? StemOf(first) : projectName);
    return request;
}

FaithfulRequest FaithfulRequestForProject(const rc::VisualStudioProject& project, std::string_view projectName)
{
    FaithfulRequest request;
    for (const rc::ProjectResourceScript& script : project.scripts) {
        request.scripts.push_back({script.path, script.includeDirs, script.defines});
    }
    std::string name(projectName);
    if (name.empty()) {
        // With neither a name nor a script the name stays empty, and ProjectIdentifier then makes
        // it "project".
        name = !project.name.empty() || project.scripts.empty() ? project.name : StemOf(project.scripts.front().path);
    }
    request.projectName = ProjectIdentifier(name);
    if (!project.scripts.empty() && project.scripts.front().culture) {
        request.language = *project.scripts.front().culture;
    }
    return request;
}

rc::FrontEndOptions FrontEndOptionsOf(const FaithfulRequest& request, const FaithfulScript& script)
{
    rc::FrontEndOptions options;
    // For a bare file name the folder is an empty string, and it still takes the first place in
    // the search order.
    options.includeDirs = {ScriptFolderOf(script.path)};
    options.includeDirs.insert(options.includeDirs.end(), script.includeDirs.begin(), script.includeDirs.end());
    options.includeDirs.insert(options.includeDirs.end(), request.includeDirs.begin(), request.includeDirs.end());
    options.defines = script.defines;
    options.defines.insert(options.defines.end(), request.defines.begin(), request.defines.end());
    options.undefines = request.undefines;
    options.codePage = request.codePage;
    return options;
}

std::string ScriptFolderOf(std::string_view scriptPath)
{
    const std::u8string text(scriptPath.begin(), scriptPath.end());
    const std::u8string folder = std::filesystem::path(text).parent_path().u8string();
    return std::string(folder.begin(), folder.end());
}

std::string ProjectIdentifier(std::string_view name)
{
    std::string identifier;
    for (char ch : name) {
        // Every other character, an underscore included, counts as a separator: a run of them
        // becomes one underscore and leading ones vanish, so "a - b" gives "a_b". Each byte of a
        // non-ASCII letter is a separator too.
        if (std::isalnum(static_cast<unsigned char>(ch)) && static_cast<unsigned char>(ch) < 0x80) {
            identifier += ch;
        } else if (!identifier.empty() && identifier.back() != '_') {
            identifier += '_';
        }
    }
    while (!identifier.empty() && identifier.back() == '_') {
        identifier.pop_back();
    }
    // "3D view" becomes "project_3D_view", and a name of separators alone becomes "project".
    if (identifier.empty() || std::isdigit(static_cast<unsigned char>(identifier[0]))) {
        identifier = "project" + (identifier.empty() ? std::string() : "_" + identifier);
    }
    return identifier;
}

std::optional<rc::LanguageId> ParseLanguage(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        const auto value = LanguagePart(text);
        return value ? std::optional<rc::LanguageId>(static_cast<rc::LanguageId>(*value)) : std::nullopt;
    }
    const auto primary = LanguagePart(text.substr(0, comma));
    const auto sub = LanguagePart(text.substr(comma + 1));
    // The primary language fills the low 10 bits and the sublanguage the 6 above them; larger
    // values would run into each other. "17,1" gives 1 << 10 | 17 = 1041.
    if (!primary || !sub || *primary > 0x3FF || *sub > 0x3F) {
        return std::nullopt;
    }
    return static_cast<rc::LanguageId>(*sub << 10 | *primary);
}

RequestScripts ReadRequestScripts(const FaithfulRequest& request, rc::SourceFiles& files)
{
    RequestScripts read;
    // Copying the whole request keeps its name, language and options; only the script list is
    // rebuilt.
    read.readable = request;
    read.readable.scripts.clear();
    for (const FaithfulScript& script : request.scripts) {
        std::optional<std::string> bytes = files.Read(script.path);
        if (!bytes) {
            read.unreadable.push_back(script.path);
            continue;
        }
        // Script and bytes are added together, so one index serves both lists even when a script
        // before them was skipped.
        read.readable.scripts.push_back(script);
        read.bytes.push_back(std::move(*bytes));
    }
    return read;
}

std::string ScriptLeftOutWarning(std::string_view projectPath, std::string_view scriptPath)
{
    return std::string(projectPath) + ": warning: resource script '" + std::string(scriptPath) +
           "' cannot be read; it is left out\n";
}

}  // namespace morvane
