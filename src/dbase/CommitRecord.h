#pragma once

#include "dbase/DbContext.h"
#include "dbase/Result.h"

#include <cstdint>
#include <map>
#include <string>

namespace zeb {

/// Journals that belong to a committed change, by table name, each with the generation of its frames.
/// Their tables hold the change; what the journals still hold is litter, to be cleared and never undone.
using CommittedJournals = std::map<std::string, std::uint32_t>;

/// The file beside the tables that makes a change of several of them count. Until it names their
/// journals a crash takes every one of the tables back; once it does, none.
///
/// Each `Write` adds a record after the last, and `Read` takes the last whole one: a record torn by a
/// crash leaves the one before it in force.
class CCommitRecord {
public:
    explicit CCommitRecord(CDbContext context) : m_context(std::move(context)) {}

    /// Nothing when there is no file, or no whole record in it.
    [[nodiscard]] Result<CommittedJournals> Read() const;

    /// Returns once `journals` would be read after a power cut.
    [[nodiscard]] Result<> Write(const CommittedJournals& journals);

    /// Returns once the file would be read as naming nothing after a power cut.
    [[nodiscard]] Result<> Clear();

private:
    [[nodiscard]] std::filesystem::path Path() const;

    CDbContext m_context;
};

} // namespace zeb
