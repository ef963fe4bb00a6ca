// The status bar while a conversion runs: what is converted, how many files
// are written so far, a busy bar and a Cancel button.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QProgressBar;
class QStatusBar;
class QTimer;
class QToolButton;

namespace morvane {

struct RunControl;

class CConversionProgress : public QObject {
    Q_OBJECT
public:
    explicit CConversionProgress(QStatusBar& statusBar);
    ~CConversionProgress() override;

    // Shows the progress of `control`'s run of `scriptName` until Stop.
    void Start(const QString& scriptName, RunControl& control);
    void Stop();

    QToolButton& CancelButton() const { return *m_cancel; }
    QLabel& Label() const { return *m_label; }

private:
    void Update();

    QStatusBar& m_statusBar;
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QToolButton* m_cancel = nullptr;
    QTimer* m_timer = nullptr;
    RunControl* m_control = nullptr;
    QString m_scriptName;
};

}  // namespace morvane
