/*
 * Shows the planner's current day: a month grid with step buttons, the holiday, and the day's
 * to-do items and appointments in two lists. The pane keeps no date of its own; the buttons and
 * the grid ask the planner for another day, and its DayChanged signal brings ShowDay to redraw
 * everything. Changes to the tables go through PostRefill, which gathers them into one later
 * Refill that passes on the selected records. Double-clicks and keys on either list end in
 * OpenSelected, which hands the record to the planner for editing.
 */
#include "planner/DailyPane.h"

#include "planner/DayListModel.h"
#include "planner/DayRowDelegate.h"
#include "planner/Planner.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Dialog.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"
#include "widgets/MonthGrid.h"
#include "widgets/Months.h"
#include "widgets/WholeRowsList.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>

namespace zeb {
namespace {

enum StepKind { Year, Month, Day };

// Makes the function that turns a record number into the text of a row. The record is looked up at
// each call, so the text follows the table, and a record that is no longer there gives an empty
// text. The document is held by reference and must outlive the model.
template <class Entry>
CDayListModel::RowText RowTextOf(CMeroDoc& document, QString (*text)(const Entry&)) {
    return [&document, text](RecordNumber number) {
        const auto record = document.Peek<typename Entry::Record>(number);
        return record ? text(EntryOf(*record)) : QString();
    };
}

// The list is made without a parent and gets one when it is put into a layout. It does not own the
// model, which belongs to the pane.
QListView* DayList(CDayListModel* rows, const QString& name) {
    auto* list = new CWholeRowsList;
    list->setModel(rows);
    list->setAccessibleName(name);
    list->setUniformItemSizes(true);
    // A double-click is to open the entry's editor, not an edit field in the row.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // However small the window, four whole rows: with the five of the day's calls below, the whole
    // daily view still fits the smallest window.
    list->setMinimumHeight(4 * list->RowHeight() + 2 * list->frameWidth());
    // A row too long for the list ends in an ellipsis, and the list keeps all of its height for rows.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new CDayRowDelegate(list));
    return list;
}

QLabel* Caption() {
    auto* label = new QLabel;
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The two row models must be declared in the class before the two lists, since members are
// initialised in the order of their declaration and DayList is given the finished models.
CDailyPane::CDailyPane(CMeroDoc& document, Platform& platform, CPlanner& planner, QWidget* parent)
    : QWidget(parent),
      m_document(document),
      m_platform(platform),
      m_planner(planner),
      m_month(new CMonthGrid),
      m_year(new QLabel),
      m_monthName(new QLabel),
      m_day(new QLabel),
      m_holiday(new QLabel),
      m_toDoCaption(Caption()),
      m_appointmentCaption(Caption()),
      m_toDoRows(new CDayListModel(RowTextOf(document, &ToDoRowText), this)),
      m_appointmentRows(new CDayListModel(RowTextOf(document, &AppointmentRowText), this)),
      m_toDoList(DayList(m_toDoRows, "ToDo List")),
      m_appointmentList(DayList(m_appointmentRows, "Appointments")) {
    // The month is there to move through the days: the room beyond its own size goes to the lists.
    m_month->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_month->setMaximumSize(Scaled(300), Scaled(220));
    m_holiday->setAlignment(Qt::AlignCenter);
    m_holiday->setStyleSheet("color: red");
    // Alt+D is Find's, beside the list below; Alt+N the list's New, so the to-do's New has no letter.
    auto* today = Button("&ToDay", [this] { m_planner.SetCurrentDay(CDateStr::Today(m_platform.clock)); });
    // Two columns, so that the pane fits beside the lists of a small window as well as in a large one.
    QWidget* calendar =
        Panel(Column{Row{StepRow("year", m_year, Year), StepRow("month", m_monthName, Month)},
                     Row{StepRow("day", m_day, Day), today}, Grow(m_month, 100), m_holiday, Stretch});
    // The column may grow no wider than the grid, so any further width of the pane goes to the
    // lists.
    calendar->setMaximumWidth(m_month->maximumWidth());
    QLayout* lists =
        Column{Row{Grow(m_toDoCaption), Button("New", [this] { m_planner.NewToDo(); })}, Grow(m_toDoList),
               Row{Grow(m_appointmentCaption), Button("Ne&w", [this] { m_planner.NewAppointment(); })},
               Grow(m_appointmentList)};
    setLayout(Row{Grow(calendar), Grow(lists, 3)});
    layout()->setContentsMargins({});
    for (QListView* list : {m_toDoList, m_appointmentList}) {
        // Both lists share one handler, so the lambda passes on which of them was clicked.
        connect(list, &QListView::doubleClicked, this, [this, list] { OpenSelected(list); });
        list->installEventFilter(this);
    }
    connect(m_month, &CMonthGrid::DateMoved, &m_planner, &CPlanner::SetCurrentDay);
    connect(&m_planner, &CPlanner::DayChanged, this, &CDailyPane::ShowDay);
    // The number that comes with this signal, and with the next, names the record to select after
    // the filling.
    connect(&m_planner, &CPlanner::ToDosChanged, this, &CDailyPane::FillToDoList);
    connect(&m_planner, &CPlanner::AppointmentsChanged, this, &CDailyPane::FillAppointmentList);
    // Whoever changes the tables, the lists show it once the change is done.
    for (const auto changed : {&CMeroDoc::ToDoWritten, &CMeroDoc::ToDoDeleted, &CMeroDoc::AppointmentWritten,
                               &CMeroDoc::AppointmentDeleted})
        connect(&m_document, changed, this, &CDailyPane::PostRefill);
    // The signals report only later changes, so the day that the planner already holds is shown
    // here.
    ShowDay();
}

CDailyPane::~CDailyPane() = default;

// Builds one row of back button, value and forward button. The name serves the accessible names,
// as in "Previous year", "year" and "Next year"; step is a StepKind that both buttons pass to
// Step.
QLayout* CDailyPane::StepRow(const QString& name, QLabel* value, int step) {
    value->setAlignment(Qt::AlignCenter);
    // Wide enough for a year of four digits; the month and the day get the same least width.
    value->setMinimumWidth(fontMetrics().horizontalAdvance("0000") + Scaled(8));
    auto* back = Button("<", [this, step] { Step(step, -1); });
    auto* on = Button(">", [this, step] { Step(step, +1); });
    for (QPushButton* button : {back, on})
        button->setFixedWidth(fontMetrics().horizontalAdvance("<") + Scaled(16));
    return Row{Named("Previous " + name, back), Grow(Named(name, value)), Named("Next " + name, on)};
}

// Moves by one year, month or day, forward for +1 and back for -1. It only asks the planner for
// the new day; the labels and lists follow through ShowDay. With Day and -1, the first of March
// leads to the last day of February.
void CDailyPane::Step(int kind, int direction) {
    const CDateStr& day = m_planner.CurrentDay();
    switch (kind) {
    case Year:
        return m_planner.SetCurrentDay(StepYears(day, direction));
    case Month:
        return m_planner.SetCurrentDay(StepMonths(day, direction));
    default:
        return m_planner.SetCurrentDay(CDateStr(day.PlusDays(direction)));
    }
}

void CDailyPane::ShowDay() {
    const CDateStr& day = m_planner.CurrentDay();
    // Today is read from the clock at each showing, so a pane left open past midnight marks the
    // right day at the next change.
    m_month->SetToday(CDateStr::Today(m_platform.clock));
    m_month->SetDate(day);
    m_year->setText(day.Format("CCYY"));
    m_monthName->setText(day.Format("MMM"));
    m_day->setText(day.Format("DD"));
    // The accessible name of each label already says "year", "month" or "day", so its value goes
    // into the description.
    for (QLabel* shown : {m_year, m_monthName, m_day})
        shown->setAccessibleDescription(shown->text());
    m_holiday->setText(GetHolidayName(day.AsLong(), m_country));
    m_toDoCaption->setText("ToDo's for " + day.Format("MMM DD,CCYY"));
    m_appointmentCaption->setText("Appointments for " + day.Format("MMM DD,CCYY"));
    // Unlike Refill, this passes no record to select, for the rows selected before may belong to
    // another day.
    FillToDoList();
    FillAppointmentList();
}

void CDailyPane::Refill() {
    // The selected number is read before the filling replaces the rows, and is then looked up
    // among the new ones.
    FillToDoList(SelectedToDo());
    FillAppointmentList(SelectedAppointment());
}

void CDailyPane::PostRefill() {
    // Only the first change of a burst finds the flag unset and posts a refill; the others return
    // here. Three records written in one go thus refill the lists once.
    if (std::exchange(m_refillPosted, true))
        return;
    // The queued call runs from the event loop, after the code that made the change has returned,
    // and is dropped if the pane is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refill, so that a change arriving during it posts another one
            // instead of being lost.
            m_refillPosted = false;
            Refill();
        },
        Qt::QueuedConnection);
}

// Keeps the order of the entries. The models hold only the numbers and get their texts through
// RowTextOf.
template <class Entry>
std::vector<RecordNumber> NumbersOf(const std::vector<Numbered<Entry>>& entries) {
    std::vector<RecordNumber> numbers;
    for (const Numbered<Entry>& entry : entries)
        numbers.push_back(entry.number);
    return numbers;
}

void CDailyPane::FillToDoList(RecordNumber selected) {
    const CDateStr& day = m_planner.CurrentDay();
    // The same day as first and last makes a period of one day.
    m_toDoRows->Fill(NumbersOf(ToDosOfDays(m_document, day, day)));
    // An empty list has no row that could be made current.
    if (m_toDoRows->rowCount() > 0)
        m_toDoList->setCurrentIndex(m_toDoRows->index(m_toDoRows->RowOf(selected)));
}

void CDailyPane::FillAppointmentList(RecordNumber selected) {
    const CDateStr& day = m_planner.CurrentDay();
    m_appointmentRows->Fill(NumbersOf(AppointmentsOfDays(m_document, day, day)));
    if (m_appointmentRows->rowCount() > 0)
        m_appointmentList->setCurrentIndex(m_appointmentRows->index(m_appointmentRows->RowOf(selected)));
}

RecordNumber CDailyPane::SelectedToDo() const {
    // With no current row, the index gives -1 as its row, and RecordAt is asked for that.
    return m_toDoRows->RecordAt(m_toDoList->currentIndex().row());
}

RecordNumber CDailyPane::SelectedAppointment() const {
    return m_appointmentRows->RecordAt(m_appointmentList->currentIndex().row());
}

void CDailyPane::SetCountry(CountryCode country) {
    m_country = country;
    // Of all that the pane shows, only the holiday depends on the country, so the lists stay as
    // they are.
    m_holiday->setText(GetHolidayName(m_planner.CurrentDay().AsLong(), m_country));
}

void CDailyPane::SetScheme(const CColorScheme& scheme) {
    // Every palette below starts from the pane's own, which is never changed here, so no colours
    // of an earlier scheme linger in the lists or captions.
    const QPalette standard = palette();
    const auto paint = [&](QListView* list, SchemeSlot kind) {
        QPalette colors = standard;
        // Colours 0 to 3 of a list's slot serve as text, background, selected text and selection;
        // the captions use only colour 0 of theirs.
        colors.setColor(QPalette::Text, scheme.Color(kind, 0, standard.color(QPalette::Text)));
        colors.setColor(QPalette::Base, scheme.Color(kind, 1, standard.color(QPalette::Base)));
        colors.setColor(QPalette::HighlightedText,
                        scheme.Color(kind, 2, standard.color(QPalette::HighlightedText)));
        colors.setColor(QPalette::Highlight, scheme.Color(kind, 3, standard.color(QPalette::Highlight)));
        list->setPalette(colors);
    };
    paint(m_toDoList, SchemeSlot::ToDo);
    paint(m_appointmentList, SchemeSlot::Appointment);
    for (QLabel* caption : {m_toDoCaption, m_appointmentCaption}) {
        QPalette colors = standard;
        colors.setColor(QPalette::WindowText,
                        scheme.Color(SchemeSlot::BoldCaption, 0, standard.color(QPalette::WindowText)));
        caption->setPalette(colors);
    }
}

// Sees the keys of both lists before they do. Space, Return and Enter open the selected entry and
// are kept from the list, even when nothing is selected; everything else passes through.
bool CDailyPane::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QListView*>(watched);
    if (!list || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    OpenSelected(list);
    return true;
}

// The list tells which kind of entry to edit. With no record selected in it, nothing happens.
void CDailyPane::OpenSelected(QListView* list) {
    if (list == m_toDoList && SelectedToDo() != NoRecord)
        m_planner.EditToDo(SelectedToDo());
    else if (list == m_appointmentList && SelectedAppointment() != NoRecord)
        m_planner.EditAppointment(SelectedAppointment());
}

QString ToDoRowText(const ToDoEntry& entry) {
    // The row is a single string, its columns set apart by spaces: an x if completed, the
    // priority, ten spaces, then the description.
    return (entry.completed ? "  x " : "     ") + PriorityText(entry.priority) + QString(10, ' ') +
           entry.description;
}

QString AppointmentRowText(const AppointmentEntry& entry) {
    // Both openings are five characters long and end in "@", so the time starts after the same
    // number of characters whether or not the entry is completed.
    return (entry.completed ? "  x @" : "     @") + TimeSpanText(entry, " - ") + ' ' + entry.description;
}

} // namespace zeb
