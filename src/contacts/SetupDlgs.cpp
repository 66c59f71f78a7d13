/*
 * Holds three small dialogs: the preferences, the captions of the user-defined fields, and a
 * read-only view of notes. The first two load their fields from the settings when built and write
 * them back in `OnOK`, after `CanStore` has accepted the text fields. Until then nothing is
 * stored, so Cancel has nothing to undo.
 */
#include "contacts/SetupDlgs.h"

#include "platform/Platform.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QCheckBox>

namespace zeb {
namespace {

QCheckBox* Box(const QString& text, bool checked) {
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    return box;
}

} // namespace

// Picks the color schemes by the number of colors: above 256 the first name and the last ten,
// above 16 the first eleven, otherwise the first six. "Ocean" stands in the table twice, but no
// list returned here holds both. The setting stores a position in the returned list, so the order
// of the names matters: position 1 is "Conservative" above 256 colors and "Executive" below.
QStringList SchemeNames(long long displayColors) {
    const QStringList names{"Windows Defaults", "Executive",   "Kido",         "Ocean",
                            "Summer",           "High Liner",  "Conservative", "Army",
                            "Business",         "Gold",        "Eclipse",      "Ocean",
                            "Western",          "Environment", "Valentine",    "Sweet Heart"};
    if (displayColors > 256)
        return QStringList{names.front()} + names.mid(6);
    if (displayColors > 16)
        return names.mid(0, 11);
    return names.mid(0, 6);
}

// The negative values that the country and startup settings may hold are raised to 0, so that
// these groups always start with a choice.
CPreferencesDlg::CPreferencesDlg(Platform& platform, long long displayColors)
    : CDialog(platform, "Preferences"),
      m_incoming(Box("Log &Incoming Calls into Call Log List", platform.settings.Get(setting::LogIncoming))),
      m_outgoing(Box("Log Ou&tgoing Calls into Call Log List", platform.settings.Get(setting::LogOutgoing))),
      m_unknownOutgoing(
          Box("Log &Unknown Outgoing Calls", platform.settings.Get(setting::LogUnknownOutgoing))),
      m_automatic(
          Box("&Automatically Launch When Call Comes In", platform.settings.Get(setting::AutomaticPopup))),
      m_rollover(
          Box(" Automatically &Roll Over Incomplete ToDo Items", platform.settings.Get(setting::Rollover))),
      m_reportColor(Box("Print R&eport with Color", platform.settings.Get(setting::ReportColor))),
      m_wordProcessor(new CLineEdit(128, platform.settings.Get(setting::WordProcessor))),
      m_scheme(Choice(SchemeNames(displayColors))),
      m_country(
          new CRadioGroup({"U&S", "Canada", "Others"}, std::max(0, platform.settings.Get(setting::Country)))),
      m_startup(
          new CRadioGroup({"Detailed &Phone Book View", "Detailed Call &Log View", "&Daily Calendar View"},
                          std::max(0, platform.settings.Get(setting::StartupView)))) {
    // With a modem the window always opens by itself; without hardware there is no call to open it for.
    const QString hardware = platform.settings.Get(setting::Hardware);
    if (hardware == u"MODEM" || hardware == u"NONE") {
        // Disabling the box also tells `OnOK` to leave the stored choice alone.
        m_automatic->setChecked(hardware == u"MODEM");
        m_automatic->setEnabled(false);
    }
    // Keeps a stored position within the list offered on this display: 9 with six names selects 5,
    // the last.
    m_scheme->setCurrentIndex(std::clamp(platform.settings.Get(setting::Scheme), 0, m_scheme->count() - 1));
    setLayout(Column{
        Row{Column{Group{"Set Logging Defaults", Column{m_incoming, m_outgoing}},
                   Group{"Log Unknown Calls", m_unknownOutgoing},
                   Group{"Set up Incoming Call Dialog", m_automatic},
                   Group{"Roll Over Incomplete ToDo Items", m_rollover}},
            Column{Group{"Color Setup for Display", m_scheme}, Group{"Color Setup for Report", m_reportColor},
                   Group{"Holiday Calendar", m_country}, Group{"Startup Display Mode", m_startup}}},
        Group{"Word Processor (Enter Complete Path)",
              Row{Grow(m_wordProcessor), Button("&File...", [this] { OnBrowseWordProcessor(); })}},
        Buttons{Ok(), Cancel(), Help(HelpTopic::Preferences)}});
}

void CPreferencesDlg::OnBrowseWordProcessor() {
    // An empty result leaves the path as it was.
    if (const QString file = ChooseFile("Word Processor", m_wordProcessor->text()); !file.isEmpty())
        m_wordProcessor->setText(file);
}

void CPreferencesDlg::OnOK() {
    // Checked before the first write, so that a refused path leaves all settings unchanged and the
    // dialog open.
    if (!CanStore({m_wordProcessor}))
        return;
    // The call log reads the unknown-outgoing setting from its own key at start: both are written, so
    // that the choice holds after a restart.
    m_platform.settings.Set({{setting::LogIncoming, m_incoming->isChecked()},
                             {setting::LogOutgoing, m_outgoing->isChecked()},
                             {setting::LogUnknownOutgoing, m_unknownOutgoing->isChecked()},
                             {setting::LogCallsUnknownOutcall, m_unknownOutgoing->isChecked()},
                             {setting::Rollover, m_rollover->isChecked()},
                             {setting::ReportColor, m_reportColor->isChecked()},
                             {setting::Country, m_country->Current()},
                             {setting::StartupView, m_startup->Current()},
                             {setting::Scheme, m_scheme->currentIndex()},
                             {setting::WordProcessor, m_wordProcessor->text()}});
    // A box that the hardware decides shows no choice of the user's, which must still hold once the
    // hardware is changed.
    if (m_automatic->isEnabled())
        m_platform.settings.Set(setting::AutomaticPopup, m_automatic->isChecked());
    // Comes last, after the settings are written.
    CDialog::OnOK();
}

CUserFieldsDlg::CUserFieldsDlg(Platform& platform) : CDialog(platform, "Setup User Define Fields") {
    for (int i = 0; i < 3; ++i) {
        // Caption `i` belongs to `setting::UserFields[i]` here and in `OnOK`.
        m_captions[std::size_t(i)] = new CLineEdit(29, platform.settings.Get(setting::UserFields[i]));
        // Room for a long caption, and for the window's title above.
        m_captions[std::size_t(i)]->setMinimumWidth(Scaled(200));
    }
    setLayout(Column{Grid{{"User-Defined Field &1:", m_captions[0]},
                          {"User-Defined Field &2:", m_captions[1]},
                          {"User-Defined Field &3:", m_captions[2]}},
                     Buttons{Ok(), Cancel(), Help(HelpTopic::UserFields)}});
}

void CUserFieldsDlg::OnOK() {
    // All three captions are checked before any is stored, so that a refusal cannot leave some new
    // and some old.
    if (!CanStore({m_captions[0], m_captions[1], m_captions[2]}))
        return;
    for (int i = 0; i < 3; ++i) {
        QString caption = m_captions[std::size_t(i)]->text();
        // Only blanks at the end are dropped: " Pager  " is stored as " Pager", and a caption of
        // nothing but blanks becomes empty.
        while (caption.endsWith(u' '))
            caption.chop(1);
        m_platform.settings.Set(setting::UserFields[i], caption);
    }
    CDialog::OnOK();
}

// The notes can be read and scrolled but not changed, so the one button is a Cancel under the name
// of Close, and there is nothing to store.
CViewNotesDlg::CViewNotesDlg(Platform& platform, const QString& notes) : CDialog(platform, "View Notes") {
    auto* text = new CTextEdit(5120, notes);
    text->setReadOnly(true);
    text->SetVisibleLines(12);
    setLayout(Column{Group{"Notes (View Only)", text}, Buttons{Cancel("&Close")}});
}

} // namespace zeb
