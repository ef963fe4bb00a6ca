// The dialog that picks the input resource script of a conversion.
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
inline constexpr char kAllFilesFilter[] = "All files (*)";

// The dialog, set up to choose one existing script and to start at
// `initialFile` (the last script chosen; empty for none).
std::unique_ptr<QFileDialog> MakeInputScriptDialog(QWidget* parent, const QString& initialFile);

// Shows that dialog modally: the chosen script, or nothing when cancelled.
std::optional<QString> RunInputScriptDialog(QWidget* parent, const QString& initialFile);

}  // namespace morvane
