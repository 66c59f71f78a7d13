/*
 * Presents the parts that a widget paints as children in Qt's accessibility tree. The first
 * `CAccessibleParts` constructed installs a factory; when Qt asks for the interface of such a
 * widget, the factory makes one for the whole, which in turn makes one for a part on demand. Both
 * go back to the widget for their answers and keep no text or position. Child indexes run through
 * the real child widgets first and then the parts, and the methods here that take or give an index
 * rely on that.
 */
#include "widgets/AccessibleParts.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace zeb {
namespace {

/// The parts of a widget, or nothing while the widget is being made or destroyed.
CAccessibleParts* PartsOf(QObject* widget) {
    return dynamic_cast<CAccessibleParts*>(widget);
}

/// One part of a widget, as a screen reader sees it. It holds nothing of its own but its number.
class CPartAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CPartAccessible(QWidget& widget, int part) : m_widget(&widget), m_part(part) {}

    // False once the widget is gone or has fewer parts than before: if `PartCount` drops from 31
    // to 30, part 30 turns invalid. The methods below that read the parts test this first, since
    // `PartsOf` gives null for a dead widget.
    [[nodiscard]] bool isValid() const override {
        const CAccessibleParts* parts = PartsOf(m_widget);
        return parts && m_part < parts->PartCount();
    }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return m_widget ? m_widget->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return m_widget ? QAccessible::queryAccessibleInterface(m_widget) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        const CAccessibleParts& parts = *PartsOf(m_widget);
        switch (kind) {
        case QAccessible::Name:
            return parts.PartName(m_part);
        case QAccessible::Description:
            return parts.PartDescription(m_part);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

    [[nodiscard]] QRect rect() const override {
        if (!isValid())
            return {};
        // `PartRect` is in the widget's coordinates, while Qt expects those of the screen.
        const QRect area = PartsOf(m_widget)->PartRect(m_part);
        return {m_widget->mapToGlobal(area.topLeft()), area.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override {
        return isValid() ? PartsOf(m_widget)->PartRole() : QAccessible::NoRole;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            // A screen reader may still hold a part that no longer exists, and learns of it here.
            state.invalid = true;
            return state;
        }
        const bool current = PartsOf(m_widget)->CurrentPart() == m_part;
        state.focusable = m_widget->focusPolicy() != Qt::NoFocus;
        // A part can be current while the keyboard is in another widget; it is then selected but
        // not focused.
        state.focused = current && m_widget->hasFocus();
        state.selectable = state.focusable;
        state.selected = current;
        state.invisible = !m_widget->isVisible() || PartsOf(m_widget)->PartRect(m_part).isEmpty();
        return state;
    }

    // The action interface is offered only when the parts can be pressed. The cast matters: the
    // result travels as `void*`, so it must already point to the `QAccessibleActionInterface`
    // base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        const bool presses = isValid() && PartsOf(m_widget)->CanPress();
        return type == QAccessible::ActionInterface && presses
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }
    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid())
            PartsOf(m_widget)->PressPart(m_part);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

private:
    // A QPointer goes null when the widget is destroyed, which lets `isValid` answer afterwards.
    QPointer<QWidget> m_widget;
    int m_part;
};

/// The widget itself: its child widgets, if any, then its parts. A part's interface is made when it is
/// first asked for and lives as long as the widget's.
class CPartsAccessible final : public QAccessibleWidget {
public:
    CPartsAccessible(QWidget& widget, QAccessible::Role role) : QAccessibleWidget(&widget, role) {}

    ~CPartsAccessible() override {
        // Registering put the parts into Qt's cache, which does not tie them to this widget, so
        // they are deleted here by id. A zero marks a part that was never asked for.
        for (const QAccessible::Id id : m_parts) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }
    CPartsAccessible(const CPartsAccessible&) = delete;
    CPartsAccessible& operator=(const CPartsAccessible&) = delete;

    [[nodiscard]] int childCount() const override { return Widgets() + Parts(); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < Widgets())
            return QAccessibleWidget::child(index);
        const int part = index - Widgets();
        if (part < 0 || part >= Parts())
            return nullptr;
        // The list grows only as far as the highest part asked for: asking for part 4 first makes
        // five slots, four of which stay zero.
        if (m_parts.size() <= static_cast<std::size_t>(part))
            m_parts.resize(static_cast<std::size_t>(part) + 1, 0);
        QAccessible::Id& id = m_parts[static_cast<std::size_t>(part)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new CPartAccessible(*widget(), part));
        return QAccessible::accessibleInterface(id);
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        // Only parts already made can match, as `child` is what makes them. One whose number is
        // now past the count gives -1.
        for (std::size_t part = 0; part < m_parts.size(); ++part) {
            if (m_parts[part] != 0 && QAccessible::accessibleInterface(m_parts[part]) == child)
                return static_cast<int>(part) < Parts() ? Widgets() + static_cast<int>(part) : -1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        // Real child widgets win over parts painted at the same point.
        if (QAccessibleInterface* inner = QAccessibleWidget::childAt(x, y))
            return inner;
        const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
        for (int part = 0; part < Parts(); ++part) {
            if (PartsOf(widget())->PartRect(part).contains(point))
                return child(Widgets() + part);
        }
        return nullptr;
    }

    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        const CAccessibleParts* parts = PartsOf(widget());
        // The current part counts as the focus child only while the widget itself has the
        // keyboard; otherwise the base class answers.
        const int current = parts && widget()->hasFocus() ? parts->CurrentPart() : -1;
        return current >= 0 ? child(Widgets() + current) : QAccessibleWidget::focusChild();
    }

private:
    [[nodiscard]] int Widgets() const { return QAccessibleWidget::childCount(); }
    [[nodiscard]] int Parts() const {
        const CAccessibleParts* parts = PartsOf(widget());
        return parts ? parts->PartCount() : 0;
    }

    // Slot n holds the id of part n. It is mutable because `child` is const yet fills it.
    mutable std::vector<QAccessible::Id> m_parts;
};

/// Whole and part roles: a list of items, or a group of buttons.
QAccessible::Role WholeRole(QAccessible::Role part) {
    return part == QAccessible::PushButton ? QAccessible::Grouping : QAccessible::List;
}

// Null for any other object leaves it to Qt's remaining factories.
QAccessibleInterface* PartsAccessible(const QString& /*key*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const CAccessibleParts* parts = PartsOf(widget);
    return parts ? new CPartsAccessible(*widget, WholeRole(parts->PartRole())) : nullptr;
}

} // namespace

CAccessibleParts::CAccessibleParts(QAccessible::Role partRole) : m_partRole(partRole) {
    // A static is initialised once, so the factory is installed once however many widgets are
    // made.
    static const bool installed = (QAccessible::installFactory(&PartsAccessible), true);
    (void)installed;
}

void CAccessibleParts::AnnounceCurrentPart(QWidget& self) const {
    const int part = CurrentPart();
    if (!QAccessible::isActive() || !self.hasFocus() || part < 0)
        return;
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&self);
    if (!whole)
        return;
    QAccessibleEvent moved(&self, QAccessible::Focus);
    // The parts are the last children, so this gives the index that `child` expects: with 2 child
    // widgets, 31 parts and part 4 it is 33 - 31 + 4 = 6.
    moved.setChild(whole->childCount() - PartCount() + part);
    QAccessible::updateAccessibility(&moved);
}

} // namespace zeb
