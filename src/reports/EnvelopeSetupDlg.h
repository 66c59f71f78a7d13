#pragma once

#include "widgets/Dialog.h"

namespace zeb {

class CRadioGroup;
class CTextEdit;

/// The return address and which address of the contacts the envelopes of the phone-book report take. OK
/// stores the return address.
class CEnvelopeSetupDlg : public CDialog {
    Q_OBJECT

public:
    CEnvelopeSetupDlg(Platform& platform, bool businessAddress);

    [[nodiscard]] bool BusinessAddress() const;

protected:
    void OnOK() override;

private:
    CTextEdit* m_returnAddress;
    CRadioGroup* m_address;
};

/// What the return address may hold, which leaves room in the setting for its line breaks.
inline constexpr int ReturnAddressLength = 200;

/// The return address as the settings hold it, with CR LF between its lines.
[[nodiscard]] QString ReturnAddress(const Platform& platform);
/// Stores it. False, after a message, when the settings could not be written.
bool StoreReturnAddress(Platform& platform, const QString& text);

} // namespace zeb
