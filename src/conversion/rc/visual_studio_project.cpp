/*
 * Turns a project's XML into a list of resource scripts by walking the same tree three times, for
 * properties, for item definitions and for items, following the imports again in each walk. The
 * configuration is picked and the built-in properties are set first, because conditions and $(...)
 * references read them from the first element on. One Evaluator carries the state from walk to
 * walk: definitions expand against the finished properties, and items start as copies of the
 * finished definitions. A gap such as a missing import of the project's own becomes a sentence in
 * the project's problems, and reading goes on with the rest.
 */
#include "rc/visual_studio_project.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "rc/ascii_case.h"
#include "rc/expression.h"
#include "rc/file_lookup.h"
#include "rc/source_text.h"
#include "rc/xml_tree.h"

namespace morvane::rc {

namespace {

// The project itself is walked at depth 0, so a file at depth 16 is still read but its own imports
// are refused.
constexpr int kMaxImportDepth = 16;
constexpr int kMaxImports = 256;  // per pass: a file importing itself twice would double at each level
constexpr int kMaxConditionDepth = 100;

std::string Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Expects '/' as the separator, so callers convert with ForwardSlashes first. A path without a
// slash gives the empty folder, which Join treats as no prefix.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool IsAbsolute(const std::string& path)
{
    // A drive letter counts too: "C:/x" has ':' as its second character.
    return (!path.empty() && path[0] == '/') || (path.size() >= 2 && path[1] == ':');
}

// Purely textual: ".." is kept, so "a/b" and "../c" give "a/b/../c".
std::string Join(const std::string& folder, const std::string& path)
{
    if (folder.empty() || IsAbsolute(path)) {
        return path;
    }
    return folder + "/" + path;
}

// A file name against a pattern of `*` and `?`, without regard to letter
// case, as Windows compares names.
bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    // `star` is the place of the last '*' met and `resume` the place in the name up to which that
    // star has swallowed characters.
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || AsciiLower(pattern[p]) == AsciiLower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // A mismatch after a star lets the star take one more character and tries the rest
            // again. For "ab.rc" against "*.rc" the star takes "a", then "ab", and then ".rc"
            // matches. Going back to the last star is enough, since an earlier one taking more
            // could not match anything new.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern must be stars, which also match nothing.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

// Splits at semicolons, drops blank parts and keeps the first of equal ones, comparing with letter
// case: "A; B;;A" gives A and B.
std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t begin = 0;
    // `begin` may equal the size, as after a trailing semicolon; that round finds an empty part
    // and drops it. The next `begin` lies past the end and stops the loop.
    while (begin <= text.size()) {
        const std::size_t semicolon = text.find(';', begin);
        const std::size_t end = semicolon == std::string::npos ? text.size() : semicolon;
        std::string part = Trim(std::string_view(text).substr(begin, end - begin));
        if (!part.empty() && std::find(parts.begin(), parts.end(), part) == parts.end()) {
            parts.push_back(std::move(part));
        }
        begin = end + 1;
    }
    return parts;
}

// MSBuild names ignore letter case.
using Metadata = std::map<std::string, std::string>;  // lower-case name -> value

// Holds references to the files and the project, so both must outlive it. Its properties,
// definitions and items build up over the walks, so one object serves one project and one
// configuration.
class Evaluator {
public:
    Evaluator(SourceFiles& files, VisualStudioProject& project) : files_(files), project_(project) {}

    // A later value replaces an earlier one, whether it was built in or read from the project.
    void SetProperty(const std::string& name, const std::string& value) { properties_[AsciiLower(name)] = value; }
    // An unset property reads as empty, which makes a condition such as '$(X)'=='' true for it.
    std::string Property(const std::string& name) const
    {
        const auto found = properties_.find(AsciiLower(name));
        return found == properties_.end() ? std::string() : found->second;
    }

    // $(Name) from the properties, %(Name) from `metadata` when given.
    std::string Expand(const std::string& text, const Metadata* metadata = nullptr) const
    {
        // One pass over the text: inserted values are not scanned again. Property values were
        // expanded when they were set, so they need no second round.
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // Anything but "$(" or "%(" with a ')' somewhere after it leaves `close` at npos, and
            // the character is copied as it stands.
            const std::size_t close = (c == '$' || c == '%') && i + 1 < text.size() && text[i + 1] == '('
                                          ? text.find(')', i + 2)
                                          : std::string::npos;
            if (close == std::string::npos) {
                out += c;
                continue;
            }
            const std::string name = Trim(std::string_view(text).substr(i + 2, close - i - 2));
            if (c == '$') {
                out += Property(name);
            } else if (metadata != nullptr) {
                const auto found = metadata->find(AsciiLower(name));
                // Metadata without a value yet gives nothing: "A;%(PreprocessorDefinitions)"
                // becomes "A;", and SplitList later drops the empty part.
                out += found == metadata->end() ? std::string() : found->second;
            } else {
                // Without metadata to look in, the %(Name) reference stays as written.
                out += text.substr(i, close - i + 1);
            }
            // Leaves `i` on the ')', and the loop's own increment steps past it.
            i = close;
        }
        return out;
    }

    bool Condition(const XmlElement& element, const std::string& folder) const
    {
        const std::string condition = element.Attribute("Condition");
        // An empty or blank condition holds, so such elements apply in every configuration.
        if (Trim(condition).empty()) {
            return true;
        }
        // The parser gets the unexpanded text and expands each operand after cutting it out. A
        // quote or an "and" inside a property's value therefore cannot change how the condition is
        // read.
        ConditionParser parser{*this, condition, folder};
        return parser.Evaluate();
    }

    // The three passes MSBuild makes over the project and its imports.
    enum class Pass { Properties, Definitions, Items };

    // Goes through the children in document order, so a property is visible to what follows it.
    // Imports are followed in each pass, because an imported file can hold properties, definitions
    // and items alike.
    void Walk(const XmlElement& root, const std::string& file, Pass pass, int depth)
    {
        const std::string folder = FolderOf(file);
        SetProperty("MSBuildThisFileDirectory", folder + "/");
        SetProperty("MSBuildThisFileFullPath", file);
        for (const XmlElement& element : root.children) {
            if (!Condition(element, folder)) {
                continue;
            }
            if (element.name == "Import") {
                Import(element, folder, pass, depth);
                // The import's own Walk has pointed these two at the imported file; the elements
                // after it need this file's values again.
                SetProperty("MSBuildThisFileDirectory", folder + "/");
                SetProperty("MSBuildThisFileFullPath", file);
            } else if (element.name == "ImportGroup") {
                for (const XmlElement& import : element.children) {
                    if (import.name == "Import" && Condition(import, folder)) {
                        Import(import, folder, pass, depth);
                        SetProperty("MSBuildThisFileDirectory", folder + "/");
                        SetProperty("MSBuildThisFileFullPath", file);
                    }
                }
            } else if (element.name == "PropertyGroup" && pass == Pass::Properties) {
                for (const XmlElement& property : element.children) {
                    // Checked against the properties set so far, which lets a property be given a
                    // default by a condition that it is still empty.
                    if (Condition(property, folder)) {
                        SetProperty(property.name, Expand(property.text));
                    }
                }
            } else if (element.name == "ItemDefinitionGroup" && pass == Pass::Definitions) {
                for (const XmlElement& item : element.children) {
                    if (item.name == "ResourceCompile" && Condition(item, folder)) {
                        // All definitions write into the one map, so a later one can replace or
                        // extend an earlier one's value.
                        SetMetadata(item, definition_, folder);
                    }
                }
            } else if (element.name == "ItemGroup" && pass == Pass::Items) {
                for (const XmlElement& item : element.children) {
                    if (item.name == "ResourceCompile" && Condition(item, folder)) {
                        AddItems(item, folder);
                    }
                }
            }
        }
    }

    const std::vector<std::pair<std::string, Metadata>>& Items() const { return items_; }

private:
    // Recursive descent over one condition: Or calls And, And calls Unary, Unary calls Term, so
    // "and" binds tighter than "or". `pos` must not pass the end of `text`, since the substr and
    // compare calls throw beyond it.
    struct ConditionParser {
        const Evaluator& evaluator;
        std::string text;
        std::string folder;
        std::size_t pos = 0;
        int depth = 0;

        bool Evaluate()
        {
            const bool value = Or();
            return value;
        }

        void Blanks()
        {
            while (pos < text.size() &&
                   (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n')) {
                ++pos;
            }
        }

        // `word` must be given in lower case, as the text is lowered before comparing. A letter or
        // digit right after it means a longer word, so "order" is not taken for "or"; on a
        // mismatch only blanks are consumed.
        bool Word(std::string_view word)
        {
            Blanks();
            if (AsciiLower(std::string_view(text).substr(pos, word.size())) == word &&
                (pos + word.size() >= text.size() ||
                 !std::isalnum(static_cast<unsigned char>(text[pos + word.size()])))) {
                pos += word.size();
                return true;
            }
            return false;
        }

        bool Or()
        {
            bool value = And();
            while (Word("or")) {
                // And() stands first so that it runs even when the value is already true. Skipping
                // it would leave its text unread and the parser in the wrong place.
                value = And() || value;
            }
            return value;
        }

        bool And()
        {
            bool value = Unary();
            while (Word("and")) {
                // Unary() stands first for the same reason: the right side must be consumed even
                // when the left is false.
                value = Unary() && value;
            }
            return value;
        }

        bool Unary()
        {
            // Hostile nesting ("!!!!...", "((((...") ends here rather than in the stack.
            if (++depth > kMaxConditionDepth) {
                // Moving to the end leaves the waiting levels nothing more to read, so they all
                // return. Both '!' and '(' come back through Unary, so this one counter covers
                // them.
                pos = text.size();
                return false;
            }
            const bool value = Term();
            --depth;
            return value;
        }

        bool Term()
        {
            Blanks();
            if (pos < text.size() && text[pos] == '!') {
                ++pos;
                // Negates the whole next term, comparison included: !'a'=='b' is true, while a
                // following "and" stays outside the negation.
                return !Unary();
            }
            if (pos < text.size() && text[pos] == '(') {
                ++pos;
                const bool value = Or();
                Blanks();
                // Steps over the ')' if it is there; at the end of the text `pos` stays put.
                pos += pos < text.size() && text[pos] == ')' ? 1 : 0;
                return value;
            }
            const bool exists = Word("exists");
            const bool trailingSlash = !exists && Word("hastrailingslash");
            if (exists || trailingSlash) {
                Blanks();
                pos += pos < text.size() && text[pos] == '(' ? 1 : 0;
                const std::string argument = Operand();
                Blanks();
                pos += pos < text.size() && text[pos] == ')' ? 1 : 0;
                if (trailingSlash) {
                    return !argument.empty() && (argument.back() == '\\' || argument.back() == '/');
                }
                // A relative argument is looked up from the folder of the file that holds the
                // condition.
                return evaluator.Exists(Join(folder, ForwardSlashes(argument)));
            }
            const std::string left = Operand();
            Blanks();
            for (const std::string_view op : {"==", "!="}) {
                if (text.compare(pos, 2, op) == 0) {
                    pos += 2;
                    // Letter case is ignored. With Debug and Win32 set,
                    // '$(Configuration)|$(Platform)' expands to "Debug|Win32" and equals
                    // 'debug|win32'.
                    const bool same = AsciiLower(left) == AsciiLower(Operand());
                    return op == "==" ? same : !same;
                }
            }
            // An operand without a comparison after it holds when its value is "true", in any
            // letter case.
            return AsciiLower(left) == "true";
        }

        std::string Operand()
        {
            Blanks();
            if (pos < text.size() && text[pos] == '\'') {
                const std::size_t end = text.find('\'', pos + 1);
                // A quoted operand runs to the next quote and may hold blanks, parentheses and
                // operators; without a closing quote it takes the rest of the text.
                const std::size_t stop = end == std::string::npos ? text.size() : end;
                const std::string quoted = text.substr(pos + 1, stop - pos - 1);
                pos = stop == text.size() ? stop : stop + 1;
                return evaluator.Expand(quoted);
            }
            const std::size_t begin = pos;
            while (pos < text.size() && text[pos] != ' ' && text[pos] != ')' && text[pos] != '=' && text[pos] != '!') {
                ++pos;
            }
            if (pos == begin && pos < text.size()) {
                ++pos;  // a character that starts nothing: skip it rather than stop
            }
            return evaluator.Expand(text.substr(begin, pos - begin));
        }
    };

    bool Exists(const std::string& path) const
    {
        if (FindFile(files_, path)) {
            return true;
        }
        // A path that is no file counts as a folder when at least one name is listed in it.
        return !files_.List(path).empty();
    }

    void Import(const XmlElement& import, const std::string& folder, Pass pass, int depth)
    {
        // The text as written is kept beside the expanded path: an unset $(VCTargetsPath) expands
        // to nothing, and the test below could no longer recognize it.
        const std::string written = import.Attribute("Project");
        const std::string path = Join(folder, ForwardSlashes(Expand(written)));
        std::optional<FoundFile> found = FindFile(files_, path);
        if (!found) {
            // The toolset's and the user's own props are on a Windows machine only.
            const bool external = written.find("$(VCTargetsPath)") != std::string::npos ||
                                  written.find("$(UserRootDir)") != std::string::npos ||
                                  written.find("$(MSBuild") != std::string::npos;
            // All passes meet the same import, so it is reported in the first one alone rather
            // than three times.
            if (!external && pass == Pass::Properties) {
                project_.problems.push_back("import " + written + " not found; its settings are left out");
            }
            return;
        }
        // The depth test ends an import cycle; the counter bounds the total when files import each
        // other several times. Imports refused for their depth are not counted.
        if (depth >= kMaxImportDepth || ++imports_[static_cast<int>(pass)] > kMaxImports) {
            if (pass == Pass::Properties) {
                project_.problems.push_back("import " + written + " nested too deeply or too often; left out");
            }
            return;
        }
        const XmlDocument document = ParseXml(DecodeSource(found->bytes).text);
        if (!document.error.empty() && pass == Pass::Properties) {
            project_.problems.push_back(found->path + ": " + document.error);
        }
        // Continues with the path as found, so the imported file's own relative imports start from
        // its real folder. After a parse error, what was read of the tree is still walked.
        Walk(document.root, found->path, pass, depth + 1);
    }

    // Each child a piece of metadata; %(Name) is its value so far.
    void SetMetadata(const XmlElement& item, Metadata& metadata, const std::string& folder)
    {
        for (const XmlElement& child : item.children) {
            if (Condition(child, folder)) {
                // The map being filled is also the one looked in: with "A" inherited,
                // "B;%(PreprocessorDefinitions)" becomes "B;A". A child that does not name the old
                // value replaces it.
                metadata[AsciiLower(child.name)] = Expand(child.text, &metadata);
            }
        }
    }

    // The paths an Include names: itself, or the files its last part's `*` and `?` match, in name order.
    std::vector<std::string> IncludedPaths(const std::string& include, const std::string& folder)
    {
        const std::string written = ForwardSlashes(include);
        // A plain path is returned without checking that the file is there. Results stay relative
        // to `folder`, and AddItems joins them to it.
        if (written.find_first_of("*?") == std::string::npos) {
            return {written};
        }
        const std::string dir = FolderOf(written);
        if (dir.find_first_of("*?") != std::string::npos) {
            project_.problems.push_back("ResourceCompile " + include + ": wildcards in folder names are not read");
            return {};
        }
        const std::string pattern = written.substr(dir.empty() ? 0 : dir.size() + 1);
        std::vector<std::string> paths;
        for (const std::string& name : files_.List(dir.empty() ? folder : Join(folder, dir))) {
            if (MatchesPattern(name, pattern)) {
                paths.push_back(dir.empty() ? name : dir + "/" + name);
            }
        }
        return paths;
    }

    void AddItems(const XmlElement& item, const std::string& folder)
    {
        // Expanded before it is split, so a property holding "a.rc;b.rc" makes two items.
        for (const std::string& include : SplitList(Expand(item.Attribute("Include")))) {
            for (const std::string& path : IncludedPaths(include, folder)) {
                // Each item gets its own copy of the definitions, so its children change neither
                // the shared values nor another item's.
                Metadata metadata = definition_;
                SetMetadata(item, metadata, folder);
                items_.emplace_back(Join(folder, path), std::move(metadata));
            }
        }
    }

    SourceFiles& files_;
    VisualStudioProject& project_;
    // Keys are in lower case, and SetProperty and Property both lower the name they are given.
    std::map<std::string, std::string> properties_;
    // Filled in the definitions pass and copied by AddItems in the items pass.
    Metadata definition_;
    std::vector<std::pair<std::string, Metadata>> items_;
    // Indexed by the value of Pass, so a new pass needs another slot here.
    int imports_[3] = {0, 0, 0};
};

// The configurations an ItemGroup of `root` lists, in order.
std::vector<std::string> ListedConfigurations(const XmlElement& root)
{
    std::vector<std::string> configurations;
    for (const XmlElement& group : root.children) {
        // Conditions are not evaluated here, since the configuration they would test has yet to be
        // chosen from this list.
        for (const XmlElement& item : group.children) {
            if (group.name == "ItemGroup" && item.name == "ProjectConfiguration") {
                configurations.push_back(item.Attribute("Include"));
            }
        }
    }
    return configurations;
}

std::string ChooseConfiguration(VisualStudioProject& project, const std::string& wanted)
{
    if (project.configurations.empty()) {
        if (!wanted.empty()) {
            // With no list to check against, the request is taken at its word and "Release"
            // becomes "Release|Win32".
            return wanted.find('|') == std::string::npos ? wanted + "|Win32" : wanted;
        }
        project.problems.push_back("no configuration is listed; Debug|Win32 is used");
        return "Debug|Win32";
    }
    if (wanted.empty()) {
        return project.configurations.front();
    }
    for (const std::string& configuration : project.configurations) {
        const std::string name = configuration.substr(0, configuration.find('|'));
        // A full name must match whole; a name without a platform takes the first that fits, so
        // "release" picks "Release|Win32" when that is listed before "Release|x64". The project's
        // own spelling is returned, not the caller's.
        if (AsciiLower(configuration) == AsciiLower(wanted) ||
            (wanted.find('|') == std::string::npos && AsciiLower(name) == AsciiLower(wanted))) {
            return configuration;
        }
    }
    project.problems.push_back("configuration " + wanted + " is not in the project; " + project.configurations.front() +
                               " is used");
    return project.configurations.front();
}

// $(SolutionDir) when the project is built from its solution: the folder of
// a .sln beside the project or above it. A tree without one (only the
// project files kept) gets the nearest folder above that holds what the
// project names under $(SolutionDir), said as a problem.
std::string SolutionFolder(SourceFiles& files, const std::string& projectFolder, const std::string& projectText,
                           std::vector<std::string>& problems)
{
    // The project's folder and up to four above it, nearest first, so the searches below settle on
    // the closest match.
    std::vector<std::string> folders = {projectFolder};
    for (int level = 0; level < 4; ++level) {
        const std::size_t slash = folders.back().find_last_of('/');
        if (slash == std::string::npos || slash == 0) {
            break;
        }
        folders.push_back(folders.back().substr(0, slash));
    }
    for (const std::string& folder : folders) {
        for (const std::string& name : files.List(folder)) {
            if (name.size() > 4 && AsciiLower(name.substr(name.size() - 4)) == ".sln") {
                return folder;
            }
        }
    }
    const std::string marker = "$(SolutionDir)";
    std::vector<std::string> named;
    for (std::size_t use = projectText.find(marker); use != std::string::npos;
         use = projectText.find(marker, use + marker.size())) {
        // Reads the raw project text, where a path ends at a semicolon, a tag, a quote or another
        // reference: "$(SolutionDir)shared\inc;" names "shared/inc". When no such character
        // follows, substr takes the rest.
        const std::size_t end = projectText.find_first_of(";<\"$", use + marker.size());
        const std::string path = ForwardSlashes(projectText.substr(use + marker.size(), end - use - marker.size()));
        if (!path.empty() && std::find(named.begin(), named.end(), path) == named.end()) {
            named.push_back(path);
        }
    }
    // Nothing in the project's text names a path under the solution, so the project's folder is
    // used without reporting a problem.
    if (named.empty()) {
        return projectFolder;
    }
    for (const std::string& folder : folders) {
        for (const std::string& path : named) {
            if (!files.List(Join(folder, path)).empty()) {
                problems.push_back("no solution file beside the project; $(SolutionDir) is taken as " + folder +
                                   ", which holds " + path);
                return folder;
            }
        }
    }
    problems.push_back("no solution file beside the project; $(SolutionDir) is taken as the project's folder");
    return projectFolder;
}

// Removes the last extension alone: "a.b.vcxproj" gives "a.b". A name whose last dot comes first
// is kept whole.
std::string Stem(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

bool IsVisualStudioProjectPath(std::string_view path)
{
    constexpr std::string_view kExtension = ".vcxproj";
    // The size test rejects a bare ".vcxproj" and keeps the subtraction from wrapping below zero.
    return path.size() > kExtension.size() && AsciiLower(path.substr(path.size() - kExtension.size())) == kExtension;
}

std::optional<VisualStudioProject> ReadVisualStudioProject(const std::string& path, const std::string& configuration,
                                                           SourceFiles& files)
{
    std::optional<FoundFile> found = FindFile(files, path);
    if (!found) {
        return std::nullopt;
    }
    const XmlDocument document = ParseXml(DecodeSource(found->bytes).text);
    // Well-formed XML of another kind stops here; a Project root with a parse error goes on with
    // what could be read, and the error is reported.
    if (document.root.name != "Project") {
        return std::nullopt;
    }
    VisualStudioProject project;
    if (!document.error.empty()) {
        project.problems.push_back(found->path + ": " + document.error);
    }
    const std::string file = found->path;
    const std::string folder = FolderOf(file);
    project.configurations = ListedConfigurations(document.root);
    // Some projects list them in a .props file they import by a plain path.
    for (const XmlElement& import : document.root.children) {
        const std::string written = import.Attribute("Project");
        // No properties exist yet, so a path with $(...) cannot be resolved here. The first import
        // that lists configurations ends the search.
        if (!project.configurations.empty() || import.name != "Import" || written.find("$(") != std::string::npos) {
            continue;
        }
        if (const std::optional<FoundFile> props = FindFile(files, Join(folder, ForwardSlashes(written)))) {
            project.configurations = ListedConfigurations(ParseXml(DecodeSource(props->bytes).text).root);
        }
    }
    project.configuration = ChooseConfiguration(project, configuration);

    Evaluator evaluator(files, project);
    const std::size_t bar = project.configuration.find('|');
    // Without a '|' the substr takes the whole name, and the platform below is left empty.
    evaluator.SetProperty("Configuration", project.configuration.substr(0, bar));
    evaluator.SetProperty("Platform", bar == std::string::npos ? std::string() : project.configuration.substr(bar + 1));
    evaluator.SetProperty("MSBuildProjectDirectory", folder);
    evaluator.SetProperty("MSBuildProjectFullPath", file);
    // A path without a slash works too: npos plus one wraps to zero and the whole path is the
    // name.
    evaluator.SetProperty("MSBuildProjectFile", file.substr(file.find_last_of('/') + 1));
    evaluator.SetProperty("MSBuildProjectName", Stem(file));
    // Ends in a slash, unlike MSBuildProjectDirectory, because projects write $(ProjectDir)res
    // without one.
    evaluator.SetProperty("ProjectDir", folder + "/");
    evaluator.SetProperty("ProjectPath", file);
    evaluator.SetProperty("ProjectFileName", file.substr(file.find_last_of('/') + 1));
    evaluator.SetProperty("ProjectName", Stem(file));
    evaluator.SetProperty("SolutionDir",
                          SolutionFolder(files, folder, DecodeSource(found->bytes).text, project.problems) + "/");
    // The order matters: a definition may use a property set further down the file, and an item
    // starts from the definitions as the second pass left them.
    for (const Evaluator::Pass pass :
         {Evaluator::Pass::Properties, Evaluator::Pass::Definitions, Evaluator::Pass::Items}) {
        evaluator.Walk(document.root, file, pass, 0);
    }
    // Read back after the walks, since a PropertyGroup may have replaced the file's stem.
    project.name = evaluator.Property("ProjectName");

    for (const auto& [item, metadata] : evaluator.Items()) {
        ProjectResourceScript script;
        const std::optional<FoundFile> scriptFile = FindFile(files, item);
        // A script that cannot be found stays in the list under its joined path.
        script.path = scriptFile ? scriptFile->path : item;
        // A script the resource compiler skips in this configuration, often
        // one another script includes, would otherwise be converted twice.
        if (const auto excluded = metadata.find("excludedfrombuild");
            excluded != metadata.end() && AsciiLower(Trim(excluded->second)) == "true") {
            project.problems.push_back(script.path + " is excluded from the build of " + project.configuration +
                                       "; it is not converted");
            continue;
        }
        if (const auto defines = metadata.find("preprocessordefinitions"); defines != metadata.end()) {
            script.defines = SplitList(defines->second);
        }
        if (const auto dirs = metadata.find("additionalincludedirectories"); dirs != metadata.end()) {
            for (const std::string& dir : SplitList(dirs->second)) {
                // Relative folders start from the project's folder, even when an imported file
                // wrote them. "." becomes that folder itself rather than "folder/.".
                const std::string joined = dir == "." ? folder : Join(folder, ForwardSlashes(dir));
                // SplitList compared the parts as written; after the slashes are converted,
                // "inc\a" and "inc/a" turn out to be one folder and the first is kept.
                if (std::find(script.includeDirs.begin(), script.includeDirs.end(), joined) ==
                    script.includeDirs.end()) {
                    script.includeDirs.push_back(joined);
                }
            }
        }
        if (const auto culture = metadata.find("culture"); culture != metadata.end()) {
            const std::optional<std::uint64_t> value = ParseCInteger(Trim(culture->second));
            // The range is checked before the value is narrowed to 16 bits. A blank culture is
            // passed over, and anything else that fails is reported and leaves the culture unset.
            if (value && *value <= 0xFFFF) {
                script.culture = static_cast<std::uint16_t>(*value);
            } else if (!Trim(culture->second).empty()) {
                project.problems.push_back("culture " + culture->second + " of " + script.path + " is not a number");
            }
        }
        project.scripts.push_back(std::move(script));
    }
    return project;
}

}  // namespace morvane::rc
