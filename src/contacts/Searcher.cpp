/*
 * Runs the search from criteria to results: the accepted request is kept, and the results window
 * gets callbacks that search with it and rebuild single lines.
 */
#include "contacts/Searcher.h"

#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"

namespace zeb {

CSearcher::CSearcher(CMeroDoc& document, Platform& platform, SearchEditor editor, QObject* parent)
    : QObject(parent), m_document(document), m_platform(platform), m_editor(std::move(editor)) {
    // The first search starts with today as both ends of its dates.
    m_request.from = m_request.to = CDateStr::Today(platform.clock);
}

void CSearcher::OnGlobalSearch() {
    CGlobalSearchDlg criteria(m_platform, m_request);
    // Cancelling leaves the last accepted request in place.
    if (!criteria.DoModal())
        return;
    m_request = criteria.Request();
    const int maxPhone = m_platform.settings.Get(setting::MaxlenPhone);
    CSearchListsDlg results(
        m_platform, [this, maxPhone] { return RunGlobalSearch(m_document, m_request, maxPhone); },
        [this, maxPhone](SearchList list, RecordNumber number) {
            return SearchLineOf(m_document, list, number, maxPhone);
        },
        m_editor);
    results.DoModal();
}

} // namespace zeb
