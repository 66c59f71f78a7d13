/*
 * Reads a report layout, a text file with one statement to a line, into a `Report`. `ReadLine`
 * picks a handler by the first word, and the handler takes the remaining words in order and stores
 * what they say in `m_report` or in the tables of colours and styles. Order in the file matters:
 * names must be defined before use, the table comes before expressions, and objects go to the area
 * named last. Expressions and paragraphs are compiled while reading, only as a check, so that an
 * error can be told with its file and line.
 */
#include "printing/LayoutFile.h"

#include "dbase/DbTable.h"
#include "platform/Folders.h"
#include "printing/BoundText.h"
#include "printing/LayoutStatement.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>
#include <utility>

namespace zeb {
namespace {

constexpr qint64 LargestFile = 256 * 1024;
constexpr int MostFiles = 16;

/// The endings of a report's name, in the order in which a `color` statement gives their colours.
const QStringList Stylings{"V", "PC", "PB"};

// A layout in the data folder takes the place of the built-in one of the same name. This holds for
// included files too.
QString FindLayout(const QString& dataFolder, const QString& name) {
    const QString own = ShippedFile(dataFolder, name);
    return own.isEmpty() ? ":/reports/" + name : own;
}

class CLayoutReader {
public:
    CLayoutReader(QString dataFolder, qsizetype styling, std::vector<const CDbTable*> tables,
                  ReportForms forms)
        : m_dataFolder(std::move(dataFolder)),
          m_styling(styling),
          m_tables(std::move(tables)),
          m_report{.adaptsToPaper = true, .forms = std::move(forms)} {}

    Result<Report> Read(const QString& name) {
        // The finished report is moved out, so a reader serves for one layout only.
        return ReadFile(name).and_then([&]() -> Result<Report> {
            // `Group` clears `m_areas`, so a layout that ends with a group without an area after
            // it fails here as well.
            if (!m_report.relation || !m_areas)
                return Fail(ErrorCode::Damaged, name.toStdString() + " needs a table and an area");
            return std::move(m_report);
        });
    }

private:
    using Statement = CLayoutStatement;

    Result<> ReadFile(const QString& name) {
        QFile file(FindLayout(m_dataFolder, name));
        // Counts every file of the layout, the first included, and never goes back. A file that
        // includes itself therefore ends with an error at the seventeenth opening instead of
        // recursing without end.
        if (++m_fileCount > MostFiles)
            return Fail(ErrorCode::Damaged, "too many files are included");
        if (!QFileInfo(file).isFile() || !file.open(QFile::ReadOnly) || file.size() > LargestFile)
            return Fail(ErrorCode::Io, name.toStdString() + " cannot be read");
        int number = 0;
        // The split leaves the carriage return of a Windows line ending in place; the trimming
        // below removes it.
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            ++number;
            if (const Result<> read = ReadLine(line.trimmed()); !read) {
                const QString place = QString("%1, line %2: ").arg(name, QString::number(number));
                return Fail(read.error().code, place.toStdString() + read.error().message);
            }
        }
        return {};
    }

    Result<> ReadLine(const QString& line) {
        static const std::map<QString, void (CLayoutReader::*)(Statement&)> Handlers{
            {"include", &CLayoutReader::Include}, {"page", &CLayoutReader::Page},
            {"color", &CLayoutReader::Color},     {"style", &CLayoutReader::Style},
            {"table", &CLayoutReader::Table},     {"relate", &CLayoutReader::Relate},
            {"sort", &CLayoutReader::Sort},       {"group", &CLayoutReader::Group},
            {"area", &CLayoutReader::Area},       {"text", &CLayoutReader::Text},
            {"and", &CLayoutReader::And},         {"line", &CLayoutReader::Line},
            {"frame", &CLayoutReader::Frame},     {"picture", &CLayoutReader::Picture},
        };
        if (line.isEmpty() || line.startsWith('#'))
            return {};
        Statement statement(line);
        // Handlers return nothing: they note their errors in the statement, and `Outcome` passes
        // them on.
        const auto handler = Handlers.find(statement.Word());
        if (handler == Handlers.end())
            return Fail(ErrorCode::Damaged, "this is not a statement of a report layout");
        (this->*handler->second)(statement);
        return statement.Outcome();
    }

    void Include(Statement& statement) { statement.Check(ReadFile(FileName(statement))); }

    void Page(Statement& statement) {
        m_report.pageSize.setWidth(statement.Length());
        // Parts in braces are evaluated from left to right, so the four lengths are read as left,
        // top, right and bottom, after the page width.
        m_report.margins = {statement.Length(), statement.Length(), statement.Length(), statement.Length()};
        if (m_report.pageSize.shrunkBy(m_report.margins).width() < UnitsPerInch)
            statement.Reject("the margins leave no room");
    }

    // Expects one colour for each styling and checks them all, but keeps only the one for the
    // styling being read. With `m_styling` at 1, the second colour goes under the name. A bad
    // colour is thus found whichever styling is asked for.
    void Color(Statement& statement) {
        const QString name = statement.Word();
        for (qsizetype styling = 0; styling < Stylings.size(); ++styling) {
            const QString word = statement.Word();
            if (!QColor::isValidColorName(word))
                statement.Reject(word + " is not a colour");
            else if (styling == m_styling)
                m_colors[name] = QColor::fromString(word);
        }
    }

    void Style(Statement& statement) {
        const QString name = statement.Word();
        // The order of these fields is also the order in which the words are read, so moving one
        // changes the format of the file.
        m_styles[name] = {.face = statement.Flag("serif") ? Typeface::Serif : Typeface::Sans,
                          .points = statement.Number(4, 72),
                          .bold = statement.Flag("bold"),
                          .italic = statement.Flag("italic"),
                          .color = Named(m_colors, statement)};
    }

    void Table(Statement& statement) {
        if (m_report.relation)
            statement.Reject("there is a table already");
        else if (const CDbTable* table = FindTable(statement))
            m_report.relation.emplace(*table);
    }

    void Relate(Statement& statement) {
        // Holds a report to two tables, the main one and one related to it.
        if (!m_report.relation || m_report.relation->Tables().size() > 1)
            statement.Reject("relate comes once, after table");
        else if (const CDbTable* table = FindTable(statement))
            statement.Check(m_report.relation->Relate(*table, statement.Word().toStdString()));
    }

    void Sort(Statement& statement) { m_report.sort = CheckedExpression(statement); }

    void Group(Statement& statement) {
        // An object after `group` must wait for the next `area`. The pointer may also lead into an
        // earlier group, and adding one below can move the groups in memory and leave it dangling.
        m_areas = nullptr;
        m_report.groups.push_back({CheckedExpression(statement), {}, statement.Flag("new-page")});
    }

    void Area(Statement& statement) {
        std::map<QString, ReportAreas*> places{{"page-header", &m_report.pageHeader},
                                               {"title", &m_report.title},
                                               {"summary", &m_report.summary},
                                               {"empty", &m_report.whenEmpty},
                                               {"page-footer", &m_report.pageFooter}};
        // The name is known only once there is a group, and then means the latest one, so the
        // areas of a group must be given before the next group starts.
        if (!m_report.groups.empty())
            places["group"] = &m_report.groups.back().areas;
        m_areas = Named(places, statement);
        // The new area is added as soon as the pointer is set. The list that `m_areas` points to
        // is therefore never empty, and `Add` and `And` can call `back` on it.
        if (m_areas)
            m_areas->push_back({.height = statement.Length(), .isOptional = statement.Flag("optional")});
    }

    void Text(Statement& statement) {
        const QRect box = statement.Box();
        TextContent text{{CheckedParagraph(statement)}, Named(m_styles, statement)};
        if (statement.Flag("right"))
            text.justification = Justification::Right;
        else if (statement.Flag("center"))
            text.justification = Justification::Center;
        text.grows = statement.Flag("grow");
        Add(statement, {box, std::move(text)});
    }

    // Adds a paragraph to the text just before it. A line, frame or picture in between makes that
    // impossible, since only the last object of the area is looked at.
    void And(Statement& statement) {
        const bool hasObject = m_areas && !m_areas->back().objects.empty();
        if (auto* text =
                hasObject ? std::get_if<TextContent>(&m_areas->back().objects.back().content) : nullptr)
            text->paragraphs.push_back(CheckedParagraph(statement));
        else
            statement.Reject("and follows a text");
    }

    void Line(Statement& statement) { Add(statement, {statement.Box(), LineContent{ReadStroke(statement)}}); }

    void Frame(Statement& statement) {
        const QRect box = statement.Box();
        const Stroke stroke = ReadStroke(statement);
        // The fill colour may be left out; the frame then carries an invalid `QColor`.
        Add(statement,
            {box, FrameContent{stroke, statement.HasWords() ? Named(m_colors, statement) : QColor()}});
    }

    void Picture(Statement& statement) {
        const QRect box = statement.Box();
        // A picture that does not load is left out without an error, and the rest of the layout is
        // still read.
        if (const auto picture = CReportPicture::Load(ShippedFile(m_dataFolder, FileName(statement))))
            Add(statement, {box, *picture});
    }

    void Add(Statement& statement, ReportObject object) {
        if (m_areas)
            m_areas->back().objects.push_back(std::move(object));
        else
            statement.Reject("an object belongs in an area");
    }

    Stroke ReadStroke(Statement& statement) const {
        return {qRound(statement.Number(0, 100)), Named(m_colors, statement)};
    }

    // Compiles the expression only to find errors and returns its text. An empty expression is not
    // compiled here.
    std::string CheckedExpression(Statement& statement) const {
        std::string expression = statement.Expression();
        if (!m_report.relation)
            statement.Reject("the table must be named first");
        else if (!expression.empty())
            statement.Check(m_report.relation->Compile(expression).map([](const CExpression&) {}));
        return expression;
    }

    ReportParagraph CheckedParagraph(Statement& statement) const {
        ReportParagraph paragraph = statement.Paragraph();
        // Binds against the report as read so far, so `relate` has to come before a text that uses
        // the second table.
        statement.Check(CBoundText::Bind({{paragraph}}, m_report).map([](const CBoundText&) {}));
        return paragraph;
    }

    const CDbTable* FindTable(Statement& statement) const {
        std::map<QString, const CDbTable*> byName;
        for (const CDbTable* table : m_tables)
            byName[QString::fromStdString(table->GetSchema().name)] = table;
        return Named(byName, statement);
    }

    /// A layout reaches no further than the data folder.
    static QString FileName(Statement& statement) { return QFileInfo(statement.Word()).fileName(); }

    // Looks up the next word. An unknown name is rejected and gives an empty value, such as a null
    // pointer or an invalid colour, so callers that use a pointer must test it.
    template <class T>
    static T Named(const std::map<QString, T>& things, Statement& statement) {
        const QString name = statement.Word();
        if (const auto found = things.find(name); found != things.end())
            return found->second;
        statement.Reject(name + " is not known here");
        return {};
    }

    QString m_dataFolder;
    qsizetype m_styling;
    std::vector<const CDbTable*> m_tables;
    Report m_report;
    std::map<QString, QColor> m_colors;
    std::map<QString, ReportStyle> m_styles;
    ReportAreas* m_areas = nullptr; ///< The last of these takes the objects.
    int m_fileCount = 0;
};

} // namespace

Result<Report> ReadLayout(const QString& dataFolder, const QString& fileName,
                          const std::vector<const CDbTable*>& tables, const ReportForms& forms) {
    // "LISTPB.REP" splits into "LIST" and "PB". The match is case-sensitive, and something must
    // stand before the styling, so "V.REP" is refused.
    const auto parts = QRegularExpression("^(\\w+)(" + Stylings.join('|') + ")\\.REP$").match(fileName);
    if (!parts.hasMatch())
        return Fail(ErrorCode::NotFound, "The name ends in no styling.");
    const bool isOwn = !ShippedFile(dataFolder, fileName).isEmpty();
    // A layout of its own for the styling comes first. Without one, "LISTPB.REP" is read from the
    // common "LIST.REP", and index 2 picks the third colour of each `color` statement.
    return CLayoutReader(dataFolder, Stylings.indexOf(parts.captured(2)), tables, forms)
        .Read(isOwn ? fileName : parts.captured(1) + ".REP");
}

} // namespace zeb
