#include "appres/main_setup.h"

#include "appres/cpp_text.h"

namespace morvane::appres {

namespace {

bool IsBlockOf(const std::string& block, rc::LanguageId language)
{
    if (block.size() < 4) {
        return false;
    }
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = block[i];
        unsigned digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        value = value * 16 + digit;
    }
    return value == language;
}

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
