#pragma once

#include "planner/EntryDlg.h"

namespace zeb {

/// The editor of one to-do item.
class CToDoEntryDlg : public CEntryDlg {
    Q_OBJECT

public:
    CToDoEntryDlg(Platform& platform, const ContactBook& contacts, EditorMode mode, const ToDoForm& form,
                  QWidget* parent = FrontWindow());

    /// The fields as the user left them.
    [[nodiscard]] ToDoForm Form() const;

protected:
    void OnOK() override;

private:
    ToDoForm m_form;
    QCheckBox* m_completed;
    CRadioGroup* m_priority;
    QCheckBox* m_dueFlag;
    CDateField* m_dueDate;
};

} // namespace zeb
