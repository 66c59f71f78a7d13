#pragma once

#include <QStringList>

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
};

class CSystemLauncher final : public CLauncher {
public:
    [[nodiscard]] bool Exists(const QString& program) const override;
    [[nodiscard]] bool Start(const QString& program, const QStringList& arguments,
                             const QString& folder) override;
};

} // namespace zeb
