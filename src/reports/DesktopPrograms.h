#pragma once

#include <QStringList>

#include <optional>

namespace zeb {

class CLauncher;

/// A program and its arguments, each one argument whatever it holds.
struct Launch {
    QString program;
    QStringList arguments;

    bool operator==(const Launch&) const = default;
};

/// The word processor that the setting names, on `document` when there is one. "write.exe", the
/// default, stands for the desktop's own. Nothing when no such program is installed.
///
/// The document is given by its absolute path, a relative name taken in `folder`, so that no name is ever
/// taken as an option.
[[nodiscard]] std::optional<Launch> WordProcessor(const CLauncher& launcher, const QString& setting,
                                                  const QString& document, const QString& folder);

/// The desktop's opener on `file`, which starts the program that the user chose for its kind of file.
/// It tells only by its exit code whether it found one.
[[nodiscard]] Launch DesktopOpener(const QString& file);

/// The first installed of the common text editors on `file`, for a desktop whose opener found none.
[[nodiscard]] std::optional<Launch> TextEditor(const CLauncher& launcher, const QString& file);

} // namespace zeb
