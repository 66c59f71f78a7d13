#pragma once

#include "tablelayer/Records.h"
#include "widgets/Dialog.h"

namespace zeb {

class CTextEdit;

/// What the notes editor shows of the call.
struct CallNotesRequest {
    QString name;
    QString business;
    QString callDate; ///< "CCYYMMDD"
    QString callTime; ///< "HH:MM"
    QString notes;
    bool incoming = true;
};

/// What the notes editor shows of `call`: its contact's name and business, its time and its notes.
[[nodiscard]] CallNotesRequest NotesRequestOf(const CallRecord& call, bool incoming);

/// Edits the notes of the call in progress.
class CCallNotesDlg : public CDialog {
    Q_OBJECT

public:
    CCallNotesDlg(Platform& platform, const CallNotesRequest& request);

    [[nodiscard]] QString Notes() const;

private:
    void OnOK() override;

    CTextEdit* m_notes;
};

/// The notes typed for a call, or nothing when the editor was cancelled.
[[nodiscard]] std::optional<QString> EditCallNotes(Platform& platform, const CallNotesRequest& request);

} // namespace zeb
