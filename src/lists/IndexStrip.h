#pragma once

#include "widgets/AccessibleParts.h"

#include <QWidget>

namespace zeb {

/// The tabs "A" to "Z" (or "0" to "9") under the phone book. A click on a tab, or typing its letter
/// while the strip has the focus, marks the tab and asks for a jump to it. A screen reader finds each tab
/// as a button called by its letter.
class CIndexStrip final : public QWidget, public CAccessibleParts {
    Q_OBJECT

public:
    CIndexStrip();

    void SetLetters(const QStringList& letters);
    [[nodiscard]] const QStringList& Letters() const { return m_letters; }

    /// 1-based; 0 for none.
    [[nodiscard]] int Marked() const { return m_marked; }
    void SetMarked(int tab);

    /// The tab under x, 1-based.
    [[nodiscard]] int TabAt(int x) const;

    [[nodiscard]] int PartCount() const override { return static_cast<int>(m_letters.size()); }
    [[nodiscard]] QString PartName(int part) const override { return m_letters.value(part); }
    [[nodiscard]] QRect PartRect(int part) const override;
    [[nodiscard]] int CurrentPart() const override { return m_marked - 1; }
    [[nodiscard]] bool CanPress() const override { return true; }
    void PressPart(int part) override { Choose(part + 1); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void Jump(const QString& letter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(int tab);

    QStringList m_letters;
    int m_marked = 0;
};

} // namespace zeb
