#include "telephony/EditCallDlg.h"

#include "platform/Platform.h"
#include "telephony/CallClock.h"
#include "widgets/DisplayForms.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QCheckBox>

namespace zeb {
namespace {

constexpr int PhoneWidth = 20;

QCheckBox* Box(const QString& text, bool checked, bool enabled = true) {
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    box->setEnabled(enabled);
    return box;
}

QString YesNo(bool flag) {
    return flag ? QStringLiteral("Y") : QStringLiteral("N");
}

} // namespace

CEditCallDlg::CEditCallDlg(Platform& platform, const CallRecord& call)
    : CDialog(platform, "Edit a Call Transaction"),
      m_call(call),
      m_duration(new CLineEdit(8, call.duration)),
      m_notes(new CTextEdit(WidthOf(&CallRecord::callLog), call.callLog)),
      m_answered(Box("Answered", call.answer == u"A")),
      m_callBack(Box("Call Back", call.callBack == u"Y")),
      m_newNumber(Box("New Number", call.newNumber == u"Y", false)),
      m_phoneBookButton(Button({}, [this] {
          if (m_phoneBook && CanStore({m_notes})) {
              m_phoneBook(*this);
          }
      })) {
    m_notes->SetVisibleLines(3);
    setLayout(Column{Row{Group{"Record Information", RecordGroup()}, Group{"Call Information", CallGroup()}},
                     "Ca&ll Notes:", m_notes,
                     Buttons{Ok(), Cancel(), Button("&Delete", [this] { OnDelete(); }), m_phoneBookButton,
                             Help(HelpTopic::EditCall)}});
    connect(m_answered, &QCheckBox::clicked, this,
            [this] { m_call.answer = m_call.answer == u"A" ? QStringLiteral("U") : QStringLiteral("A"); });
    SetNewNumber(call.newNumber == u"Y");
    m_phoneBookButton->setEnabled(false);
    m_notes->setFocus();
}

QLayout* CEditCallDlg::RecordGroup() {
    for (CValueLabel*& value : m_recordValues) {
        value = new CValueLabel;
    }
    m_recordValues[0]->SetColor(color::Blue);
    SetContact(m_call);
    return Grid{{"Name:", m_recordValues[0]},     {"Company:", m_recordValues[1]},
                {"Position:", m_recordValues[2]}, {"Category:", m_recordValues[3]},
                {"Company#:", m_recordValues[4]}, {"Home#:", m_recordValues[5]},
                {"Fax#:", m_recordValues[6]},     {"Mobile#:", m_recordValues[7]}};
}

void CEditCallDlg::SetContact(const Contact& contact) {
    static_cast<Contact&>(m_call) = contact;
    const QString texts[]{DDX_FullName(contact.firstName, contact.lastName),
                          contact.business,
                          contact.position,
                          contact.category,
                          DDX_PhoneNumber(contact.busPhone, contact.extension, PhoneWidth),
                          DDX_PhoneNumber(contact.homePhone, {}, PhoneWidth),
                          DDX_PhoneNumber(contact.fax, {}, PhoneWidth),
                          DDX_PhoneNumber(contact.mobile, {}, PhoneWidth)};
    for (std::size_t i = 0; i < m_recordValues.size(); ++i) {
        m_recordValues[i]->setText(texts[i]);
    }
}

QLayout* CEditCallDlg::CallGroup() {
    return Column{Grid{{"Date:", new CValueLabel(DDX_Date(m_call.callDate))},
                       {"Time:", new CValueLabel(DDX_Time(m_call.callTime))},
                       {"D&uration:", m_duration}},
                  Box("Incoming Call", m_call.inCall == u"I", false),
                  m_answered,
                  m_callBack,
                  Box("Read", m_call.read == u"Y", false),
                  m_newNumber,
                  Stretch};
}

CallRecord CEditCallDlg::Call() const {
    CallRecord call = m_call;
    call.duration = m_duration->text();
    call.callLog = m_notes->Text();
    call.inCall = call.inCall == u"I" ? QStringLiteral("I") : QStringLiteral("O");
    call.callBack = YesNo(m_callBack->isChecked());
    call.read = YesNo(call.read == u"Y");
    call.newNumber = YesNo(m_newNumber->isChecked());
    return call;
}

void CEditCallDlg::SetPhoneBookHandler(std::function<void(CEditCallDlg&)> handler) {
    m_phoneBook = std::move(handler);
    m_phoneBookButton->setEnabled(bool(m_phoneBook));
}

void CEditCallDlg::SetNewNumber(bool newNumber) {
    m_newNumber->setChecked(newNumber);
    m_call.newNumber = YesNo(newNumber);
    m_phoneBookButton->setText(newNumber ? "Add &to Phone Book" : "Edi&t Phone Book");
}

void CEditCallDlg::OnOK() {
    const std::optional<QString> duration = EditedDuration(m_duration->text());
    if (!duration) {
        m_platform.messages.Plain("Please Enter Call Duration field as HH:MM:SS");
        m_duration->setFocus(Qt::TabFocusReason);
    } else if (CanStore({m_notes})) {
        m_duration->setText(*duration);
        CDialog::OnOK();
    }
}

void CEditCallDlg::OnDelete() {
    m_deleteRequested = true;
    accept();
}

} // namespace zeb
