#pragma once

#include <QListView>

namespace zeb {

/// A list whose rows are all one line of its font high, and which shows only whole rows: what is left
/// below the last whole row stays empty, so that no row is taken for all there is when half of it shows.
class CWholeRowsList : public QListView {
    Q_OBJECT

public:
    CWholeRowsList();

    /// The height of every row.
    [[nodiscard]] int RowHeight() const { return fontMetrics().height() + 2; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitRows();
};

} // namespace zeb
