#pragma once

#include "tablelayer/DateStr.h"
#include "tablelayer/Records.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace zeb {

class CMeroDoc;

struct SampleSize {
    int contacts = 0;
    int calls = 0;
    int appointments = 0;
    int toDos = 0;
};

/// Raised with each change that makes the generator's records differ, so that kept sets are made again.
inline constexpr int SampleGeneration = 2;

inline constexpr SampleSize SmallSet{60, 300, 120, 60};
inline constexpr SampleSize LargeSet{10'000, 90'000, 20'000, 10'000};
/// Ten years of a busy office.
inline constexpr SampleSize HugeSet{100'000, 900'000, 200'000, 100'000};

/// Believable records, the same on every machine for one size, day and seed. Each reads back from its table
/// exactly as it was made. Contacts differ in their keys and in all their numbers; most of the other
/// records belong to one of them.
class CSampleData {
public:
    CSampleData(const SampleSize& size, const CDateStr& today, std::uint32_t seed = 1);

    [[nodiscard]] const std::vector<PhoneRecord>& Contacts() const { return m_contacts; }

    /// The calls come oldest first, and the last ones of the size fall on today.
    [[nodiscard]] CallRecord NextCall();

    /// These lie around today, the first few on it. No reminder is due before tomorrow, and no to-do item
    /// of an earlier day is open, so that a program started on the data has nothing to announce or move.
    [[nodiscard]] AppointmentRecord NextAppointment();
    [[nodiscard]] ToDoRecord NextToDo();

private:
    [[nodiscard]] int Below(int limit) { return static_cast<int>(m_random() % static_cast<unsigned>(limit)); }
    [[nodiscard]] bool Chance(int percent) { return Below(100) < percent; }
    template <class List>
    [[nodiscard]] const auto& Pick(const List& list) {
        return list[Below(static_cast<int>(std::size(list)))];
    }

    [[nodiscard]] PhoneRecord NewContact();
    [[nodiscard]] QString NewNumber(const char* areaCode);
    [[nodiscard]] QString NewStreet();
    [[nodiscard]] QString NewNotes();
    void AddHome(PhoneRecord& contact);
    void AddBusiness(PhoneRecord& contact);
    void AddCaller(CallRecord& call);
    void Plan(PlannerRecord& item, int index, int count, std::span<const char* const> descriptions);

    SampleSize m_size;
    CDateStr m_today;
    std::mt19937 m_random;
    std::vector<PhoneRecord> m_contacts;
    SampleSize m_made;
    std::int64_t m_numbersMade = 0;
};

/// Appends the records of a `CSampleData` to the open document. False when they could not be stored.
bool FillWithSampleData(CMeroDoc& document, const SampleSize& size, const CDateStr& today,
                        std::uint32_t seed = 1);

} // namespace zeb
