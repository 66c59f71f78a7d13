#pragma once

#include "contacts/GlobalSearch.h"
#include "widgets/Dialog.h"

#include <functional>

class QCheckBox;
class QListWidget;

namespace zeb {

class CDateField;
class CLineEdit;

/// Record > Find: the text, the tables and the date range.
class CGlobalSearchDlg : public CDialog {
    Q_OBJECT

public:
    CGlobalSearchDlg(Platform& platform, const GlobalSearchRequest& request);

    /// The text upper-cased.
    [[nodiscard]] GlobalSearchRequest Request() const;

private:
    void OnOK() override;

    std::array<QCheckBox*, 4> m_tables{};
    CDateField* m_from;
    CDateField* m_to;
    CLineEdit* m_text;
};

/// What the results open their lines in: true when the record was deleted.
using SearchEditor = std::function<bool(SearchList list, RecordNumber number)>;

/// The hits of a search in four lists; a double click opens one, whose line is then rebuilt or removed.
class CSearchListsDlg : public CDialog {
    Q_OBJECT

public:
    /// `fill` runs the search (again, for Refresh); `lineOf` rebuilds one line.
    CSearchListsDlg(Platform& platform, std::function<FoundRecords()> fill,
                    std::function<std::optional<QString>(SearchList, RecordNumber)> lineOf,
                    SearchEditor editor);

    [[nodiscard]] QStringList Lines(SearchList list) const;
    /// Opens the record of that row, as a double click does.
    void Open(SearchList list, int row);

private:
    void Fill();

    std::function<FoundRecords()> m_fill;
    std::function<std::optional<QString>(SearchList, RecordNumber)> m_lineOf;
    SearchEditor m_editor;
    std::array<QListWidget*, 4> m_lists{};
};

} // namespace zeb
