#pragma once

#include "planner/EntryForm.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <unordered_map>

namespace zeb {

/// The rows of an editor's contact list: "No Link" first, then the phone book in one order. A row's names
/// are read when it is first painted, so that a long phone book opens at once.
class CContactListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int BusinessRole = Qt::UserRole;
    static constexpr int RecordRole = Qt::UserRole + 1;

    explicit CContactListModel(const ContactBook& contacts, QObject* parent = nullptr);

    void Fill(bool byBusiness);
    /// The row of that record; 0, the "No Link" row, when it has none.
    [[nodiscard]] int RowOf(RecordNumber number) const;
    [[nodiscard]] RecordNumber RecordAt(int row) const;
    [[nodiscard]] ContactName NamesAt(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    const ContactBook& m_contacts;
    std::vector<RecordNumber> m_records;
    mutable std::unordered_map<RecordNumber, ContactName> m_names;
};

/// Paints a contact's name in the left half of the row and its business in the right half.
class CContactDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

/// "Lee, Ann", or the one name that there is.
[[nodiscard]] QString ListedName(const ContactName& name);

} // namespace zeb
