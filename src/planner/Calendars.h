#pragma once

#include "planner/CalendarServices.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace zeb {

class CMeroDoc;
class CReportEngine;
struct CalendarPrintLook;
struct Platform;
struct Report;

/// How the program edits an appointment, and adds one at a time of a day. Each tells whether it stored
/// anything. Left empty, a double-click on the time chart does nothing.
struct AppointmentEditing {
    std::function<bool(RecordNumber number, QWidget* parent)> edit;
    std::function<bool(const CDateStr& day, int start, int end, QWidget* parent)> add;
};

/// Opens the weekly, monthly and yearly calendars and the time chart, fills them from the tables and
/// prints them. A calendar that ends asking for another opens that one once it has gone, on the date it
/// showed; one that ends on a day says so.
class CCalendars : public QObject {
    Q_OBJECT

public:
    /// `currentDay` is the day that the daily pane shows, from which the calendars start.
    CCalendars(CMeroDoc& document, Platform& platform, CReportEngine& engine, AppointmentEditing editing,
               std::function<CDateStr()> currentDay, QObject* parent = nullptr);

    /// The main view on the screen, whose size the calendars take.
    void SetViewRect(std::function<QRect()> viewRect) { m_services.viewRect = std::move(viewRect); }

    void ShowCalendar(CalendarSwitch calendar) { Show(calendar, m_currentDay()); }
    void ShowTimeChart();

    /// What the windows use; a test may run them on it.
    [[nodiscard]] CalendarServices& Services() { return m_services; }

signals:
    /// A calendar ended on that day, for the daily view.
    void DayChosen(const zeb::CDateStr& day);

private:
    void Show(CalendarSwitch calendar, const CDateStr& date);
    /// With the printer ready and sheet paper in it; else nothing, after a word to the user.
    [[nodiscard]] std::optional<CalendarPrintLook> PrintLook(QWidget* parent);
    void Print(Report report, QWidget* parent);

    CMeroDoc& m_document;
    Platform& m_platform;
    CReportEngine& m_engine;
    std::function<CDateStr()> m_currentDay;
    CalendarServices m_services;
};

} // namespace zeb
