// Drives the modal dialogs and message boxes a command opens: each step waits
// for a modal widget it recognises and acts on it, the way a user would. A
// step's action may open a further modal (a message box over a dialog); the
// next step then handles that one while the first still waits.
#pragma once

#include <filesystem>
#include <functional>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QLineEdit;
class QWidget;

namespace morvane::test {

class ModalScript : public QObject {
    Q_OBJECT
public:
    using Match = std::function<bool(QWidget* modal)>;
    using Act = std::function<void(QWidget* modal)>;

    ModalScript();
    ~ModalScript() override;

    // Adds a step: when the active modal widget satisfies `match`, `act` runs on it.
    ModalScript& Then(const QString& name, Match match, Act act);
    // A step for the first modal of type T.
    template <class T>
    ModalScript& Then(const QString& name, std::function<void(T*)> act)
    {
        return Then(
            name, [](QWidget* modal) { return qobject_cast<T*>(modal) != nullptr; },
            [act](QWidget* modal) { act(qobject_cast<T*>(modal)); });
    }

    // True when every step ran.
    bool Finished() const { return m_next == m_steps.size(); }
    // The steps that never ran, and any modal that appeared with no step for it.
    QStringList Problems() const;

private:
    void Poll();

    struct Step {
        QString name;
        Match match;
        Act act;
    };
    QList<Step> m_steps;
    qsizetype m_next = 0;
    bool m_acting = false;  // a step's action is scheduled but has not begun
    int m_idlePolls = 0;
    QStringList m_unexpected;
    QTimer m_timer;
};

// Closes `modal` as the user would with the Escape key or Cancel.
void Cancel(QWidget* modal);

// Presses the dialog's accepting button (Open, Save, Choose, OK), as a user would.
void PressAccept(QWidget* modal);

// The name field of a non-native file dialog, or of a dialog built like one.
QLineEdit* FileNameField(QWidget* dialog);

// A path as Qt takes it.
QString QtPath(const std::filesystem::path& path);

}  // namespace morvane::test
