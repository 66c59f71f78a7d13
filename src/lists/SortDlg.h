/*
 * Declares the radio-button dialogs that pick a list's sort order, and the functions that run
 * them. The base class handles orders as plain button indexes; its subclasses and the functions
 * take and return the enums.
 */
#pragma once

#include "tablelayer/Queries.h"
#include "widgets/Dialog.h"

#include <optional>

namespace zeb {

class CRadioGroup;

/// Chooses the order of a list among radio buttons.
class CSortDlg : public CDialog {
    Q_OBJECT

public:
    CSortDlg(Platform& platform, const QString& title, const QStringList& orders, int current,
             HelpTopic topic);

    // The index of the checked button within the constructor's `orders`; callers treat a negative
    // value as no choice.
    [[nodiscard]] int SortOrder() const;

private:
    CRadioGroup* m_order;
};

class CSortCallLogDlg final : public CSortDlg {
    Q_OBJECT

public:
    CSortCallLogDlg(Platform& platform, CallOrder current);
};

class CSortPhoneBookDlg final : public CSortDlg {
    Q_OBJECT

public:
    CSortPhoneBookDlg(Platform& platform, PhoneOrder current);
};

/// The order chosen; nothing after Cancel.
[[nodiscard]] std::optional<CallOrder> ChooseCallOrder(Platform& platform, CallOrder current);
[[nodiscard]] std::optional<PhoneOrder> ChoosePhoneOrder(Platform& platform, PhoneOrder current);

} // namespace zeb
