#include "planner/CalendarFixture.h"

namespace zeb {

CalendarFixture::CalendarFixture() {
    EXPECT_TRUE(document.OpenDatabase());
    AppointmentEditing editing{
        [this](RecordNumber number, QWidget*) {
            edited.push_back(number);
            return true;
        },
        [this](const CDateStr& day, int start, int end, QWidget*) {
            added.push_back({day, start, end});
            return false;
        },
    };
    calendars = std::make_unique<CCalendars>(document, platform, engine, editing, nullptr);
}

RecordNumber CalendarFixture::AddAppointment(const QString& date, const QString& start, const QString& end,
                                             const QString& description, const QString& status) {
    AppointmentRecord record;
    record.date = date;
    record.startTime = start;
    record.endTime = end;
    record.description = description;
    record.status = status;
    record.reminder = "N";
    record.leadValue = "15";
    record.leadType = "0";
    return document.Append(record).value_or(NoRecord);
}

RecordNumber CalendarFixture::AddToDo(const QString& date, const QString& description,
                                      const QString& status) {
    ToDoRecord record;
    record.date = date;
    record.description = description;
    record.status = status.isEmpty() ? " " : status;
    record.priority = "0";
    return document.Append(record).value_or(NoRecord);
}

void CalendarFixture::FillBusyMonth() {
    CBulkScope bulk(document);
    for (CDateStr day(2027, 3, 1); day.Month() == 3; day.NextDay()) {
        if (day.DayOfWeek() == 1 || day.DayOfWeek() == 7)
            continue;
        const QString date = day.Text();
        AddAppointment(date, "09:00", "09:30", "Staff meeting " + QString::number(day.Day()));
        AddAppointment(date, "13:00", "14:30", "Lunch with a client", day.Day() % 3 == 0 ? "C" : "");
        AddToDo(date, "Call back the bank");
        AddToDo(date, "Send the invoices", day.Day() % 2 == 0 ? "C" : "");
    }
    for (int hour = 8; hour < 20; ++hour)
        AddAppointment("20270317", QString::asprintf("%02d:15", hour), QString::asprintf("%02d:45", hour),
                       QString("Busy hour %1").arg(hour));
    EXPECT_TRUE(bulk.Commit());
}

} // namespace zeb
