// The status bar while a conversion runs: what is converted, how many files
// are written so far, a busy bar and a Cancel button. The run tells it the
// count; Cancel is the workbench's to connect.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QProgressBar;
class QStatusBar;
class QToolButton;

namespace morvane {

class CConversionProgress : public QObject {
    Q_OBJECT
public:
    explicit CConversionProgress(QStatusBar& statusBar);
    ~CConversionProgress() override;

    // Shows the progress of converting `scriptName` until Stop.
    void start(const QString& scriptName);
    void setFilesWritten(int count);
    void stop();

    QToolButton& cancelButton() const { return *m_cancel; }
    QLabel& label() const { return *m_label; }

private:
    QStatusBar& m_statusBar;
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QToolButton* m_cancel = nullptr;
    bool m_shown = false;
    QString m_scriptName;
};

}  // namespace morvane
