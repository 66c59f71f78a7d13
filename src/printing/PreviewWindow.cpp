/*
 * Wraps the page view in a dialog with buttons, keys and a zoom list. Buttons and their keys lead
 * to one step that fetches a page by index, and the page is shown only if that succeeds. The index
 * shown decides which buttons are enabled and what the position label says. Zoom changes run
 * through the list, whose selection sets the view's zoom.
 */
#include "printing/PreviewWindow.h"

#include "printing/PageView.h"
#include "printing/ReportPages.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace zeb {
namespace {

// Must stay in ascending order, because stepping the zoom searches it by halves.
constexpr std::array Percentages{50, 75, 100, 125, 150, 200, 300};
constexpr QSize LargestPage(880, 1200);

QPushButton* Button(const QString& text) {
    auto* button = new QPushButton(text);
    // Otherwise a dialog makes its push buttons answer to Enter.
    button->setAutoDefault(false);
    // A click leaves the keyboard with the page.
    button->setFocusPolicy(Qt::TabFocus);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(text) + 16);
    return button;
}

} // namespace

CPreviewWindow::CPreviewWindow(std::unique_ptr<CReportPages> pages, ReportPage first, QWidget* parent)
    : QDialog(parent),
      m_pages(std::move(pages)),
      m_view(new CPageView(m_pages->GetReport().pageSize)),
      m_first(Button("&First")),
      m_previous(Button("&Previous")),
      m_next(Button("&Next")),
      m_last(Button("&Last")),
      m_position(new QLabel),
      m_zoom(new QComboBox) {
    setWindowTitle(m_pages->GetReport().caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    QPushButton* close = Button("&Close");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Filled before the signals are connected, so selecting the first entry sends nothing to the
    // view. That entry is the page width, which the view starts with anyway.
    FillZoomChoices();
    LayOut(close);
    Connect();
    // The first page comes ready made and belongs to index 0, so nothing is fetched here.
    Show(std::move(first));
    m_view->setFocus();
}

// Defined here, where CReportPages is a complete type, as the unique_ptr needs to delete it.
CPreviewWindow::~CPreviewWindow() = default;

void CPreviewWindow::LayOut(QPushButton* close) {
    auto* zoomLabel = new QLabel("&Zoom");
    zoomLabel->setBuddy(m_zoom);
    m_position->setAlignment(Qt::AlignCenter);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 6, 6, 6);
    bar->setSpacing(6);
    for (QPushButton* button : {m_first, m_previous, m_next, m_last})
        bar->addWidget(button);
    bar->addWidget(m_position, 1);
    bar->addWidget(zoomLabel);
    bar->addWidget(m_zoom);
    bar->addWidget(close);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(bar);
    column->addWidget(m_view, 1);

    // The page's shape is fitted into the largest size: 8500 by 11000 becomes 880 by 1138. Room
    // for the bar is added, and the whole is held to nine tenths of the screen.
    const QSize wanted = m_pages->GetReport().pageSize.scaled(LargestPage, Qt::KeepAspectRatio);
    resize((wanted + QSize(0, 2 * bar->sizeHint().height())).boundedTo(screen()->availableSize() * 0.9));
}

void CPreviewWindow::FillZoomChoices() {
    m_zoom->setAccessibleName("Zoom");
    m_zoom->addItem("Page Width", CPageView::PageWidth);
    m_zoom->addItem("Whole Page", CPageView::WholePage);
    for (const int percent : Percentages)
        m_zoom->addItem(QString("%1%").arg(percent), percent);
}

void CPreviewWindow::Connect() {
    connect(m_first, &QPushButton::clicked, this, [this] { GoTo(0); });
    // The button is disabled on the first page, so the unsigned index cannot wrap below 0.
    connect(m_previous, &QPushButton::clicked, this, [this] { GoTo(m_index - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { GoTo(m_index + 1); });
    // An index beyond any page stands for the last one, since the count may not be known yet.
    connect(m_last, &QPushButton::clicked, this, [this] { GoTo(std::numeric_limits<std::size_t>::max()); });
    connect(m_zoom, &QComboBox::currentIndexChanged, this,
            [this] { m_view->SetZoom(m_zoom->currentData().toInt()); });

    // The page keys click the buttons instead of calling GoTo, so a key does nothing while its
    // button is disabled.
    new QShortcut(Qt::Key_Home, this, m_first, &QPushButton::click);
    new QShortcut(Qt::Key_PageUp, this, m_previous, &QPushButton::click);
    new QShortcut(Qt::Key_PageDown, this, m_next, &QPushButton::click);
    new QShortcut(Qt::Key_End, this, m_last, &QPushButton::click);
    new QShortcut(Qt::Key_Plus, this, this, [this] { StepZoom(1); });
    new QShortcut(Qt::Key_Minus, this, this, [this] { StepZoom(-1); });
}

void CPreviewWindow::GoTo(std::size_t index) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Result<ReportPage> page = m_pages->Page(index);
    // Restored before the result is looked at, so both the failure and the success path have the
    // normal cursor back.
    QGuiApplication::restoreOverrideCursor();
    if (!page) {
        emit Failed(page.error());
        return;
    }
    // Set only once the page is there, so the index keeps matching the page on show. It also
    // brings the Last button's huge index down to a real one: with 12 pages known it becomes 11.
    m_index = std::min(index, m_pages->KnownCount() - 1);
    Show(std::move(*page));
}

// Relies on m_index already being that of `page`. The page is moved into the view at the end,
// after isLast has been read.
void CPreviewWindow::Show(ReportPage page) {
    m_first->setEnabled(m_index > 0);
    m_previous->setEnabled(m_index > 0);
    m_next->setEnabled(!page.isLast);
    m_last->setEnabled(!page.isLast);
    const QString position = QString("Page %1").arg(m_index + 1);
    m_position->setText(m_pages->IsCountFinal() ? position + QString(" of %1").arg(m_pages->KnownCount())
                                                : position);
    m_view->SetPage(std::move(page));
}

void CPreviewWindow::StepZoom(int direction) {
    // Rounded so that a scale a hair under 100 counts as 100, and plus goes on to 125.
    const int now = qRound(m_view->Percent());
    // From a fitted 110, plus finds 125 and minus 100. From exactly 100 they find 125 and 75, as
    // neither search settles on the present value.
    const auto next = direction > 0 ? std::ranges::upper_bound(Percentages, now) - Percentages.begin()
                                    : std::ranges::lower_bound(Percentages, now) - Percentages.begin() - 1;
    // At either end of the list the step falls outside and nothing happens. Otherwise selecting
    // the entry makes the list's signal set the zoom.
    if (next >= 0 && next < std::ssize(Percentages))
        m_zoom->setCurrentIndex(m_zoom->findData(Percentages[next]));
}

} // namespace zeb
