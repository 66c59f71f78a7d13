#include "dbase/RecordFile.h"
#include "support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace zeb::test {
namespace {

/// Records of 330 bytes: 800 of them are more than one write of held records takes at once.
const Schema& WideSchema() {
    static const Schema schema =
        Schema::Of("T", {{"A", FieldType::Character, 200}, {"B", FieldType::Character, 129}});
    return schema;
}

/// A record file with its journal, and what it should hold, changed at random: whole records, runs of
/// their bytes alone (many of one record, apart or overlapping), stretches of records that follow each
/// other with one byte each, appends; read back in between, written out and synced in the middle of a
/// change, and the change kept, taken back, or cut short by a crash.
class CRandomRecords {
public:
    explicit CRandomRecords(std::uint32_t seed) : m_random(seed) {
        auto records = CRecordFile::Create(*m_files.Open(Path, OpenMode::Create), WideSchema());
        EXPECT_TRUE(records);
        m_records = std::move(*records);
        Attach(true);
        for (int i = 0; i < 900; ++i)
            Append();
        EXPECT_TRUE(m_records->Sync());
        EXPECT_TRUE(m_files.SyncFolder("/d"));
    }

    void Round() {
        ASSERT_TRUE(m_records->EnterChange());
        const Model entered = m_model;
        for (int step = 0; step < 80; ++step) {
            Step();
            if (testing::Test::HasFailure())
                return;
        }
        switch (Below(3)) {
        case 0:
            ASSERT_TRUE(m_records->UndoChange());
            ASSERT_TRUE(m_records->LeaveChange());
            m_model = entered;
            break;
        case 1:
            ASSERT_TRUE(m_records->Sync());
            ASSERT_TRUE(m_records->LeaveChange());
            break;
        default: {
            // A crash once the change has been written out: the journal takes the file back.
            ASSERT_TRUE(m_records->Sync());
            std::mt19937 cut(m_random());
            m_files.PowerCut(cut);
            m_records.reset();
            Reopen();
            ASSERT_EQ(m_records->RollBack(), RollBackOutcome::TakenBack);
            m_model = entered;
        }
        }
        ExpectReads(*m_records);
        // And the file holds it, for a reader that starts afresh.
        Reopen();
        ExpectReads(*m_records);
    }

private:
    using Model = std::vector<std::string>;
    static constexpr const char* Path = "/d/T.DBF";

    std::size_t Below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(m_random);
    }

    /// Mostly among a few records, so that they are changed again and again.
    RecordNumber AnyRecord() {
        const std::size_t count = Below(2) == 0 ? std::min<std::size_t>(12, m_model.size()) : m_model.size();
        return static_cast<RecordNumber>(Below(count) + 1);
    }

    std::string Letters(std::size_t count) {
        std::string bytes(count, ' ');
        for (char& byte : bytes)
            byte = static_cast<char>('a' + Below(26));
        return bytes;
    }

    std::string NewRecord() { return (Below(4) == 0 ? "*" : " ") + Letters(WideSchema().RecordLength() - 1); }

    void Append() {
        m_model.push_back(NewRecord());
        m_records->Put(m_records->Count() + 1, m_model.back());
    }

    void Patch(RecordNumber number, std::size_t offset, const std::string& bytes) {
        ASSERT_TRUE(m_records->Patch(number, offset, bytes));
        m_model[number - 1].replace(offset, bytes.size(), bytes);
        m_patched = {number, offset, bytes.size()};
    }

    void Step() {
        const std::size_t length = WideSchema().RecordLength();
        switch (Below(10)) {
        case 0:
        case 1:
        case 2: {
            const std::size_t offset = Below(length);
            Patch(AnyRecord(), offset, Letters(std::min(1 + Below(12), length - offset)));
            break;
        }
        case 3: {
            // As a deletion of many: one byte of each record of a stretch.
            const auto first = static_cast<RecordNumber>(Below(m_model.size()) + 1);
            const auto end = std::min<RecordNumber>(first + 1 + Below(850), m_model.size() + 1);
            const std::size_t offset = Below(2) == 0 ? 0 : Below(length);
            for (RecordNumber number = first; number < end; ++number)
                Patch(number, offset, offset == 0 ? "*" : Letters(1));
            break;
        }
        case 4: {
            const RecordNumber number = AnyRecord();
            m_model[number - 1] = NewRecord();
            m_records->Put(number, m_model[number - 1]);
            break;
        }
        case 5:
            Append();
            break;
        case 6: {
            // Anywhere, or inside the bytes patched last.
            auto [number, offset, size] = m_patched;
            if (number == NoRecord || Below(2) == 0)
                std::tie(number, offset, size) = std::tuple(AnyRecord(), Below(length), 1 + Below(40));
            std::string bytes = m_model[number - 1].substr(offset, size);
            EXPECT_EQ(m_records->Holds(number, offset, bytes), true) << number << " at " << offset;
            bytes.back() = bytes.back() == 'a' ? 'b' : 'a';
            EXPECT_EQ(m_records->Holds(number, offset, bytes), false) << number << " at " << offset;
            break;
        }
        case 7:
            ASSERT_TRUE(Below(2) == 0 ? m_records->Sync() : m_records->WriteHeld());
            break;
        default:
            ExpectReads(*m_records, 40);
        }
    }

    /// Every record, or a random stretch of `some` of them and each of those alone.
    void ExpectReads(const CRecordFile& records, std::size_t some = 0) {
        ASSERT_EQ(records.Count(), m_model.size());
        const std::size_t length = WideSchema().RecordLength();
        const std::size_t count = some == 0 ? m_model.size() : std::min(some, m_model.size());
        const auto first = static_cast<RecordNumber>(some == 0 ? 1 : Below(m_model.size() - count + 1) + 1);
        std::string many;
        ASSERT_TRUE(records.ReadMany(first, static_cast<RecordNumber>(count), many));
        std::string one;
        for (std::size_t i = 0; i < count; ++i) {
            const RecordNumber number = first + static_cast<RecordNumber>(i);
            ASSERT_EQ(many.substr(i * length, length), m_model[number - 1]) << "record " << number;
            ASSERT_EQ(records.Read(number, one).value().bytes, m_model[number - 1]) << "record " << number;
        }
    }

    void Attach(bool fresh) {
        auto journal = std::make_unique<CUndoJournal>(*m_files.Open("/d/T.DBF.undo", OpenMode::Create));
        if (fresh) {
            EXPECT_TRUE(journal->Clear());
        }
        m_records->SetJournal(std::move(journal));
    }

    void Reopen() {
        m_records.reset();
        auto file = m_files.Open(Path, OpenMode::Update);
        ASSERT_TRUE(file) << file.error().message;
        auto records = CRecordFile::Open(std::move(*file), "T");
        ASSERT_TRUE(records) << records.error().message;
        m_records = std::move(*records);
        Attach(false);
    }

    std::mt19937 m_random;
    CMemoryFileSystem m_files;
    std::unique_ptr<CRecordFile> m_records;
    Model m_model;
    std::tuple<RecordNumber, std::size_t, std::size_t> m_patched{NoRecord, 0, 0};
};

TEST(HeldRecords, ReadsWritesAndTheJournalAgreeWithWhatWasPutAndPatched) {
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U}) {
        SCOPED_TRACE(seed);
        CRandomRecords records(seed);
        for (int round = 0; round < 12 && !testing::Test::HasFailure(); ++round) {
            SCOPED_TRACE(round);
            records.Round();
        }
    }
}

} // namespace
} // namespace zeb::test
