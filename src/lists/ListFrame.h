#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;

namespace zeb {

class CIndexStrip;
class CRecordListView;

/// One list in its frame, under its title and column headings; the phone book's with its index strip.
class CListFrame final : public QWidget {
    Q_OBJECT

public:
    CListFrame(CRecordListView& list, CIndexStrip* strip = nullptr);

    void SetTitle(const QString& title);
    void SetIndexCaption(const QString& caption);

    /// In the daily view a click in the frame beside the list asks for the other list.
    void SetDailyView(bool daily);

signals:
    void SwitchRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CRecordListView& m_list;
    QGroupBox* m_frame;
    QWidget* m_headings;
    QLabel* m_indexCaption = nullptr;
    CIndexStrip* m_strip;
    bool m_daily = false;
};

} // namespace zeb
