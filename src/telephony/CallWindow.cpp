/*
 * Builds the window of a call in progress and puts it in its opening state. The constructor makes
 * the widgets, lays them out, connects the check boxes and then opens the window for an incoming
 * or an outgoing call. The two directions share the layout but differ in their texts, in the log
 * setting they read and in whether the clock may start at once. The buttons for notes, record and
 * profile just emit signals, which leaves that work to the owner. In caller-ID mode the clock does
 * not start here, and the Answered and Call Ended boxes are disabled.
 */
#include "telephony/CallWindow.h"

#include "platform/Platform.h"
#include "telephony/CallWindowTexts.h"
#include "telephony/HardwareType.h"
#include "widgets/DisplayForms.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QCheckBox>
#include <QGridLayout>

namespace zeb {
namespace {

// A default QColor is invalid, so leaving the colour out keeps the label's own.
CValueLabel* Value(const QString& name, const QColor& color = {}) {
    auto* label = Named(name, new CValueLabel);
    if (color.isValid()) {
        label->SetColor(color);
    }
    return label;
}

// The factor applies to the label's current size, so repeated calls multiply: 1.4 twice gives
// 1.96.
void Resize(QWidget* label, double factor, bool bold) {
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    label->setFont(font);
}

/// What a screen reader says for the values of the detail rows.
const std::array<const char*, 16> DetailNames{"Home Address",
                                              "Home City",
                                              "Home Zip",
                                              "Position",
                                              "Home Phone",
                                              "Mobile Phone",
                                              "Fax",
                                              "Company Phone",
                                              "Business Address",
                                              "Business City",
                                              "Business Zip",
                                              "Category",
                                              "E-Mail",
                                              "",
                                              "",
                                              ""};

QCheckBox* Box(const QString& text) {
    return new QCheckBox(text);
}

} // namespace

// The order of the body matters: TopPart creates m_close, which setFocus needs, and Open comes
// last because it fills widgets that the layout functions create.
CCallWindow::CCallWindow(Platform& platform, CallDirection direction, const DialledCall& dialled)
    : CDialog(platform, TitleOf(direction), nullptr),
      m_direction(direction),
      m_hardwareText(platform.settings.Get(setting::Hardware)),
      m_portOpen(dialled.portOpen),
      m_statusText(Value("Status")),
      m_callTimeText(Value("Call Time")),
      m_numberText(Value("Number", color::Blue)),
      m_callerName(Value("Caller", color::Blue)),
      m_clockLine(Value("Time of Day")),
      m_clockText(new QLabel),
      m_reset(Button("&Reset",
                     [this] {
                         // ShowClock follows so that the label shows the reset now and not at the
                         // next tick.
                         m_clock.Reset(Now());
                         ShowClock();
                     })),
      m_pause(Button("&Pause", [this] { OnPause(); })),
      m_answered(Box("&Answered")),
      m_logged(Box("Logge&d")),
      m_callEnded(Box(direction == CallDirection::Incoming ? "Call Ended" : "Call E&nded")),
      m_notes(Button("Ca&ll Notes", [this] { emit NotesRequested(); })),
      m_editRecord(Button("&Edit Rec.", [this] { emit EditRecordRequested(); })),
      m_contact(PictureButton("call-contact", "Contact Profile", [this] { emit ProfileRequested(); })),
      m_expand(Button(ExpandText(direction), [this] { SetExpanded(!m_expanded); })),
      m_nameText(Value("Name", color::Blue)),
      m_businessLine(Value("Company", color::Blue)),
      m_notesText(new QLabel) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Resize(m_numberText, 1.4, true);
    Resize(m_callerName, 1.4, true);
    Resize(m_clockText, 2.0, true);
    m_clockText->setAccessibleName("Call Clock");
    m_clockText->setAlignment(Qt::AlignCenter);
    m_notesText->setWordWrap(true);
    m_notesText->setTextFormat(Qt::PlainText);
    m_notesText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_notesText->setAccessibleName("Notes");
    QPalette blue = m_notesText->palette();
    blue.setColor(QPalette::WindowText, color::Blue);
    m_notesText->setPalette(blue);
    m_notesGroup = Group{"Notes", m_notesText};
    m_notesGroup->setMinimumHeight(Scaled(70));
    setLayout(Column{TopPart(), InformationGroup(), Grow(m_notesGroup)});
    setMinimumWidth(Scaled(600));
    // Enter closes a new call window, as its default button shows, and does not reset the clock, whose
    // button comes first in the Tab order.
    m_close->setFocus();
    Connect();
    Open(dialled);
}

// Defined here because the header only forward-declares CTimer, and unique_ptr needs the complete
// type to delete it.
CCallWindow::~CCallWindow() = default;

QWidget* CCallWindow::TopPart() {
    QWidget* clock = Group{"Call Clock", Column{m_clockText, Row{m_reset, m_pause}}};
    return Panel(Column{
        Row{Grow(Column{m_statusText, m_callTimeText, m_numberText, m_callerName, m_clockLine}), clock},
        Row{m_answered, m_logged, m_callEnded, Stretch},
        Row{m_close = Ok("&Close"), m_notes, m_editRecord, m_contact, Stretch, m_expand,
            Help(HelpOf(m_direction))}});
}

QWidget* CCallWindow::InformationGroup() {
    return Group{"Information",
                 Column{Row{Grow(m_nameText), Grow(m_businessLine)}, Group{"Detail", DetailGrid()}}};
}

QLayout* CCallWindow::DetailGrid() {
    const QStringList& captions = DetailCaptions();
    auto* grid = new QGridLayout;
    for (std::size_t at = 0; at < m_details.size(); ++at) {
        // The sixteen values fill two halves of eight rows: index 3 goes to row 3 in columns 0 and
        // 1, index 13 to row 5 in columns 2 and 3.
        const int row = int(at % 8);
        const int column = at < 8 ? 0 : 2;
        m_details[at] = Value(DetailNames[at]);
        auto* caption = new QLabel(captions[qsizetype(at)]);
        grid->addWidget(caption, row, column);
        grid->addWidget(m_details[at], row, column + 1);
        // The captions at 13 to 15 are kept as 0 to 2, since their texts are the user's own and
        // come from the settings below.
        if (at >= 13) {
            m_userCaptions[at - 13] = caption;
        }
    }
    for (std::size_t at = 0; at < m_userCaptions.size(); ++at) {
        const QString text = m_platform.settings.Get(setting::UserFields[at]);
        m_userCaptions[at]->setText(Literal(text));
        // DetailNames is empty for these three, so a screen reader gets its name for the value
        // here.
        m_details[at + 13]->setAccessibleName(text);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setHorizontalSpacing(Scaled(8));
    grid->setVerticalSpacing(Scaled(1));
    return grid;
}

// The signal is clicked, which setChecked does not emit, so code can set the boxes without running
// these handlers.
void CCallWindow::Connect() {
    connect(m_logged, &QCheckBox::clicked, this, [this] { m_notes->setEnabled(m_logged->isChecked()); });
    connect(m_callEnded, &QCheckBox::clicked, this, &CCallWindow::OnCallEnded);
    connect(m_answered, &QCheckBox::clicked, this, &CCallWindow::OnAnswered);
}

void CCallWindow::Open(const DialledCall& dialled) {
    m_timer = m_platform.clock.StartTimer(Milliseconds(1000), [this] { OnTick(); });
    m_answered->setChecked(false);
    m_callEnded->setChecked(false);
    if (m_direction == CallDirection::Incoming) {
        OpenIncoming();
    } else {
        OpenOutgoing(dialled);
    }
    // Setting the log box by code ran no handler, so the notes button is matched to it here.
    m_notes->setEnabled(m_logged->isChecked());
    SetExpanded(m_platform.settings.Get(setting::ExpandCallWindow));
    SetNewNumber(true);
    ShowClock();
    // The timer runs at one-second intervals, so the first update is made directly instead of
    // waiting for it.
    OnTick();
}

void CCallWindow::OpenIncoming() {
    if (IsCallerIdMode()) {
        m_answered->setEnabled(false);
        m_callEnded->setEnabled(false);
    }
    // An incoming call opens with an idle clock at zero in either mode; nothing here starts it.
    m_clock.Clear();
    m_logged->setChecked(m_platform.settings.Get(setting::LogIncoming));
    SetStatus("(Status: Idle)");
}

void CCallWindow::OpenOutgoing(const DialledCall& dialled) {
    m_numberText->setText(GroupPhoneNumber(dialled.numberText));
    // Until the contact is shown, the speed dialer's alias is kept here.
    m_callerName->setText(dialled.alias);
    m_callerLine = dialled.alias;
    m_callTimeText->setText(CallTimeText(m_platform.clock.Now()));
    // With a unit on an open port the line reports when the receiver is lifted, so the clock waits
    // at zero. Otherwise the clock starts as the window opens.
    if (IsCallerIdMode()) {
        m_callEnded->setEnabled(false);
        m_answered->setEnabled(false);
        m_clock.Clear();
        SetStatus("(Status: Idle)");
        setWindowTitle("Pick Up Phone and Dial The Number");
    } else {
        m_clock.Start(Now());
        SetStatus("(Status: In-Progress)");
    }
    m_logged->setChecked(m_platform.settings.Get(setting::LogOutgoing));
    m_callMade = false;
}

// An outgoing call needs the open port as well. With a unit on a closed port, an incoming window
// is in this mode, while an outgoing one is not and starts its clock at once.
bool CCallWindow::IsCallerIdMode() const {
    const bool unit = IsCallerIdUnitText(m_hardwareText);
    return m_direction == CallDirection::Incoming ? unit : unit && m_portOpen;
}

// The call clock must be given these ticks throughout, because it subtracts one moment from
// another. The time of day for the call time label comes from clock.Now() instead.
Milliseconds CCallWindow::Now() const {
    return m_platform.clock.Ticks();
}

} // namespace zeb
