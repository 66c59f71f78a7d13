#pragma once

#include <QWidget>

#include <functional>

class QMimeData;

namespace zeb {

/// A picture on which the user drops a row of a list, to delete it, dial it or see its contact's profile.
/// What can be dropped, and what a drop does, is the lists' to say.
class CDropPicture : public QWidget {
    Q_OBJECT

public:
    /// `picture` as `Picture` takes it; `name` is the tool tip and the accessible name.
    CDropPicture(const QString& picture, const QString& name);

    /// Whether a drag may end here. Without one, nothing can be dropped.
    void SetAcceptor(std::function<bool(const QMimeData&)> accepts) { m_accepts = std::move(accepts); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void Dropped(const QMimeData* data);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString m_picture;
    std::function<bool(const QMimeData&)> m_accepts;
    bool m_hovered = false;
};

} // namespace zeb
