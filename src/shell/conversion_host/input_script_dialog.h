// The dialog that picks the input of a conversion: a resource script, or a
// Visual Studio project file.
#pragma once

#include <memory>
#include <optional>

#include <QFileDialog>
#include <QString>

namespace morvane {

inline constexpr char kInputScriptTitle[] = "Open INPUT Resource file";
// Resource scripts end in .rc in any case (the file system may tell case
// apart); .rc2 and .dlg files hold resource statements too.
inline constexpr char kInputScriptFilter[] = "Visual Studio Resource file (RC) (*.RC *.rc *.RC2 *.rc2 *.DLG *.dlg)";
// The faithful conversion also reads a project's scripts from its project file.
inline constexpr char kProjectFileFilter[] = "Visual Studio projects (*.vcxproj *.VCXPROJ)";
inline constexpr char kAllFilesFilter[] = "All files (*)";

// The dialog, set up to choose one existing script and to start at
// `initialFile` (the last script chosen; empty for none).
std::unique_ptr<QFileDialog> MakeInputScriptDialog(QWidget* parent, const QString& initialFile);

// Shows that dialog modally: the chosen script, or nothing when cancelled.
std::optional<QString> RunInputScriptDialog(QWidget* parent, const QString& initialFile);

}  // namespace morvane
