/*
 * Rebuilds the dialling string whenever the user changes the number, the rules or the call type.
 * The rebuild methods take their rules from the fields through Rules(), so edits count before they
 * are saved. AutomaticRebuild lets the number decide the call type, while the other rebuilds keep
 * the type that is chosen. The settings are read once at the start and written only by OnSave.
 * Text typed straight into the dialling string stays until the next rebuild replaces it.
 */
#include "telephony/DialDlg.h"

#include "platform/Platform.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

namespace zeb {
namespace {

// The call type serves as the button's id, which Type() and SetType() rely on to get from one to
// the other.
QRadioButton* Radio(QButtonGroup* group, const QString& text, CallType type) {
    auto* radio = new QRadioButton(text);
    group->addButton(radio, int(type));
    return radio;
}

} // namespace

CDialDlg::CDialDlg(Platform& platform, const DialRequest& request)
    : CDialog(platform, "Dial"),
      m_numberChoice(EditableChoice(40)),
      m_areaCode(new CLineEdit(3)),
      m_usePrefix(new QCheckBox("&Prefix")),
      m_prefixInput(new CLineEdit(21)),
      m_useSuffix(new QCheckBox("Suffi&x")),
      m_suffixInput(new CLineEdit(21)),
      m_longDistanceInput(new CLineEdit(13)),
      m_overseasInput(new CLineEdit(13)),
      m_callType(new QButtonGroup(this)),
      m_addCountryCode(new QCheckBox("Add Country C&ode")),
      m_countryText(Choice(CountryList())),
      m_dialString(new CLineEdit(80)),
      m_dial(Ok("&Dial")) {
    // The ": " after each label is what NumberPart splits at, and AutomaticDialString takes a text
    // without it as typed by hand. A label without that separator would be dialled as part of the
    // number.
    m_numberChoice->addItems({"Home Phone: " + request.homePhone, "Mobile: " + request.mobilePhone,
                              "Fax: " + request.faxPhone, "Business: " + request.businessPhone});
    m_numberChoice->setCurrentIndex(
        request.defaultPhone >= 0 && request.defaultPhone <= 2 ? request.defaultPhone : 3);
    m_countryText->setMaxVisibleItems(20);
    setLayout(Column{
        Group{"Phone Number", NumberGroup()}, Group{"Setup Call Preferences", RulesGroup()},
        Group{"Dialing String", m_dialString},
        Buttons{m_dial, Button("&Save", [this] { OnSave(); }), Cancel("&Exit"), Help(HelpTopic::Dial)}});
    // The order matters: SetType, called by ReadSettings, uses a radio button that RulesGroup must
    // have created, and AutomaticRebuild needs the rules that the settings have just filled in.
    ReadSettings();
    Connect();
    AutomaticRebuild();
    m_numberChoice->setFocus();
}

QLayout* CDialDlg::NumberGroup() {
    return Row{Grow(Named("Phone Number", m_numberChoice)), "My Area Code:", m_areaCode};
}

QLayout* CDialDlg::RulesGroup() {
    m_areaCode->setFixedWidth(m_areaCode->fontMetrics().horizontalAdvance("0000") + 12);
    return Grid{{Radio(m_callType, "Loc&al", CallType::Local), m_usePrefix, Named("Prefix", m_prefixInput)},
                {Radio(m_callType, "Long D&istance", CallType::LongDistance), m_useSuffix,
                 Named("Suffix", m_suffixInput)},
                {Radio(m_callType, "Inte&rnational", CallType::International),
                 "Long distance code:", m_longDistanceInput},
                {m_addCountryCode, "International code:", m_overseasInput},
                {Span(Named("Country", m_countryText), 3)}};
}

// The signals used here come from the user's actions only. The setText and setChecked calls of the
// rebuilds therefore do not start another rebuild, and ReadSettings would not either.
void CDialDlg::Connect() {
    connect(m_numberChoice, &QComboBox::activated, this, &CDialDlg::AutomaticRebuild);
    connect(m_numberChoice->lineEdit(), &QLineEdit::textEdited, this, &CDialDlg::AutomaticRebuild);
    connect(m_areaCode, &QLineEdit::textEdited, this, &CDialDlg::AutomaticRebuild);
    for (QCheckBox* box : {m_usePrefix, m_useSuffix}) {
        connect(box, &QCheckBox::clicked, this, &CDialDlg::TypeRebuild);
    }
    for (CLineEdit* field : {m_prefixInput, m_suffixInput}) {
        connect(field, &QLineEdit::textEdited, this, &CDialDlg::TypeRebuild);
    }
    // The code is part of a long-distance string only, so with another type chosen an edit leaves
    // the dialling string alone, with whatever the user typed into it. The international code
    // below works the same way.
    connect(m_longDistanceInput, &QLineEdit::textEdited, this, [this] {
        if (Type() == CallType::LongDistance) {
            LongDistanceRebuild();
        }
    });
    connect(m_overseasInput, &QLineEdit::textEdited, this, [this] {
        if (Type() == CallType::International) {
            InternationalRebuild();
        }
    });
    connect(m_callType, &QButtonGroup::idClicked, this, [this](int type) {
        if (type == int(CallType::Local)) {
            LocalRebuild();
        } else if (type == int(CallType::LongDistance)) {
            LongDistanceRebuild();
        } else {
            InternationalRebuild();
        }
    });
    // No check of the type is needed for these two: they are enabled only by InternationalRebuild,
    // and the rebuilds that can lead to another type disable them again.
    connect(m_addCountryCode, &QCheckBox::clicked, this, &CDialDlg::InternationalRebuild);
    connect(m_countryText, &QComboBox::activated, this, &CDialDlg::InternationalRebuild);
}

void CDialDlg::ReadSettings() {
    const CSettings& settings = m_platform.settings;
    m_areaCode->setText(settings.Get(setting::AreaCode));
    m_usePrefix->setChecked(settings.Get(setting::UsePrefix));
    m_prefixInput->setText(settings.Get(setting::Prefix));
    m_useSuffix->setChecked(settings.Get(setting::UseSuffix));
    m_suffixInput->setText(settings.Get(setting::Suffix));
    m_longDistanceInput->setText(settings.Get(setting::LongDistance));
    m_overseasInput->setText(settings.Get(setting::Overseas));
    SetType(CallType::Local);
}

// The call type, the country and its check box are not stored.
void CDialDlg::OnSave() {
    m_platform.settings.Set({{setting::AreaCode, m_areaCode->text()},
                             {setting::UsePrefix, m_usePrefix->isChecked()},
                             {setting::Prefix, m_prefixInput->text()},
                             {setting::UseSuffix, m_useSuffix->isChecked()},
                             {setting::Suffix, m_suffixInput->text()},
                             {setting::LongDistance, m_longDistanceInput->text()},
                             {setting::Overseas, m_overseasInput->text()}});
}

QString CDialDlg::DialString() const {
    return CompactDialString(m_dialString->text());
}

// Compares the dialling string with what each call type gives for an empty number. With prefix 9
// in use, no suffix and the codes 1 and 011, these are "91", "9011" and "9"; "95550123" matches
// none of them and so holds a number. Both sides are compacted, so dashes make no difference.
bool CDialDlg::HasNumber() const {
    const QString dialled = DialString();
    return std::ranges::none_of(
        std::array{CallType::LongDistance, CallType::International, CallType::Local},
        [&](CallType type) { return dialled == CompactDialString(RebuiltDialString(Rules(), type, {})); });
}

QString CDialDlg::AreaCode() const {
    return m_areaCode->text();
}

void CDialDlg::SetDialEnabled(bool enabled) {
    m_dial->setEnabled(enabled);
}

// The values are given by position, so their order must follow DialRules.
DialRules CDialDlg::Rules() const {
    return {
        m_prefixInput->text(),    m_usePrefix->isChecked(),      m_suffixInput->text(),
        m_useSuffix->isChecked(), m_longDistanceInput->text(),   m_overseasInput->text(),
        m_areaCode->text(),       m_addCountryCode->isChecked(), CountryCodeOf(m_countryText->currentText())};
}

// Relies on a checked button, as an empty group would give -1; ReadSettings checks Local before
// the first use.
CallType CDialDlg::Type() const {
    return CallType(m_callType->checkedId());
}

void CDialDlg::SetType(CallType type) {
    m_callType->button(int(type))->setChecked(true);
}

void CDialDlg::Show(const QString& dialString) {
    m_dialString->setText(dialString);
}

void CDialDlg::EnableCountry(bool enabled) {
    m_addCountryCode->setEnabled(enabled);
    m_countryText->setEnabled(enabled);
}

// Passes the whole choice with its label, because a labelled number and a typed one are treated
// differently. The country fields are disabled even when the result is international, since the
// automatic string does not use them.
void CDialDlg::AutomaticRebuild() {
    EnableCountry(false);
    const DialChoice choice = AutomaticDialString(Rules(), m_numberChoice->currentText());
    SetType(choice.type);
    Show(choice.dialString);
}

// Serves the prefix and suffix fields, which apply to any type, and so leaves the type and the
// country fields as they are.
void CDialDlg::TypeRebuild() {
    Show(RebuiltDialString(Rules(), Type(), NumberPart(m_numberChoice->currentText())));
}

void CDialDlg::LocalRebuild() {
    EnableCountry(false);
    Show(LocalDialString(Rules(), NumberPart(m_numberChoice->currentText())));
}

void CDialDlg::LongDistanceRebuild() {
    EnableCountry(false);
    Show(LongDistanceDialString(Rules(), NumberPart(m_numberChoice->currentText())));
}

// The one rebuild that enables the country fields, whose own signals then lead back here.
void CDialDlg::InternationalRebuild() {
    EnableCountry(true);
    Show(InternationalDialString(Rules(), NumberPart(m_numberChoice->currentText())));
}

} // namespace zeb
