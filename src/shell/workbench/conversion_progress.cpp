#include "workbench/conversion_progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "workbench/background_conversion.h"

namespace morvane {
namespace {

constexpr char kConverting[] = "Converting %1: %2 files written";
constexpr char kCancelling[] = "Cancelling %1...";
constexpr char kCancel[] = "Cancel";
constexpr int kRefreshMs = 100;
constexpr int kBarWidth = 100;

}  // namespace

CConversionProgress::CConversionProgress(QStatusBar& statusBar) : QObject(&statusBar), m_statusBar(statusBar)
{
    m_label = new QLabel;
    m_label->setObjectName(QStringLiteral("conversionProgressText"));
    m_bar = new QProgressBar;
    m_bar->setRange(0, 0);  // the number of files is known only at the end
    m_bar->setMaximumWidth(kBarWidth);
    m_cancel = new QToolButton;
    m_cancel->setObjectName(QStringLiteral("conversionCancel"));
    m_cancel->setText(QString::fromLatin1(kCancel));
    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &CConversionProgress::Update);
    connect(m_cancel, &QToolButton::clicked, this, [this] {
        if (m_control != nullptr)
            m_control->cancelled = true;
        Update();
    });
}

CConversionProgress::~CConversionProgress()
{
    // The widgets belong to the status bar only while shown.
    if (m_control == nullptr) {
        delete m_label;
        delete m_bar;
        delete m_cancel;
    }
}

void CConversionProgress::Start(const QString& scriptName, RunControl& control)
{
    m_control = &control;
    m_scriptName = scriptName;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_label), static_cast<QWidget*>(m_bar), static_cast<QWidget*>(m_cancel)}) {
        m_statusBar.addPermanentWidget(widget);
        widget->show();
    }
    Update();
    m_timer->start();
}

void CConversionProgress::Stop()
{
    m_timer->stop();
    for (QWidget* widget :
         {static_cast<QWidget*>(m_label), static_cast<QWidget*>(m_bar), static_cast<QWidget*>(m_cancel)}) {
        m_statusBar.removeWidget(widget);
        widget->setParent(nullptr);
    }
    m_control = nullptr;
}

void CConversionProgress::Update()
{
    if (m_control == nullptr)
        return;
    if (m_control->cancelled)
        m_label->setText(QString::fromLatin1(kCancelling).arg(m_scriptName));
    else
        m_label->setText(QString::fromLatin1(kConverting).arg(m_scriptName).arg(m_control->filesWritten.load()));
    m_cancel->setEnabled(!m_control->cancelled);
}

}  // namespace morvane
