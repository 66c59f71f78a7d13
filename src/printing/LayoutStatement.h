#pragma once

#include "dbase/Result.h"
#include "printing/ReportObject.h"

#include <QString>
#include <QStringList>

namespace zeb {

/// One line of a layout file: words, then perhaps a colon and free text. The words are taken from the
/// front. After a fault the takers go on giving harmless values, and `Outcome` has the first one.
class CLayoutStatement {
public:
    explicit CLayoutStatement(const QString& line);

    [[nodiscard]] bool HasWords() const { return !m_words.isEmpty(); }
    QString Word();
    double Number(double least, double most);
    int Length();
    QRect Box();

    /// Takes `flag` from among the remaining words, if it is there.
    bool Flag(const QString& flag);

    /// What follows the colon, as an expression in the tables' code page.
    std::string Expression();

    /// What follows the colon, as wording with values in braces.
    ReportParagraph Paragraph();

    void Reject(const QString& reason);
    void Check(const Result<>& result);

    /// Words left over are a fault too.
    [[nodiscard]] Result<> Outcome();

private:
    std::string Encoded(const QString& expression);
    ReportValue Value(const QString& text);

    QStringList m_words;
    QString m_text;
    Result<> m_outcome;
};

} // namespace zeb
