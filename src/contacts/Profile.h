#pragma once

#include "tablelayer/RecordTable.h"
#include "widgets/Dialog.h"

#include <QObject>

#include <functional>

class QListWidget;
class QListWidgetItem;

namespace zeb {

class CContacts;
class CMeroDoc;
class CRadioGroup;
class CValueLabel;

/// Whose current entry the profile is for.
enum class ProfileSource { ToDo, Appointment, CallLog, PhoneBook };

/// The selected rows of the form's lists; `NoRecord` where a list has none or is not shown.
struct ProfileChoices {
    RecordNumber toDo = NoRecord;
    RecordNumber appointment = NoRecord;
    RecordNumber call = NoRecord;
    RecordNumber entry = NoRecord;
};

/// The one source to choose at first: the to-do list over the appointment list over the main list.
[[nodiscard]] std::optional<ProfileSource> FirstChoice(const ProfileChoices& choices);

/// The entry of the chosen list's current record: of a call, to-do item or appointment the entry that has
/// its contact key; `NoRecord` when there is none.
[[nodiscard]] RecordNumber ProfileEntry(CMeroDoc& document, ProfileSource source,
                                        const ProfileChoices& choices);

/// Record > Contact: chooses the list whose current entry the profile is for. OK needs a choice.
class CProfileSourceDlg : public CDialog {
    Q_OBJECT

public:
    CProfileSourceDlg(Platform& platform, const ProfileChoices& choices);

    [[nodiscard]] ProfileSource Source() const;

private:
    CRadioGroup* m_choice;
};

/// What the profile opens its lines in; each editor tells whether the record was deleted.
struct ProfileEditors {
    std::function<bool(RecordNumber)> call;
    std::function<bool(RecordNumber)> toDo;
    std::function<bool(RecordNumber)> appointment;
};

/// One phone-book entry with its calls, to-do items and appointments in date order.
class CContactProfileDlg : public CDialog {
    Q_OBJECT

public:
    CContactProfileDlg(Platform& platform, CMeroDoc& document, CContacts& contacts, ProfileEditors editors,
                       RecordNumber entry);

    /// The lines of a list, for tests.
    [[nodiscard]] QStringList Lines(int list) const;

private:
    void Fill();
    void ShowContact();
    void OnOpen(int list, QListWidgetItem* item);
    [[nodiscard]] std::optional<QString> LineOf(int list, RecordNumber number);

    CMeroDoc& m_document;
    CContacts& m_contacts;
    ProfileEditors m_editors;
    RecordNumber m_entry;
    int m_maxPhone;
    std::array<CValueLabel*, 8> m_values{};
    std::array<QListWidget*, 3> m_lists{};
};

} // namespace zeb
