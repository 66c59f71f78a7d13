#pragma once

#include "widgets/Dialog.h"

#include <QComboBox>

#include <optional>

namespace zeb {

class CLineEdit;

struct SearchRequest {
    int field = 0; ///< The position in the field list; 0 for all fields.
    QString text;
};

/// Asks for a text and the field to look for it in. An empty text is refused.
class CSearchDlg : public CDialog {
    Q_OBJECT

public:
    CSearchDlg(Platform& platform, const QString& title, const QStringList& fields,
               const SearchRequest& request, HelpTopic topic);

    [[nodiscard]] SearchRequest Request() const;

protected:
    void OnOK() override;

private:
    CLineEdit* m_text;
    QComboBox* m_field;
};

class CSearchPhoneBookDlg final : public CSearchDlg {
    Q_OBJECT

public:
    CSearchPhoneBookDlg(Platform& platform, const SearchRequest& request);
};

class CSearchCallLogDlg final : public CSearchDlg {
    Q_OBJECT

public:
    CSearchCallLogDlg(Platform& platform, const SearchRequest& request);
};

/// What to look for; nothing after Cancel.
[[nodiscard]] std::optional<SearchRequest> AskPhoneSearch(Platform& platform, const SearchRequest& request);
[[nodiscard]] std::optional<SearchRequest> AskCallSearch(Platform& platform, const SearchRequest& request);

} // namespace zeb
