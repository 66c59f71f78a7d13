#include "lists/CallListView.h"

#include "widgets/Look.h"

namespace zeb {
namespace {

/// x = (column + k) characters + c pixels, from the list's left edge.
Heading At(const QString& text, int column, int k, int c, int w) {
    return {text, (column + k) * w + c};
}

} // namespace

CCallListView::CCallListView(RecordReader<CallRecord> reader)
    : CRecordListView("Call Log"), m_reader(std::move(reader)) {}

QList<Heading> CCallListView::Headings() const {
    const int w = CharWidth();
    const ListColumns& c = m_columns;
    return {At("Date", c.callDate, 2, -3, w),
            At("Time", c.callTime, -1, 2, w),
            At("Duration", c.callDuration, -1, 1, w),
            At("In", c.callIn, -1, 0, w),
            At("Ans", c.callAns, -2, w / 2, w),
            At("New#", c.callNew, -2, w / 2, w),
            At("Phone Used", c.callPhone, 4, 2, w),
            At("Name", c.callName, 0, -2, w),
            At("Company Name", c.callCompanyName, -1, 2, w),
            At("Category", c.callCategory, -1, 2, w)};
}

std::optional<CRecordListView::RowTexts> CCallListView::TextsOf(RecordNumber number) const {
    const tl::expected<CallRecord, QString> call = m_reader(number);
    if (!call)
        return std::nullopt;
    const CallRowTexts texts = CallRowTextsOf(*call, m_firstNameFirst, m_widths);
    const ListColumns& c = m_columns;
    return RowTexts{call->inCall == u"I" ? SchemeSlot::IncomingCall : SchemeSlot::OutgoingCall,
                    {{c.callDate, texts.date},
                     {c.callTime, texts.time},
                     {c.callDuration, texts.duration},
                     {c.callIn, texts.in},
                     {c.callAns, texts.answer},
                     {c.callNew, texts.newNumber},
                     {c.callPhone, texts.phone},
                     {c.callName, texts.name},
                     {c.callCompanyName, texts.company},
                     {c.callCategory, texts.category}}};
}

QString CCallListView::SpokenTextOf(RecordNumber number) const {
    const tl::expected<CallRecord, QString> call = m_reader(number);
    return call ? SpokenCallRow(CallRowTextsOf(*call, m_firstNameFirst, m_widths)) : QString();
}

int CCallListView::ColumnEnd(int start) const {
    if (start == m_columns.callName)
        return m_columns.callCompanyName;
    if (start == m_columns.callCompanyName)
        return m_columns.callCategory;
    return -1;
}

void CCallListView::FitColumns() {
    CRecordListView::FitColumns();
    const int w = CharWidth();
    const QFontMetrics metrics = fontMetrics();
    const ListColumns& c = m_columns;
    const std::array<int, 8> places{c.callDate, c.callTime, c.callDuration, c.callIn,
                                    c.callAns,  c.callNew,  c.callPhone,    c.callName};
    // The widest text of each column from the date to the number used; a heading stands where `Headings`
    // puts it, by its own offset from its column.
    const QString texts[]{"00/00/00", "00:00", "00:00:00", " I", "A", "X", QString(m_widths.phone, '0')};
    const QList<Heading> headings = Headings();
    const auto offset = [&](std::size_t i) { return headings[static_cast<qsizetype>(i)].x - places[i] * w; };
    std::array<int, 7> least{};
    for (std::size_t i = 0; i < least.size(); ++i) {
        const QString& heading = headings[static_cast<qsizetype>(i)].text;
        const int end =
            std::max(metrics.horizontalAdvance(texts[i]), offset(i) + metrics.horizontalAdvance(heading));
        // The next heading may stand before its own text; then a small gap.
        const int pixels = end - std::min(offset(i + 1), 0) + Scaled(3);
        least[i] = (pixels + w - 1) / w;
    }
    m_columns.MakeRoomForName((viewport()->width() - 2) / w, m_widths.name, least);
}

CPhoneListView::CPhoneListView(RecordReader<PhoneRecord> reader)
    : CRecordListView("Phone Book"), m_reader(std::move(reader)) {}

QList<Heading> CPhoneListView::Headings() const {
    const int w = CharWidth();
    const ListColumns& c = m_columns;
    // Both numbers are right-aligned by the same blanks: both headings stand three characters in, over
    // the digits.
    return {At("Home Phone", c.phoneHomePhone, 3, 3, w), At("Company Phone", c.phoneCompanyPhone, 3, 3, w),
            At("Name", c.phoneName, 0, 0, w), At("Company Name", c.phoneCompanyName, -1, 2, w),
            At("Category", c.phoneCategory, -1, 2, w)};
}

bool CPhoneListView::IsLeftOfCompanyPhone(QPoint point) const {
    // Rows are painted from two pixels in, and move with the horizontal scroll.
    const int x = point.x() + horizontalOffset() - 2;
    return x < (m_columns.phoneCompanyPhone - 2) * CharWidth();
}

std::optional<CRecordListView::RowTexts> CPhoneListView::TextsOf(RecordNumber number) const {
    const tl::expected<PhoneRecord, QString> entry = m_reader(number);
    if (!entry)
        return std::nullopt;
    const PhoneRowTexts texts = PhoneRowTextsOf(*entry, m_firstNameFirst, m_widths);
    const ListColumns& c = m_columns;
    return RowTexts{SchemeSlot::PhoneBook,
                    {{c.phoneHomePhone, texts.homePhone},
                     {c.phoneCompanyPhone, texts.busPhone},
                     {c.phoneName, texts.name},
                     {c.phoneCompanyName, texts.company},
                     {c.phoneCategory, texts.category}}};
}

QString CPhoneListView::SpokenTextOf(RecordNumber number) const {
    const tl::expected<PhoneRecord, QString> entry = m_reader(number);
    return entry ? SpokenPhoneRow(PhoneRowTextsOf(*entry, m_firstNameFirst, m_widths)) : QString();
}

int CPhoneListView::ColumnEnd(int start) const {
    if (start == m_columns.phoneName)
        return m_columns.phoneCompanyName;
    if (start == m_columns.phoneCompanyName) {
        // A long company stops before a number that follows it, instead of running over its digits.
        int end = m_columns.phoneCategory;
        for (const int next : {m_columns.phoneHomePhone, m_columns.phoneCompanyPhone}) {
            if (next > start)
                end = std::min(end, next);
        }
        return end;
    }
    return -1;
}

void CPhoneListView::FitColumns() {
    CRecordListView::FitColumns();
    const int w = CharWidth();
    const QFontMetrics metrics = fontMetrics();
    const int gap = Scaled(3);
    const ListColumns& c = m_columns;
    // Where each heading ends, and where it starts, from its own column.
    const QList<Heading> headings = Headings();
    const auto start = [&](qsizetype i, int place) { return headings[i].x - place * w; };
    const auto end = [&](qsizetype i, int place) {
        return start(i, place) + metrics.horizontalAdvance(headings[i].text);
    };
    const auto chars = [w](int pixels) { return (std::max(pixels, 0) + w - 1) / w; };
    const int number = metrics.horizontalAdvance(QString(m_widths.phone, '0'));
    // The name is cut a character before the company, so that its whole width and that gap stay; the
    // company is cut before the home phone and needs only the room of its heading.
    const std::array<int, 3> least{
        std::max(m_widths.name + 1, chars(end(2, c.phoneName) + gap - start(3, c.phoneCompanyName))),
        chars(end(3, c.phoneCompanyName) + gap - start(0, c.phoneHomePhone)),
        chars(std::max(number, end(0, c.phoneHomePhone) - start(1, c.phoneCompanyPhone)) + gap)};
    // Rows and headings are painted from two pixels in.
    const int last = std::max(number, end(1, c.phoneCompanyPhone));
    m_columns.MakeRoomForPhones((viewport()->width() - 2 - last) / w, least);
}

} // namespace zeb
