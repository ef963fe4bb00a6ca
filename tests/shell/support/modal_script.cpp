/*
 * Polls the application's active modal widget on a timer and offers it to the steps in the order
 * they were added. The index m_next moves on before a step's action runs, so a modal opened by
 * that action meets the following step. A modal that does not match counts polls until it is
 * cancelled and noted in m_unexpected, which Problems reports before the steps not reached.
 * Polling needs a running event loop, a modal's own included.
 */
#include "support/modal_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QWidget>

namespace morvane::test {
namespace {

constexpr int kPollMilliseconds = 20;
// A modal no step recognises for this long is closed, so a test fails
// instead of hanging.
constexpr int kStuckPolls = 250;

}  // namespace

ModalScript::ModalScript()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::Poll);
    m_timer.start(kPollMilliseconds);
}

ModalScript::~ModalScript() = default;

ModalScript& ModalScript::Then(const QString& name, Match match, Act act)
{
    m_steps.append({name, std::move(match), std::move(act)});
    return *this;
}

QStringList ModalScript::Problems() const
{
    QStringList problems = m_unexpected;
    for (qsizetype index = m_next; index < m_steps.size(); ++index)
        problems.append(QStringLiteral("step did not run: ") + m_steps[index].name);
    return problems;
}

void ModalScript::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // While an action is scheduled but not begun, the modal it is meant for is still active;
    // m_acting keeps that modal from being matched to the next step.
    if (modal == nullptr || !modal->isVisible() || m_acting) {
        m_idlePolls = 0;
        return;
    }
    if (m_next < m_steps.size() && m_steps[m_next].match(modal)) {
        m_idlePolls = 0;
        m_acting = true;
        // A copy, so the action stays valid even if Then grows m_steps meanwhile.
        const Act act = m_steps[m_next].act;
        ++m_next;
        // Run outside this timer: the action may open a nested modal loop,
        // and the timer must keep polling inside it.
        QTimer::singleShot(0, this, [this, act, modal] {
            // Cleared before the action, or polls inside its nested loop would return early.
            m_acting = false;
            act(modal);
        });
        return;
    }
    if (++m_idlePolls >= kStuckPolls) {
        m_unexpected.append(QStringLiteral("unexpected modal closed: ") + modal->metaObject()->className() +
                            QStringLiteral(" \"") + modal->windowTitle() + QLatin1Char('"'));
        m_idlePolls = 0;
        Cancel(modal);
    }
}

void Cancel(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

}  // namespace morvane::test

namespace morvane::test {

void PressAccept(QWidget* modal)
{
    for (auto* buttons : modal->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    // Reached when no enabled accepting button was found, as in a dialog without a button box.
    QMetaObject::invokeMethod(modal, "accept");
}

QLineEdit* FileNameField(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QString QtPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

}  // namespace morvane::test
