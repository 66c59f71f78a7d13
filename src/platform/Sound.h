#pragma once

#include <QString>

#include <memory>

namespace zeb {

/// The stored tune that asks for silence. An empty one asks for the default tune.
inline constexpr char NoSoundFile[] = "nosoundfile";

/// Both calls return at once. Without a sound device, or with a file that cannot be played, they are silent.
class CSound {
public:
    virtual ~CSound() = default;

    /// Plays a wave file, in place of the one that is playing.
    virtual void Play(const QString& path) = 0;
    virtual void Beep() = 0;
};

[[nodiscard]] std::unique_ptr<CSound> MakeSystemSound();

} // namespace zeb
