#pragma once

#include "planner/Holidays.h"
#include "planner/PlannerEntries.h"
#include "widgets/ColorScheme.h"

#include <QWidget>

class QLabel;
class QListView;

namespace zeb {

class CDayListModel;
class CMeroDoc;
class CMonthGrid;
class CPlanner;
struct Platform;

/// The daily calendar of the main view: a month with the current day framed, buttons that step it by a
/// year, a month or a day, "ToDay", the day's holiday, and the day's to-do items and appointments, each
/// list with its New button. A double-click or the space key on a row opens its editor.
class CDailyPane : public QWidget {
    Q_OBJECT

public:
    CDailyPane(CMeroDoc& document, Platform& platform, CPlanner& planner, QWidget* parent = nullptr);
    ~CDailyPane() override;

    /// Fills both lists again for the planner's day; keeps the selections where it can.
    void Refill();
    void FillToDoList(RecordNumber selected = NoRecord);
    void FillAppointmentList(RecordNumber selected = NoRecord);

    /// The record numbers of the selected rows; `NoRecord` when a list is empty.
    [[nodiscard]] RecordNumber SelectedToDo() const;
    [[nodiscard]] RecordNumber SelectedAppointment() const;

    /// The two day lists and the month, on which rows of the other lists are dropped.
    [[nodiscard]] QListView* ToDoList() const { return m_toDoList; }
    [[nodiscard]] QListView* AppointmentList() const { return m_appointmentList; }
    [[nodiscard]] CMonthGrid* MonthGrid() const { return m_month; }

    /// Which country's holidays are named.
    void SetCountry(CountryCode country);

    /// The colours of the to-do and appointment rows and of the lists' captions; the system's for scheme 0.
    void SetScheme(const CColorScheme& scheme);

protected:
    /// The space key and Enter open the selected row, as a double-click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QLayout* StepRow(const QString& name, QLabel* value, int step);
    void Step(int kind, int direction);
    void ShowDay();
    void OpenSelected(QListView* list);
    void PostRefill();

    CMeroDoc& m_document;
    Platform& m_platform;
    CPlanner& m_planner;
    CountryCode m_country = CountryCode::UnitedStates;
    CMonthGrid* m_month;
    QLabel* m_year;
    QLabel* m_monthName;
    QLabel* m_day;
    QLabel* m_holiday;
    QLabel* m_toDoCaption;
    QLabel* m_appointmentCaption;
    CDayListModel* m_toDoRows;
    bool m_refillPosted = false;
    CDayListModel* m_appointmentRows;
    QListView* m_toDoList;
    QListView* m_appointmentList;
};

/// "     P1          Call the bank", with "x" for a completed item.
[[nodiscard]] QString ToDoRowText(const ToDoEntry& entry);
/// "     @09:00a - 10:00a Dentist", with "x" for a completed appointment.
[[nodiscard]] QString AppointmentRowText(const AppointmentEntry& entry);

} // namespace zeb
