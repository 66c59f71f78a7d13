/*
 * Builds and checks the bytes that precede the nodes in an index file: a header of four pages,
 * then one block for each tag. AddTag grows a template of what stays the same, and Encode fills a
 * copy of it with the roots, counts, stamp and checksum. Read takes the state out of a file,
 * encodes it again and accepts it only if the bytes match. Tags must be added before Read or
 * Write, since the template's length and tag count decide what those handle.
 */
#include "dbase/IndexHeader.h"

#include "dbase/Bytes.h"
#include "dbase/Try.h"

namespace zeb {
namespace {

constexpr std::size_t FileHeaderLength = 4 * PageSize;
constexpr char Version = 2;
constexpr std::size_t TableNameAt = 4;
constexpr std::size_t TableNameLength = 15;
constexpr std::size_t PagesPerBlockAt = 20;
constexpr std::size_t BlockSizeAt = 22;
constexpr std::size_t IsProductionAt = 24;
constexpr std::size_t SlotCountAt = 25;
constexpr std::size_t SlotLengthAt = 26;
constexpr std::size_t TagCountAt = 28;
constexpr std::size_t PageCountAt = 32;
constexpr std::size_t FirstFreeAt = 36;

constexpr std::string_view Stamp = "ZEBSOUND";
constexpr std::size_t StampAt = 48;
constexpr std::size_t TableSizeAt = 56;
constexpr std::size_t TableTimeAt = 64;
constexpr std::size_t ChecksumAt = 72;
constexpr std::size_t KeyCountsAt = 76;

constexpr std::size_t SlotsAt = 544;
constexpr char SlotCount = 48;
constexpr std::size_t SlotLength = 32;
// (2048 - 544) / 32 = 47, the slots that fit before the first tag's header block.
constexpr std::size_t MaxTags = (FileHeaderLength - SlotsAt) / SlotLength;
constexpr std::size_t SlotNameAt = 4;
constexpr std::size_t MaxNameLength = 10;
constexpr std::size_t SlotFormatAt = 15;
constexpr std::size_t SlotMarkAt = 19;
constexpr std::size_t SlotKeyTypeAt = 20;

constexpr char KeyFormat = 0x10;
constexpr char KeyType = 'C';
constexpr std::size_t TagFormatAt = 8;
constexpr std::size_t TagKeyTypeAt = 9;
constexpr std::size_t KeyLengthAt = 12;
constexpr std::size_t CapacityAt = 14;
constexpr std::size_t EntryLengthAt = 18;
constexpr std::size_t KeyTextAt = 24;
constexpr std::size_t HasFilterAt = 245;
constexpr std::size_t FilterTextAt = 762;
constexpr std::size_t MaxTextLength = 220;

std::size_t TagHeaderAt(std::size_t tag) {
    return FileHeaderLength + tag * BlockSize;
}

std::size_t KeyCountAt(std::size_t tag) {
    return KeyCountsAt + tag * sizeof(std::uint32_t);
}

// The first four bytes stay zero here, as Encode puts the root's page there. Texts shorter than
// their field are followed by the zeros of the new block.
std::string EncodeTagHeader(const TagDefinition& definition, const NodeLayout& layout) {
    std::string bytes(BlockSize, '\0');
    bytes[TagFormatAt] = KeyFormat;
    bytes[TagKeyTypeAt] = KeyType;
    Store<std::uint16_t>(&bytes[KeyLengthAt], layout.keyLength);
    Store<std::uint16_t>(&bytes[CapacityAt], layout.capacity);
    Store<std::uint16_t>(&bytes[EntryLengthAt], layout.entryLength);
    definition.key.copy(&bytes[KeyTextAt], MaxTextLength);
    bytes[HasFilterAt] = !definition.filter.empty();
    definition.filter.copy(&bytes[FilterTextAt], MaxTextLength);
    return bytes;
}

} // namespace

CIndexHeader::CIndexHeader(std::string_view tableName) : m_fixedBytes(FileHeaderLength, '\0') {
    m_fixedBytes[0] = Version;
    tableName.copy(&m_fixedBytes[TableNameAt], TableNameLength);
    Store<std::uint16_t>(&m_fixedBytes[PagesPerBlockAt], PagesPerBlock);
    Store<std::uint16_t>(&m_fixedBytes[BlockSizeAt], BlockSize);
    m_fixedBytes[IsProductionAt] = 1;
    m_fixedBytes[SlotCountAt] = SlotCount;
    m_fixedBytes[SlotLengthAt] = SlotLength;
}

Result<> CIndexHeader::AddTag(const TagDefinition& definition, const NodeLayout& layout) {
    const std::size_t tag = TagCount();
    // Checked before anything changes, so a refused tag leaves the header as it was.
    if (tag == MaxTags || definition.name.size() > MaxNameLength || definition.key.size() > MaxTextLength ||
        definition.filter.size() > MaxTextLength)
        return Fail(ErrorCode::BadExpression, "An index has no room for the tag " + definition.name);

    char* const slot = &m_fixedBytes[SlotsAt + tag * SlotLength];
    // The tag's header block is appended below, so the page count before that is its page: 4 for
    // the first tag, 6 for the second.
    Store<std::uint32_t>(slot, PageCount());
    definition.name.copy(slot + SlotNameAt, MaxNameLength);
    slot[SlotFormatAt] = KeyFormat;
    slot[SlotMarkAt] = 2;
    slot[SlotKeyTypeAt] = KeyType;
    Store<std::uint16_t>(&m_fixedBytes[TagCountAt], tag + 1);
    // Growing the string may move its bytes, so `slot` must not be used after this.
    m_fixedBytes += EncodeTagHeader(definition, layout);
    return {};
}

Result<std::optional<IndexState>> CIndexHeader::Read(CFile& file, const FileStatus& table) const {
    ZEB_TRY_ASSIGN(const FileStatus status, file.Status());
    // A file too short for the header gives an empty result, where reading it would fail as
    // `Damaged`.
    if (status.size < m_fixedBytes.size())
        return std::nullopt;
    std::string bytes(m_fixedBytes.size(), '\0');
    ZEB_TRY(file.Read(0, bytes));

    IndexState state{
        .space = {Load<std::uint32_t>(&bytes[PageCountAt]), Load<std::uint32_t>(&bytes[FirstFreeAt])}};
    for (std::size_t tag = 0; tag < TagCount(); ++tag)
        state.roots.push_back(
            {Load<std::uint32_t>(&bytes[TagHeaderAt(tag)]), Load<std::uint32_t>(&bytes[KeyCountAt(tag)])});
    // The state came from these same bytes, so a difference lies elsewhere: in the tags, the
    // table's name, size or time, the stamp or the checksum.
    if (bytes != Encode(state, table) || status.size != state.space.pageCount * PageSize)
        return std::nullopt;
    return state;
}

Result<> CIndexHeader::Write(CFile& file, const IndexState& state, const FileStatus& table) const {
    return file.Write(0, Encode(state, table));
}

Result<> CIndexHeader::EraseStamp(CFile& file) {
    // With the stamp zeroed, Read returns empty until Write stores a whole header again.
    return file.Write(StampAt, std::string(Stamp.size(), '\0'));
}

std::size_t CIndexHeader::TagCount() const {
    return Load<std::uint16_t>(&m_fixedBytes[TagCountAt]);
}

// `state.roots` must hold a root for each tag, in the order the tags were added.
std::string CIndexHeader::Encode(const IndexState& state, const FileStatus& table) const {
    std::string bytes = m_fixedBytes;
    Store<std::uint32_t>(&bytes[PageCountAt], state.space.pageCount);
    Store<std::uint32_t>(&bytes[FirstFreeAt], state.space.firstFree);
    for (std::size_t tag = 0; tag < TagCount(); ++tag) {
        Store<std::uint32_t>(&bytes[TagHeaderAt(tag)], state.roots[tag].page);
        Store<std::uint32_t>(&bytes[KeyCountAt(tag)], state.roots[tag].keyCount);
    }
    Stamp.copy(&bytes[StampAt], Stamp.size());
    Store<std::uint64_t>(&bytes[TableSizeAt], table.size);
    Store<std::uint64_t>(&bytes[TableTimeAt], table.modified);
    // Comes last, as it covers the fields above. Its own field is still zero from the template
    // while the sum is taken.
    Store<std::uint32_t>(&bytes[ChecksumAt], Checksum(bytes, 0));
    return bytes;
}

} // namespace zeb
