#include "import/DelimitedText.h"

#include <algorithm>
#include <optional>

namespace zeb {
namespace {

constexpr QChar Quote = u'"';

bool IsLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}

/// Steps over the line end at `at`, CR LF counting as one.
qsizetype AfterLineEnd(QStringView text, qsizetype at) {
    if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
        return at + 2;
    return at + 1;
}

/// Reads records one at a time from a position in the text.
class CRecordReader {
public:
    CRecordReader(QStringView text, QChar separator) : m_text(text), m_separator(separator) {}

    [[nodiscard]] bool AtEnd() const { return m_at >= m_text.size(); }

    /// The record at the current position; nothing, and the position after its first line, when it has
    /// a quote that is never closed.
    std::optional<QStringList> Next() {
        const qsizetype start = m_at;
        QStringList fields;
        while (true) {
            std::optional<QString> field = ReadField();
            if (!field) {
                SkipFirstLineOf(start);
                return std::nullopt;
            }
            fields << *std::move(field);
            if (AtEnd())
                return fields;
            if (m_text[m_at] == m_separator) {
                ++m_at;
            } else {
                m_at = AfterLineEnd(m_text, m_at);
                return fields;
            }
        }
    }

private:
    /// Reads up to, not over, the separator or line end that ends the field.
    std::optional<QString> ReadField() {
        if (AtEnd() || m_text[m_at] != Quote)
            return RestOfField().toString();
        QString field;
        for (++m_at;; m_at += 2) {
            const qsizetype quote = m_text.indexOf(Quote, m_at);
            if (quote < 0)
                return std::nullopt;
            field.append(m_text.sliced(m_at, quote - m_at));
            m_at = quote;
            if (m_at + 1 >= m_text.size() || m_text[m_at + 1] != Quote)
                break;
            field += Quote;
        }
        // Whatever stands between the closing quote and the end of the field is kept as it is.
        ++m_at;
        return field.append(RestOfField());
    }

    /// From the current position to the separator or line end, which it stops at.
    QStringView RestOfField() {
        const qsizetype start = m_at;
        while (!AtEnd() && m_text[m_at] != m_separator && !IsLineEnd(m_text[m_at]))
            ++m_at;
        return m_text.sliced(start, m_at - start);
    }

    void SkipFirstLineOf(qsizetype start) {
        const auto* end = std::find_if(m_text.begin() + start, m_text.end(), IsLineEnd);
        m_at = end == m_text.end() ? m_text.size() : AfterLineEnd(m_text, end - m_text.begin());
    }

    QStringView m_text;
    QChar m_separator;
    qsizetype m_at = 0;
};

bool IsBlank(const QStringList& fields) {
    return std::ranges::all_of(fields, [](const QString& field) { return field.trimmed().isEmpty(); });
}

} // namespace

std::vector<DelimitedLine> SplitDelimited(QStringView text, QChar separator) {
    std::vector<DelimitedLine> lines;
    CRecordReader reader(text, separator);
    while (!reader.AtEnd()) {
        if (std::optional<QStringList> fields = reader.Next()) {
            if (!IsBlank(*fields))
                lines.push_back({*std::move(fields)});
        } else {
            lines.push_back({{}, true});
        }
    }
    return lines;
}

} // namespace zeb
