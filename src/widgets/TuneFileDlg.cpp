/*
 * Lets the user pick a wave file, no sound or the default tune, and try a file out before choosing
 * it. Open and Test Tune both pass through the file dialog's own checks into `done`, where
 * `m_testing` tells them apart. Only a path that can be stored, or one of the two special buttons,
 * reaches `Finish`, which records the tune and closes the dialog.
 */
#include "widgets/TuneFileDlg.h"

#include "platform/CodePage.h"
#include "platform/Folders.h"
#include "platform/Platform.h"
#include "widgets/Dialog.h"
#include "widgets/Fields.h"
#include "widgets/HelpWindow.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QGridLayout>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSplitter>

namespace zeb {
namespace {

/// The width of the tables' tune fields, and of the tunes in the settings.
constexpr int MaxTuneLength = setting::RingTune.maxLength;

} // namespace

CTuneFileDlg::CTuneFileDlg(Platform& platform, const TuneRequest& request)
    : QFileDialog(FrontWindow(), request.title), m_platform(platform), m_storedInTable(!request.hideDefault) {
    const QString current = request.currentTune == NoSoundFile ? QString() : request.currentTune;
    // This comes before the use of `layout()` and the splitter below, which exist only in Qt's own
    // dialog, not in the system's.
    setOption(DontUseNativeDialog);
    setOption(ReadOnly);
    setFileMode(ExistingFile);
    setDefaultSuffix("wav");
    setNameFilter("Wave Files (*.wav)");
    // A tune without a folder, such as "bell.wav", opens the data folder; "C:/Tunes/bell.wav"
    // opens C:/Tunes.
    setDirectory(current.contains('/') ? QFileInfo(current).absolutePath() : DataFolder(platform.settings));

    auto* useDefault = Button("&Default", [this] { Finish({}); });
    auto* noSound = Button("No &Sound", [this] { Finish(NoSoundFile); });
    auto* help = Button("&Help", [this] { ShowHelp(HelpTopic::TuneChooser, this); });
    new QShortcut(Qt::Key_F1, help, help, &QPushButton::click);
    auto* label = new CValueLabel("Current Tune Used: " + (current.isEmpty() ? "NO SOUND" : current));
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addLayout(Column{label, Row{Button("&Test Tune", [this] { OnTestTune(); }), useDefault, noSound,
                                      Stretch, help}},
                    grid->rowCount(), 0, 1, grid->columnCount());
    NameFileBoxLists(*this);
    // Its list of places is as narrow at any scale as at 96 dpi, which cuts the name of the home folder.
    if (auto* places = findChild<QSplitter*>("splitter")) {
        places->setSizes({Scaled(150), Scaled(450)});
    }
    useDefault->setHidden(request.hideDefault);
    noSound->setHidden(request.hideNoSound);
    resize(Scaled(600), Scaled(420));
}

void CTuneFileDlg::OnTestTune() {
    // The name goes through the same checks as for Open.
    const QScopedValueRollback testing(m_testing, true);
    // `accept` calls `done` before it returns, so the flag is still set there; the rollback then
    // clears it, also when the checks stop at a missing file.
    accept();
}

void CTuneFileDlg::done(int result) {
    const QString path = selectedFiles().value(0);
    if (result != Accepted) {
        QFileDialog::done(result);
    } else if (m_testing) {
        // Without a call of the base `done`, the dialog stays open after the test, as it does
        // after the warning below.
        m_platform.sound.Play(path);
    } else if (path.size() > MaxTuneLength ||
               (m_storedInTable && FromWindows1252(ToWindows1252(path).value_or("")) != path)) {
        m_platform.messages.Warn(
            QString("This path cannot be stored. Please move or rename the file, so that its "
                    "path has at most %1 characters, and Western European letters only.")
                .arg(MaxTuneLength),
            windowTitle());
    } else {
        Finish(path);
    }
}

void CTuneFileDlg::Finish(const QString& tune) {
    m_tune = tune;
    // The base is called directly, since the override would check the selected file's path, which
    // means nothing for Default and No Sound.
    QFileDialog::done(Accepted);
}

std::optional<QString> ChooseTune(Platform& platform, const TuneRequest& request) {
    CTuneFileDlg dialog(platform, request);
    // An empty tune is a choice, the default, and differs from the `nullopt` of a cancelled
    // dialog.
    return RunModal(dialog) ? std::optional(dialog.Tune()) : std::nullopt;
}

} // namespace zeb
