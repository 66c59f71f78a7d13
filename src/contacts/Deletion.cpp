/*
 * Holds the rules of deletion apart from dialogs and lists: which records a scope covers, how each
 * question reads, and how a run of answers turns into erased records. DeleteEach drives the run
 * through callbacks, and a OneChange wraps the part after a Yes to All so that it is stored or
 * dropped as a whole. CContactDeletion supplies such a change for phone book entries, collecting
 * the contact stems of the erased entries and marking their calls at the end.
 */
#include "contacts/Deletion.h"

#include "tablelayer/MeroDoc.h"

#include <algorithm>
#include <initializer_list>

namespace zeb {
namespace {

// One name is enough to choose the names over the business and the phones. Both values go into a
// single arg() call, so a "%1" inside a contact's name is not taken for a placeholder.
QString Question(const char* what, const Contact& contact, bool firstNameFirst) {
    QString subject;
    if (!contact.firstName.isEmpty() || !contact.lastName.isEmpty())
        subject = firstNameFirst ? contact.firstName + u' ' + contact.lastName
                                 : contact.lastName + u' ' + contact.firstName;
    else if (!contact.business.isEmpty())
        subject = contact.business;
    else if (!contact.homePhone.isEmpty())
        subject = contact.homePhone;
    else
        subject = contact.busPhone;
    return QString("Delete %1 '%2' ?").arg(what, subject);
}

} // namespace

RecordNumbers RecordsInScope(DeleteScope scope, const ListedRecords& list) {
    switch (scope) {
    case DeleteScope::Current:
        return list.current == NoRecord ? RecordNumbers{} : RecordNumbers{list.current};
    case DeleteScope::Marked:
        return list.marked;
    case DeleteScope::Listed:
        return list.listed;
    case DeleteScope::DateRange:
        break;
    }
    return {};
}

QString DeleteQuestion(const PhoneRecord& entry) {
    return Question("Phone Book record", entry, true);
}

QString DeleteQuestion(const CallRecord& call) {
    return Question("Call transaction", call, false);
}

// Without this check a call with all five fields empty would be asked about with nothing between
// the quotes. One filled field, such as busPhone alone, is enough for the usual question.
QString EditedCallQuestion(const CallRecord& call) {
    const std::initializer_list<const QString*> names{&call.lastName, &call.firstName, &call.business,
                                                      &call.homePhone, &call.busPhone};
    const bool unnamed = std::ranges::all_of(names, [](const QString* text) { return text->isEmpty(); });
    return unnamed ? QStringLiteral("Delete current Call transaction ?") : DeleteQuestion(call);
}

QString DeleteQuestion(const ToDoRecord& item) {
    return "Delete ToDo entry '" + item.description + "' ?";
}

QString DeleteQuestion(const AppointmentRecord& item) {
    return "Delete Appointment entry '" + item.description + "' ?";
}

// With numbers 5, 6, 7, 8 and the answers Yes, No, Yes to All, record 5 is erased and 6 kept. The
// rest then starts at 7 itself, so total is 2 and advance gets (1, 2) and (2, 2). If that change
// fails, rest falls back to 0 and the result is 1, for record 5, which was erased before the
// change began.
int DeleteEach(const RecordNumbers& numbers,
               const std::function<std::optional<QString>(RecordNumber)>& question,
               const std::function<DeleteAnswer(const QString&)>& ask,
               const std::function<bool(RecordNumber)>& erase, const OneChange& together,
               const std::function<void(int done, int total)>& advance) {
    int deleted = 0;
    for (auto at = numbers.begin(); at != numbers.end(); ++at) {
        const std::optional<QString> text = question(*at);
        if (!text)
            continue;
        const DeleteAnswer answer = ask(*text);
        if (answer == DeleteAnswer::Cancel)
            break;
        if (answer == DeleteAnswer::No)
            continue;
        if (answer != DeleteAnswer::YesToAll) {
            deleted += erase(*at) ? 1 : 0;
            continue;
        }
        // No more questions: the rest is deleted at once, without a sync for each record.
        int rest = 0;
        // These records are erased without fetching their question, so one that cannot be read
        // reaches erase here instead of being skipped.
        const auto eraseRest = [&] {
            const int total = int(numbers.end() - at);
            for (auto next = at; next != numbers.end(); ++next) {
                rest += erase(*next) ? 1 : 0;
                if (advance)
                    advance(int(next - at) + 1, total);
            }
        };
        if (!together)
            eraseRest();
        else if (!together(eraseRest))
            rest = 0;
        return deleted + rest;
    }
    return deleted;
}

OneChange OneChangeOf(CMeroDoc& document) {
    return [&document](const std::function<void()>& work) {
        CBulkScope change(document);
        work();
        return change.Commit();
    };
}

bool CContactDeletion::Erase(RecordNumber number) {
    // Taken first, because the stem comes from the stored entry, which can no longer be read once
    // it is deleted.
    const std::optional<std::string> stem = StemOf(number);
    if (!stem)
        return false;
    CBulkScope change(m_document);
    if (!m_document.DeletePhoneRecord(number)) {
        change.Abandon();
        return false;
    }
    if (stem->empty())
        return true;
    // Collected only after the entry has gone, so the calls of an entry that stayed are not
    // marked. One search at the end then serves all the stems.
    if (m_together) {
        m_stems.push_back(*stem);
        return true;
    }
    if (!MarkCalls({*stem}, false)) {
        change.Abandon();
        return false;
    }
    return change.Commit();
}

// The returned function uses this object's state, so the object must still exist when it runs.
// m_together is set only while the work runs; an Erase outside it marks its calls at once. The
// exchange empties m_stems, so a second run does not mark the calls of the first again.
OneChange CContactDeletion::Together() {
    return [this](const std::function<void()>& work) {
        CBulkScope change(m_document);
        m_together = true;
        work();
        m_together = false;
        if (!MarkCalls(std::exchange(m_stems, {}), true))
            change.Abandon();
        return change.Commit();
    };
}

// Stops at the first call that cannot be stored. The marks already made are not undone here; both
// callers abandon their change on false.
bool CContactDeletion::MarkCalls(std::vector<std::string> stems, bool told) {
    // In record order, so that the table reads ahead.
    const RecordNumbers calls = m_document.RecordsOfContactStems<CallRecord>(std::move(stems));
    const QString unknown = QStringLiteral("Y");
    const int total = int(calls.size());
    for (int done = 0; done < total; ++done) {
        if (!m_document.StoreField(calls[std::size_t(done)], &CallRecord::newNumber, unknown))
            return false;
        if (told && m_marked)
            m_marked(done + 1, total);
    }
    return true;
}

// No value means the entry could not be read, and Erase gives up; an empty stem belongs to a
// readable entry, which is deleted with no calls marked. The buffer m_record is a member, so a
// long run reuses one string for its reads.
std::optional<std::string> CContactDeletion::StemOf(RecordNumber number) const {
    // From the stored names alone: neither the other fields nor the notes are read.
    const CDataFileTable& book = m_document.DataFile();
    if (const Result<RecordView> stored = book.Table().Read(number, m_record))
        return book.ContactStem(*stored);
    // The read that tells the user why.
    const std::optional<PhoneRecord> entry = m_document.ReadPhoneRecord(number);
    return entry ? std::optional(ContactStem(ContactKey(*entry))) : std::nullopt;
}

} // namespace zeb
