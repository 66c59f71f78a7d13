/*
 * Shows the two dialogs of a deletion and turns what the user picks into plain values. The first
 * offers tables and scopes, enabling only what its caller allows, and Request reads its widgets
 * back into one DeleteRequest, both for the check in OnOK and for the caller afterwards. The
 * second puts one question and keeps the answer given.
 */
#include "contacts/DeleteRecordsDlg.h"

#include "platform/Platform.h"
#include "widgets/DateField.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

#include <QCheckBox>

namespace zeb {
namespace {

QCheckBox* Box(const QString& text, bool enabled) {
    auto* box = new QCheckBox(text);
    box->setEnabled(enabled);
    return box;
}

} // namespace

// The radio texts stand in the order of DeleteScope, because Request casts the chosen index
// straight to that enum: index 2 is Listed, 3 is DateRange. Reordering the texts or the enum alone
// would change which records are deleted.
CDeleteRecordsDlg::CDeleteRecordsDlg(Platform& platform, const DeleteAllowed& allowed, const CDateStr& today)
    : CDialog(platform, "Delete"),
      m_toDos(Box("&ToDo", allowed.toDos)),
      m_appointments(Box("&Appointment", allowed.appointments)),
      m_calls(Box("&Calls", allowed.calls)),
      m_phoneBook(Box("&Phone Book", allowed.phoneBook)),
      // A group that cannot be used shows no choice.
      m_activityScope(new CRadioGroup(
          {"C&urrent Record(s)", "&Marked Record(s)", "Currently &Listed Record(s)", "&Date Range"},
          allowed.toDos || allowed.appointments || allowed.calls ? 0 : -1)),
      m_phoneBookScope(
          new CRadioGroup({"Cu&rrent Record(s)", "Mar&ked Record(s)", "Currently L&isted Record(s)"},
                          allowed.phoneBook ? 0 : -1)),
      m_from(new CDateField(platform.clock, today)),
      m_to(new CDateField(platform.clock, today)) {
    const bool activities = allowed.toDos || allowed.appointments || allowed.calls;
    QWidget* activityGroup = Group{"Select", m_activityScope};
    QWidget* dates = Panel(Grid{{"From:", m_from}, {"To:", m_to}});
    activityGroup->setEnabled(activities);
    // Neither starting choice, 0 or -1, is the date range, so the dates begin disabled until the
    // handler below sees index 3.
    dates->setEnabled(false);
    QWidget* phoneGroup = Group{"Select", m_phoneBookScope};
    phoneGroup->setEnabled(allowed.phoneBook);
    setLayout(
        Column{Row{Group{"Activities", Column{Row{m_toDos, m_appointments, m_calls}, activityGroup, dates}},
                   Group{"Phone Book", Column{m_phoneBook, phoneGroup, Stretch}}},
               Buttons{Ok(), Cancel("Ca&ncel"), Help(HelpTopic::DeleteRecords)}});
    connect(m_activityScope, &CRadioGroup::Chosen, this,
            [dates](int index) { dates->setEnabled(index == int(DeleteScope::DateRange)); });
}

DeleteRequest CDeleteRecordsDlg::Request() const {
    DeleteRequest request;
    request.toDos = m_toDos->isChecked();
    request.appointments = m_appointments->isChecked();
    request.calls = m_calls->isChecked();
    request.phoneBook = m_phoneBook->isChecked();
    // A group built without a choice, at -1, is raised to 0, so the cast gives Current and not a
    // value outside the enum.
    request.activityScope = DeleteScope(std::max(0, m_activityScope->Current()));
    request.phoneBookScope = DeleteScope(std::max(0, m_phoneBookScope->Current()));
    request.from = m_from->Date();
    request.to = m_to->Date();
    return request;
}

void CDeleteRecordsDlg::OnOK() {
    const DeleteRequest request = Request();
    if (!request.toDos && !request.appointments && !request.calls && !request.phoneBook)
        Refuse("One of the Files must be selected.", nullptr, "Delete");
    else
        CDialog::OnOK();
}

CDeleteRecordDlg::CDeleteRecordDlg(Platform& platform, const QString& question)
    : CDialog(platform, "Delete Record") {
    // Each of these buttons stores its answer before accept() ends the dialog. Cancel stores
    // nothing, so m_answer keeps its initial Cancel and Answer() can be read whatever DoModal
    // returned.
    const auto answer = [this](DeleteAnswer given) {
        return [this, given] {
            m_answer = given;
            accept();
        };
    };
    QPushButton* yes = Button("&Yes", answer(DeleteAnswer::Yes));
    yes->setDefault(true);
    setLayout(
        Column{Note(question), Buttons{yes, Button("&No", answer(DeleteAnswer::No)),
                                       Button("Yes to &All", answer(DeleteAnswer::YesToAll)), Cancel()}});
    yes->setFocus();
}

} // namespace zeb
