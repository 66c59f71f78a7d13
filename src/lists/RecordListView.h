#pragma once

#include "lists/RecordListModel.h"
#include "lists/RowTexts.h"
#include "widgets/ColorScheme.h"
#include "widgets/WholeRowsList.h"

#include <QListView>

namespace zeb {

/// A column heading of a list: its text and where it starts, in pixels from the list's left edge.
struct Heading {
    QString text;
    int x;
};

/// One list of records, painted row by row from the records themselves. Only the rows in sight are
/// read, each once per paint, and painting reads and nothing more: it moves no position of anyone's.
class CRecordListView : public CWholeRowsList {
    Q_OBJECT

public:
    explicit CRecordListView(const QString& name);

    [[nodiscard]] CRecordListModel& Model() { return m_model; }
    [[nodiscard]] const CRecordListModel& Model() const { return m_model; }

    /// -1 when no row is selected.
    [[nodiscard]] int Current() const;
    void SetCurrent(int row);

    /// The row at the top of the list.
    void ScrollToTop(int row);
    /// The row shown at the top; -1 when the list is empty.
    [[nodiscard]] int TopRow() const;

    /// Typing in the list finds nothing: a search through the rows' texts would read every record.
    void keyboardSearch(const QString& search) override;

    /// Lays out the rows not yet laid out first, so that a row far down can be reached at once.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    void SetScheme(const CColorScheme& scheme);
    void SetColumns(const ListColumns& columns);
    /// The places in use, fitted to the width.
    [[nodiscard]] const ListColumns& Columns() const { return m_columns; }
    void SetWidths(const ListWidths& widths);
    /// Names show as "Ann Lee" instead of "Lee, Ann".
    void SetFirstNameFirst(bool firstNameFirst);

    [[nodiscard]] virtual QList<Heading> Headings() const = 0;

    /// However small the window, the list shows five whole rows.
    [[nodiscard]] QSize minimumSizeHint() const override;

    /// How wide a row is, in pixels: its last column and that column's text.
    [[nodiscard]] int RowWidth() const;

    /// Paints one row; `area` is the row's rectangle.
    void PaintRow(QPainter& painter, const QRect& area, const ListRow& row, bool selected, bool focus) const;

signals:
    void CurrentChanged(int row);
    /// The columns have new places, so that the headings follow.
    void ColumnsMoved();
    /// A double click or Enter on a row.
    void Opened(int row);

protected:
    /// The colours of the row, and the texts at their column positions in characters; nothing when the
    /// record cannot be read.
    struct RowTexts {
        SchemeSlot kind;                        ///< The colours of the row.
        QList<std::pair<int, QString>> columns; ///< The start of each, in characters, and its text.
    };
    [[nodiscard]] virtual std::optional<RowTexts> TextsOf(RecordNumber number) const = 0;

    /// The row as a screen reader says it, in words where the row shows a code; empty when the record
    /// cannot be read.
    [[nodiscard]] virtual QString SpokenTextOf(RecordNumber number) const = 0;

    /// Where text of the column that starts at that character may run to, in characters; -1 for no limit.
    [[nodiscard]] virtual int ColumnEnd(int start) const = 0;

    /// Where the text of the last column ends, in characters.
    [[nodiscard]] virtual int RowEnd() const = 0;

    [[nodiscard]] int CharWidth() const;
    /// Places the columns for the width of the viewport.
    virtual void FitColumns();
    void keyPressEvent(QKeyEvent* event) override;
    /// Spreads the columns over the new width.
    void resizeEvent(QResizeEvent* event) override;

    CColorScheme m_scheme;
    ListColumns m_columns;
    ListWidths m_widths;
    bool m_firstNameFirst = false;

private:
    CRecordListModel m_model;
};

} // namespace zeb
