/*
 * Compiles the texts of a report into lists of parts, each either fixed wording or a function that
 * fetches a value from a context. `Bind` settles every name once, so unknown fields and forms fail
 * before anything is printed. `Fill` then calls the functions for one place in the report, joins
 * the parts of each paragraph to a line, and drops lines whose values are all blank.
 */
#include "printing/BoundText.h"

#include "dbase/DbTable.h"
#include "dbase/UpperCase.h"
#include "platform/CodePage.h"

#include <utility>

namespace zeb {
namespace {

using Source = std::function<Result<QString>(const ReportContext&)>;

// The source keeps a reference to the table and the place of its record in `context.records`, so
// the table must outlive it and the records must come in the order of the relation's tables.
Source MemoSource(const CDbTable& table, std::size_t position) {
    return [&table, position](const ReportContext& context) -> Result<QString> {
        const RecordView& record = context.records[position];
        if (record.number == NoRecord)
            return QString();
        const Result<std::string> memo = table.ReadMemo(record);
        // One ruined note must not keep the rest of a report from the user.
        if (!memo && memo.error().code == ErrorCode::Damaged)
            return QString("(This text is damaged.)");
        return memo.map(FromWindows1252);
    };
}

/// Empty unless `name` is a memo field, bare or with its table.
Source FindMemo(const std::string& name, const CDbRelation& relation) {
    const std::string wanted = UpperCase(name);
    for (std::size_t position = 0; position < relation.Tables().size(); ++position) {
        const CDbTable& table = *relation.Tables()[position];
        const std::string prefix = UpperCase(table.GetSchema().name) + "->";
        // For a table CLIENT, "client->notes" loses its prefix and is looked up as NOTES, while a
        // bare "notes" is looked up as it is, in one table after the other.
        const FieldInfo* field =
            table.GetSchema().Find(wanted.substr(wanted.starts_with(prefix) ? prefix.size() : 0));
        // The first table that has the field decides. If it is no memo there, the search ends with
        // an empty source, and the caller compiles the name as an expression.
        if (field)
            return field->type == FieldType::Memo ? MemoSource(table, position) : Source();
    }
    return {};
}

Result<Source> BindArgument(const std::string& argument, const Report& report) {
    if (!report.relation)
        return Fail(ErrorCode::BadExpression, argument + " needs a table");
    // Only an argument that is nothing but a memo's name is caught here; all else goes to the
    // compiler of expressions.
    if (Source memo = FindMemo(argument, *report.relation))
        return memo;
    return report.relation->Compile(argument).map([](const CExpression& expression) -> Source {
        return [expression](const ReportContext& context) {
            std::string text;
            expression.AppendText(context.records, text);
            return FromWindows1252(text).trimmed();
        };
    });
}

// Hands the form its values in the order of the arguments. The first argument that fails ends the
// work, and the form is not called.
Source FormSource(ReportForm form, std::vector<Source> arguments) {
    return [form = std::move(form), arguments = std::move(arguments)](const ReportContext& context) {
        QStringList values;
        for (const Source& argument : arguments) {
            Result<QString> value = argument(context);
            if (!value)
                return value;
            values << *value;
        }
        return Result<QString>(form(values));
    };
}

Result<Source> BindValue(const ReportValue& value, const Report& report) {
    if (value.form == "page")
        return [](const ReportContext& context) { return QString::number(context.page); };
    if (value.form == "count")
        return [](const ReportContext& context) { return QString::number(context.count); };
    if (value.form == "subtitle")
        return [subtitle = report.subtitle](const ReportContext&) { return subtitle; };

    std::vector<Source> arguments;
    for (const std::string& argument : value.arguments) {
        Result<Source> source = BindArgument(argument, report);
        if (!source)
            return source;
        arguments.push_back(std::move(*source));
    }
    // A lone argument without a form is shown as it is. With none or several, the empty name is
    // looked up among the forms like any other.
    if (value.form.isEmpty() && arguments.size() == 1)
        return arguments.front();
    const auto form = report.forms.find(value.form);
    if (form == report.forms.end())
        return Fail(ErrorCode::NotFound, "there is no form @" + value.form.toStdString());
    return FormSource(form->second, std::move(arguments));
}

} // namespace

Result<CBoundText> CBoundText::Bind(const TextContent& content, const Report& report) {
    CBoundText bound;
    for (const ReportParagraph& paragraph : content.paragraphs) {
        Paragraph& parts = bound.m_paragraphs.emplace_back();
        for (const auto& part : paragraph) {
            if (const auto* wording = std::get_if<QString>(&part)) {
                parts.emplace_back(*wording);
                continue;
            }
            const ReportValue& value = std::get<ReportValue>(part);
            Result<Source> source = BindValue(value, report);
            if (!source)
                return tl::unexpected(source.error());
            parts.emplace_back(std::move(*source));
            bound.m_counts |= value.form == "count";
        }
    }
    return bound;
}

Result<CBoundText::Filled> CBoundText::Fill(const ReportContext& context) const {
    QStringList lines;
    bool hasValue = false;
    for (const Paragraph& paragraph : m_paragraphs) {
        QString line;
        bool asked = false;
        bool answered = false;
        for (const auto& part : paragraph) {
            const Source* source = std::get_if<Source>(&part);
            const Result<QString> text = source ? (*source)(context) : std::get<QString>(part);
            if (!text)
                return tl::unexpected(text.error());
            line += *text;
            asked |= source != nullptr;
            answered |= source && !QStringView(*text).trimmed().isEmpty();
        }
        // With "Phone: " and a blank number the whole line goes, wording included. One filled
        // value is enough to keep a line, and a line of wording alone stays.
        if (answered || !asked)
            lines << line;
        // Wording does not count as a value, so a text of fixed words alone cannot keep an
        // optional area on the page.
        hasValue |= answered;
    }
    return Filled{lines.join('\n'), hasValue};
}

} // namespace zeb
