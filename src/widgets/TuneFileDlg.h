#pragma once

#include <QFileDialog>

#include <optional>

namespace zeb {

struct Platform;

struct TuneRequest {
    QString title;
    QString currentTune; ///< Shown, and its folder opened; the data folder when it is empty or `NoSoundFile`.
    bool hideDefault = false;
    bool hideNoSound = false;
};

/// The chooser of ring and alarm tunes. It stays open on a path that could not be stored whole.
class CTuneFileDlg : public QFileDialog {
    Q_OBJECT

public:
    CTuneFileDlg(Platform& platform, const TuneRequest& request);

    /// A file's full path, `NoSoundFile`, or an empty text for the default tune.
    [[nodiscard]] const QString& Tune() const { return m_tune; }

    void done(int result) override;

private:
    void OnTestTune();
    void Finish(const QString& tune);

    Platform& m_platform;
    bool m_storedInTable; ///< Not so the default tunes, which are kept in the settings.
    QString m_tune;
    bool m_testing = false;
};

/// Runs the chooser and gives its `Tune`; nothing when it is cancelled.
[[nodiscard]] std::optional<QString> ChooseTune(Platform& platform, const TuneRequest& request);

} // namespace zeb
