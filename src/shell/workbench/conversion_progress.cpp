/*
 * Shows a running conversion in the status bar through a label, a busy bar and a Cancel button
 * that are made once and reused by each run. Between start and stop the status bar holds the three
 * widgets; outside that time they have no parent and this object must free them. The button's
 * enabled state doubles as the flag that no cancel was pressed yet.
 */
#include "workbench/conversion_progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

namespace morvane {
namespace {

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
    m_cancel->setText(tr("Cancel"));
    // Disabling the button blocks a second click and keeps setFilesWritten from overwriting this
    // text.
    connect(m_cancel, &QToolButton::clicked, this, [this] {
        m_label->setText(tr("Cancelling %1...").arg(m_scriptName));
        m_cancel->setEnabled(false);
    });
}

CConversionProgress::~CConversionProgress()
{
    // The widgets belong to the status bar only while shown.
    if (!m_shown) {
        delete m_label;
        delete m_bar;
        delete m_cancel;
    }
}

void CConversionProgress::start(const QString& scriptName)
{
    m_shown = true;
    m_scriptName = scriptName;
    m_cancel->setEnabled(true);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_label), static_cast<QWidget*>(m_bar), static_cast<QWidget*>(m_cancel)}) {
        m_statusBar.addPermanentWidget(widget);
        widget->show();
    }
    // Needs m_shown set and the button enabled, or the label would keep the last run's text.
    setFilesWritten(0);
}

void CConversionProgress::setFilesWritten(int count)
{
    if (m_shown && m_cancel->isEnabled())
        m_label->setText(tr("Converting %1: %2 files written").arg(m_scriptName).arg(count));
}

void CConversionProgress::stop()
{
    if (!m_shown)
        return;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_label), static_cast<QWidget*>(m_bar), static_cast<QWidget*>(m_cancel)}) {
        // removeWidget only hides the widget, so clearing the parent is what takes ownership back
        // from the status bar.
        m_statusBar.removeWidget(widget);
        widget->setParent(nullptr);
    }
    m_shown = false;
}

}  // namespace morvane
