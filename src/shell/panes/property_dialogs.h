// The dialogs the property grid's editors open: font, colour, open-file and
// folder. Tests replace them by overriding the choosers.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace morvane {

class CPropertyDialogs {
public:
    virtual ~CPropertyDialogs() = default;

    // Each returns the choice, or nothing when the dialog was cancelled.
    virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& current);
    virtual std::optional<QColor> ChooseColour(QWidget* parent, const QColor& current);
    // `filter` in the "Name|pattern|Name|pattern||" form of the grid's data.
    virtual std::optional<QString> ChooseOpenFile(QWidget* parent, const QString& current, const QString& filter,
                                                  const QString& defaultExtension);
    virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& current);
};

// The name filters of a file dialog for `filter` ("Name|pattern|...||"): one
// per pair, the name followed by its patterns in parentheses unless the name
// already ends with them; several patterns separated by ";" become spaces.
QStringList FileDialogNameFilters(const QString& filter);

}  // namespace morvane
