/*
 * Opens Qt's standard choosers and turns each outcome into an optional, empty when the user
 * cancels. The open-file chooser first converts its filter text into Qt's name filters.
 */
#include "panes/property_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

namespace morvane {

std::optional<QFont> CPropertyDialogs::ChooseFont(QWidget* parent, const QFont& current)
{
    bool accepted = false;
    // On cancel getFont still returns a font, so only the flag tells the two outcomes apart.
    const QFont font = QFontDialog::getFont(&accepted, current, parent);
    return accepted ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<QColor> CPropertyDialogs::ChooseColour(QWidget* parent, const QColor& current)
{
    const QColor colour = QColorDialog::getColor(current, parent);
    // A cancelled dialog gives an invalid colour.
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

std::optional<QString> CPropertyDialogs::ChooseOpenFile(QWidget* parent, const QString& current, const QString& filter,
                                                        const QString& defaultExtension)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(FileDialogNameFilters(filter));
    dialog.setDefaultSuffix(defaultExtension);
    if (!current.isEmpty())
        dialog.selectFile(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> CPropertyDialogs::ChooseFolder(QWidget* parent, const QString& current)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, QString(), current);
    return folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
}

QStringList FileDialogNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        if (name.isEmpty() || parts[i + 1].isEmpty())
            break;  // the "||" that ends the list, or a name without patterns
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString inParentheses = QStringLiteral("(%1)").arg(patterns);
        // A name such as "Icons (*.ico)" with the pattern "*.ico" is kept as it is, so the
        // patterns do not appear twice.
        filters.append(name.endsWith(inParentheses) ? name : QStringLiteral("%1 %2").arg(name, inParentheses));
    }
    return filters;
}

}  // namespace morvane
