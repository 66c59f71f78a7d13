#include "import/DbaseFixture.h"

#include "support/FakePlatform.h"

#include <QtEndian>

namespace zeb {
namespace {

constexpr int BlockSize = 512;

void Put16(QByteArray& bytes, int at, int value) {
    qToLittleEndian<quint16>(static_cast<quint16>(value), bytes.data() + at);
}

void Put32(QByteArray& bytes, int at, int value) {
    qToLittleEndian<quint32>(static_cast<quint32>(value), bytes.data() + at);
}

} // namespace

QByteArray DbaseFixture::Table(QByteArray* memo) const {
    bool hasMemo = false;
    int recordLength = 1;
    for (const Field& field : fields) {
        hasMemo |= field.type == 'M';
        recordLength += field.width;
    }
    const int headerLength = 32 + 32 * static_cast<int>(fields.size()) + 1;
    QByteArray bytes(32, '\0');
    bytes[0] = static_cast<char>(hasMemo ? 0x83 : 0x03);
    bytes[1] = 126;
    bytes[2] = 12;
    bytes[3] = 29;
    Put32(bytes, 4, static_cast<int>(rows.size()));
    Put16(bytes, 8, headerLength);
    Put16(bytes, 10, recordLength);
    bytes[29] = static_cast<char>(codePage);
    for (const Field& field : fields) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, static_cast<int>(qstrlen(field.name)), field.name);
        descriptor[11] = field.type;
        descriptor[16] = static_cast<char>(field.width);
        bytes += descriptor;
    }
    bytes += '\x0D';

    QByteArray memos(BlockSize, '\0');
    for (const Row& row : rows) {
        bytes += row.deleted ? '*' : ' ';
        for (std::size_t i = 0; i < fields.size(); ++i) {
            QByteArray value = i < row.values.size() ? row.values[i] : QByteArray();
            if (fields[i].type == 'M' && !value.isEmpty()) {
                const QByteArray reference = QByteArray::number(memos.size() / BlockSize);
                memos += value + "\x1A\x1A";
                memos.resize((memos.size() + BlockSize - 1) / BlockSize * BlockSize, '\0');
                value = QByteArray(fields[i].width - reference.size(), ' ') + reference;
            }
            bytes += value.leftJustified(fields[i].width, ' ', true);
        }
    }
    if (endMark)
        bytes += '\x1A';
    Put32(memos, 0, static_cast<int>(memos.size() / BlockSize));
    if (memo)
        *memo = hasMemo ? memos : QByteArray();
    return bytes;
}

void DbaseFixture::Write(const QString& path) const {
    QByteArray memo;
    WriteFile(path, Table(&memo));
    if (!memo.isEmpty()) {
        const QString extension = path.endsWith(".DBF") ? ".DBT" : ".dbt";
        WriteFile(path.left(path.size() - 4) + extension, memo);
    }
}

} // namespace zeb
