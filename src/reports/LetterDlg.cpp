/*
 * Asks whether to write a new letter or open an existing document, and hands the answer back as
 * LetterChoices. The constructor fills the controls from the given choices, and OnKind enables the
 * ones that fit the chosen kind. Disabled controls keep their values, so Choices returns a
 * document name even for a new letter.
 */
#include "reports/LetterDlg.h"

#include "platform/Platform.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

#include <QFileInfo>

namespace zeb {

constexpr int DocumentLength = 128;

CLetterDlg::CLetterDlg(Platform& platform, const LetterChoices& choices)
    : CDialog(platform, "Edit/Create Letter"),
      m_address(new CRadioGroup({"Use Personal Address", "Use Business Address"}, choices.businessAddress)),
      m_document(new CLineEdit(DocumentLength, choices.document)),
      m_file(PictureButton("file", "Choose the document", [this] { OnFile(); })),
      m_kind(new CRadioGroup({"New Letter", "Existing Letter"}, choices.isExisting)) {
    setLayout(
        Column{Row{Group{"Letter", m_kind}, Group{"Address", m_address}},
               Group{"Document Name for Editing Existing Letter:", Row{Grow(m_document), m_file}},
               Note("If you are creating a new Letter, The Personal address or Business address will be "
                    "copied to the clipboard for your letter header, you may have to paste it to your "
                    "letter using CTRL-V (or other key depends on your word processor)."),
               Buttons{Ok(), Help(HelpTopic::Letter), Cancel()}});
    m_document->setAccessibleName("Document Name");
    connect(m_kind, &CRadioGroup::Chosen, this, &CLetterDlg::OnKind);
    // Called once by hand so that the controls fit the initial kind before the user presses a
    // button.
    OnKind();
}

LetterChoices CLetterDlg::Choices() const {
    // Index 1 is the second caption of each group, so the captions in the constructor must keep
    // their order.
    return {m_address->Current() == 1, m_document->text(), m_kind->Current() == 1};
}

void CLetterDlg::OnOK() {
    if (Choices().isExisting && m_document->text().isEmpty()) {
        m_platform.messages.Inform("You have to enter valid Document File Name to Edit.");
        m_document->setFocus();
        return;
    }
    accept();
}

void CLetterDlg::OnKind() {
    const bool existing = m_kind->Current() == 1;
    m_address->setEnabled(!existing);
    m_document->setEnabled(existing);
    m_file->setEnabled(existing);
}

void CLetterDlg::OnFile() {
    // The file dialog starts in the folder of the current document, or gets an empty start when
    // none is named. An empty answer leaves the field as it was.
    const QString start =
        m_document->text().isEmpty() ? QString() : QFileInfo(m_document->text()).absolutePath();
    if (const QString chosen = ChooseFile("Open", start); !chosen.isEmpty())
        m_document->setText(chosen);
}

} // namespace zeb
