#pragma once

#include <QString>

namespace zeb {

/// A small file system of its own mounted on a folder, for as long as the object lives, to be filled or
/// made read-only. Only root may mount one: `Mounted` tells whether it is there.
class CSmallDisk {
public:
    explicit CSmallDisk(QString folder);
    ~CSmallDisk();
    CSmallDisk(const CSmallDisk&) = delete;
    CSmallDisk& operator=(const CSmallDisk&) = delete;

    [[nodiscard]] bool Mounted() const { return m_mounted; }

    /// Leaves no room for another byte.
    void Fill() const;
    void MakeReadOnly() const;
    /// Writable again, and empty of what `Fill` put there.
    void Reset() const;

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace zeb
