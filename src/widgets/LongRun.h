#pragma once

#include "platform/Clock.h"

#include <QString>

#include <memory>

class QProgressDialog;

namespace zeb {

/// Keeps the program alive through a long run of steps, and shows how far the run has got once it has
/// taken longer than `ShownAfter` by the program's clock, so that a short run shows nothing. The window
/// has no Cancel: a run that it shows is one change, stored whole or not at all.
class CLongRun {
public:
    static constexpr Milliseconds ShownAfter{1000};

    CLongRun(const CClock& clock, QString caption, QString text, int total);
    ~CLongRun();

    CLongRun(const CLongRun&) = delete;
    CLongRun& operator=(const CLongRun&) = delete;

    /// After each step, `done` of the total.
    void Step(int done);

    /// The run goes on with another part of `total` steps, which the window tells of as `text`.
    void SetStage(const QString& text, int total);

private:
    void Show();

    const CClock& m_clock;
    QString m_caption;
    QString m_text;
    int m_total;
    Milliseconds m_start;
    int m_percent = -1; ///< Last shown.
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace zeb
