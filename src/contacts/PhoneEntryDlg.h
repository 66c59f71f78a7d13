#pragma once

#include "tablelayer/Records.h"
#include "widgets/Dialog.h"

#include <array>
#include <optional>
#include <vector>

class QScrollArea;

namespace zeb {

class CLineEdit;
class CTextEdit;

/// The add and the edit dialog differ only in these.
enum class EntryDialogKind { Edit, Add };

/// What both dialogs show besides the entry.
struct EntryDialogContext {
    std::array<QString, 3> userCaptions;
    bool stateIsProvince = false; ///< "State/Prov" and "Zip/Postal" outside the US.
    QString defaultRingTune;
    bool fromCall = false; ///< An add dialog opened from a call has no "&Add".
};

/// The copied entry that Copy Record leaves for Paste Record in any later dialog; empty at first.
using RecordClipboard = std::optional<PhoneRecord>;

/// Adds or edits one phone-book entry. Its phones are shown grouped and stored clean; it refuses an entry
/// without a name, business or phone. The caller stores `Entry` after OK.
class CPhoneEntryDlg : public CDialog {
    Q_OBJECT

public:
    CPhoneEntryDlg(Platform& platform, EntryDialogKind kind, const PhoneRecord& entry,
                   const EntryDialogContext& context, RecordClipboard& clipboard);

    [[nodiscard]] PhoneRecord Entry() const;
    /// "&Add" ended it: the caller stores the entry and opens the next.
    [[nodiscard]] bool Continue() const { return m_continue; }

private:
    /// The size that shows every field and `buttonsWidth`, or the screen's room when that is less.
    void FitToScreen(const QScrollArea& scroller, const QWidget& fields, int buttonsWidth);
    /// The groups side by side in two columns, or one below the other where two columns would not fit,
    /// so that the fields scroll only up and down.
    void ArrangeGroups(bool oneColumn);
    void resizeEvent(QResizeEvent* event) override;

    struct Field {
        QString Contact::*member;
        CLineEdit* edit;
    };

    void OnOK() override;
    void OnAdd();
    void OnCopyRecord();
    void OnPasteRecord();
    void OnRing();
    /// Cleans the phones and tells whether the entry may be stored; else the user was told.
    [[nodiscard]] bool Check(bool placeholders, const QString& caption);
    void Load(const PhoneRecord& entry);
    [[nodiscard]] CLineEdit* Edit(QString Contact::*member, int maxLength);
    [[nodiscard]] QWidget* PersonGroup();
    [[nodiscard]] QWidget* HomeGroup();
    [[nodiscard]] QWidget* BusinessGroup();
    [[nodiscard]] QWidget* OtherGroup();

    EntryDialogKind m_kind;
    EntryDialogContext m_context;
    RecordClipboard& m_clipboard;
    QString m_soundFile;
    bool m_continue = false;
    std::vector<Field> m_fields;
    CTextEdit* m_notes;
    QPushButton* m_paste;
    QWidget* m_fieldsPanel = nullptr;
    std::vector<QWidget*> m_groups; ///< In the order the Tab key visits them; the notes last.
    std::optional<bool> m_oneColumn;
    QScrollArea* m_scroller = nullptr;
    QSize m_twoColumns; ///< Of the groups side by side.
};

} // namespace zeb
