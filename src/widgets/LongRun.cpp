#include "widgets/LongRun.h"

#include "widgets/Busy.h"
#include "widgets/Dialog.h"

#include <QProgressDialog>

namespace zeb {

CLongRun::CLongRun(const CClock& clock, QString caption, QString text, int total)
    : m_clock(clock),
      m_caption(std::move(caption)),
      m_text(std::move(text)),
      m_total(std::max(1, total)),
      m_start(clock.Ticks()) {}

CLongRun::~CLongRun() = default;

void CLongRun::Step(int done) {
    if (!m_dialog && m_clock.Ticks() - m_start >= ShownAfter)
        Show();
    const int percent = int(qint64(done) * 100 / m_total);
    if (percent == m_percent) {
        PumpWaitingMessages();
        return;
    }
    m_percent = percent;
    if (m_dialog)
        m_dialog->setValue(percent);
    // Each percent that the run moves on lets the windows paint, whenever the last pump was.
    PumpWaitingMessagesNow();
}

void CLongRun::SetStage(const QString& text, int total) {
    if (text == m_text && std::max(1, total) == m_total)
        return;
    m_text = text;
    m_total = std::max(1, total);
    m_percent = -1;
    if (m_dialog)
        m_dialog->setLabelText(m_text);
}

void CLongRun::Show() {
    // Not modal: a modal one would let the user's input through whenever its value changes, which the
    // pump holds back.
    m_dialog = std::make_unique<QProgressDialog>(m_text, QString(), 0, 100, FrontWindow());
    m_dialog->setWindowTitle(m_caption);
    m_dialog->setCancelButton(nullptr);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(std::max(0, m_percent));
    m_dialog->show();
}

} // namespace zeb
