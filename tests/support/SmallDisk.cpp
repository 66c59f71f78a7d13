/*
 * Mounts a 64 KiB tmpfs on a folder, so that a test can meet a full or a read-only disk. `Fill`
 * and `MakeReadOnly` bring about those states and `Reset` undoes both. None of the three looks at
 * `m_mounted`, so `Mounted` has to be true before they are called.
 */
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace zeb {
namespace {

constexpr const char* Options = "size=64k,mode=0700";

} // namespace

CSmallDisk::CSmallDisk(QString folder) : m_folder(std::move(folder)) {
    QDir().mkpath(m_folder);
    m_mounted = mount("tmpfs", QFile::encodeName(m_folder), "tmpfs", 0, Options) == 0;
}

CSmallDisk::~CSmallDisk() {
    // Detaching works even while a file there is open, where a plain unmount would fail as busy.
    if (m_mounted)
        umount2(QFile::encodeName(m_folder), MNT_DETACH);
}

void CSmallDisk::Fill() const {
    const int filler = open(QFile::encodeName(m_folder + "/filler"), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // At 4,096 bytes a block, 64k has room for sixteen at most.
    const QByteArray block(4096, 'f');
    while (filler >= 0 && write(filler, block.data(), block.size()) > 0) {
    }
    close(filler);
    // The file system keeps a few pages in hand for each processor; small files take those too.
    for (int i = 0; i < 256; ++i) {
        const int small =
            open(QFile::encodeName(m_folder + "/filler" + QString::number(i)), O_WRONLY | O_CREAT, 0600);
        const bool written = small >= 0 && write(small, "f", 1) == 1;
        close(small);
        if (!written)
            break;
    }
}

void CSmallDisk::MakeReadOnly() const {
    mount(nullptr, QFile::encodeName(m_folder), nullptr, MS_REMOUNT | MS_RDONLY, Options);
}

void CSmallDisk::Reset() const {
    // This comes first: on a read-only file system the removals below would fail.
    mount(nullptr, QFile::encodeName(m_folder), nullptr, MS_REMOUNT, Options);
    for (const QString& name : QDir(m_folder).entryList({"filler*"}, QDir::Files))
        QFile::remove(m_folder + '/' + name);
}

} // namespace zeb
