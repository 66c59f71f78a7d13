#pragma once

#include "platform/MessageBoxes.h"

namespace zeb {

/// Real boxes, over the window that the user is working in.
class CDesktopMessageBoxes final : public CMessageBoxes {
public:
    /// `title` is the caption of a message that has none.
    explicit CDesktopMessageBoxes(QString title) : m_title(std::move(title)) {}

    bool Show(const Message& message) override;

private:
    QString m_title;
};

} // namespace zeb
