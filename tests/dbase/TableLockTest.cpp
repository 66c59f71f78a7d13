/*
 * Shows that a second process cannot open a table while another has it open, and that killing the
 * holder is enough to free it.
 */
#include "dbase/TableModel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace zeb::test {
namespace {

/// Another process holds the table until it is killed, which cannot release anything itself.
TEST(TableLock, IsExclusiveAndDiesWithItsProcess) {
    const QTemporaryDir folder;
    const CDbContext context(folder.path().toStdString());
    // Creates the table in the empty folder and closes it again at once, so that the child can
    // take it.
    ASSERT_TRUE(CDbTable::Open(context, PeopleSchema(), PeopleTags()));

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const auto table = CDbTable::Open(context, PeopleSchema(), PeopleTags());
        const char held = table ? 'y' : 'n';
        std::ignore = ::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    // Waits until the child has reported, so the next attempt cannot come too early.
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    const auto refused = CDbTable::Open(context, PeopleSchema(), PeopleTags());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, ErrorCode::Locked);

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(CDbTable::Open(context, PeopleSchema(), PeopleTags()));
}

} // namespace
} // namespace zeb::test
