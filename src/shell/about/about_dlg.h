// The About box (dialog 100): the application icon, name and version, a short
// notice and a default OK button, laid out at the dialog template's positions.
#pragma once

#include <QDialog>

namespace morvane {

inline constexpr char kAboutCaption[] = "About Morvane";
inline constexpr char kAboutVersion[] = "Morvane, Version 1.0";
inline constexpr char kAboutNotice[] =
    "Converts the dialogs of Windows resource scripts\n"
    "into Qt Widgets projects: forms, classes, qmake.\n"
    "Copyright (C) the Morvane developers.";

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace morvane
