/*
 * Translates between a conversion run, which uses UTF-8 std::string, and Qt, which uses QString.
 * Questions and messages go through the functions held in m_dialogs, so replacing those changes
 * the user interface without touching the host. Remembered choices go to a settings object that is
 * only referenced here and must outlive the host.
 */
#include "conversion_host/qt_conversion_host.h"

#include <iostream>

#include <QMessageBox>
#include <QSettings>

#include "conversion_host/input_script_dialog.h"
#include "conversion_host/output_folder_dialog.h"
#include "res/command_ids.h"
#include "res/string_table.h"

namespace morvane {
namespace {

QString KeyOf(const std::string& section, const std::string& entry)
{
    // QSettings reads the slash as a group separator, so section "Paths" and entry "Last" address
    // the key "Last" in the group "Paths".
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(entry);
}

std::optional<std::string> ToUtf8(const std::optional<QString>& text)
{
    // A cancelled dialog stays an empty optional and is not turned into an empty string.
    if (!text)
        return std::nullopt;
    return text->toStdString();
}

}  // namespace

ConversionDialogs ConversionDialogs::Real()
{
    // The initialisers follow the member order of ConversionDialogs; both choosers have the same
    // signature, so swapping them would still compile.
    return {RunInputScriptDialog, RunOutputFolderDialog, ShowConversionMessage};
}

void ShowConversionMessage(QWidget* parent, const QString& text, MessageKind kind)
{
    const QMessageBox::Icon icon = kind == MessageKind::Problem ? QMessageBox::Warning : QMessageBox::Information;
    QMessageBox box(icon, LoadString(ids::kStrApplicationName), text, QMessageBox::Ok, parent);
    box.exec();
}

CQtConversionHost::CQtConversionHost(QWidget* parent, QSettings& settings, ConversionDialogs dialogs)
    : m_parent(parent), m_settings(settings), m_dialogs(std::move(dialogs))
{
}

std::optional<std::string> CQtConversionHost::ChooseInputScript(const std::string& initialFile)
{
    return ToUtf8(m_dialogs.chooseInputScript(m_parent, QString::fromStdString(initialFile)));
}

std::optional<std::string> CQtConversionHost::ChooseOutputFolder(const std::string& initialFolder)
{
    return ToUtf8(m_dialogs.chooseOutputFolder(m_parent, QString::fromStdString(initialFolder)));
}

std::string CQtConversionHost::ReadProfileString(const std::string& section, const std::string& entry)
{
    // A missing entry reads as an empty string, the same as one stored empty.
    return m_settings.value(KeyOf(section, entry)).toString().toStdString();
}

void CQtConversionHost::WriteProfileString(const std::string& section, const std::string& entry,
                                           const std::string& value)
{
    m_settings.setValue(KeyOf(section, entry), QString::fromStdString(value));
    // Writes the value out now instead of waiting for the event loop, so the choice is kept even
    // if the run later ends the program.
    m_settings.sync();
}

void CQtConversionHost::ShowMessage(const std::string& text, MessageKind kind)
{
    m_dialogs.showMessage(m_parent, QString::fromStdString(text), kind);
}

void CQtConversionHost::SendDiagnostic(const std::string& text)
{
    // No line break is added; the caller's text must bring its own.
    std::cerr << text;
}

}  // namespace morvane
