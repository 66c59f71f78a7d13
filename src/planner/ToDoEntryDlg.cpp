/*
 * Builds the editor for one to-do item and turns its widgets back into a form. The constructor
 * lays the fields out before filling them from the given form. Form() starts from the kept copy of
 * that form and overwrites what the widgets hold, and OnOK() accepts only when the shared fields
 * pass their check.
 */
#include "planner/ToDoEntryDlg.h"

#include "platform/Platform.h"
#include "widgets/DateField.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

#include <QCheckBox>

namespace zeb {

CToDoEntryDlg::CToDoEntryDlg(Platform& platform, const ContactBook& contacts, EditorMode mode,
                             const ToDoForm& form, QWidget* parent)
    : CEntryDlg(platform, contacts, mode, mode == EditorMode::Add ? "Add a ToDo Entry" : "Edit a ToDo Entry",
                parent),
      m_form(form),
      m_completed(new QCheckBox("&Task Completed")),
      m_priority(new CRadioGroup({"P&1", "P&2", "P&3", "P&4", "P&5"}, 0, 5)),
      m_dueFlag(new QCheckBox("&Due Date")),
      m_dueDate(new CDateField(platform.clock, form.entry.dueDate)) {
    const auto enableDue = [this] { m_dueDate->setEnabled(m_dueFlag->isChecked()); };
    connect(m_dueFlag, &QCheckBox::toggled, this, enableDue);
    QLayout* right = Column{Group("Priority", m_priority), Group("Due Date", Row{m_dueFlag, m_dueDate}),
                            RepetitionGroup("&Repeat"), m_completed, Stretch};
    LayOut(right, "D&elete", HelpTopic::ToDoEntry);
    ShowShared(form);
    m_completed->setChecked(form.entry.completed);
    // A priority outside 0 to LowestPriority is pulled to the nearer end before it selects a
    // button.
    m_priority->SetCurrent(std::clamp(form.entry.priority, 0, ToDoEntry::LowestPriority));
    m_dueFlag->setChecked(form.entry.dueFlag);
    // Unticking a box that is already unticked emits no toggled signal, so the date field's state
    // is set once here.
    enableDue();
}

ToDoForm CToDoEntryDlg::Form() const {
    // Starting from the copy keeps the value of any field that no widget writes.
    ToDoForm form = m_form;
    TakeShared(form);
    form.entry.completed = m_completed->isChecked();
    form.entry.priority = std::max(m_priority->Current(), 0);
    form.entry.dueFlag = m_dueFlag->isChecked();
    form.entry.dueDate = m_dueDate->Date();
    return form;
}

void CToDoEntryDlg::OnOK() {
    if (CheckShared("ToDo", "Description field must be entered"))
        accept();
}

} // namespace zeb
