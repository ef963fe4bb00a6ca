/*
 * Produces the statements that main() runs to name the application and load its translation.
 * VersionOf picks the values out of a VERSIONINFO, VersionStatements turns them into setter calls,
 * and TranslatorStatements needs nothing but the project name. Texts from the resources pass
 * through QStringExpression, so quotes and non-ASCII characters survive in the generated code.
 */
#include "appres/main_setup.h"

#include "appres/cpp_text.h"
#include "rc/expression.h"

namespace morvane::appres {

namespace {

// A block is named by its language and code page in hex ("040904b0").
bool IsBlockOf(const std::string& block, rc::LanguageId language)
{
    // The first four digits are the language, the rest the code page: "040904b0" and "040904e4"
    // both belong to 0x0409. The length test keeps a shorter name from matching on fewer digits.
    return block.size() >= 4 && rc::ParseDigits(std::string_view(block).substr(0, 4), 16) == std::uint64_t{language};
}

// Empty values are skipped, so an empty string in the primary block does not hide a filled one
// elsewhere. Nothing found gives an empty string.
std::string Value(const rc::VersionInfo& info, rc::LanguageId primary, const char* key)
{
    const rc::VersionString* found = nullptr;
    for (const rc::VersionString& entry : info.strings) {
        if (entry.key != key || entry.value.empty()) {
            continue;
        }
        if (IsBlockOf(entry.block, primary)) {
            return entry.value;
        }
        if (found == nullptr) {
            found = &entry;
        }
    }
    return found ? found->value : std::string();
}

}  // namespace

ApplicationVersion VersionOf(const rc::VersionInfo& info, rc::LanguageId primary)
{
    ApplicationVersion version;
    // The key counts before the language: a ProductName from another block wins over a
    // FileDescription in the primary one.
    for (const char* key : {"ProductName", "FileDescription", "InternalName"}) {
        if (version.name.empty()) {
            version.name = Value(info, primary, key);
        }
    }
    version.organization = Value(info, primary, "CompanyName");
    const auto& numbers = info.fileVersion;
    if (numbers[0] != 0 || numbers[1] != 0 || numbers[2] != 0 || numbers[3] != 0) {
        version.version = std::to_string(numbers[0]) + "." + std::to_string(numbers[1]) + "." +
                          std::to_string(numbers[2]) + "." + std::to_string(numbers[3]);
    }
    return version;
}

// A value that is empty gets no statement, so an empty version yields empty text.
std::string VersionStatements(const ApplicationVersion& version)
{
    std::string out;
    if (!version.organization.empty()) {
        out += "    QCoreApplication::setOrganizationName(" + QStringExpression(version.organization) + ");\n";
    }
    if (!version.name.empty()) {
        out += "    QCoreApplication::setApplicationName(" + QStringExpression(version.name) + ");\n";
    }
    if (!version.version.empty()) {
        out += "    QCoreApplication::setApplicationVersion(" + QStringExpression(version.version) + ");\n";
    }
    return out;
}

// The generated block has its own braces, so its variable cannot clash with others in main(). It
// must come after the application object is created, as that object becomes the translator's
// parent and keeps it alive; installTranslator does not take ownership.
std::string TranslatorStatements(const std::string& project)
{
    const std::string name = QStringExpression(project);
    return "    {\n"
           "        auto* translator = new QTranslator(QCoreApplication::instance());\n"
           "        if (translator->load(QLocale(), " +
           name +
           ", QStringLiteral(\"_\"), QStringLiteral(\":/i18n\"))\n"
           "            || translator->load(QLocale(), " +
           name +
           ", QStringLiteral(\"_\"), QCoreApplication::applicationDirPath()))\n"
           "            QCoreApplication::installTranslator(translator);\n"
           "        else\n"
           "            delete translator;\n"
           "    }\n";
}

}  // namespace morvane::appres
