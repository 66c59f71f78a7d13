#pragma once

#include "dbase/BlockCache.h"
#include "dbase/FileSystem.h"
#include "dbase/IndexNode.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"
#include "dbase/TagTree.h"

#include <optional>
#include <string>
#include <vector>

namespace zeb {

/// All that changes in the header of an index file.
struct IndexState {
    IndexSpace space;
    std::vector<TreeRoot> roots;
};

/// The part of an .MDX file before its nodes: the file's header, the tags' headers, and the stamp
/// that says for which state of the table the index is sound.
class CIndexHeader {
public:
    explicit CIndexHeader(std::string_view tableName);

    /// `BadExpression` when the format has no room for the tag or its texts.
    [[nodiscard]] Result<> AddTag(const TagDefinition& definition, const NodeLayout& layout);
    [[nodiscard]] PageNumber PageCount() const { return m_fixedBytes.size() / PageSize; }

    /// Empty unless the file has these very tags, is whole, and was stamped for `table`.
    [[nodiscard]] Result<std::optional<IndexState>> Read(CFile& file, const FileStatus& table) const;
    [[nodiscard]] Result<> Write(CFile& file, const IndexState& state, const FileStatus& table) const;
    [[nodiscard]] static Result<> EraseStamp(CFile& file);

private:
    [[nodiscard]] std::size_t TagCount() const;
    [[nodiscard]] std::string Encode(const IndexState& state, const FileStatus& table) const;

    std::string m_fixedBytes; ///< The header with zeros where the state and the stamp go.
};

} // namespace zeb
