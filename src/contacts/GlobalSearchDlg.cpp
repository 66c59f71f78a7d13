/*
 * Covers both ends of a global search: one dialog turns the user's choices into a request, the
 * other lists the hits and opens them. Neither reads records itself: the results dialog gets its
 * hits, its single lines and its editor as callbacks, and keeps only the rows it shows. The index
 * of a list widget is also the value of its `SearchList` and its place in `FoundRecords`, so these
 * orders must stay the same.
 */
#include "contacts/GlobalSearchDlg.h"

#include "contacts/ProfileLines.h"
#include "platform/CodePage.h"
#include "platform/Platform.h"
#include "widgets/Busy.h"
#include "widgets/DateField.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QCheckBox>
#include <QListWidget>
#include <QScreen>

namespace zeb {

CGlobalSearchDlg::CGlobalSearchDlg(Platform& platform, const GlobalSearchRequest& request)
    : CDialog(platform, "Global Search"),
      m_from(new CDateField(platform.clock, request.from)),
      m_to(new CDateField(platform.clock, request.to)),
      m_text(new CLineEdit(50, request.text)) {
    // The names, the flags and the indices in `Request` share one order; moving an entry in one
    // alone would search another table than the one ticked.
    const char* names[]{"Phone Book", "Call Log", "ToDo", "Appointment"};
    const bool flags[]{request.phoneBook, request.calls, request.toDos, request.appointments};
    for (std::size_t i = 0; i < 4; ++i) {
        m_tables[i] = new QCheckBox(names[i]);
        m_tables[i]->setChecked(flags[i]);
    }
    setLayout(
        Column{Row{"&Search For:", Grow(m_text)},
               Row{Group{"Search Phone Book", Column{m_tables[0], Stretch}},
                   Group{"Search Activities", Column{Row{m_tables[1], m_tables[2], m_tables[3]},
                                                     Grid{{"&From Date:", m_from}, {"&To Date:", m_to}}}}},
               Buttons{Ok(), Cancel(), Help(HelpTopic::GlobalSearch)}});
    m_text->setFocus();
}

// The result is filled by position, so the order here must be that of the members of
// `GlobalSearchRequest`. The text is upper-cased because the matcher raises only the field values.
GlobalSearchRequest CGlobalSearchDlg::Request() const {
    return {m_tables[0]->isChecked(),
            m_tables[1]->isChecked(),
            m_tables[2]->isChecked(),
            m_tables[3]->isChecked(),
            AnsiUpper(m_text->text()),
            m_from->Date(),
            m_to->Date()};
}

void CGlobalSearchDlg::OnOK() {
    // Equal dates pass, which searches a single day. An empty text is refused, as it would be
    // found in every record; blanks alone count as text.
    if (!m_from->Date().NotAfter(m_to->Date()))
        Refuse("From Date must be smaller than or equal to To Date !", m_from, "Global Search");
    else if (m_text->text().isEmpty())
        Refuse("You must enter data you want to search.", m_text, "Global Search");
    else
        CDialog::OnOK();
}

CSearchListsDlg::CSearchListsDlg(Platform& platform, std::function<FoundRecords()> fill,
                                 std::function<std::optional<QString>(SearchList, RecordNumber)> lineOf,
                                 SearchEditor editor)
    : CDialog(platform, "Global Search Lists"),
      m_fill(std::move(fill)),
      m_lineOf(std::move(lineOf)),
      m_editor(std::move(editor)) {
    for (int i = 0; i < 4; ++i) {
        auto* list = new QListWidget;
        list->setFont(LinesFont());
        // A double click or Enter, as the desktop activates a row.
        connect(list, &QListWidget::itemActivated, this,
                [this, i, list](QListWidgetItem* item) { Open(SearchList(i), list->row(item)); });
        m_lists[std::size_t(i)] = list;
    }
    setLayout(Column{
        Group{"Phone Book", m_lists[0]}, Group{"Call List", m_lists[1]},
        Row{Group{"ToDo List", m_lists[2]}, Group{"Appointment List", m_lists[3]}},
        Buttons{Button("&Refresh", [this] { Fill(); }), Cancel("&Exit"), Help(HelpTopic::GlobalSearch)}});
    // The lists give way on a small screen, so that the buttons stay in sight.
    const QSize room = screen()->availableGeometry().size() - QSize(Scaled(8), Scaled(32));
    // The minimum is applied last, so on a very small screen it wins over the room.
    resize(QSize(Scaled(780), Scaled(600)).boundedTo(room).expandedTo(minimumSizeHint()));
    Fill();
}

void CSearchListsDlg::Fill() {
    const CWaitCursor wait;
    const FoundRecords hits = m_fill();
    for (std::size_t i = 0; i < 4; ++i) {
        m_lists[i]->clear();
        for (const FoundRecord& hit : hits[i])
            AddLine(*m_lists[i], hit.number, hit.line);
        m_lists[i]->setCurrentRow(0);
    }
}

// Updates only the opened row, which keeps a line even if the edited record no longer holds the
// text; Refresh searches again and drops such a hit.
void CSearchListsDlg::Open(SearchList list, int row) {
    QListWidget& rows = *m_lists[std::size_t(list)];
    const RecordNumber number = NumberOfLine(rows, row);
    if (number == NoRecord)
        return;
    const bool deleted = m_editor(list, number);
    RefreshLine(rows, row, deleted ? std::nullopt : m_lineOf(list, number));
}

QStringList CSearchListsDlg::Lines(SearchList list) const {
    return LinesOf(*m_lists[std::size_t(list)]);
}

} // namespace zeb
