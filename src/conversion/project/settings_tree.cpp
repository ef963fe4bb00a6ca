/*
 * Holds the content of the Qt Creator settings document as a tree of constants, built bottom-up:
 * each array of children is defined before the node that refers to it, and the last array lists
 * the top-level blocks. Nothing here depends on the project. Where a text varies, the node keeps a
 * pattern with placeholders and the fields that fill them, and the printing code looks these up
 * while it walks the tree. The three build configurations share one subtree; the column attached
 * to the map above it decides which values come out. Counts and indexes are written by hand and
 * must follow the entries they describe.
 */
#include "project/settings_tree.h"

namespace morvane {
namespace {

using enum SettingsField;

// The value is a pattern: each %s takes the next entry of `fields`, and the printer passes five at
// most. With project Demo, "%s2" and {ProjectName} print as Demo2. Only substituted texts are
// escaped for XML, so a literal with a special character such as & must be written here already
// escaped. The names Value, Map and List are also why only SettingsField is imported with using
// enum: the enumerators of SettingsElement would clash with these functions.
constexpr SettingsNode Value(std::string_view type, std::string_view key, std::string_view value,
                             SettingsFields fields = {})
{
    return {SettingsElement::Value, type, key, value, fields};
}

// Without children the map prints as one self-closing line, which is how an empty setting such as
// the target's PluginSettings is written. A non-null configuration applies to everything below
// this map and ends with it; null leaves the one from further up in force. The children are only
// referred to, so they must be arrays that live as long as the tree, like the constants below.
constexpr SettingsNode Map(std::string_view key, std::span<const SettingsNode> children = {},
                           const BuildConfigurationColumn* configuration = nullptr)
{
    return {SettingsElement::Map, "QVariantMap", key, {}, {}, children, configuration};
}

// Values inside a list are given an empty key, which makes the printer leave out the key
// attribute, so their order alone tells them apart. A list without children is still written, as a
// self-closing element.
constexpr SettingsNode List(std::string_view key, std::span<const SettingsNode> children = {})
{
    return {SettingsElement::List, "QVariantList", key, {}, {}, children};
}

// Takes the variable first and the type second, the other way round from Value; both are string
// views, so a swap would compile unnoticed. The variable travels in the key slot: the printer
// writes it as its own element and then prints the node again as a keyless value. "Version",
// "int", "18" becomes a data element holding the variable Version and a value of type int with the
// text 18.
constexpr SettingsNode DataValue(std::string_view variable, std::string_view type, std::string_view value)
{
    return {SettingsElement::Data, type, variable, value};
}

// The children must not be empty. The printer tells a data map from a data value only by whether
// it has children, so an empty one would come out as a plain value element with type QVariantMap.
constexpr SettingsNode DataMap(std::string_view variable, std::span<const SettingsNode> children)
{
    return {SettingsElement::Data, "QVariantMap", variable, {}, {}, children};
}

// Editor settings.

constexpr SettingsNode kCppCodeStyleValue[] = {
    Value("QByteArray", "CurrentPreferences", "CppGlobal"),
};

// Entry 0 of the code styles in kEditorSettings. The inner map has the plain key "value" and holds
// the name of the preferences to use, so the language and its preferences stay side by side.
constexpr SettingsNode kCppCodeStyle[] = {
    Value("QString", "language", "Cpp"),
    Map("value", kCppCodeStyleValue),
};

// Differs from the C++ entry only in the language and the preferences it names; it is entry 1 of
// the code styles.
constexpr SettingsNode kQmlJsCodeStyleValue[] = {
    Value("QByteArray", "CurrentPreferences", "QmlJSGlobal"),
};

constexpr SettingsNode kQmlJsCodeStyle[] = {
    Value("QString", "language", "QmlJS"),
    Map("value", kQmlJsCodeStyleValue),
};

// The code styles are numbered from 0 in their keys and counted separately: CodeStyle.0 and
// CodeStyle.1 go with a Count of 2. A further language needs its own map under the next number and
// a higher count. Numbers and booleans are kept as text throughout, since the type attribute alone
// tells the reader how to take them.
constexpr SettingsNode kEditorSettings[] = {
    Value("bool", "EditorConfiguration.AutoIndent", "true"),
    Value("bool", "EditorConfiguration.AutoSpacesForTabs", "false"),
    Value("bool", "EditorConfiguration.CamelCaseNavigation", "true"),
    Map("EditorConfiguration.CodeStyle.0", kCppCodeStyle),
    Map("EditorConfiguration.CodeStyle.1", kQmlJsCodeStyle),
    Value("int", "EditorConfiguration.CodeStyle.Count", "2"),
    Value("QByteArray", "EditorConfiguration.Codec", "UTF-8"),
    Value("bool", "EditorConfiguration.ConstrainTooltips", "false"),
    Value("int", "EditorConfiguration.IndentSize", "4"),
    Value("bool", "EditorConfiguration.KeyboardTooltips", "false"),
    Value("int", "EditorConfiguration.MarginColumn", "80"),
    Value("bool", "EditorConfiguration.MouseHiding", "true"),
    Value("bool", "EditorConfiguration.MouseNavigation", "true"),
    Value("int", "EditorConfiguration.PaddingMode", "1"),
    Value("bool", "EditorConfiguration.ScrollWheelZooming", "true"),
    Value("bool", "EditorConfiguration.ShowMargin", "false"),
    Value("int", "EditorConfiguration.SmartBackspaceBehavior", "0"),
    Value("bool", "EditorConfiguration.SmartSelectionChanging", "true"),
    Value("bool", "EditorConfiguration.SpacesForTabs", "true"),
    Value("int", "EditorConfiguration.TabKeyBehavior", "0"),
    Value("int", "EditorConfiguration.TabSize", "8"),
    Value("bool", "EditorConfiguration.UseGlobal", "true"),
    Value("int", "EditorConfiguration.Utf8BomBehavior", "1"),
    Value("bool", "EditorConfiguration.addFinalNewLine", "true"),
    Value("bool", "EditorConfiguration.cleanIndentation", "true"),
    Value("bool", "EditorConfiguration.cleanWhitespace", "true"),
    Value("bool", "EditorConfiguration.inEntireDocument", "false"),
};

// Plug-in settings.

constexpr SettingsNode kClangCommandLine[] = {
    Value("QString", "", "-fno-delayed-template-parsing"),
};

// The list has a single entry without a key, so it prints as a valuelist around one bare QString
// value. A further option would be another keyless Value in kClangCommandLine; no count has to be
// kept for it.
constexpr SettingsNode kPluginSettings[] = {
    List("ClangCodeModel.CustomCommandLineKey", kClangCommandLine),
    Value("bool", "ClangCodeModel.UseGlobalConfig", "true"),
};

// One build configuration; its map in the target says which column of
// kBuildConfigurationColumns fills the per-build fields.

constexpr BuildConfigurationColumn kBuildConfigurationColumns[] = {
    // name, LinkQmlDebuggingLibrary, SeparateDebugInfo, UseQtQuickCompiler, BuildConfiguration
    {"Debug", "true", "false", "false", "2"},
    {"Release", "false", "false", "true", "0"},
    {"Profile", "true", "true", "true", "0"},
};

// Shared by all three builds, with three switches filled from the column in force. In the order
// QML debugging, separate debug info, Qt Quick compiler, Debug prints true, false, false; Release
// prints false, false, true; and Profile prints true, true, true. Printed outside a map that
// carries a configuration, these three would come out empty.
constexpr SettingsNode kQmakeStep[] = {
    Value("bool", "ProjectExplorer.BuildStep.Enabled", "true"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DefaultDisplayName", "qmake"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DisplayName", ""),
    Value("QString", "ProjectExplorer.ProjectConfiguration.Id", "QtProjectManager.QMakeBuildStep"),
    Value("bool", "QtProjectManager.QMakeBuildStep.LinkQmlDebuggingLibrary", "%s", {LinkQmlDebuggingLibrary}),
    Value("QString", "QtProjectManager.QMakeBuildStep.QMakeArguments", ""),
    Value("bool", "QtProjectManager.QMakeBuildStep.QMakeForced", "false"),
    Value("bool", "QtProjectManager.QMakeBuildStep.SeparateDebugInfo", "%s", {SeparateDebugInfo}),
    Value("bool", "QtProjectManager.QMakeBuildStep.UseQtQuickCompiler", "%s", {UseQtQuickCompiler}),
};

// Has no placeholders, so it prints the same text in each build. The list of automatically added
// arguments has no children and becomes a self-closing element.
constexpr SettingsNode kMakeStep[] = {
    Value("bool", "ProjectExplorer.BuildStep.Enabled", "true"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DefaultDisplayName", "Make"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DisplayName", ""),
    Value("QString", "ProjectExplorer.ProjectConfiguration.Id", "Qt4ProjectManager.MakeStep"),
    List("Qt4ProjectManager.MakeStep.AutomaticallyAddedMakeArguments"),
    Value("bool", "Qt4ProjectManager.MakeStep.Clean", "false"),
    Value("QString", "Qt4ProjectManager.MakeStep.MakeArguments", ""),
    Value("QString", "Qt4ProjectManager.MakeStep.MakeCommand", ""),
};

// The step number in the key gives the order: qmake is 0 because it writes the makefile that make,
// step 1, then reads. StepsCount must equal the number of Step maps, and the numbers must run from
// 0 without a gap.
constexpr SettingsNode kBuildSteps[] = {
    Map("ProjectExplorer.BuildStepList.Step.0", kQmakeStep),
    Map("ProjectExplorer.BuildStepList.Step.1", kMakeStep),
    Value("int", "ProjectExplorer.BuildStepList.StepsCount", "2"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DefaultDisplayName", "Build"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DisplayName", ""),
    Value("QString", "ProjectExplorer.ProjectConfiguration.Id", "ProjectExplorer.BuildSteps.Build"),
};

// The same kind of step as kMakeStep, with the same Id. Only two values differ: Clean is true and
// the arguments are "clean", so make is run for its clean target. A change to the common settings
// has to be made in both arrays.
constexpr SettingsNode kCleanStep[] = {
    Value("bool", "ProjectExplorer.BuildStep.Enabled", "true"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DefaultDisplayName", "Make"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DisplayName", ""),
    Value("QString", "ProjectExplorer.ProjectConfiguration.Id", "Qt4ProjectManager.MakeStep"),
    List("Qt4ProjectManager.MakeStep.AutomaticallyAddedMakeArguments"),
    Value("bool", "Qt4ProjectManager.MakeStep.Clean", "true"),
    Value("QString", "Qt4ProjectManager.MakeStep.MakeArguments", "clean"),
    Value("QString", "Qt4ProjectManager.MakeStep.MakeCommand", ""),
};

// Holds one step, so the count is 1; qmake is not repeated for cleaning. This array is list 1 of a
// build configuration and kBuildSteps is list 0, and the Id at the end of each names its role.
constexpr SettingsNode kCleanSteps[] = {
    Map("ProjectExplorer.BuildStepList.Step.0", kCleanStep),
    Value("int", "ProjectExplorer.BuildStepList.StepsCount", "1"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DefaultDisplayName", "Clean"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DisplayName", ""),
    Value("QString", "ProjectExplorer.ProjectConfiguration.Id", "ProjectExplorer.BuildSteps.Clean"),
};

// The build folder lies in a folder named after the project inside the
// output folder; the separators around the directory are added as they come.
constexpr SettingsNode kBuildConfiguration[] = {
    Value("QString", "ProjectExplorer.BuildConfiguration.BuildDirectory",
          "%s/%s/%s/build-%s-Clone_of_Desktop_Qt_5_11_1_MSVC2015_32bit-%s",
          {Drive, Directory, ProjectName, ProjectName, ConfigurationName}),
    Map("ProjectExplorer.BuildConfiguration.BuildStepList.0", kBuildSteps),
    Map("ProjectExplorer.BuildConfiguration.BuildStepList.1", kCleanSteps),
    Value("int", "ProjectExplorer.BuildConfiguration.BuildStepListCount", "2"),
    Value("bool", "ProjectExplorer.BuildConfiguration.ClearSystemEnvironment", "false"),
    List("ProjectExplorer.BuildConfiguration.UserEnvironmentChanges"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DefaultDisplayName", "%s", {ConfigurationName}),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DisplayName", "%s", {ConfigurationName}),
    Value("QString", "ProjectExplorer.ProjectConfiguration.Id", "Qt4ProjectManager.Qt4BuildConfiguration"),
    Value("int", "Qt4ProjectManager.Qt4BuildConfiguration.BuildConfiguration", "%s", {QtBuildConfiguration}),
    Value("bool", "Qt4ProjectManager.Qt4BuildConfiguration.UseShadowBuild", "true"),
};

// Deploy configuration.

constexpr SettingsNode kDeploySteps[] = {
    Value("int", "ProjectExplorer.BuildStepList.StepsCount", "0"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DefaultDisplayName", "Deploy"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DisplayName", ""),
    Value("QString", "ProjectExplorer.ProjectConfiguration.Id", "ProjectExplorer.BuildSteps.Deploy"),
};

// Two counts at different levels are easy to confuse here. The 1 counts step lists, of which
// kDeploySteps is the only one, while the 0 inside kDeploySteps counts that list's steps. So there
// is a deploy configuration, but it does nothing. Its step list uses the same BuildConfiguration
// key prefix as the real build configurations.
constexpr SettingsNode kDeployConfiguration[] = {
    Map("ProjectExplorer.BuildConfiguration.BuildStepList.0", kDeploySteps),
    Value("int", "ProjectExplorer.BuildConfiguration.BuildStepListCount", "1"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DefaultDisplayName", "Deploy Configuration"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DisplayName", ""),
    Value("QString", "ProjectExplorer.ProjectConfiguration.Id", "ProjectExplorer.DefaultDeployConfiguration"),
};

// Run configuration.

constexpr SettingsNode kVisibleErrorKinds[] = {
    Value("int", "", "0"),  Value("int", "", "1"),  Value("int", "", "2"),  Value("int", "", "3"),
    Value("int", "", "4"),  Value("int", "", "5"),  Value("int", "", "6"),  Value("int", "", "7"),
    Value("int", "", "8"),  Value("int", "", "9"),  Value("int", "", "10"), Value("int", "", "11"),
    Value("int", "", "12"), Value("int", "", "13"), Value("int", "", "14"),
};

// The run configuration names the project file inside a "Qt" folder of the
// output folder, though the file lies in the output folder itself.
constexpr SettingsNode kRunConfiguration[] = {
    Value("bool", "Analyzer.QmlProfiler.AggregateTraces", "false"),
    Value("bool", "Analyzer.QmlProfiler.FlushEnabled", "false"),
    Value("uint", "Analyzer.QmlProfiler.FlushInterval", "1000"),
    Value("QString", "Analyzer.QmlProfiler.LastTraceFile", ""),
    Value("bool", "Analyzer.QmlProfiler.Settings.UseGlobalSettings", "true"),
    List("Analyzer.Valgrind.AddedSuppressionFiles"),
    Value("bool", "Analyzer.Valgrind.Callgrind.CollectBusEvents", "false"),
    Value("bool", "Analyzer.Valgrind.Callgrind.CollectSystime", "false"),
    Value("bool", "Analyzer.Valgrind.Callgrind.EnableBranchSim", "false"),
    Value("bool", "Analyzer.Valgrind.Callgrind.EnableCacheSim", "false"),
    Value("bool", "Analyzer.Valgrind.Callgrind.EnableEventToolTips", "true"),
    Value("double", "Analyzer.Valgrind.Callgrind.MinimumCostRatio", "0.01"),
    Value("double", "Analyzer.Valgrind.Callgrind.VisualisationMinimumCostRatio", "10"),
    Value("bool", "Analyzer.Valgrind.FilterExternalIssues", "true"),
    Value("int", "Analyzer.Valgrind.LeakCheckOnFinish", "1"),
    Value("int", "Analyzer.Valgrind.NumCallers", "25"),
    List("Analyzer.Valgrind.RemovedSuppressionFiles"),
    Value("int", "Analyzer.Valgrind.SelfModifyingCodeDetection", "1"),
    Value("bool", "Analyzer.Valgrind.Settings.UseGlobalSettings", "true"),
    Value("bool", "Analyzer.Valgrind.ShowReachable", "false"),
    Value("bool", "Analyzer.Valgrind.TrackOrigins", "true"),
    Value("QString", "Analyzer.Valgrind.ValgrindExecutable", "valgrind"),
    List("Analyzer.Valgrind.VisibleErrorKinds", kVisibleErrorKinds),
    Value("int", "PE.EnvironmentAspect.Base", "2"),
    List("PE.EnvironmentAspect.Changes"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DefaultDisplayName", "%s", {ProjectName}),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DisplayName", "%s2", {ProjectName}),
    Value("QString", "ProjectExplorer.ProjectConfiguration.Id", "Qt4ProjectManager.Qt4RunConfiguration:%s/%s/Qt/%s.PRO",
          {Drive, Directory, ProjectName}),
    Value("bool", "QmakeProjectManager.QmakeRunConfiguration.UseLibrarySearchPath", "true"),
    Value("QString", "Qt4ProjectManager.Qt4RunConfiguration.CommandLineArguments", ""),
    Value("QString", "Qt4ProjectManager.Qt4RunConfiguration.ProFile", "%s.PRO", {ProjectName}),
    Value("QString", "Qt4ProjectManager.Qt4RunConfiguration.UserWorkingDirectory", ""),
    Value("QString", "Qt4ProjectManager.Qt4RunConfiguration.UserWorkingDirectory.default",
          "%s/%s/%s/build-%s-Clone_of_Desktop_Qt_5_11_1_MSVC2015_32bit-Debug",
          {Drive, Directory, ProjectName, ProjectName}),
    Value("uint", "RunConfiguration.QmlDebugServerPort", "3768"),
    Value("bool", "RunConfiguration.UseCppDebugger", "false"),
    Value("bool", "RunConfiguration.UseCppDebuggerAuto", "true"),
    Value("bool", "RunConfiguration.UseMultiProcess", "false"),
    Value("bool", "RunConfiguration.UseQmlDebugger", "false"),
    Value("bool", "RunConfiguration.UseQmlDebuggerAuto", "true"),
};

// The one kit.

constexpr SettingsNode kTarget[] = {
    Value("QString", "ProjectExplorer.ProjectConfiguration.DefaultDisplayName",
          "Clone of Desktop Qt 5.11.1 MSVC2015 32bit"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.DisplayName", "Clone of Desktop Qt 5.11.1 MSVC2015 32bit"),
    Value("QString", "ProjectExplorer.ProjectConfiguration.Id", "{8e0b6b25-f41e-42ea-b874-7a02297801e1}"),
    Value("int", "ProjectExplorer.Target.ActiveBuildConfiguration", "0"),
    Value("int", "ProjectExplorer.Target.ActiveDeployConfiguration", "0"),
    Value("int", "ProjectExplorer.Target.ActiveRunConfiguration", "0"),
    Map("ProjectExplorer.Target.BuildConfiguration.0", kBuildConfiguration, &kBuildConfigurationColumns[0]),
    Map("ProjectExplorer.Target.BuildConfiguration.1", kBuildConfiguration, &kBuildConfigurationColumns[1]),
    Map("ProjectExplorer.Target.BuildConfiguration.2", kBuildConfiguration, &kBuildConfigurationColumns[2]),
    Value("int", "ProjectExplorer.Target.BuildConfigurationCount", "3"),
    Map("ProjectExplorer.Target.DeployConfiguration.0", kDeployConfiguration),
    Value("int", "ProjectExplorer.Target.DeployConfigurationCount", "1"),
    Map("ProjectExplorer.Target.PluginSettings"),
    Map("ProjectExplorer.Target.RunConfiguration.0", kRunConfiguration),
    Value("int", "ProjectExplorer.Target.RunConfigurationCount", "1"),
};

// The blocks are printed in this order. TargetCount matches the single Target.0 map, and
// ActiveTarget 0 selects it; a second kit would need a Target.1 block and a count of 2. Inside the
// target the active build configuration is also 0, which is the Debug column, in line with the
// default working directory of the run configuration, whose path ends in Debug.
constexpr SettingsNode kDataBlocks[] = {
    DataValue("EnvironmentId", "QByteArray", "{56153b01-15d9-4cf4-81d2-ea1c051e6781}"),
    DataValue("ProjectExplorer.Project.ActiveTarget", "int", "0"),
    DataMap("ProjectExplorer.Project.EditorSettings", kEditorSettings),
    DataMap("ProjectExplorer.Project.PluginSettings", kPluginSettings),
    DataMap("ProjectExplorer.Project.Target.0", kTarget),
    DataValue("ProjectExplorer.Project.TargetCount", "int", "1"),
    DataValue("ProjectExplorer.Project.Updater.FileVersion", "int", "18"),
    DataValue("Version", "int", "18"),
};

}  // namespace

// The returned view points at constants with static lifetime, so it stays valid for the whole run
// and may be walked repeatedly. The texts in it still contain their placeholders and must go
// through the printer's substitution. PrintCreatorSettings prints each block at level 1, which
// puts the block's content at level 2 and the children of a data map at level 3, one blank of
// indent per level.
std::span<const SettingsNode> CreatorSettingsBlocks()
{
    return kDataBlocks;
}

}  // namespace morvane
