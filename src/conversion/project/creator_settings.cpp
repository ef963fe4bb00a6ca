#include "project/creator_settings.h"

#include <string>

#include "output/escape_xml_text.h"
#include "project/fixed_text_file.h"
#include "project/settings_tree.h"

namespace morvane {
namespace {

constexpr std::string_view kDocumentHead[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
    "<!DOCTYPE QtCreatorProject>\n",
    // A fixed stamp, not the time of the conversion.
    "<!-- Written by QtCreator 4.7.0, 2018-09-17T17:31:56. -->\n",
    "<qtcreator>\n",
};

constexpr std::string_view kDocumentTail[] = {
    "</qtcreator>\n",
};

// The substituted texts, already escaped, and the build configuration whose
// map is being written.
struct SettingsContext {
    std::string drive;
    std::string directory;
    std::string projectName;
    const BuildConfigurationColumn* configuration = nullptr;
};

std::string_view FieldText(SettingsField field, const SettingsContext& context)
{
    static constexpr BuildConfigurationColumn kNoConfiguration{};
    const BuildConfigurationColumn& column =
        context.configuration != nullptr ? *context.configuration : kNoConfiguration;
    switch (field) {
    case SettingsField::None:
        return {};
    case SettingsField::Drive:
        return context.drive;
    case SettingsField::Directory:
        return context.directory;
    case SettingsField::ProjectName:
        return context.projectName;
    case SettingsField::ConfigurationName:
        return column.name;
    case SettingsField::LinkQmlDebuggingLibrary:
        return column.linkQmlDebuggingLibrary;
    case SettingsField::SeparateDebugInfo:
        return column.separateDebugInfo;
    case SettingsField::UseQtQuickCompiler:
        return column.useQtQuickCompiler;
    case SettingsField::QtBuildConfiguration:
        return column.qtBuildConfiguration;
    }
    return {};
}

// The file is written once per conversion and has hundreds of elements, so
// each line goes straight into the file, with no strings built on the way.
void PrintValueText(OutputFile& file, const SettingsNode& node, const SettingsContext& context)
{
    const SettingsFields& fields = node.fields;
    PrintToFile(file, node.value,
                {FieldText(fields[0], context), FieldText(fields[1], context), FieldText(fields[2], context),
                 FieldText(fields[3], context), FieldText(fields[4], context)});
}

void PrintKeyAttribute(OutputFile& file, std::string_view key)
{
    if (!key.empty()) {
        PrintToFile(file, " key=\"%s\"", {key});
    }
}

// Each line starts with as many blanks as its nesting level (short enough
// to be kept inside the string, with nothing allocated). A map or list with
// children opens and closes on lines of its own; one without is a single
// self-closing line.
void PrintNode(OutputFile& file, const SettingsNode& node, int level, SettingsContext& context)
{
    const std::string indent(static_cast<std::size_t>(level), ' ');
    switch (node.element) {
    case SettingsElement::Data: {
        PrintToFile(file, "%s<data>\n", {indent});
        PrintToFile(file, "%s <variable>%s</variable>\n", {indent, node.key});
        SettingsNode content = node;
        content.element = node.children.empty() ? SettingsElement::Value : SettingsElement::Map;
        content.key = {};
        PrintNode(file, content, level + 1, context);
        PrintToFile(file, "%s</data>\n", {indent});
        return;
    }
    case SettingsElement::Value:
        PrintToFile(file, "%s<value type=\"%s\"", {indent, node.type});
        PrintKeyAttribute(file, node.key);
        file.Write(">");
        PrintValueText(file, node, context);
        file.Write("</value>\n");
        return;
    case SettingsElement::Map:
    case SettingsElement::List: {
        const std::string_view tag = node.element == SettingsElement::Map ? "valuemap" : "valuelist";
        PrintToFile(file, "%s<%s type=\"%s\"", {indent, tag, node.type});
        PrintKeyAttribute(file, node.key);
        if (node.children.empty()) {
            file.Write("/>\n");
            return;
        }
        file.Write(">\n");
        const BuildConfigurationColumn* outer = context.configuration;
        if (node.configuration != nullptr) {
            context.configuration = node.configuration;
        }
        for (const SettingsNode& child : node.children) {
            PrintNode(file, child, level + 1, context);
        }
        context.configuration = outer;
        PrintToFile(file, "%s</%s>\n", {indent, tag});
        return;
    }
    }
}

}  // namespace

void PrintCreatorSettings(OutputFile& file, std::string_view drive, std::string_view directory,
                          std::string_view projectName)
{
    SettingsContext context{EscapeXmlText(drive), EscapeXmlText(directory), EscapeXmlText(projectName)};
    WriteTexts(file, kDocumentHead);
    for (const SettingsNode& block : CreatorSettingsBlocks()) {
        PrintNode(file, block, 1, context);
    }
    WriteTexts(file, kDocumentTail);
}

void WriteCreatorSettings(OutputTarget& target, std::string_view projectName)
{
    OutputFile file(target, projectName, ".pro.user");
    if (!file.IsOpen()) {
        return;
    }
    PrintCreatorSettings(file, target.folder.Drive(), target.folder.Directory(), projectName);
    file.Close();
}

}  // namespace morvane
