#pragma once

#include <QWidget>

namespace zeb {

/// A picture on which the user drops a row of a list, to delete it, dial it or see its contact's profile.
/// What can be dropped, and what a drop does, is the wiring's to say (`AcceptRows`).
class CDropPicture : public QWidget {
    Q_OBJECT

public:
    /// `picture` as `Picture` takes it; `name` is the tool tip and the accessible name.
    CDropPicture(const QString& picture, const QString& name);

    /// Lit up while a row that it takes is dragged over it.
    void SetHovered(bool hovered);
    [[nodiscard]] bool IsHovered() const { return m_hovered; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
    bool m_hovered = false;
};

} // namespace zeb
