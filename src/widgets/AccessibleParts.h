#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

namespace zeb {

/// What a widget that paints parts of its own, the days of a calendar or the letters of an index, tells
/// a screen reader of them. The widget derives from this as well as from QWidget; each part is then a
/// child of the widget's accessible interface, made when a screen reader first asks for it and read from
/// the widget whenever it is asked, so that it is never out of date.
class CAccessibleParts {
public:
    /// `partRole` is what each part is: a list item (a day) or a button (a letter). The widget is then a
    /// list of them or a group of buttons.
    explicit CAccessibleParts(QAccessible::Role partRole);
    virtual ~CAccessibleParts() = default;

    CAccessibleParts(const CAccessibleParts&) = delete;
    CAccessibleParts& operator=(const CAccessibleParts&) = delete;

    [[nodiscard]] QAccessible::Role PartRole() const { return m_partRole; }

    [[nodiscard]] virtual int PartCount() const = 0;
    /// What the part is called: a date, a letter.
    [[nodiscard]] virtual QString PartName(int part) const = 0;
    /// What it holds: the entries of a day.
    [[nodiscard]] virtual QString PartDescription(int /*part*/) const { return {}; }
    /// Where it is drawn, in the widget's coordinates.
    [[nodiscard]] virtual QRect PartRect(int part) const = 0;
    /// The part that the keyboard is on; -1 for none.
    [[nodiscard]] virtual int CurrentPart() const { return -1; }
    /// Whether a screen reader can press the part, and what that does.
    [[nodiscard]] virtual bool CanPress() const { return false; }
    virtual void PressPart(int /*part*/) {}

protected:
    /// Tells a screen reader that the keyboard has moved to another part of `self`, this widget.
    void AnnounceCurrentPart(QWidget& self) const;

private:
    QAccessible::Role m_partRole;
};

} // namespace zeb
