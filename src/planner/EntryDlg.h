#pragma once

#include "planner/EntryForm.h"
#include "widgets/Dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace zeb {

class CContactListModel;
class CDateField;
class CLineEdit;
class CNumberField;
class CRadioGroup;
class CTextEdit;

enum class EditorMode { Add, Edit };

/// What the to-do and appointment editors share: the description, the details, the phone field, the link
/// to a contact with its sort order, the repetition, and the Delete button. A derived editor adds its own
/// group boxes and lays the parts out.
class CEntryDlg : public CDialog {
    Q_OBJECT

public:
    /// Set by the Delete button, which ends the editor without checking it.
    [[nodiscard]] bool DeleteRequested() const { return m_deleteRequested; }

protected:
    CEntryDlg(Platform& platform, const ContactBook& contacts, EditorMode mode, const QString& title,
              QWidget* parent);

    /// Shows the shared fields of `form`.
    template <class Entry>
    void ShowShared(const EntryForm<Entry>& form);
    /// Copies the shared fields into `form`.
    template <class Entry>
    void TakeShared(EntryForm<Entry>& form) const;

    /// The checks that both editors make, after the editor's own; false after a refusal.
    [[nodiscard]] bool CheckShared(const QString& caption, const QString& missingDescription);

    /// The shared groups on the left, the editor's own on the right, and the buttons under them.
    void LayOut(QLayout* own, const QString& deleteText, HelpTopic topic, const QString& okText = "&OK");
    /// `firstDayText`, when given, is how this editor words the rule of the first day of the month.
    [[nodiscard]] QWidget* RepetitionGroup(const QString& repeatText, const QString& firstDayText = {});
    [[nodiscard]] bool IsAdding() const { return m_mode == EditorMode::Add; }

private:
    [[nodiscard]] QPushButton* DeleteButton(const QString& text);
    void OnRepeatChanged();
    void OnSortChosen(int byBusiness);
    void OnContactChosen();
    void RebuildPhones();
    void SelectLink(RecordNumber link);

    const ContactBook& m_contacts;
    EditorMode m_mode;
    CLineEdit* m_description;
    QComboBox* m_phone;
    CTextEdit* m_details;
    QComboBox* m_contact;
    CContactListModel* m_contactList;
    CRadioGroup* m_sort;
    QCheckBox* m_repeat;
    QComboBox* m_rule;
    CNumberField* m_interval;
    QLabel* m_unit;
    QWidget* m_intervalRow;
    QWidget* m_repeatRows;
    CDateField* m_repeatEnd;
    PhoneChoices m_phones;
    RecordNumber m_link = NoRecord;
    bool m_deleteRequested = false;
};

/// Runs an editor on `form`, which changes only when the result is `Stored`.
template <class Editor, class Form>
EditorResult RunEditor(Platform& platform, const ContactBook& contacts, EditorMode mode, Form& form) {
    Editor editor(platform, contacts, mode, form);
    if (!editor.DoModal())
        return EditorResult::Cancelled;
    if (editor.DeleteRequested())
        return EditorResult::DeleteRequested;
    form = editor.Form();
    return EditorResult::Stored;
}

} // namespace zeb
