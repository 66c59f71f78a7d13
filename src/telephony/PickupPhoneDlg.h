#pragma once

#include "widgets/Dialog.h"

#include <memory>

namespace zeb {

class CTimer;

/// Waits, with the number to dial on show, until the receiver is lifted or the user cancels.
class CPickupPhoneDlg : public CDialog {
    Q_OBJECT

public:
    CPickupPhoneDlg(Platform& platform, const QString& message, const QString& number);
    ~CPickupPhoneDlg() override;

    /// The receiver was lifted: the dialog closes, accepted, on its next tick.
    void SetOffHookSeen() { m_offHookSeen = true; }

private:
    void OnTick();

    bool m_offHookSeen = false;
    std::unique_ptr<CTimer> m_timer;
};

} // namespace zeb
