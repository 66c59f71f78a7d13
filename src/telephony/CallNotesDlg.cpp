/*
 * Shows the facts of a call as labels and lets the user edit its notes. A request struct, which
 * can be built from a call record, carries the texts in, and the edited notes come back as an
 * optional string, so storing them is left to the caller.
 */
#include "telephony/CallNotesDlg.h"

#include "widgets/DisplayForms.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

namespace zeb {
namespace {

CValueLabel* Blue(const QString& text) {
    auto* label = new CValueLabel(text);
    label->SetColor(color::Blue);
    return label;
}

} // namespace

CCallNotesDlg::CCallNotesDlg(Platform& platform, const CallNotesRequest& request)
    : CDialog(platform, "Edit Call Notes"),
      m_notes(new CTextEdit(WidthOf(&CallRecord::callLog), request.notes)) {
    m_notes->SetVisibleLines(5);
    setLayout(Column{Group{"Call Information",
                           Grid{{"Call Type:", Blue(request.incoming ? "InComing Call" : "OutGoing Call")},
                                {"Call Date:", new CValueLabel(DDX_Date(request.callDate))},
                                {"Time:", new CValueLabel(DDX_Time(request.callTime))},
                                {"Name:", Blue(request.name)},
                                {"Company:", Blue(request.business)}}},
                     "Ca&ll Notes", m_notes, Buttons{Ok(), Cancel(), Help(HelpTopic::CallNotes)}});
    setMinimumWidth(Scaled(360));
    m_notes->setFocus();
}

QString CCallNotesDlg::Notes() const {
    return m_notes->Text();
}

// When CanStore refuses the notes, the base OnOK is not reached and the dialog is not accepted.
void CCallNotesDlg::OnOK() {
    if (CanStore({m_notes})) {
        CDialog::OnOK();
    }
}

// The values are matched to the members of CallNotesRequest by position, so a swap of two texts
// would still compile.
CallNotesRequest NotesRequestOf(const CallRecord& call, bool incoming) {
    return {DDX_FullName(call.firstName, call.lastName),
            call.business,
            call.callDate,
            call.callTime,
            call.callLog,
            incoming};
}

// Notes that the user emptied come back as an empty string, which differs from the nothing of a
// cancelled editor.
std::optional<QString> EditCallNotes(Platform& platform, const CallNotesRequest& request) {
    CCallNotesDlg editor(platform, request);
    return editor.DoModal() ? std::optional(editor.Notes()) : std::nullopt;
}

} // namespace zeb
