/*
 * Presents the phone book as a flat list in which row 0 means no contact and the later rows hold
 * record numbers. Fill fetches only the numbers, in the order asked for, while data goes through
 * NamesAt, which looks up names on demand and caches them by record number. The cache outlives
 * Fill, so a change of order reads no name again. The delegate draws the ordinary row first and
 * then lays the business name over its right half.
 */
#include "planner/ContactListModel.h"

#include "widgets/DisplayForms.h"

#include <QPainter>

namespace zeb {

CContactListModel::CContactListModel(const ContactBook& contacts, QObject* parent)
    : QAbstractListModel(parent), m_contacts(contacts) {}

void CContactListModel::Fill(bool byBusiness) {
    beginResetModel();
    m_records = m_contacts.order ? m_contacts.order(byBusiness) : std::vector<RecordNumber>{};
    // NoRecord takes the front even when the book gives no order, so after a Fill row 0 exists.
    m_records.insert(m_records.begin(), NoRecord);
    endResetModel();
}

int CContactListModel::RowOf(RecordNumber number) const {
    if (number == NoRecord)
        return 0;
    const auto found = std::ranges::find(m_records, number);
    // A number that is not in the list falls back to row 0, just as NoRecord does.
    return found == m_records.end() ? 0 : static_cast<int>(found - m_records.begin());
}

RecordNumber CContactListModel::RecordAt(int row) const {
    // Row 0, the -1 of an invalid index and rows past the end all give NoRecord.
    return row > 0 && row < rowCount() ? m_records[static_cast<std::size_t>(row)] : NoRecord;
}

ContactName CContactListModel::NamesAt(int row) const {
    const RecordNumber number = RecordAt(row);
    if (number == NoRecord)
        return {{}, "No Link", {}};
    auto found = m_names.find(number);
    if (found == m_names.end()) {
        // A contact without names is cached as an empty entry, so it too is asked for only once.
        const std::optional<ContactName> names = m_contacts.names ? m_contacts.names(number) : std::nullopt;
        found = m_names.emplace(number, names.value_or(ContactName{})).first;
    }
    return found->second;
}

int CContactListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

QVariant CContactListModel::data(const QModelIndex& index, int role) const {
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        const ContactName names = NamesAt(index.row());
        // The display text leaves out the business, which the delegate paints by itself, so a
        // screen reader gets it here.
        return role == Qt::DisplayRole ? ListedName(names) : Join(ListedName(names), ", ", names.business);
    }
    case BusinessRole:
        return NamesAt(index.row()).business;
    case RecordRole:
        return RecordAt(index.row());
    default:
        return {};
    }
}

void CContactDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem half = option;
    initStyleOption(&half, index);
    const QString business = index.data(CContactListModel::BusinessRole).toString();
    const int middle = option.rect.width() / 2;
    QStyledItemDelegate::paint(painter, half, index);
    // Without a business the name keeps the full width of the row.
    if (business.isEmpty())
        return;
    // The name is cut at the middle so that the business name has the right half to itself.
    painter->save();
    // In a row 301 wide the middle is 150, so the right part is 151 wide; less the margins of 4
    // and 2, the business is elided to 145.
    const QRect right = option.rect.adjusted(middle, 0, 0, 0);
    painter->fillRect(
        right, option.state & QStyle::State_Selected ? option.palette.highlight() : option.palette.base());
    painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                               : QPalette::Text));
    painter->drawText(right.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      option.fontMetrics.elidedText(business, Qt::ElideRight, right.width() - 6));
    painter->restore();
}

QString ListedName(const ContactName& name) {
    return Join(name.lastName, ", ", name.firstName);
}

} // namespace zeb
