#pragma once

#include "reports/LetterDlg.h"
#include "tablelayer/Records.h"

#include <QObject>

#include <functional>
#include <optional>

namespace zeb {

struct Platform;

/// File > Letter and File > Notes: the user's word processor and text editor, started with the document
/// as one argument. A new letter's head goes on the clipboard, for the user to paste.
class CLetters : public QObject {
    Q_OBJECT

public:
    /// `shownContact` gives the contact that the main form shows, if any.
    CLetters(Platform& platform, std::function<std::optional<Contact>()> shownContact, QObject* parent);

    void OnFileLetter();
    void OnFileNotes();

    /// As the last letter left them.
    [[nodiscard]] const LetterChoices& Choices() const { return m_choices; }

private:
    /// The first of the common text editors on `notes`, or the message that none could be started.
    void StartListedEditor(const QString& notes);

    Platform& m_platform;
    std::function<std::optional<Contact>()> m_shownContact;
    LetterChoices m_choices;
};

} // namespace zeb
