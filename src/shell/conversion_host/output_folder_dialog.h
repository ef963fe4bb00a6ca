// The dialog that picks the output folder of a conversion. It accepts only a
// folder that exists: for a typed name that does not, it says so and stays
// open, so the user can correct the name or create the folder first.
#pragma once

#include <memory>
#include <optional>

#include <QFileDialog>
#include <QString>

namespace morvane {

inline constexpr char kOutputFolderCaption[] = "Folder to save Qt project";
inline constexpr char kOutputFolderPrompt[] = "Select Folder to save Qt .CPP, .H and .UI files";
inline constexpr char kFolderMissingMessage[] =
    "The folder you have seleced (%s) does not exist.\n"
    "Please create the folder first or select one that already exists.";

class COutputFolderDialog : public QFileDialog {
    Q_OBJECT
public:
    // Starts with `initialFolder` selected (the last folder chosen, with or
    // without its trailing separator; empty for none).
    COutputFolderDialog(QWidget* parent, const QString& initialFolder);

    // The prompt shown above the folders.
    QString promptText() const;

public slots:
    void accept() override;

private:
    void addPrompt();
    void keepChooseEnabled();
    QString typedName() const;
};

// Shows the dialog modally: the chosen folder, or nothing when cancelled.
std::optional<QString> RunOutputFolderDialog(QWidget* parent, const QString& initialFolder);

}  // namespace morvane
