#pragma once

#include <QStringList>

#include <functional>

namespace zeb {

/// Starts other programs. No shell is involved, so an argument is one argument whatever it holds.
class CLauncher {
public:
    virtual ~CLauncher() = default;

    /// Whether `program`, a path or a name on the search path, can be started.
    [[nodiscard]] virtual bool Exists(const QString& program) const = 0;

    /// Starts it in `folder` and does not wait for it. False when it could not be started.
    [[nodiscard]] virtual bool Start(const QString& program, const QStringList& arguments,
                                     const QString& folder) = 0;

    /// Starts it as `Start` does, for a program that tells only by how it ends whether it did its work:
    /// `failed` is called, later, when it crashes or exits with a code other than 0.
    [[nodiscard]] virtual bool StartWatched(const QString& program, const QStringList& arguments,
                                            const QString& folder, std::function<void()> failed) = 0;
};

class CSystemLauncher final : public CLauncher {
public:
    [[nodiscard]] bool Exists(const QString& program) const override;
    [[nodiscard]] bool Start(const QString& program, const QStringList& arguments,
                             const QString& folder) override;
    [[nodiscard]] bool StartWatched(const QString& program, const QStringList& arguments,
                                    const QString& folder, std::function<void()> failed) override;
};

} // namespace zeb
