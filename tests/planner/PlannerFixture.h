/*
 * Gives the planner tests a planner over an opened document, with shortcuts to fill its tables and
 * to read a day back as short text. The Add helpers write to the document directly, so no editor
 * opens and no conflict question is asked. They return the new record's number, which tests hand
 * to the planner to edit or move that record.
 */
#pragma once

#include "gui/GuiTest.h"
#include "planner/Planner.h"
#include "tablelayer/MeroDoc.h"

#include <QStringList>

namespace zeb {

/// A planner on empty tables. The fake clock starts on Monday 15 March 2027 at 10:00.
struct PlannerFixture : GuiTest {
    PlannerFixture() { EXPECT_TRUE(document.OpenDatabase()); }

    static CDateStr Day(const char* text) { return CDateStr(QString(text)); }

    /// With a reminder 15 minutes before, unless `lead` says otherwise.
    RecordNumber AddAppointment(const char* date, int start, int end, const QString& description,
                                int lead = 15) {
        // Start and end are minutes since midnight, so 10:30 is passed as 630.
        AppointmentEntry entry;
        entry.date = Day(date);
        entry.start = start;
        entry.end = end;
        entry.description = description;
        entry.reminder = true;
        entry.leadValue = lead;
        // A failed append doesn't stop the test here but comes back as NoRecord.
        return document.AppendAppointment(RecordOf(entry)).value_or(NoRecord);
    }

    RecordNumber AddToDo(const char* date, const QString& description, const char* due = "") {
        ToDoEntry entry;
        entry.date = Day(date);
        entry.description = description;
        entry.dueDate = Day(due);
        return document.AppendToDo(RecordOf(entry)).value_or(NoRecord);
    }

    // Both numbers are the same for all contacts added here, so tests can tell a home number from
    // a business one but not whose it is.
    RecordNumber AddContact(const QString& first, const QString& last, const QString& business) {
        PhoneRecord contact;
        contact.firstName = first;
        contact.lastName = last;
        contact.business = business;
        contact.homePhone = "5550101";
        contact.busPhone = "2025550102";
        return document.AppendPhoneRecord(contact).value_or(NoRecord);
    }

    /// "10:00-11:00 Dentist" for each appointment of the day, in order.
    QStringList AppointmentsOn(const char* date) {
        QStringList shown;
        // The range includes both ends, so passing the same day twice reads that one day.
        for (const auto& entry : AppointmentsOfDays(document, Day(date), Day(date)))
            shown << StoredSpan(entry) + ' ' + entry.description;
        return shown;
    }

    QStringList ToDosOn(const char* date) {
        QStringList shown;
        for (const auto& entry : ToDosOfDays(document, Day(date), Day(date)))
            shown << entry.description + " due " + entry.dueDate.Text();
        return shown;
    }

    static QString StoredSpan(const AppointmentEntry& entry) {
        return QString::asprintf("%02d:%02d-%02d:%02d", entry.start / 60, entry.start % 60, entry.end / 60,
                                 entry.end % 60);
    }

    void SetNow(const char* date, int hour, int minute) {
        const CDateStr day = Day(date);
        clock.SetNow(QDateTime(QDate(day.Year(), day.Month(), day.Day()), QTime(hour, minute)));
    }

    // The planner is built from the document, so the document must stay declared before it.
    CMeroDoc document{platform};
    CPlanner planner{document, platform};
};

} // namespace zeb
