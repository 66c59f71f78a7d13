/*
 * Plays tunes and beeps through two separate effects, so that a beep does not cut off a tune. Each
 * effect is made at its first use and then kept for later sounds.
 */
#include "platform/Sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace zeb {
namespace {

class CSystemSound final : public CSound {
public:
    void Play(const QString& path) override {
        // A path that is missing or names a folder leaves the tune now playing alone.
        if (QFileInfo(path).isFile()) {
            Start(m_tune, QUrl::fromLocalFile(path));
        }
    }

    void Beep() override { Start(m_beep, QUrl("qrc:/beep.wav")); }

private:
    /// Reaching the sound server is slow, so nothing is made before the first sound.
    static void Start(std::unique_ptr<QSoundEffect>& effect, const QUrl& source) {
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            return;
        }
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
        }
        // The effect is reused, so whatever it still plays must end before it gets the new source.
        effect->stop();
        effect->setSource(source);
        effect->play();
    }

    std::unique_ptr<QSoundEffect> m_tune;
    std::unique_ptr<QSoundEffect> m_beep;
};

} // namespace

std::unique_ptr<CSound> MakeSystemSound() {
    return std::make_unique<CSystemSound>();
}

} // namespace zeb
