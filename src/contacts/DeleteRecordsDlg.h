#pragma once

#include "contacts/Deletion.h"
#include "widgets/Dialog.h"

class QCheckBox;

namespace zeb {

class CDateField;
class CRadioGroup;

/// Which tables may be chosen, by the view shown.
struct DeleteAllowed {
    bool toDos = false;
    bool appointments = false;
    bool calls = false;
    bool phoneBook = false;
};

/// Chooses the tables to delete from and, for each group, which of their records.
class CDeleteRecordsDlg : public CDialog {
    Q_OBJECT

public:
    CDeleteRecordsDlg(Platform& platform, const DeleteAllowed& allowed, const CDateStr& today);

    [[nodiscard]] DeleteRequest Request() const;

private:
    void OnOK() override;

    QCheckBox* m_toDos;
    QCheckBox* m_appointments;
    QCheckBox* m_calls;
    QCheckBox* m_phoneBook;
    CRadioGroup* m_activityScope;
    CRadioGroup* m_phoneBookScope;
    CDateField* m_from;
    CDateField* m_to;
};

/// The question asked of each record: Yes, No, Yes to All or Cancel.
class CDeleteRecordDlg : public CDialog {
    Q_OBJECT

public:
    CDeleteRecordDlg(Platform& platform, const QString& question);

    [[nodiscard]] DeleteAnswer Answer() const { return m_answer; }

private:
    DeleteAnswer m_answer = DeleteAnswer::Cancel;
};

} // namespace zeb
