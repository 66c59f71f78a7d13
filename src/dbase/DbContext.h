#pragma once

#include "dbase/FileSystem.h"

#include <filesystem>
#include <utility>

namespace zeb {

/// Where the tables live: an existing folder, and the file system that reaches it. A plain value;
/// the file system must outlive the tables.
class CDbContext {
public:
    explicit CDbContext(std::filesystem::path folder, CFileSystem& files = RealFileSystem())
        : m_folder(std::move(folder)), m_files(&files) {}

    [[nodiscard]] const std::filesystem::path& Folder() const { return m_folder; }
    [[nodiscard]] CFileSystem& Files() const { return *m_files; }

private:
    std::filesystem::path m_folder;
    CFileSystem* m_files;
};

} // namespace zeb
