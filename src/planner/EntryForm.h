#pragma once

#include "planner/PlannerEntry.h"
#include "planner/RepeatRule.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What the to-do and appointment editors show and give back. They never read a table: the planner fills
// a form before the editor runs, answers its questions about the phone book while it runs, and stores the
// form afterwards.

namespace zeb {

/// The numbers that an editor offers for its phone field.
struct PhoneChoices {
    QString current; ///< The number that the entry has now; empty for none.
    QString home;
    QString mobile;
    QString fax;
    QString business;

    bool operator==(const PhoneChoices&) const = default;
};

/// The phone-book entries that an editor can link, asked for while it runs.
struct ContactBook {
    /// The record numbers of the entries, by last name or by business name.
    std::function<std::vector<RecordNumber>(bool byBusiness)> order;
    /// The names of one entry; nothing when it cannot be read.
    std::function<std::optional<ContactName>(RecordNumber)> names;
    /// The numbers of one entry; `current` is empty.
    std::function<PhoneChoices(RecordNumber)> phones;
};

/// The fields of one editor run. `entry.date` of a to-do item is kept as it is; its other fields and the
/// names are what the editor shows and changes, except for the names, which the planner takes from `link`.
template <class Entry>
struct EntryForm {
    Entry entry;
    bool repeat = false;
    Repetition repetition;
    RecordNumber link = NoRecord; ///< The linked phone-book entry.
    PhoneChoices phones;
    bool byBusiness = false; ///< The contact list is sorted by business name.
};

using ToDoForm = EntryForm<ToDoEntry>;
using AppointmentForm = EntryForm<AppointmentEntry>;

/// How an editor ended.
enum class EditorResult { Cancelled, Stored, DeleteRequested };

/// The number that a phone field's text stands for: "None" is none, "Home Phone: 555-0101" the number.
[[nodiscard]] QString PhoneOfChoice(const QString& text);

/// The number that the phone field starts with: the current one, else home, business, mobile or fax.
[[nodiscard]] QString FirstPhone(const PhoneChoices& phones);

/// The number to store for `chosen`, one of the numbers `offered` when the editor showed them: when the
/// contact's number of that kind has changed since (`now`), the new one, so that an entry never keeps a
/// number that its contact no longer has; any other text as it stands.
[[nodiscard]] QString FollowedPhone(const QString& chosen, const PhoneChoices& offered,
                                    const PhoneChoices& now);

/// The texts of the phone field, "None" first, and only for the numbers that the entry has.
[[nodiscard]] QStringList PhoneLabels(const PhoneChoices& phones);

/// The description that a newly linked contact suggests: "First, Last", or the business name.
[[nodiscard]] QString LinkDescription(const ContactName& name);

} // namespace zeb
