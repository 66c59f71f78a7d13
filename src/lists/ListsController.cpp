/*
 * Joins the call log, the phone book, the button row and the detail pane into one unit.
 * `m_phoneBookMode` decides which list the buttons, the counter and the details work on, and
 * `Current` reads it anew at each click. The lists are filled late: `Start` marks both as
 * unfilled, and `CallLog` and `PhoneBook` fill theirs on first use. Code that must not set off a
 * fill goes through `m_callLog`, `m_phoneBook` or `Current` instead. Changes to the tables arrive
 * as signals of the document and are passed to the lists by record number.
 */
#include "lists/ListsController.h"

#include "lists/DetailPane.h"
#include "lists/IndexStrip.h"
#include "lists/ListButtons.h"
#include "lists/ListFill.h"
#include "lists/ListFrame.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"

#include <QPushButton>
#include <QScrollBar>

#include <tuple>
#include <utility>

namespace zeb {

CListsController::CListsController(CMeroDoc& document, Platform& platform, const CColorScheme& colors)
    : m_document(document), m_platform(platform), m_day(CDateStr::Today(platform.clock)) {
    // The views fetch each record through the document, held by reference, so the document must
    // outlive them.
    auto* callList =
        new CCallListView([&document](RecordNumber number) { return document.Peek<CallRecord>(number); });
    auto* phoneList =
        new CPhoneListView([&document](RecordNumber number) { return document.Peek<PhoneRecord>(number); });
    m_callFrame = new CListFrame(*callList);
    m_phoneFrame = new CListFrame(*phoneList, new CIndexStrip);
    m_buttons = new CListButtons;
    m_detailPane = new CDetailPane(platform.settings);
    m_callLog = new CCallLog(document, platform, *callList);
    m_phoneBook = new CPhoneBook(document, platform, *phoneList);
    const ListColumns columns = ListColumns::FromSettings(platform.settings);
    const ListWidths widths = ListWidths::FromSettings(platform.settings);
    for (CRecordListView* view : {&m_callLog->View(), &m_phoneBook->View()}) {
        view->SetColumns(columns);
        view->SetWidths(widths);
    }
    // Needs both lists and the detail pane, so it can only come after they are made.
    SetColorScheme(colors);
    ConnectLists();
    ConnectButtons();
}

// A pane that its window has already deleted reads as null through its `QPointer`, and one that
// still has a parent is left to that parent. Only panes never placed anywhere are deleted here.
CListsController::~CListsController() {
    for (QWidget* pane :
         std::initializer_list<QWidget*>{m_callFrame, m_phoneFrame, m_buttons, m_detailPane}) {
        if (pane && !pane->parent())
            delete pane;
    }
}

void CListsController::ConnectLists() {
    // The details follow the log only while it is the main list, but `CallSelected` goes out in
    // either mode.
    connect(m_callLog, &CRecordList::SelectionChanged, this, [this](RecordNumber number) {
        if (!m_phoneBookMode)
            ShowSelected();
        emit CallSelected(number);
    });
    connect(m_phoneBook, &CRecordList::SelectionChanged, this, [this](RecordNumber number) {
        if (m_phoneBookMode)
            ShowSelected();
        emit EntrySelected(number);
    });
    connect(m_callLog, &CRecordList::Opened, this, &CListsController::CallOpened);
    connect(m_phoneBook, &CRecordList::Opened, this, &CListsController::EntryOpened);
    for (CRecordList* list : {static_cast<CRecordList*>(m_callLog), static_cast<CRecordList*>(m_phoneBook)})
        connect(list, &CRecordList::StateChanged, this, &CListsController::UpdateCounter);
    // A fill that was not cut sends an empty text, which clears the notice of an earlier one.
    // `%L1` writes the number with the digit grouping of the locale.
    connect(m_callLog, &CCallLog::Filled, this, [this](bool cut) {
        emit Notice(cut ? QString("The call log shows its first %L1 calls.").arg(MaxCallRows) : QString());
    });
    // `CPhoneBook::Fill` ends with this signal, so the strip is also set by the first fill and
    // after a change of filter alone.
    connect(m_phoneBook, &CPhoneBook::OrderChanged, this, [this](PhoneOrder order) {
        m_phoneFrame->SetIndexCaption(IndexCaption(order));
        IndexStrip().SetLetters(IndexLetters(order));
    });
    connect(m_phoneBook, &CPhoneBook::ContactDeleted, m_callLog, &CCallLog::MarkCallsNewNumber);
    connect(&IndexStrip(), &CIndexStrip::Jump, m_phoneBook, &CPhoneBook::JumpToIndexLetter);
    for (CListFrame* frame : {m_callFrame.get(), m_phoneFrame.get()})
        connect(frame, &CListFrame::SwitchRequested, this, &CListsController::SwitchRequested);
    // These go to the lists directly, filled or not, so a change in the tables never causes a
    // first fill.
    connect(&m_document, &CMeroDoc::CallWritten, m_callLog, &CRecordList::RecordChanged);
    connect(&m_document, &CMeroDoc::PhoneWritten, m_phoneBook, &CRecordList::RecordChanged);
    connect(&m_document, &CMeroDoc::CallDeleted, m_callLog, &CRecordList::ForgetRecord);
    connect(&m_document, &CMeroDoc::PhoneDeleted, m_phoneBook, &CRecordList::ForgetRecord);
}

void CListsController::ConnectButtons() {
    // When `OnSort` returns false, as the phone book does after Cancel, the status and the scroll
    // position stay as they are.
    connect(m_buttons, &CListButtons::Sort, this, [this] {
        if (!(m_phoneBookMode ? m_phoneBook->OnSort() : m_callLog->OnSort()))
            return;
        UpdateStatus();
        // The rows of the new order are shown from their start, with the names in sight.
        Current().View().horizontalScrollBar()->setValue(0);
    });
    connect(m_buttons, &CListButtons::Filters, this, [this] {
        m_phoneBookMode ? m_phoneBook->OnListFilters() : m_callLog->OnListFilters();
        UpdateStatus();
    });
    // The lambdas call `Current` when the button is pressed. Binding a list here would tie the
    // button to the mode at construction.
    connect(m_buttons, &CListButtons::Find, this, [this] { Current().OnFind(); });
    connect(m_buttons, &CListButtons::FindNext, this, [this] { Current().OnFindNext(); });
    connect(m_buttons, &CListButtons::FindPrevious, this, [this] { Current().OnFindPrevious(); });
    connect(m_detailPane, &CDetailPane::First, this, [this] { Current().OnFirstRecord(); });
    connect(m_detailPane, &CDetailPane::Previous, this, [this] { Current().OnPrevRecord(); });
    connect(m_detailPane, &CDetailPane::Next, this, [this] { Current().OnNextRecord(); });
    connect(m_detailPane, &CDetailPane::Last, this, [this] { Current().OnLastRecord(); });
}

// The strip was handed to the phone frame in the constructor and is found there by its type, so
// the frame must still exist.
CIndexStrip& CListsController::IndexStrip() const {
    return *m_phoneFrame->findChild<CIndexStrip*>();
}

// The flag is cleared before the fill, not after. A fill selects a row, which can lead through
// `SelectionChanged` and `ShowSelected` back into this method, and a flag still set would start
// the fill again.
CCallLog& CListsController::CallLog() const {
    if (std::exchange(m_callLogUnfilled, false))
        m_callLog->SetDay(CallLogDay());
    return *m_callLog;
}

CPhoneBook& CListsController::PhoneBook() const {
    if (std::exchange(m_phoneBookUnfilled, false))
        m_phoneBook->Fill();
    return *m_phoneBook;
}

// The mode is stored before `SetMode` runs, so that call sees no change of view. With both flags
// set, just the list shown is filled, and just once.
void CListsController::Start(bool phoneBookMode, bool dailyView) {
    m_phoneBookMode = phoneBookMode;
    m_dailyView = dailyView;
    m_callLogUnfilled = m_phoneBookUnfilled = true;
    SetMode(phoneBookMode, dailyView);
}

// The phone book wins over the daily view: with both set there is no day, the same as for the
// plain call log.
std::optional<CDateStr> CListsController::CallLogDay() const {
    return m_dailyView && !m_phoneBookMode ? std::optional(m_day) : std::nullopt;
}

void CListsController::SetMode(bool phoneBookMode, bool dailyView) {
    // Worked out before the members are overwritten. Going from the phone book to the plain log
    // leaves the day empty on both sides, so comparing days would miss it; this flag makes the log
    // fill anew.
    const bool callLogBack = !phoneBookMode && !dailyView && (m_phoneBookMode || m_dailyView);
    const std::optional<CDateStr> oldDay = CallLogDay();
    m_phoneBookMode = phoneBookMode;
    m_dailyView = dailyView;
    // A log not yet filled is skipped, since `CallLog` will fill it with the right day when it is
    // first needed.
    if (!m_callLogUnfilled && (CallLogDay() != oldDay || callLogBack))
        m_callLog->SetDay(CallLogDay());
    // The list shown is filled now, if it was not yet.
    std::ignore = phoneBookMode ? static_cast<CRecordList&>(PhoneBook()) : CallLog();
    m_callFrame->SetTitle(dailyView ? "Calls of Day" : "Call Log");
    for (CListFrame* frame : {m_callFrame.get(), m_phoneFrame.get()})
        frame->SetDailyView(dailyView);
    m_detailPane->setVisible(!dailyView);
    // These three read the mode and the rows, so they follow the new mode and the fill.
    ShowSelected();
    UpdateCounter();
    UpdateStatus();
}

// Outside the daily view both days compared are empty, so the new day is only remembered for the
// next `SetMode`. Setting the same day again does not refill the log either.
void CListsController::SetCurrentDay(const CDateStr& day) {
    const std::optional<CDateStr> oldDay = CallLogDay();
    m_day = day;
    if (!m_callLogUnfilled && CallLogDay() != oldDay)
        m_callLog->SetDay(CallLogDay());
}

void CListsController::ShowSelected() {
    if (m_phoneBookMode)
        m_detailPane->ShowPhoneRecord(SelectedEntryRecord());
    else
        m_detailPane->ShowCallRecord(SelectedCallRecord());
}

// A record that cannot be read gives the same empty result as no selection. Asking for it fills
// the log if that was still to be done, even when the phone book is shown.
std::optional<CallRecord> CListsController::SelectedCallRecord() const {
    const RecordNumber number = SelectedCall();
    if (number == NoRecord)
        return std::nullopt;
    tl::expected<CallRecord, QString> call = m_document.Peek<CallRecord>(number);
    return call ? std::optional(*std::move(call)) : std::nullopt;
}

std::optional<PhoneRecord> CListsController::SelectedEntryRecord() const {
    const RecordNumber number = SelectedEntry();
    if (number == NoRecord)
        return std::nullopt;
    tl::expected<PhoneRecord, QString> entry = m_document.Peek<PhoneRecord>(number);
    return entry ? std::optional(*std::move(entry)) : std::nullopt;
}

void CListsController::RefillAndSelectCall(RecordNumber number) {
    // This refill counts as the first one. With the flag left set, the next `CallLog` would fill
    // again and move the selection off the new call.
    m_callLogUnfilled = false;
    m_callLog->RefillAndSelect(number);
}

void CListsController::SetColorScheme(const CColorScheme& colors) {
    m_callLog->View().SetScheme(colors);
    m_phoneBook->View().SetScheme(colors);
    m_detailPane->SetScheme(colors);
}

// Runs on `StateChanged`, also in the middle of a fill, and so uses `Current`, which never starts
// one.
void CListsController::UpdateCounter() {
    const CRecordList& list = Current();
    // Rows count from 0 and the counter from 1: row 4 of 20 shows as 5 and 20. With no selection,
    // -1 becomes 0.
    m_buttons->SetCounter(list.Current() + 1, list.Count());
    m_buttons->Enable(list.Count() > 0, list.CanFindAgain());
    // On the last of 20 rows, 20 - 19 is 1 and `CanGoOn` is false. The test of the count keeps the
    // forward moves off for an empty list whatever row is current.
    m_detailPane->EnableMoves(list.CanGoBack(), list.Count() > 0 && list.CanGoOn());
}

QString CListsController::SortStatusText() const {
    return m_phoneBookMode ? SortStatus(m_phoneBook->Order()) : SortStatus(m_callLog->Order());
}

QString CListsController::FilterStatusText() const {
    return FilterStatus(m_phoneBookMode ? m_phoneBook->IsFilterOn() : m_callLog->IsFilterOn());
}

void CListsController::UpdateStatus() {
    emit StatusChanged(SortStatusText(), FilterStatusText());
}

CRecordList& CListsController::Current() const {
    // The cast gives both branches a common type; two different derived classes have none of their
    // own.
    return m_phoneBookMode ? static_cast<CRecordList&>(*m_phoneBook) : *m_callLog;
}

} // namespace zeb
