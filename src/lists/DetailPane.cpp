/*
 * Builds a grid of captions and read-only values once, then fills it from whichever record is
 * shown. `MakeField` registers each value in `m_values` under a key and each caption in
 * `m_captions`; later updates go through these two, without knowing the layout. `ShowPhoneRecord`
 * and `ShowCallRecord` share `Show` for the contact's fields and differ in the call parts that
 * they hide or fill. The move buttons only emit signals, so that the owner changes the record and
 * calls back.
 */
#include "lists/DetailPane.h"

#include "lists/RowTexts.h"
#include "platform/Settings.h"
#include "widgets/Dialog.h"
#include "widgets/DisplayForms.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zeb {
namespace {

// Keys of the three user values in `m_values`, not their visible captions, which come from the
// settings. `MakeField` also recognises a user field by finding its key here.
constexpr std::array<const char*, 3> UserFields{"User Field 1", "User Field 2", "User Field 3"};

} // namespace

// The phone width is read here only; a later `ReadCaptions` does not renew it.
CDetailPane::CDetailPane(const CSettings& settings)
    : m_grid(new QGridLayout), m_phoneWidth(ListWidths::FromSettings(settings).phone) {
    QGridLayout* grid = m_grid;
    grid->setHorizontalSpacing(Scaled(8));
    grid->setVerticalSpacing(Scaled(1));
    AddField(*grid, 0, 0, "Name", {}, true);
    AddField(*grid, 0, 2, "Company", {}, true);
    AddField(*grid, 1, 0, "Position");
    AddField(*grid, 1, 2, "Category");
    AddField(*grid, 2, 0, "Home", "Home Phone", true);
    AddField(*grid, 2, 2, "Company", "Company Phone");
    AddField(*grid, 3, 0, "Mobile");
    AddField(*grid, 3, 2, "Fax");
    AddField(*grid, 4, 0, "Address", "Home Address");
    AddField(*grid, 4, 2, "Address", "Company Address");
    AddField(*grid, 5, 0, {}, "Home City");
    AddField(*grid, 5, 2, {}, "Company City");
    AddField(*grid, 6, 0, {}, "Home Postal Code");
    AddField(*grid, 6, 2, {}, "Company Postal Code");
    AddField(*grid, 7, 0, "E-Mail");
    AddField(*grid, 7, 2, {}, UserFields[0]);
    AddField(*grid, 8, 0, {}, UserFields[1]);
    AddField(*grid, 8, 2, {}, UserFields[2]);
    // `AddField` does not hand back its labels, so each user caption is found as the left
    // neighbour of its value. This relies on `AddField` putting the value one column after its
    // caption.
    for (std::size_t user = 0; user < UserFields.size(); ++user) {
        const int at = grid->indexOf(m_values.at(UserFields[user]));
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        m_userCaptions[user] = static_cast<QLabel*>(grid->itemAtPosition(row, column - 1)->widget());
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Comes after all the other fields, because it takes the next free row of the grid.
    AddCallPart(*grid);
    setLayout(Column{grid, MakeButtons(), Stretch});
    layout()->setContentsMargins({});
    // Must follow `MakeButtons`, which creates the notes grid that `AlignCaptions` uses;
    // `ShowPhoneRecord` below needs its buttons and notes panel as well.
    ReadCaptions(settings);
    ShowPhoneRecord(std::nullopt);
}

// The value's key is `name`, or the caption when `name` is empty. Keys must be unique: the caption
// "Company" occurs twice, so the number is filed as "Company Phone". A repeated key would replace
// the earlier entry in `m_values`, and that label could no longer be filled.
std::pair<QLabel*, CValueLabel*> CDetailPane::MakeField(const QString& caption, const QString& name,
                                                        bool bold) {
    const bool userCaption = std::ranges::find(UserFields, name) != UserFields.end();
    // A caption that the user names may be long: it is cut with "…" rather than squeeze its value, and
    // its tool tip has it whole.
    QLabel* label = userCaption ? new CValueLabel(caption) : new QLabel(caption);
    QFont font = label->font();
    font.setWeight(bold ? QFont::DemiBold : QFont::Normal);
    label->setFont(font);
    m_captions.append({label, bold});
    auto* value = new CValueLabel;
    const QString key = name.isEmpty() ? caption : name;
    value->setAccessibleName(key);
    // An e-mail address or a number is copied from here into another program.
    value->MakeSelectable();
    value->setFrameShape(QFrame::StyledPanel);
    value->setFrameShadow(QFrame::Sunken);
    value->setBackgroundRole(QPalette::Base);
    value->setAutoFillBackground(true);
    m_values[key] = value;
    return {label, value};
}

void CDetailPane::AddField(QGridLayout& grid, int row, int column, const QString& caption,
                           const QString& name, bool bold) {
    const auto [label, value] = MakeField(caption, name, bold);
    grid.addWidget(label, row, column);
    grid.addWidget(value, row, column + 1);
}

void CDetailPane::AddCallPart(QGridLayout& grid) {
    const int row = grid.rowCount();
    const auto [timeCaption, time] = MakeField("Call Time");
    const auto [durationCaption, duration] = MakeField("Duration");
    const auto [statusCaption, status] = MakeField("Status");
    // A duration is short: the status shares its cell.
    duration->setFixedWidth(fontMetrics().horizontalAdvance("00:00:00") + Scaled(16));
    // The status caption and value sit inside this panel, so hiding `rest` in `m_callPart` hides
    // them along with the duration.
    QWidget* rest = Panel(Row{duration, statusCaption, Grow(status)});
    rest->layout()->setSpacing(Scaled(8));
    grid.addWidget(timeCaption, row, 0);
    grid.addWidget(time, row, 1);
    grid.addWidget(durationCaption, row, 2);
    grid.addWidget(rest, row, 3);
    m_callPart = {timeCaption, time, durationCaption, rest};
}

void CDetailPane::AlignCaptions() {
    // A user's caption takes no more room than the pane's own captions, or twelve characters.
    int room = fontMetrics().averageCharWidth() * 12;
    // Only the pane's own captions can widen the limit. If the user's captions counted too, a long
    // one would raise the very limit meant to cut it.
    for (const auto& [label, bold] : m_captions) {
        if (std::ranges::find(m_userCaptions, label) == m_userCaptions.end())
            room = std::max(room, label->sizeHint().width());
    }
    for (QLabel* caption : m_userCaptions) {
        caption->setMaximumWidth(room);
        caption->setToolTip(caption->text());
    }
    int width = 0;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        // Finds the width of the first column, with a user's caption counted at no more than
        // `room`: if `room` is 90, one that would like 200 counts as 90. Cells without a widget
        // are skipped. "Call Time" is measured even while hidden, so the result does not depend on
        // the kind of record shown.
        if (const QLayoutItem* item = m_grid->itemAtPosition(row, 0); item && item->widget())
            width = std::max(width, std::min(item->widget()->sizeHint().width(), room));
    }
    m_callNotesGrid->setColumnMinimumWidth(0, width);
}

QLayout* CDetailPane::MakeButtons() {
    m_moves = {PictureButton("record-first", "First Record", [this] { emit First(); }),
               PictureButton("record-previous", "Previous Record", [this] { emit Previous(); }),
               PictureButton("record-next", "Next Record", [this] { emit Next(); }),
               PictureButton("record-last", "Last Record", [this] { emit Last(); })};
    // Alt+N is the New button's.
    m_viewNotes = Button("View No&tes", [this] {
        if (m_notesViewer)
            m_notesViewer();
    });
    m_callNotesGrid = new QGridLayout;
    // The same gap as in the main grid, so that equal caption widths also make the values start at
    // the same place.
    m_callNotesGrid->setHorizontalSpacing(m_grid->horizontalSpacing());
    AddField(*m_callNotesGrid, 0, 0, "Call Notes");
    m_callNotesGrid->setColumnStretch(1, 1);
    m_callNotes = Panel(m_callNotesGrid);
    return Row{Grow(m_callNotes), m_moves[0], m_moves[1], m_moves[2], m_moves[3], m_viewNotes};
}

void CDetailPane::ShowPhoneRecord(const std::optional<PhoneRecord>& entry) {
    for (QWidget* part : m_callPart)
        part->hide();
    ShowCallNotes(false);
    Show(entry.value_or(PhoneRecord()));
}

void CDetailPane::ShowCallRecord(const std::optional<CallRecord>& call) {
    // Without a call, an empty record is shown, and the call parts stay visible, unlike after
    // `ShowPhoneRecord`.
    const CallRecord shown = call.value_or(CallRecord());
    for (QWidget* part : m_callPart)
        part->show();
    ShowCallNotes(true);
    Show(shown);
    SetValue("Call Time", DDX_CallDateTime(shown.callDate, shown.callTime));
    SetValue("Duration", DDX_ShowText(shown.duration));
    SetValue("Status",
             DDX_CallStatus(shown.inCall, shown.answer, shown.callBack, shown.read, shown.newNumber));
    // Puts the notes on one line. The pair "\r\n" goes first, so that it becomes one space;
    // replacing "\n" first would leave the "\r" behind. "a\r\nb\nc" becomes "a b c".
    SetValue("Call Notes", QString(shown.callLog).replace("\r\n", " ").replace('\n', ' '));
}

void CDetailPane::ShowCallNotes(bool shown) {
    // The panel keeps its room, so that the buttons stay where they are.
    for (QWidget* part : m_callNotes->findChildren<QWidget*>())
        part->setVisible(shown);
}

void CDetailPane::Show(const Contact& c) {
    const int width = m_phoneWidth;
    SetValue("Name", DDX_FullName(c.firstName, c.lastName));
    SetValue("Company", c.business);
    SetValue("Position", c.position);
    SetValue("Category", c.category);
    SetValue("Home Phone", DDX_PhoneNumber(c.homePhone, {}, width));
    SetValue("Company Phone", DDX_PhoneNumber(c.busPhone, c.extension, width));
    SetValue("Mobile", DDX_PhoneNumber(c.mobile, {}, width));
    SetValue("Fax", DDX_PhoneNumber(c.fax, {}, width));
    SetValue("Home Address", DDX_AddressPair(c.homeAddr1, c.homeAddr2));
    SetValue("Home City", DDX_AddressPair(c.homeCity, c.homeState));
    SetValue("Home Postal Code", DDX_AddressPair(c.homeZip, c.homeCountry));
    SetValue("Company Address", DDX_AddressPair(c.busAddr1, c.busAddr2));
    SetValue("Company City", DDX_AddressPair(c.busCity, c.busState));
    SetValue("Company Postal Code", DDX_AddressPair(c.busZip, c.busCountry));
    SetValue("E-Mail", c.email);
    SetValue(UserFields[0], c.userDef1);
    SetValue(UserFields[1], c.userDef2);
    SetValue(UserFields[2], c.userDef3);
    // Remembered so that `SetNotesViewer` can work out the button's state again without the
    // record. The button needs both notes and a viewer, whichever comes first.
    m_hasNotes = !c.notes.isEmpty();
    m_viewNotes->setEnabled(m_hasNotes && m_notesViewer);
}

// The name must be a key made by `MakeField`; for an unknown one, `at` throws.
void CDetailPane::SetValue(const QString& name, const QString& text) {
    m_values.at(name)->setText(text);
}

// Looks up by key, so "Company" gives the business name and "Company Phone" its number. The user
// fields keep their "User Field 1" keys whatever their captions say. An unknown key gives an empty
// string.
QString CDetailPane::Value(const QString& caption) const {
    const auto found = m_values.find(caption);
    return found == m_values.end() ? QString() : found->second->text();
}

void CDetailPane::SetScheme(const CColorScheme& scheme) {
    for (const auto& [label, bold] : m_captions) {
        QPalette palette = label->palette();
        // The fallback colour comes from a fresh `QPalette`, since the label's own may still hold
        // the colour of the scheme set before. Only the text role is changed.
        palette.setColor(QPalette::WindowText,
                         scheme.Color(bold ? SchemeSlot::BoldCaption : SchemeSlot::Caption, 0,
                                      QPalette().color(QPalette::WindowText)));
        label->setPalette(palette);
    }
}

void CDetailPane::ReadCaptions(const CSettings& settings) {
    for (std::size_t user = 0; user < m_userCaptions.size(); ++user) {
        m_userCaptions[user]->setText(settings.Get(setting::UserFields[user]));
        // The accessible name follows the visible caption, while the key in `m_values` stays the
        // same.
        m_values.at(UserFields[user])->setAccessibleName(m_userCaptions[user]->text());
    }
    // The new texts have new widths, so the limit, the tool tips and the notes' indent are worked
    // out again.
    AlignCaptions();
}

// `back` governs First and Previous, `on` governs Next and Last.
void CDetailPane::EnableMoves(bool back, bool on) {
    m_moves[0]->setEnabled(back);
    m_moves[1]->setEnabled(back);
    m_moves[2]->setEnabled(on);
    m_moves[3]->setEnabled(on);
}

// An empty function disables the button again.
void CDetailPane::SetNotesViewer(std::function<void()> viewer) {
    m_notesViewer = std::move(viewer);
    m_viewNotes->setEnabled(m_hasNotes && m_notesViewer);
}

} // namespace zeb
