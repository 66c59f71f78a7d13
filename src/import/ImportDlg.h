#pragma once

#include "import/ColumnPairing.h"
#include "import/ImportSource.h"
#include "tablelayer/Tables.h"
#include "widgets/Dialog.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;

namespace zeb {

class CFieldList;
class CRadioGroup;

/// The import tool's one window: the source file, the pairing of its columns with the phone book's fields,
/// what to do with duplicates, and the run. It holds the phone book from `OpenDestination` until it closes.
class CImportDlg : public CDialog {
    Q_OBJECT

public:
    explicit CImportDlg(Platform& platform);
    ~CImportDlg() override;

    /// Takes the phone book of the data folder. False, after the message, while the organiser holds it.
    [[nodiscard]] bool OpenDestination();

    /// What the file button does once a file is chosen; empty chooses none.
    void ChooseSource(const QString& path);

    /// Ends the dialog as Exit does, for a request to end from the desktop or a terminal. A running import
    /// stops after the record it is at, and what it stored is kept; a question or message box goes too.
    void RequestEnd();

protected:
    /// Runs the import. The dialog stays open.
    void OnOK() override;

private:
    void OnFileButton();
    void OnSelchangeFromFields(int column);
    void OnSelchangeToFields(int field);
    void OnClearMapping();
    [[nodiscard]] std::optional<ImportSourceKind> DetectSourceKind(const QString& path);
    void ListColumns();
    void ShowPairing(int column);
    void FitFromList();

    CDataFileTable m_destination;
    std::unique_ptr<CImportSource> m_source;
    ImportSourceKind m_kind = ImportSourceKind::Dbase;
    CColumnPairing m_pairing;
    int m_selectedColumn = -1;
    bool m_importing = false;
    bool m_ending = false;

    QLineEdit* m_fileName;
    QListWidget* m_fromList;
    CFieldList* m_toList;
    CRadioGroup* m_duplicates;
    QLabel* m_progress;
};

} // namespace zeb
