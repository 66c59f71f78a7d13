/*
 * Builds a table byte by byte, with its memo file alongside, so that import tests can choose the
 * exact layout. `Table` lays down the header, the field descriptors and the records in that order;
 * a memo value goes to the memo bytes and leaves its block number in the record. `Write` stores
 * both results under matching names.
 */
#include "import/DbaseFixture.h"

#include "support/FakePlatform.h"

#include <QtEndian>

namespace zeb {
namespace {

constexpr int BlockSize = 512;
constexpr int FoxBlockSize = 64;
constexpr int VisualFox = 0x30;
constexpr int FoxBacklink = 263;

void Put16(QByteArray& bytes, int at, int value) {
    qToLittleEndian<quint16>(static_cast<quint16>(value), bytes.data() + at);
}

void Put32(QByteArray& bytes, int at, int value) {
    qToLittleEndian<quint32>(static_cast<quint32>(value), bytes.data() + at);
}

QByteArray BigEndian32(int value) {
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(value), bytes.data());
    return bytes;
}

bool IsFox(std::uint8_t version) {
    return version == 0xF5 || version == VisualFox;
}

} // namespace

QByteArray DbaseFixture::Table(QByteArray* memo) const {
    bool hasMemo = false;
    std::vector<Field> stored = fields;
    for (const Field& field : fields)
        hasMemo |= field.type == 'M';
    const std::uint8_t kind = version.value_or(hasMemo ? 0x83 : 0x03);
    const bool fox = IsFox(kind);
    // The hidden field adds a descriptor and one byte to each record. Rows carry no value for it,
    // so it is filled with zero.
    if (kind == VisualFox)
        stored.push_back({"_NullFlags", '0', 1});
    // Starts at 1 for the deletion mark before each record.
    int recordLength = 1;
    for (const Field& field : stored)
        recordLength += field.width;
    // Two fields give 32 + 64 + 1 = 97 bytes; as Visual FoxPro, with the hidden third, 32 + 96 + 1
    // + 263 = 392.
    const int headerLength =
        32 + 32 * static_cast<int>(stored.size()) + 1 + (kind == VisualFox ? FoxBacklink : 0);
    QByteArray bytes(32, '\0');
    bytes[0] = static_cast<char>(kind);
    bytes[1] = 126;
    bytes[2] = 12;
    bytes[3] = 29;
    Put32(bytes, 4, static_cast<int>(rows.size()));
    Put16(bytes, 8, headerLength);
    Put16(bytes, 10, recordLength);
    bytes[29] = static_cast<char>(codePage);
    for (const Field& field : stored) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, static_cast<int>(qstrlen(field.name)), field.name);
        descriptor[11] = field.type;
        descriptor[16] = static_cast<char>(field.width);
        bytes += descriptor;
    }
    bytes += '\x0D';
    if (kind == VisualFox)
        bytes += QByteArray(FoxBacklink, '\0');

    const int blockSize = fox ? FoxBlockSize : BlockSize;
    // The header fills whole blocks, so the first memo gets number 1 in a .DBT and 512 / 64 = 8 in
    // an .FPT.
    QByteArray memos(fox ? 512 : BlockSize, '\0');
    for (const Row& row : rows) {
        bytes += row.deleted ? '*' : ' ';
        for (std::size_t i = 0; i < stored.size(); ++i) {
            QByteArray value = i < row.values.size() ? row.values[i] : QByteArray();
            if (stored[i].type == 'M' && !value.isEmpty()) {
                const int block = static_cast<int>(memos.size() / blockSize);
                memos += fox ? BigEndian32(1) + BigEndian32(static_cast<int>(value.size())) + value
                             : value + "\x1A\x1A";
                // Rounds up to a whole block, on which the next block number relies: a first .DBT
                // memo of 100 bytes ends at 512 + 102 = 614 and is padded to 1024, so the next is
                // block 2.
                memos.resize((memos.size() + blockSize - 1) / blockSize * blockSize, '\0');
                if (kind == VisualFox) {
                    value = QByteArray(4, '\0');
                    Put32(value, 0, block);
                } else {
                    const QByteArray reference = QByteArray::number(block);
                    // Right-aligned digits: block 8 in a field 10 wide is nine spaces and `8`.
                    value = QByteArray(stored[i].width - reference.size(), ' ') + reference;
                }
            }
            // Pads or cuts to the exact width, without which all later fields would shift. A value
            // that must be right-aligned has to come padded.
            bytes += value.leftJustified(stored[i].width, stored[i].type == '0' ? '\0' : ' ', true);
        }
    }
    if (endMark)
        bytes += '\x1A';
    if (fox) {
        // The block count is also the number that the next memo would get.
        memos.replace(0, 4, BigEndian32(static_cast<int>(memos.size() / blockSize)));
        memos[6] = 0;
        memos[7] = static_cast<char>(FoxBlockSize);
    } else {
        Put32(memos, 0, static_cast<int>(memos.size() / BlockSize));
    }
    if (memo)
        *memo = hasMemo ? memos : QByteArray();
    return bytes;
}

void DbaseFixture::Write(const QString& path) const {
    QByteArray memo;
    WriteFile(path, Table(&memo));
    if (!memo.isEmpty()) {
        // Without a `version` the table is one of the dBASE kinds, so 0 serves here. The name is
        // expected to end in a dot and three letters: `a.dbf` gives `a.dbt`.
        const bool fox = IsFox(version.value_or(0));
        QString extension = fox ? ".FPT" : ".DBT";
        if (!path.endsWith(".DBF"))
            extension = extension.toLower();
        WriteFile(path.left(path.size() - 4) + extension, memo);
    }
}

} // namespace zeb
