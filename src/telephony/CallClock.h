#pragma once

#include "platform/Clock.h"

#include <QString>

#include <optional>

namespace zeb {

/// The clock of a call window, counting the length of the call in milliseconds of `CClock::Ticks`.
class CCallClock {
public:
    enum class State { Idle, Running, Paused, Ended };

    [[nodiscard]] State GetState() const { return m_state; }

    /// Runs it from nothing.
    void Start(Milliseconds now);
    /// Back to nothing, and stopped.
    void Clear();
    /// A running clock starts again from now; any other counts nothing from here on.
    void Reset(Milliseconds now);
    /// Pauses a running clock, or runs a paused one on from where it stopped.
    void TogglePause(Milliseconds now);
    /// Stops it for good, at the length that it shows.
    void End(Milliseconds now);

    /// What it counted so far, which is what it shows.
    [[nodiscard]] Milliseconds Reading(Milliseconds now) const;
    /// "HH:MM:SS" of the whole seconds of the reading.
    [[nodiscard]] QString Text(Milliseconds now) const;
    /// The moment from which a running clock would read the same.
    [[nodiscard]] Milliseconds Origin(Milliseconds now) const { return now - Reading(now); }

private:
    State m_state = State::Idle;
    Milliseconds m_start{};
    Milliseconds m_counted{}; ///< While not running.
};

/// A stored call length, "HH:MM:SS" in digits; anything else, "aa:aa:aa" among them, is "00:00:00".
[[nodiscard]] QString LoggedDuration(const QString& duration);

/// The call editor's reading of a typed length: an empty one is "00:00:00", a longer one is cut to eight
/// characters, and it needs digits but at the third and sixth, which must be ':' or a later character.
/// Nothing when it is not such a length.
[[nodiscard]] std::optional<QString> EditedDuration(const QString& duration);

/// The time of day as the call windows show it: "9:26AM " (the hour without its leading zero).
[[nodiscard]] QString CallWindowTime(const QDateTime& moment);

} // namespace zeb
