// The desktop application's side of a conversion run: Qt dialogs for the
// input script and the output folder, the application's settings for the
// remembered choices, modal message boxes for what the user must see, and
// standard error for diagnostics.
#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "command/conversion_command.h"

class QSettings;
class QWidget;

namespace morvane {

// The three places a run meets the user. Each defaults to the real dialog;
// tests may put their own in place.
struct ConversionDialogs {
    std::function<std::optional<QString>(QWidget* parent, const QString& initialFile)> chooseInputScript;
    std::function<std::optional<QString>(QWidget* parent, const QString& initialFolder)> chooseOutputFolder;
    std::function<void(QWidget* parent, const QString& text, MessageKind kind)> showMessage;

    static ConversionDialogs Real();
};

// A modal box with an OK button and the application title as caption.
void ShowConversionMessage(QWidget* parent, const QString& text, MessageKind kind);

class CQtConversionHost : public ConversionHost {
public:
    // Dialogs and messages are owned by `parent`; the choices are kept in `settings`.
    CQtConversionHost(QWidget* parent, QSettings& settings, ConversionDialogs dialogs = ConversionDialogs::Real());

    std::optional<std::string> ChooseInputScript(const std::string& initialFile) override;
    std::optional<std::string> ChooseOutputFolder(const std::string& initialFolder) override;
    std::string ReadProfileString(const std::string& section, const std::string& entry) override;
    void WriteProfileString(const std::string& section, const std::string& entry, const std::string& value) override;
    void ShowMessage(const std::string& text, MessageKind kind) override;
    void SendDiagnostic(const std::string& text) override;

private:
    QWidget* m_parent;
    QSettings& m_settings;
    ConversionDialogs m_dialogs;
};

}  // namespace morvane
