/*
 * Starts the word processor for letters and a text editor for notes, and shows a message when
 * neither a configured nor a listed program can be started. For a letter, control runs from the
 * dialog through the remembered choices to the launch, and the clipboard is touched only after a
 * successful start. For notes, the desktop's opener comes first and the listed editors are the
 * fallback.
 */
#include "reports/Letters.h"

#include "platform/Folders.h"
#include "platform/Platform.h"
#include "reports/AddressBlocks.h"
#include "reports/DesktopPrograms.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>

namespace zeb {

CLetters::CLetters(Platform& platform, std::function<std::optional<Contact>()> shownContact, QObject* parent)
    : QObject(parent), m_platform(platform), m_shownContact(std::move(shownContact)) {}

void CLetters::OnFileLetter() {
    CLetterDlg dialog(m_platform, m_choices);
    if (!dialog.DoModal())
        return;
    // Stored before the launch, so the choices survive even when the word processor does not
    // start.
    m_choices = dialog.Choices();
    // The choices can still hold a document name when a new letter is wanted, so it is blanked
    // here.
    const QString document = m_choices.isExisting ? m_choices.document : QString();
    const std::optional<Launch> launch =
        WordProcessor(m_platform.launcher, m_platform.settings.Get(setting::WordProcessor), document,
                      DataFolder(m_platform.settings));
    if (!launch ||
        !m_platform.launcher.Start(launch->program, launch->arguments, DataFolder(m_platform.settings))) {
        m_platform.messages.Stop(
            "Error in Finding/ Executing Word Processor Command, Please Make sure you have "
            "setup the command correctly.");
        return;
    }
    if (m_choices.isExisting)
        return;
    // With no contact shown, the head is made from an empty Contact.
    QString head = LetterHead(m_shownContact().value_or(Contact()), m_choices.businessAddress,
                              CDateStr::Today(m_platform.clock));
    QGuiApplication::clipboard()->setText(head.replace("\r\n", "\n"));
}

void CLetters::OnFileNotes() {
    const QString notes = DataFolder(m_platform.settings) + "/mynotes.txt";
    // A desktop opens only files that exist.
    if (QFile file(notes); !file.exists())
        (void)file.open(QFile::WriteOnly);
    // The user's own editor for text first; the common editors when the desktop has no such choice.
    const Launch opener = DesktopOpener(notes);
    // The callback may run after this object is gone; the QPointer is null by then, and the
    // fallback is skipped.
    const QPointer<CLetters> self(this);
    const auto openerFailed = [self, notes] {
        if (self)
            self->StartListedEditor(notes);
    };
    // Two kinds of failure lead to the fallback: one known at once, through this condition, and
    // one reported later, through the callback.
    if (!m_platform.launcher.Exists(opener.program) ||
        !m_platform.launcher.StartWatched(opener.program, opener.arguments, DataFolder(m_platform.settings),
                                          openerFailed))
        StartListedEditor(notes);
}

void CLetters::StartListedEditor(const QString& notes) {
    const std::optional<Launch> launch = TextEditor(m_platform.launcher, notes);
    if (!launch ||
        !m_platform.launcher.Start(launch->program, launch->arguments, DataFolder(m_platform.settings)))
        m_platform.messages.Stop("Error in Finding/ Executing Notepad.exe Command.");
}

} // namespace zeb
