#include "lists/ListsController.h"

#include "lists/DetailPane.h"
#include "lists/IndexStrip.h"
#include "lists/ListFill.h"
#include "lists/ListPane.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"

#include <QPushButton>

namespace zeb {

CListsController::CListsController(CMeroDoc& document, Platform& platform)
    : m_document(document), m_platform(platform),
      m_day(CDateStr::Today(platform.clock)) {
    auto* callList =
        new CCallListView([&document](RecordNumber number) { return document.Peek<CallRecord>(number); });
    auto* phoneList =
        new CPhoneListView([&document](RecordNumber number) { return document.Peek<PhoneRecord>(number); });
    m_listPane = new CListPane(*callList, *phoneList);
    m_detailPane = new CDetailPane(platform.settings);
    m_callLog = new CCallLog(document, platform, *callList);
    m_phoneBook = new CPhoneBook(document, platform, *phoneList);
    const ListColumns columns = ListColumns::FromSettings(platform.settings);
    const ListWidths widths = ListWidths::FromSettings(platform.settings);
    for (CRecordListView* view : {&m_callLog->View(), &m_phoneBook->View()}) {
        view->SetColumns(columns);
        view->SetWidths(widths);
    }
    SetColorScheme(platform.settings.Get(setting::Scheme));
    ConnectLists();
    ConnectButtons();
}

CListsController::~CListsController() {
    for (QWidget* pane : {static_cast<QWidget*>(m_listPane), static_cast<QWidget*>(m_detailPane)}) {
        if (pane && !pane->parent())
            delete pane;
    }
}

void CListsController::ConnectLists() {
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
    connect(m_callLog, &CCallLog::Cut, this, [this] {
        emit StatusMessage(QString("The call log shows its first %L1 calls.").arg(MaxCallRows));
    });
    connect(m_phoneBook, &CPhoneBook::OrderChanged, this, [this](PhoneOrder order) {
        m_listPane->SetIndexCaption(IndexCaption(order));
        m_listPane->IndexStrip().SetLetters(IndexLetters(order));
    });
    connect(m_phoneBook, &CPhoneBook::ContactDeleted, m_callLog, &CCallLog::MarkCallsNewNumber);
    connect(&m_listPane->IndexStrip(), &CIndexStrip::Jump, m_phoneBook, &CPhoneBook::JumpToIndexLetter);
    connect(&m_document, &CMeroDoc::CallWritten, m_callLog, &CRecordList::RecordChanged);
    connect(&m_document, &CMeroDoc::PhoneWritten, m_phoneBook, &CRecordList::RecordChanged);
    connect(&m_document, &CMeroDoc::CallDeleted, m_callLog, &CRecordList::ForgetRecord);
    connect(&m_document, &CMeroDoc::PhoneDeleted, m_phoneBook, &CRecordList::ForgetRecord);
}

void CListsController::ConnectButtons() {
    const CListPane& pane = *m_listPane;
    const auto bind = [this](QPushButton& button, auto action) {
        connect(&button, &QPushButton::clicked, this, action);
    };
    bind(pane.SortButton(), [this] {
        if (m_phoneBookMode ? m_phoneBook->OnSort() : m_callLog->OnSort())
            UpdateStatus();
    });
    bind(pane.FiltersButton(), [this] {
        m_phoneBookMode ? m_phoneBook->OnListFilters() : m_callLog->OnListFilters();
        UpdateStatus();
    });
    bind(pane.FindButton(), [this] { Current().OnFind(); });
    bind(pane.FindNextButton(), [this] { Current().OnFindNext(); });
    bind(pane.FindPreviousButton(), [this] { Current().OnFindPrevious(); });
    connect(m_detailPane, &CDetailPane::First, this, [this] { Current().OnFirstRecord(); });
    connect(m_detailPane, &CDetailPane::Previous, this, [this] { Current().OnPrevRecord(); });
    connect(m_detailPane, &CDetailPane::Next, this, [this] { Current().OnNextRecord(); });
    connect(m_detailPane, &CDetailPane::Last, this, [this] { Current().OnLastRecord(); });
}

void CListsController::Start(MainView view) {
    m_callLog->Fill();
    m_phoneBook->Fill();
    m_view = MainView::CallLog;
    ShowList(false);
    if (view != MainView::CallLog)
        ShowView(view);
}

void CListsController::ShowView(MainView view) {
    if (view == m_view)
        return;
    const bool wasDaily = m_view == MainView::Daily;
    m_view = view;
    m_detailPane->setVisible(view != MainView::Daily);
    if (view == MainView::Daily) {
        if (!m_phoneBookMode)
            m_callLog->SetDay(m_day);
        ShowList(m_phoneBookMode);
    } else {
        if (wasDaily && !m_phoneBookMode)
            m_callLog->SetDay(std::nullopt);
        else if (view == MainView::CallLog)
            m_callLog->Fill();
        ShowList(view == MainView::PhoneBook);
    }
    emit ViewChanged(view);
}

void CListsController::SwitchListMode() {
    if (m_view != MainView::Daily)
        return;
    m_callLog->SetDay(m_phoneBookMode ? std::optional(m_day) : std::nullopt);
    ShowList(!m_phoneBookMode);
}

void CListsController::SetCurrentDay(const CDateStr& day) {
    m_day = day;
    if (m_view == MainView::Daily && !m_phoneBookMode)
        m_callLog->SetDay(m_day);
}

void CListsController::ShowList(bool phoneBook) {
    m_phoneBookMode = phoneBook;
    const QString title = phoneBook ? "Phone Book" : m_view == MainView::Daily ? "Calls of Day" : "Call Log";
    m_listPane->ShowList(phoneBook, title);
    ShowSelected();
    UpdateCounter();
    UpdateStatus();
}

void CListsController::ShowSelected() {
    if (m_phoneBookMode)
        m_detailPane->ShowPhoneRecord(SelectedEntryRecord());
    else
        m_detailPane->ShowCallRecord(SelectedCallRecord());
}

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
    m_callLog->RefillAndSelect(number);
}

void CListsController::SetColorScheme(int setting) {
    const CColorScheme scheme(setting);
    m_callLog->View().SetScheme(scheme);
    m_phoneBook->View().SetScheme(scheme);
    m_detailPane->SetScheme(scheme);
}

void CListsController::UpdateCounter() {
    const CRecordList& list = Current();
    m_listPane->SetCounter(list.Current() + 1, list.Count());
    m_listPane->EnableButtons(list.Count() > 0, list.CanFindAgain());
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
    return m_phoneBookMode ? static_cast<CRecordList&>(*m_phoneBook) : *m_callLog;
}

} // namespace zeb
