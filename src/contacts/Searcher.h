#pragma once

#include "contacts/GlobalSearchDlg.h"

#include <QObject>

namespace zeb {

class CMeroDoc;

/// Record > Find. It keeps the last search for the next one and for Refresh.
class CSearcher : public QObject {
    Q_OBJECT

public:
    CSearcher(CMeroDoc& document, Platform& platform, SearchEditor editor, QObject* parent = nullptr);

    void OnGlobalSearch();
    [[nodiscard]] const GlobalSearchRequest& Request() const { return m_request; }

private:
    CMeroDoc& m_document;
    Platform& m_platform;
    SearchEditor m_editor;
    GlobalSearchRequest m_request;
};

} // namespace zeb
