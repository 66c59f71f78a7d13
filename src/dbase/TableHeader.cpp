/*
 * Turns the front of a .DBF file into a `TableHeader` and back, and judges whether a header found
 * on disk is laid out as a new one would be. `Read` takes the fixed part first, since that tells
 * how long the field descriptors after it are, and then checks the two against each other. `Write`
 * puts out the whole header and `WriteCount` just its front, both through `EncodeStart`, so either
 * one stamps today's date. `Of` describes a new table and is also what `Matches` measures against.
 */
#include "dbase/TableHeader.h"

#include "dbase/Bytes.h"
#include "dbase/Try.h"

#include <algorithm>
#include <ctime>

namespace zeb {
namespace {

constexpr std::size_t FixedLength = 32;
constexpr std::size_t DateAt = 1;
constexpr std::size_t CountAt = 4;
constexpr std::size_t LengthAt = 8;
constexpr std::size_t RecordLengthAt = 10;
constexpr std::size_t HasIndexAt = 28;
constexpr std::size_t CodePageAt = 29;

constexpr std::size_t DescriptorLength = 32;
constexpr std::size_t NameLength = 11;
constexpr std::size_t TypeAt = 11;
constexpr std::size_t WidthAt = 16;
constexpr std::size_t DecimalsAt = 17;
constexpr char EndOfFields = 0x0D;

constexpr std::uint8_t PlainVersion = 0x03;
/// What other dBASE IV writers put, with or without the memo bit.
constexpr std::uint8_t LevelFourVersion = 0x04;
// Leaves out the memo bits, so 0x03, 0x83 and 0x8B all come out as level 3.
constexpr std::uint8_t LevelBits = 0x07;
constexpr std::uint8_t HasMemoBit = 0x80;
constexpr std::uint8_t NewMemoFormBit = 0x08;
constexpr std::uint8_t MemoBits = HasMemoBit | NewMemoFormBit;
constexpr std::uint8_t Windows1252 = 0x03;

/// FoxBASE, FoxPro 2 with memos, and Visual FoxPro plain, with counters and with variable fields.
constexpr std::uint8_t FoxVersions[]{0xFB, 0xF5, 0x30, 0x31, 0x32};

// Stops at the end mark or once fewer than 32 bytes are left, so a header without the mark still
// yields its whole descriptors.
std::vector<FieldInfo> DecodeFields(std::string_view bytes) {
    std::vector<FieldInfo> fields;
    for (; bytes.size() >= DescriptorLength && bytes.front() != EndOfFields;
         bytes.remove_prefix(DescriptorLength))
        fields.push_back({.name = std::string(UpToNul(bytes.substr(0, NameLength))),
                          .type = static_cast<FieldType>(bytes[TypeAt]),
                          .width = Load<std::uint8_t>(&bytes[WidthAt]),
                          .decimals = Load<std::uint8_t>(&bytes[DecimalsAt])});
    return fields;
}

std::string EncodeField(const FieldInfo& field) {
    std::string bytes(DescriptorLength, '\0');
    // Copies ten characters at most, which leaves the eleventh byte as the closing NUL.
    field.name.copy(bytes.data(), NameLength - 1);
    bytes[TypeAt] = static_cast<char>(field.type);
    Store<std::uint8_t>(&bytes[WidthAt], field.width);
    Store<std::uint8_t>(&bytes[DecimalsAt], field.decimals);
    return bytes;
}

/// The version, the date and the count: all that changes, in bytes that lie together.
std::string EncodeStart(const TableHeader& header) {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    ::localtime_r(&now, &today);

    std::string bytes(LengthAt, '\0');
    Store<std::uint8_t>(&bytes[0], header.version);
    // `tm_year` counts from 1900, so 2024 is stored as 124; `tm_mon` counts from 0, hence the one
    // added below.
    Store<std::uint8_t>(&bytes[DateAt], today.tm_year);
    Store<std::uint8_t>(&bytes[DateAt + 1], today.tm_mon + 1);
    Store<std::uint8_t>(&bytes[DateAt + 2], today.tm_mday);
    Store<std::uint32_t>(&bytes[CountAt], header.recordCount);
    return bytes;
}

} // namespace

TableHeader TableHeader::Of(const Schema& schema) {
    // A memo field makes the version 0x03 | 0x88 = 0x8B. The length counts one byte for the end
    // mark: three fields give 32 + 96 + 1 = 129.
    return {
        .version = static_cast<std::uint8_t>(FindMemoField(schema) ? PlainVersion | MemoBits : PlainVersion),
        .length = FixedLength + schema.fields.size() * DescriptorLength + 1,
        .recordLength = schema.RecordLength(),
        .codePage = Windows1252,
        .schema = schema};
}

Result<TableHeader> TableHeader::Read(CFile& file, std::string name) {
    const auto damaged = Fail(ErrorCode::Damaged, name + " is not a dBASE table", OpenProblem::NotATable);
    std::string bytes(FixedLength, '\0');
    // Only `Damaged` becomes the message that names the table; other errors are passed on as they
    // came.
    if (const Result<> read = file.Read(0, bytes); !read)
        return tl::unexpected(read.error().code == ErrorCode::Damaged ? damaged.value() : read.error());
    TableHeader header{.version = Load<std::uint8_t>(&bytes[0]),
                       .recordCount = Load<std::uint32_t>(&bytes[CountAt]),
                       .length = Load<std::uint16_t>(&bytes[LengthAt]),
                       .recordLength = Load<std::uint16_t>(&bytes[RecordLengthAt]),
                       .codePage = Load<std::uint8_t>(&bytes[CodePageAt])};
    const std::uint8_t level = header.version & LevelBits;
    if (((level != PlainVersion && level != LevelFourVersion) && !header.IsFoxForm()) ||
        header.length <= FixedLength)
        return damaged;

    // The check above keeps this unsigned subtraction from wrapping, and the 16-bit length limits
    // it to 65503 bytes.
    bytes.resize(header.length - FixedLength);
    if (const Result<> read = file.Read(FixedLength, bytes); !read)
        return tl::unexpected(read.error().code == ErrorCode::Damaged ? damaged.value() : read.error());
    header.schema = Schema::Of(std::move(name), DecodeFields(bytes));
    // Records may be longer than their fields need, but never shorter, or a field would reach into
    // the next record.
    if (header.schema.fields.empty() || header.schema.RecordLength() > header.recordLength)
        return damaged;
    // After the end mark of the fields some writers pad the header; anything else there is no padding.
    const std::string_view rest = std::string_view(bytes).substr(
        std::min(bytes.size(), header.schema.fields.size() * DescriptorLength + 1));
    // The length 3 is spelled out because the set begins with a NUL, which would otherwise end it.
    // The `min` above matters when the end mark is missing: two fields in 64 bytes would start the
    // rest at 65, where `substr` throws.
    header.paddedOnly = rest.find_first_not_of(std::string_view("\0\r ", 3)) == std::string_view::npos;
    return header;
}

bool TableHeader::Matches(const Schema& expected) const {
    const TableHeader ours = Of(expected);
    // Other dBASE writers mark the version otherwise, and pad the header.
    return !IsFoxForm() && (version & HasMemoBit) == (ours.version & HasMemoBit) && length >= ours.length &&
           paddedOnly && recordLength == ours.recordLength && schema.fields == expected.fields;
}

// True for 0x83 but not for 0x8B, which has the new form's bit, nor for level 4.
bool TableHeader::HasOldMemoForm() const {
    return (version & LevelBits) == PlainVersion && (version & NewMemoFormBit) == 0;
}

// Compares the whole byte, since the level bits of 0xFB are 3 and would pass for a plain table.
bool TableHeader::IsFoxForm() const {
    return std::ranges::find(FoxVersions, version) != std::end(FoxVersions);
}

Result<> TableHeader::Write(CFile& file) const {
    std::string bytes = EncodeStart(*this);
    bytes.resize(FixedLength);
    // Taken as it stands rather than worked out from the fields, so `length` must already agree
    // with `schema`.
    Store<std::uint16_t>(&bytes[LengthAt], length);
    Store<std::uint16_t>(&bytes[RecordLengthAt], recordLength);
    Store<std::uint8_t>(&bytes[HasIndexAt], 1);
    Store<std::uint8_t>(&bytes[CodePageAt], codePage);
    for (const FieldInfo& field : schema.fields)
        bytes += EncodeField(field);
    return file.Write(0, bytes + EndOfFields);
}

Result<> TableHeader::WriteCount(CFile& file) const {
    return file.Write(0, EncodeStart(*this));
}

// The pointer leads into `schema.fields` and is good only while that vector lives unchanged.
const FieldInfo* FindMemoField(const Schema& schema) {
    const auto found = std::ranges::find(schema.fields, FieldType::Memo, &FieldInfo::type);
    return found == schema.fields.end() ? nullptr : &*found;
}

} // namespace zeb
