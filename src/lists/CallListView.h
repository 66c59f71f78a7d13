#pragma once

#include "lists/RecordListView.h"
#include "tablelayer/Records.h"

#include <tl/expected.hpp>

#include <functional>

namespace zeb {

/// Reads a record for painting: it opens no box, and an error is reported later, once.
template <class Record>
using RecordReader = std::function<tl::expected<Record, QString>(RecordNumber)>;

/// The call log: date, time, duration, direction, answer, new number, the number used, name, company
/// and category of each call; outgoing calls in their own colours.
class CCallListView final : public CRecordListView {
    Q_OBJECT

public:
    explicit CCallListView(RecordReader<CallRecord> reader);

    [[nodiscard]] QList<Heading> Headings() const override;

protected:
    [[nodiscard]] std::optional<RowTexts> TextsOf(RecordNumber number) const override;
    [[nodiscard]] QString SpokenTextOf(RecordNumber number) const override;
    [[nodiscard]] int ColumnEnd(int start) const override;
    [[nodiscard]] int RowEnd() const override { return m_columns.callCategory + m_widths.category + 2; }
    /// Where the room is short, the columns before the name move closer, so that the name shows.
    void FitColumns() override;

private:
    RecordReader<CallRecord> m_reader;
};

/// The phone book: home phone, company phone, name, company and category of each entry.
class CPhoneListView final : public CRecordListView {
    Q_OBJECT

public:
    explicit CPhoneListView(RecordReader<PhoneRecord> reader);

    [[nodiscard]] QList<Heading> Headings() const override;

    /// Whether `point` of the viewport lies left of the company-phone column, less two characters: a row
    /// taken from there stands for its home phone, from further right for its business phone.
    [[nodiscard]] bool IsLeftOfCompanyPhone(QPoint point) const;

protected:
    [[nodiscard]] std::optional<RowTexts> TextsOf(RecordNumber number) const override;
    [[nodiscard]] QString SpokenTextOf(RecordNumber number) const override;
    [[nodiscard]] int ColumnEnd(int start) const override;
    [[nodiscard]] int RowEnd() const override { return m_columns.phoneCategory + m_widths.category + 2; }
    /// Where the room is short, the name and company give up some of theirs to the numbers.
    void FitColumns() override;

private:
    RecordReader<PhoneRecord> m_reader;
};

} // namespace zeb
