#pragma once

#include "planner/EntryForm.h"
#include "planner/PlannerEntries.h"

#include <QObject>

namespace zeb {

class CMeroDoc;
struct Platform;

/// Where the row comes from that the user dragged onto a day list.
enum class ContactSource { PhoneBook, CallLog };

/// The to-do items and appointments of the planner: adding, editing, repeating and deleting them, and the
/// day that the planner shows. It runs the editors and stores what they give back; it tells of every
/// change by a signal, so that lists, calendars and the chart fill themselves again.
class CPlanner : public QObject {
    Q_OBJECT

public:
    CPlanner(CMeroDoc& document, Platform& platform);

    /// The day that the planner shows, on which new entries are dated; today at first.
    [[nodiscard]] const CDateStr& CurrentDay() const { return m_currentDay; }
    void SetCurrentDay(const CDateStr& day);

    /// For every tick of the view's timer: when the date changes, the planner moves on to the new today.
    void OnTick();

    /// True while an editor, a question or the adding of repeats runs. Reminders and the roll-over wait
    /// meanwhile, so that nothing is stored under an open editor and no box opens over a question.
    [[nodiscard]] bool IsBusy() const { return m_busy > 0; }

    void NewToDo();
    void NewAppointment();
    /// An appointment on `day` from `start` to `end`, minutes of the day, as the time chart proposes.
    void NewAppointmentAt(const CDateStr& day, int start, int end);
    /// A new entry linked to the contact of a phone-book entry or of a call, by its record number.
    void NewToDoForContact(ContactSource source, RecordNumber row);
    void NewAppointmentForContact(ContactSource source, RecordNumber row);

    /// Runs the editor on a stored entry, then stores or deletes it. True when it was deleted.
    bool EditToDo(RecordNumber number);
    bool EditAppointment(RecordNumber number);

    /// Asks, and deletes on Yes. True when it was deleted.
    bool DeleteToDo(RecordNumber number);
    bool DeleteAppointment(RecordNumber number);

    /// Asks, and moves the entry to `day` on Yes. True when it was moved.
    bool MoveToDo(RecordNumber number, const CDateStr& day);
    bool MoveAppointment(RecordNumber number, const CDateStr& day);

    /// Asks when `entry` overlaps another appointment of its day, `self` aside; true to store it. False,
    /// after a message, when the appointments of that day cannot be read.
    [[nodiscard]] bool MayStore(const AppointmentEntry& entry, RecordNumber self);

    /// The phone book as the editors see it.
    [[nodiscard]] const ContactBook& Contacts() const { return m_contacts; }

signals:
    void DayChanged(const zeb::CDateStr& day);
    /// The day lists are to be filled again, with that record selected; `NoRecord` selects the first row.
    void ToDosChanged(zeb::RecordNumber selected);
    void AppointmentsChanged(zeb::RecordNumber selected);
    /// An appointment was added, edited or moved, and stored.
    void AppointmentStored(zeb::RecordNumber number);

private:
    friend class CBusyPlanner;

    /// How an editor run on a stored entry ended, what it left to store, and the entry as it was stored.
    template <class Entry>
    struct Edited {
        EditorResult result;
        EntryForm<Entry> form;
        Entry stored;
    };
    template <class Editor, class Entry>
    [[nodiscard]] Edited<Entry> EditStored(RecordNumber number);
    /// Asks, and deletes on Yes; `kind` names it in the question.
    template <class Entry>
    [[nodiscard]] bool Delete(RecordNumber number, const QString& kind);

    void MakeContactBook();
    [[nodiscard]] ToDoForm NewToDoForm(const CDateStr& day) const;
    [[nodiscard]] AppointmentForm NewAppointmentForm(const CDateStr& day, int start, int end) const;
    void AddToDo(ToDoForm form);
    void AddAppointment(AppointmentForm form);
    void LinkContact(ContactSource source, RecordNumber row, PlannerEntry& entry, RecordNumber& link,
                     PhoneChoices& phones);
    [[nodiscard]] ContactName LinkNames(RecordNumber link);
    /// Gives an edited entry the names and the numbers of its link as they are now: the phone book may have
    /// changed while the editor was open.
    void TakeLink(RecordNumber link, const PhoneChoices& offered, PlannerEntry& entry);
    /// The contact of a stored entry: its record number and numbers, found by the entry's names.
    void FindLink(const PlannerEntry& entry, RecordNumber& link, PhoneChoices& phones);
    /// `MayStore`, or nothing when the day could not be read.
    [[nodiscard]] std::optional<bool> AskConflict(const AppointmentEntry& entry, RecordNumber self);
    void AddToDoRepeats(const ToDoForm& form);
    void AddAppointmentRepeats(const AppointmentForm& form);

    CMeroDoc& m_document;
    Platform& m_platform;
    ContactBook m_contacts;
    CDateStr m_currentDay;
    CDateStr m_today;
    int m_busy = 0;
};

/// Marks the planner busy while it lives.
class CBusyPlanner {
public:
    explicit CBusyPlanner(CPlanner& planner) : m_planner(planner) { ++m_planner.m_busy; }
    ~CBusyPlanner() { --m_planner.m_busy; }
    CBusyPlanner(const CBusyPlanner&) = delete;
    CBusyPlanner& operator=(const CBusyPlanner&) = delete;

private:
    CPlanner& m_planner;
};

/// The description of a new entry for a dragged contact: "First Last", the last name or the business name.
[[nodiscard]] QString ContactDescription(const ContactName& name);

/// The question for an appointment that overlaps `existing`.
[[nodiscard]] QString ConflictQuestion(const AppointmentEntry& existing);

} // namespace zeb
