/*
 * Lets the user add or edit one phone book record. The constructor builds the groups of fields,
 * and `Edit` notes each control with the `Contact` member it stands for; `Load` and `Entry` walk
 * that list to move a record into the controls and back. Both ways of accepting the dialog go
 * through `Check`, which closes nothing itself. The groups stand in two columns or in one, chosen
 * anew at each resize from the width that two columns were measured to need.
 */
#include "contacts/PhoneEntryDlg.h"

#include "contacts/ContactRules.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "widgets/DisplayForms.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"
#include "widgets/TuneFileDlg.h"

#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace zeb {
namespace {

// Members listed here are shown grouped by `Load`, cleaned by `Entry`, and each is enough by
// itself for `Check` to accept a record. The extension is not among them: it is kept as typed and
// does not count as a phone.
constexpr QString Contact::*Phones[]{&Contact::homePhone, &Contact::mobile, &Contact::fax,
                                     &Contact::busPhone};

bool IsPhone(QString Contact::*member) {
    return std::ranges::find(Phones, member) != std::end(Phones);
}

QString Caption(EntryDialogKind kind) {
    return kind == EntryDialogKind::Edit ? "Edit a Phone Book Record" : "Add a Phone Book Record";
}

/// How many characters a field of that limit shows without scrolling: a long one at least 30.
int ShownCharacters(int maxLength) {
    // A limit of 50 shows 30 characters and one of 30 shows 20; below that the whole value fits
    // with one to spare, so a limit of 20 shows 21 and one of 5 shows 6.
    return maxLength >= 50 ? 30 : maxLength >= 30 ? 20 : maxLength + 1;
}

/// The row of buttons of the add dialog, which has one more than the edit dialog's and another OK text,
/// measured on the buttons of either, so that both dialogs are one width.
int AddDialogButtonsWidth(const QLayout& row, QPushButton& ok, const QPushButton& add) {
    // The flag is asked with `isHidden`, because a child of a dialog not yet shown is not visible
    // in either kind.
    if (!add.isHidden())
        return row.sizeHint().width();
    // The edit dialog's OK button takes the longer text just to be measured, then gets its own
    // back. The hidden Add button has no part in the row's size hint, so its width and one spacing
    // are added. With a row of 600, OK texts of 80 and 100, an Add button of 70 and a spacing of
    // 6, the result is 600 + 100 - 80 + 70 + 6 = 696.
    const QString own = ok.text();
    const int ownWidth = ok.sizeHint().width();
    ok.setText("Add && E&xit");
    const int addWidth = ok.sizeHint().width();
    ok.setText(own);
    return row.sizeHint().width() + addWidth - ownWidth + add.sizeHint().width() + row.spacing();
}

} // namespace

// Needs the dialog's layout in place and the fields in two columns. Replacing the scroller's hint
// by that of the fields gives the height at which nothing scrolls; the width is then set by the
// wider of fields and buttons. Only when that height exceeds the room is width added for the
// vertical scroll bar, which would otherwise cover part of the fields' width.
void CPhoneEntryDlg::FitToScreen(const QScrollArea& scroller, const QWidget& fields, int buttonsWidth) {
    // The fields are taller than a small screen: they scroll there, and the buttons stay in sight.
    QSize whole = sizeHint() - scroller.sizeHint() + fields.sizeHint();
    const QMargins margins = layout()->contentsMargins();
    whole.setWidth(margins.left() + margins.right() +
                   std::max(fields.sizeHint().width() + 2 * scroller.frameWidth(), buttonsWidth));
    const QSize room = screen()->availableGeometry().size() - QSize(Scaled(8), Scaled(32));
    if (whole.height() > room.height())
        whole.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + Scaled(4);
    resize(whole.boundedTo(room));
}

void CPhoneEntryDlg::ArrangeGroups(bool oneColumn) {
    if (m_oneColumn == oneColumn)
        return;
    // The old layout must go first, since Qt refuses a second one on the same widget. On the first
    // call there is none, and deleting null does nothing.
    m_oneColumn = oneColumn;
    // The groups stay; only the layout that places them is made anew.
    delete m_fieldsPanel->layout();
    // In the order of `m_groups`: name and home on the left, business and other on the right,
    // notes across the full width below.
    QWidget* const* group = m_groups.data();
    m_fieldsPanel->setLayout(
        oneColumn ? Column{group[0], group[1], group[2], group[3], group[4]}
                  : Column{Row{Column{group[0], group[1]}, Column{group[2], group[3]}}, group[4]});
    m_fieldsPanel->layout()->setContentsMargins({});
    // A layout built before it is set does not place its widgets until the panel is next resized or shown.
    m_fieldsPanel->layout()->activate();
}

void CPhoneEntryDlg::resizeEvent(QResizeEvent* event) {
    CDialog::resizeEvent(event);
    // The constructor sets the scroller and `m_twoColumns` before the layout, so once there is a
    // layout both can be used.
    if (layout() == nullptr)
        return;
    // Side by side, the groups need their own width inside the scroller's frame, and beside them the room
    // of its scroll bar when they are taller than it.
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * m_scroller->frameWidth();
    // Compares with the size measured once for two columns, not with the panel's present hint,
    // which changes with the arrangement and could make it flip back and forth.
    const bool tooTall = m_twoColumns.height() > m_scroller->height() - frame;
    const int needed =
        m_twoColumns.width() + frame + (tooTall ? m_scroller->verticalScrollBar()->sizeHint().width() : 0);
    // With two columns of 700, a frame of 2, a scroll bar of 16 and margins of 9 on each side, a
    // dialog narrower than 736 gets one column; when the height suffices, the limit is 720.
    ArrangeGroups(event->size().width() - margins.left() - margins.right() < needed);
}

CPhoneEntryDlg::CPhoneEntryDlg(Platform& platform, EntryDialogKind kind, const PhoneRecord& entry,
                               const EntryDialogContext& context, RecordClipboard& clipboard)
    : CDialog(platform, Caption(kind)),
      m_kind(kind),
      m_context(context),
      m_clipboard(clipboard),
      m_soundFile(entry.soundFile),
      m_notes(new CTextEdit(5000)),
      m_paste(Button("&Paste Record", [this] { OnPasteRecord(); })) {
    m_notes->SetVisibleLines(4);
    QPushButton* ok = Ok(kind == EntryDialogKind::Edit ? "&Update" : "Add && E&xit");
    QPushButton* add = Button("&Add", [this] { OnAdd(); });
    add->setVisible(kind == EntryDialogKind::Add);
    add->setEnabled(!context.fromCall);
    m_fieldsPanel = new QWidget;
    // The braces call the groups from left to right, so the first name is the first entry of
    // `m_fields`. The focus at the end of the constructor and the refusals in `Check` rely on
    // that.
    m_groups = {PersonGroup(), HomeGroup(), BusinessGroup(), OtherGroup(), Group{"Notes", m_notes}};
    ArrangeGroups(false);
    // Taken while the groups stand in two columns; `resizeEvent` measures against it from then on.
    m_twoColumns = m_fieldsPanel->sizeHint();
    m_scroller = Scroller(m_fieldsPanel);
    const Buttons buttons{ok,
                          add,
                          Cancel(),
                          Button("Copy &Record", [this] { OnCopyRecord(); }),
                          m_paste,
                          Button("R&ing", [this] { OnRing(); }),
                          Help(HelpTopic::PhoneRecord)};
    setLayout(Column{m_scroller, buttons});
    FitToScreen(*m_scroller, *m_fieldsPanel, AddDialogButtonsWidth(*buttons, *ok, *add));
    Load(entry);
    // The clipboard may already hold a record when the dialog opens.
    m_paste->setEnabled(m_clipboard.has_value());
    m_fields.front().edit->setFocus();
}

// A field made here takes part in `Load`, `Entry` and `Check` without further code; one made
// otherwise would be neither filled nor saved. Call it once for each member, as a second control
// would overwrite the first one's value in `Entry`.
CLineEdit* CPhoneEntryDlg::Edit(QString Contact::*member, int maxLength) {
    auto* edit = new CLineEdit(maxLength);
    const QMargins frame = edit->textMargins() + QMargins(Scaled(4), 0, Scaled(4), 0);
    const int width = edit->fontMetrics().averageCharWidth() * ShownCharacters(maxLength) + frame.left() +
                      frame.right() + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    edit->setMinimumWidth(width);
    // A short field does not stretch to the width of its neighbours.
    if (maxLength < 20)
        edit->setMaximumWidth(width);
    m_fields.push_back({member, edit});
    return edit;
}

// The labels' letters leave Alt+U, X, A, C, R, P, I and H to the buttons.
QWidget* CPhoneEntryDlg::PersonGroup() {
    return Group{"Name",
                 Grid{{"Fir&st Name:", Edit(&Contact::firstName, 30)},
                      {"&Last Name:", Edit(&Contact::lastName, 30)},
                      {"P&osition:", Edit(&Contact::position, 50)},
                      {"Cate&gory:", Edit(&Contact::category, 30)},
                      // The field keeps 30, and the control takes no more, so that nothing is cut unseen.
                      {"CallerI&D Name:", Edit(&Contact::callIdName, 30)},
                      {"Ho&me#:", Edit(&Contact::homePhone, 20)},
                      {"Mo&bile#:", Edit(&Contact::mobile, 20)},
                      {"&Fax#:", Edit(&Contact::fax, 20)}}};
}

QWidget* CPhoneEntryDlg::OtherGroup() {
    // A caption that the user names may be long: it is cut with "…" rather than squeeze its field, and its
    // tool tip has it whole.
    const auto caption = [this](int user) {
        auto* label = new CValueLabel(m_context.userCaptions[user] + ':');
        label->setToolTip(m_context.userCaptions[user]);
        label->setMaximumWidth(label->fontMetrics().horizontalAdvance("CallerID Name:"));
        return label;
    };
    // The control gets the user's caption as its name too, because the label beside it may be cut.
    const auto field = [this](int user, QString Contact::*member) {
        return Named(SpokenText(m_context.userCaptions[user]), Edit(member, 50));
    };
    return Group{"Other", Grid{{"&E-Mail:", Edit(&Contact::email, 50)},
                               {caption(0), field(0, &Contact::userDef1)},
                               {caption(1), field(1, &Contact::userDef2)},
                               {caption(2), field(2, &Contact::userDef3)}}};
}

QWidget* CPhoneEntryDlg::HomeGroup() {
    // The setting changes only captions and spoken names; the members and their limits stay the
    // same.
    const bool province = m_context.stateIsProvince;
    // The two addresses have the same captions: a screen reader tells them apart by their names.
    return Group{
        "Home",
        Grid{{"Address&1:", Named("Home Address 1", Edit(&Contact::homeAddr1, 50))},
             {"Address&2:", Named("Home Address 2", Edit(&Contact::homeAddr2, 50))},
             {"Cit&y:", Named("Home City", Edit(&Contact::homeCity, 30))},
             {province ? "State/Prov:" : "State:",
              Named(province ? "Home State or Province" : "Home State", Edit(&Contact::homeState, 30))},
             {province ? "Zip/Postal:" : "Zip:",
              Named(province ? "Home Zip or Postal Code" : "Home Zip", Edit(&Contact::homeZip, 30))},
             {"Country:", Named("Home Country", Edit(&Contact::homeCountry, 30))}}};
}

QWidget* CPhoneEntryDlg::BusinessGroup() {
    const bool province = m_context.stateIsProvince;
    return Group{
        "Business",
        Grid{
            {"Compa&ny:", Edit(&Contact::business, 50)},
            {"Address1:", Named("Business Address 1", Edit(&Contact::busAddr1, 50))},
            {"Address2:", Named("Business Address 2", Edit(&Contact::busAddr2, 50))},
            {"City:", Named("Business City", Edit(&Contact::busCity, 30))},
            {province ? "State/Prov:" : "State:",
             Named(province ? "Business State or Province" : "Business State", Edit(&Contact::busState, 30))},
            {province ? "Zip/Postal:" : "Zip:",
             Named(province ? "Business Zip or Postal Code" : "Business Zip", Edit(&Contact::busZip, 30))},
            {"Country:", Named("Business Country", Edit(&Contact::busCountry, 30))},
            {"Company&#:", Edit(&Contact::busPhone, 20)},
            {"Ex&t:", Edit(&Contact::extension, 5)}}};
}

// Serves both the first filling and Paste, so a paste replaces every field, the notes and the ring
// tune, also with empty values.
void CPhoneEntryDlg::Load(const PhoneRecord& entry) {
    for (const Field& field : m_fields) {
        const QString& value = entry.*field.member;
        field.edit->setText(IsPhone(field.member) ? GroupPhoneNumber(value) : value);
    }
    m_notes->SetText(entry.notes);
    m_soundFile = entry.soundFile;
}

// Starts from a default record: whatever has no control here, other than the ring tune, keeps its
// default and is not carried over from the record that was loaded.
PhoneRecord CPhoneEntryDlg::Entry() const {
    PhoneRecord entry;
    for (const Field& field : m_fields) {
        const QString text = OneLine(field.edit->text());
        entry.*field.member = IsPhone(field.member) ? CleanPhoneNumber(text) : text;
    }
    entry.notes = m_notes->Text();
    entry.soundFile = m_soundFile;
    return entry;
}

bool CPhoneEntryDlg::Check(bool placeholders, const QString& caption) {
    QList<QWidget*> controls{m_notes};
    for (const Field& field : m_fields)
        controls << field.edit;
    if (!CanStore(controls))
        return false;
    for (const Field& field : m_fields) {
        // The cleaned numbers are put back into the controls, where they stay if the record is
        // then refused.
        if (IsPhone(field.member))
            field.edit->setText(CleanPhoneNumber(field.edit->text()));
    }
    const PhoneRecord entry = Entry();
    const bool phones = std::ranges::any_of(Phones, [&](auto member) { return !(entry.*member).isEmpty(); });
    const bool others = phones || !entry.lastName.isEmpty() || !entry.business.isEmpty();
    if (!others && entry.firstName.isEmpty()) {
        Refuse("You Must enter Name, Business, or a Phone Field", m_fields.front().edit, caption);
        return false;
    }
    if (placeholders && !others &&
        (entry.firstName == u"(Unknown Name)" || entry.firstName == u"(Unknown Caller)")) {
        Refuse("You Must enter Valid Name, Business, or a Phone Field", m_fields.front().edit, caption);
        return false;
    }
    return true;
}

void CPhoneEntryDlg::OnOK() {
    if (Check(m_kind == EntryDialogKind::Add, windowTitle()))
        CDialog::OnOK();
}

void CPhoneEntryDlg::OnAdd() {
    // Tells an Add that goes on from one that ends the dialog. It is taken back on refusal, or a
    // later OK would count as going on.
    m_continue = true;
    if (Check(false, "Add A Phone Book Record"))
        CDialog::OnOK();
    else
        m_continue = false;
}

void CPhoneEntryDlg::OnCopyRecord() {
    // Copies what the controls hold now, unchecked, with the phone numbers cleaned and the ring
    // tune included.
    m_clipboard = Entry();
    m_paste->setEnabled(true);
}

void CPhoneEntryDlg::OnPasteRecord() {
    if (m_clipboard)
        Load(*m_clipboard);
}

void CPhoneEntryDlg::OnRing() {
    const bool silent = m_soundFile == QLatin1String(NoSoundFile);
    // Three cases: the marker for no sound opens the chooser with no tune, an empty value with the
    // default tune, and anything else with the record's own. Without a choice `m_soundFile` stays
    // as it was, so a record on the default does not get that tune written into it.
    const QString current = silent                  ? QString()
                            : m_soundFile.isEmpty() ? m_context.defaultRingTune
                                                    : m_soundFile;
    const QString title =
        m_kind == EntryDialogKind::Edit ? "Edit Associate Ring Sound Tune" : "Add Associate Ring Sound Tune";
    if (const std::optional<QString> tune = ChooseTune(m_platform, {title, current}))
        m_soundFile = *tune;
}

} // namespace zeb
