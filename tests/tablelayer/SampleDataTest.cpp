#include "support/SampleData.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zeb::test {
namespace {

double PrivateShare(const SampleSize& size) {
    const CSampleData data(size, CDateStr(2026, 6, 1));
    const auto& contacts = data.Contacts();
    const auto privates =
        std::ranges::count_if(contacts, [](const PhoneRecord& c) { return c.business.isEmpty(); });
    return static_cast<double>(privates) / static_cast<double>(contacts.size());
}

// The benchmarks compare a set with one ten times larger: the larger must be the smaller's records times
// ten, not a phone book that runs out of private names and fills up with businesses.
TEST(SampleData, APhoneBookTenTimesLargerHoldsAsManyPrivateContactsInProportion) {
    const double small = PrivateShare({.contacts = 4000});
    const double large = PrivateShare({.contacts = 40'000});
    EXPECT_NEAR(small, 0.25, 0.02);
    EXPECT_NEAR(large, small, 0.01);
}

} // namespace
} // namespace zeb::test
