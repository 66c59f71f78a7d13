#pragma once

#include "dbase/FileSystem.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

namespace zeb {

/// Told, from time to time, how far the building of a table's index has come: `done` of 1.
using IndexProgress = std::function<void(std::string_view table, double done)>;

/// Where the tables live: an existing folder, and the file system that reaches it. A plain value;
/// the file system, and whatever the progress function refers to, must outlive the tables.
class CDbContext {
public:
    explicit CDbContext(std::filesystem::path folder, CFileSystem& files = RealFileSystem(),
                        IndexProgress progress = {})
        : m_folder(std::move(folder)), m_files(&files), m_progress(std::move(progress)) {}

    [[nodiscard]] const std::filesystem::path& Folder() const { return m_folder; }
    [[nodiscard]] CFileSystem& Files() const { return *m_files; }
    [[nodiscard]] const IndexProgress& Progress() const { return m_progress; }

private:
    std::filesystem::path m_folder;
    CFileSystem* m_files;
    IndexProgress m_progress;
};

} // namespace zeb
