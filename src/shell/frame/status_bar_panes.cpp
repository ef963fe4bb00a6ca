// Status bar panes and the lock-key indicators.
#include "frame/status_bar_panes.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "res/command_ids.h"
#include "res/string_table.h"

namespace morvane {
namespace {

// Puts a message label and lock-key indicators on a status bar and keeps the indicators in step
// with the keyboard. refresh() reads the lock state and sets every indicator's text; it runs once
// at construction, then on a timer and on key releases seen by an application-wide event filter.
struct IndicatorRow {
    int id;
    bool KeyLockState::*key;
};

// The order here is the order on the bar and the index into m_indicators, which refresh() and
// indicator() rely on to pair a row with its label.
constexpr IndicatorRow kIndicators[] = {
    {ids::kIndicatorCaps, &KeyLockState::capsLock},
    {ids::kIndicatorNum, &KeyLockState::numLock},
    {ids::kIndicatorScroll, &KeyLockState::scrollLock},
};

// Polling catches a lock key toggled while another application has the keyboard, when no key event
// arrives here.
constexpr int kPollMilliseconds = 250;

}  // namespace

CStatusBarPanes::CStatusBarPanes(QStatusBar* bar, LockReader reader)
    : QObject(bar),
      m_reader(std::move(reader)),
      m_message(new QLabel(LoadString(ids::kStrIdleMessage), bar)),
      m_timer(new QTimer(this))
{
    // A normal widget: temporary messages (the prompts) cover it, and it comes
    // back when they are cleared.
    m_message->setObjectName(QStringLiteral("messagePane"));
    bar->addWidget(m_message, 1);
    for (const IndicatorRow& row : kIndicators) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("indicator%1").arg(row.id));
        label->setAlignment(Qt::AlignCenter);
        // Room for the text whether it shows or not, so the bar never jumps.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(LoadString(row.id)) + 8);
        // Permanent widgets are not covered by temporary messages, unlike the message label.
        bar->addPermanentWidget(label);
        m_indicators.append(label);
    }
    connect(m_timer, &QTimer::timeout, this, &CStatusBarPanes::refresh);
    m_timer->start(kPollMilliseconds);
    qApp->installEventFilter(this);
    refresh();
}

void CStatusBarPanes::refresh()
{
    // When the reader yields no value, a default KeyLockState stands in for it.
    const KeyLockState state = m_reader().value_or(KeyLockState{});
    for (qsizetype i = 0; i < m_indicators.size(); ++i) {
        const IndicatorRow& row = kIndicators[i];
        // The row's member pointer picks the flag, so the caps row reads state.capsLock; a cleared
        // flag blanks the text but keeps the label's place.
        m_indicators[i]->setText(state.*row.key ? LoadString(row.id) : QString());
    }
}

QLabel* CStatusBarPanes::indicator(int id) const
{
    for (qsizetype i = 0; i < m_indicators.size(); ++i) {
        if (kIndicators[i].id == id)
            return m_indicators[i];
    }
    return nullptr;
}

bool CStatusBarPanes::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and still passed on to its receiver.
    if (event->type() == QEvent::KeyRelease)
        refresh();
    return QObject::eventFilter(watched, event);
}

}  // namespace morvane
