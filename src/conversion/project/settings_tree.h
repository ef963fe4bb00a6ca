// The content of the Qt Creator settings file as a tree of elements: data
// blocks, scalar values, maps and lists, with the few places where the
// output folder, the project name or a build configuration's own values go.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace morvane {

enum class SettingsElement : std::uint8_t {
    Data,   // a top-level block: its variable, then one scalar or one map without key
    Value,  // a scalar
    Map,
    List,
};

// What a "%s" in a value stands for.
enum class SettingsField : std::uint8_t {
    None,
    Drive,
    Directory,
    ProjectName,
    // Taken from the build configuration whose map holds the value.
    ConfigurationName,
    LinkQmlDebuggingLibrary,
    SeparateDebugInfo,
    UseQtQuickCompiler,
    QtBuildConfiguration,
};

using SettingsFields = std::array<SettingsField, 5>;

// The values that differ between the Debug, Release and Profile builds.
struct BuildConfigurationColumn {
    std::string_view name;  // also the end of its build folder's name
    std::string_view linkQmlDebuggingLibrary;
    std::string_view separateDebugInfo;
    std::string_view useQtQuickCompiler;
    std::string_view qtBuildConfiguration;
};

struct SettingsNode {
    SettingsElement element = SettingsElement::Value;
    std::string_view type;
    std::string_view key;    // a data block's variable; empty: the element has no key
    std::string_view value;  // each "%s" takes the next of fields
    SettingsFields fields{};
    std::span<const SettingsNode> children{};
    // Set on a build configuration's map: where its children's per-build
    // fields come from.
    const BuildConfigurationColumn* configuration = nullptr;
};

// The eight data blocks of the file, in order.
std::span<const SettingsNode> CreatorSettingsBlocks();

}  // namespace morvane
