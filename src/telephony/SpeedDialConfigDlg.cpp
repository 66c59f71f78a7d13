/*
 * Lets the user set up the speed buttons one at a time, in an editor that takes the place of a
 * picture. Pressing a button loads its entry and locks the other buttons, Save and the dialog's
 * Cancel; the editor's OK or Cancel unlocks them. The index in m_editing links these steps, so it
 * must be set before either editor button is handled. Accepted entries go into the dialog's own
 * m_entries, not into the object passed in.
 */
#include "telephony/SpeedDialConfigDlg.h"

#include "platform/Platform.h"
#include "widgets/DisplayForms.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QGridLayout>

namespace zeb {
namespace {

constexpr int Rows = 9;
const QString Caption = QStringLiteral("Speed Dialing Configuration");

} // namespace

QGridLayout* SpeedButtons(std::array<QPushButton*, SpeedDialButtons>& buttons,
                          const std::function<void(int)>& pressed) {
    auto* grid = new QGridLayout;
    // The callback gets an index from 0, while the spoken name counts from 1: index 10 is "Speed
    // button 11", in the second row of the second column.
    for (int index = 0; index < SpeedDialButtons; ++index) {
        // Each column is filled from the top, so that the Tab key goes down it.
        buttons[std::size_t(index)] = Named(QString("Speed button %1").arg(index + 1),
                                            Button({}, [pressed, index] { pressed(index); }));
        buttons[std::size_t(index)]->setMinimumWidth(Scaled(120));
        grid->addWidget(buttons[std::size_t(index)], index % Rows, index / Rows);
    }
    return grid;
}

void ShowAlias(QPushButton& button, const QString& alias) {
    // Qt takes an ampersand in a button's text as a shortcut mark, hence Literal; the accessible
    // description gets the alias unchanged.
    button.setText(Literal(alias));
    button.setAccessibleDescription(alias);
}

CSpeedDialConfigDlg::CSpeedDialConfigDlg(Platform& platform, const CSpeedDialEntries& entries)
    : CDialog(platform, Caption),
      m_entries(entries),
      m_alias(new CLineEdit(MaxAliasLength)),
      m_prefix(new CLineEdit(MaxPrefixLength)),
      m_number(new CLineEdit(20)),
      m_suffix(new CLineEdit(MaxSuffixLength)),
      m_logo(new QLabel),
      m_save(Ok("&Save")),
      m_cancel(Cancel()) {
    m_logo->setPixmap(Picture("speed-dial-pad").pixmap(Scaled(96), Scaled(96)));
    m_logo->setAlignment(Qt::AlignCenter);
    m_editor = Panel(
        Column{Grid{{"&Alias:", m_alias},
                    {"&Prefix:", m_prefix},
                    {"P&hone Number:", m_number},
                    {"S&uffix:", m_suffix}},
               Note("The prefix is dialled before the number, for instance 9, for an outside "
                    "line. Type the phone number as you would dial it."),
               Buttons{Button("OK", [this] { OnEntryOk(); }), Button("Cancel", [this] { OnEntryCancel(); })},
               Stretch});
    // The picture holds the editor's place, so that the dialog keeps its size when one replaces the other,
    // and both are narrow enough for the dialog to fit a screen of 640 pixels.
    m_editor->setFixedWidth(Scaled(210));
    m_logo->setFixedWidth(Scaled(210));
    setLayout(Column{Row{Group{"To Configure, Press One of The Speed Buttons",
                               SpeedButtons(m_buttons, [this](int index) { OnButton(index); })},
                         Grow(Column{m_logo, m_editor})},
                     Buttons{m_save, m_cancel, Help(HelpTopic::SpeedDialConfig)}});
    for (int index = 0; index < SpeedDialButtons; ++index) {
        ShowAlias(*m_buttons[std::size_t(index)], m_entries.At(index).alias);
    }
    // Starts with the picture showing and the buttons free, the state that the editor's OK and
    // Cancel return to.
    ShowEditor(false);
}

void CSpeedDialConfigDlg::OnButton(int index) {
    m_editing = index;
    Load(index);
    ShowEditor(true);
    // ShowEditor has just disabled all the speed buttons; this one stays usable to show which is
    // being edited. Pressing it again reloads the stored entry and drops what was typed.
    m_buttons[std::size_t(index)]->setEnabled(true);
    m_alias->setFocus();
}

void CSpeedDialConfigDlg::Load(int index) {
    SpeedDialEntry entry = m_entries.At(index);
    // An entry not yet configured shows blank fields, whatever values it holds.
    if (!entry.configured) {
        entry = {};
    }
    m_alias->setText(entry.alias);
    m_prefix->setText(entry.prefix);
    m_number->setText(GroupPhoneNumber(entry.number));
    m_suffix->setText(entry.suffix);
}

void CSpeedDialConfigDlg::ShowEditor(bool shown) {
    m_editor->setVisible(shown);
    m_logo->setVisible(!shown);
    for (QPushButton* button : m_buttons) {
        button->setEnabled(!shown);
    }
    // Save stays locked while the editor is open, so it cannot be pressed with an entry half
    // typed.
    m_save->setEnabled(!shown);
    m_cancel->setEnabled(!shown);
}

bool CSpeedDialConfigDlg::Refused(const QString& text, QWidget* field) {
    m_platform.messages.Stop(text, Caption);
    // Focus by Tab makes a Qt line edit select its text, so typing replaces the refused value. The
    // editor stays open.
    field->setFocus(Qt::TabFocusReason);
    return true;
}

void CSpeedDialConfigDlg::OnEntryOk() {
    // The number is cleaned first, so the checks below judge what would be stored, not the
    // grouping that Load put in.
    const SpeedDialEntry entry{m_alias->text(), m_prefix->text(), m_suffix->text(),
                               CleanPhoneNumber(m_number->text())};
    // Alias and number must be both filled or both empty. With both empty, these two checks pass,
    // and the button can be blanked if ProblemOf finds nothing wrong.
    if (entry.alias.isEmpty() && !entry.number.isEmpty()) {
        Refused("Alias field must be entered", m_alias);
    } else if (!entry.alias.isEmpty() && entry.number.isEmpty()) {
        Refused("Phone Number field must be entered", m_number);
    } else if (const std::optional<SpeedDialProblem> problem = ProblemOf(entry)) {
        // The file's number field is narrower than the editor's: a number is refused, never cut.
        const std::array<QWidget*, 4> fields{m_alias, m_prefix, m_suffix, m_number};
        Refused(problem->text, fields[std::size_t(problem->field)]);
    } else {
        m_entries.Set(m_editing, entry);
        ShowAlias(*m_buttons[std::size_t(m_editing)], entry.alias);
        ShowEditor(false);
        // Hiding the editor takes the focus from its fields, so it is put back on the button where
        // the edit began.
        m_buttons[std::size_t(m_editing)]->setFocus();
    }
}

void CSpeedDialConfigDlg::OnEntryCancel() {
    // Puts the stored values back into the fields; m_entries was not touched by the typing.
    Load(m_editing);
    ShowEditor(false);
    m_buttons[std::size_t(m_editing)]->setFocus();
}

} // namespace zeb
