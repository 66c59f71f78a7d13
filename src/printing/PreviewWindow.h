#pragma once

#include "dbase/Result.h"
#include "printing/ReportPage.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace zeb {

class CPageView;
class CReportPages;

/// Shows a report page by page. Page Up, Page Down, Home and End turn the pages, the arrow keys scroll,
/// plus and minus zoom.
class CPreviewWindow : public QDialog {
    Q_OBJECT

public:
    CPreviewWindow(std::unique_ptr<CReportPages> pages, ReportPage first, QWidget* parent);
    ~CPreviewWindow() override;

signals:
    /// A page could not be made. The one shown stays.
    void Failed(const zeb::Error& error);

private:
    void LayOut(QPushButton* close);
    void FillZoomChoices();
    void Connect();
    void GoTo(std::size_t index);
    void Show(ReportPage page);
    void StepZoom(int direction);

    std::unique_ptr<CReportPages> m_pages;
    std::size_t m_index = 0;

    CPageView* m_view;
    QPushButton* m_first;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_last;
    QLabel* m_position;
    QComboBox* m_zoom;
};

} // namespace zeb
