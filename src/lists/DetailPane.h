#pragma once

#include "tablelayer/Records.h"
#include "widgets/ColorScheme.h"

#include <QWidget>

#include <functional>
#include <map>

class QGridLayout;
class QLabel;
class QLayout;
class QPushButton;

namespace zeb {

class CSettings;
class CValueLabel;

/// The details of the selected record above the list: of a phone-book entry, or of a call with its
/// time, duration, status and notes. It only shows, and its values can be selected and copied; the buttons
/// move through the list.
class CDetailPane final : public QWidget {
    Q_OBJECT

public:
    explicit CDetailPane(const CSettings& settings);

    /// Shows the entry; nothing clears the pane.
    void ShowPhoneRecord(const std::optional<PhoneRecord>& entry);
    void ShowCallRecord(const std::optional<CallRecord>& call);

    void SetScheme(const CColorScheme& scheme);
    /// The captions of the three user fields, from the settings.
    void ReadCaptions(const CSettings& settings);
    void EnableMoves(bool back, bool on);

    /// What View Notes does; the button stays disabled without it.
    void SetNotesViewer(std::function<void()> viewer);

    /// The text shown in a field, by its caption; for tests and screen readers.
    [[nodiscard]] QString Value(const QString& caption) const;

signals:
    void First();
    void Previous();
    void Next();
    void Last();

private:
    void Show(const Contact& contact);
    void ShowCallNotes(bool shown);
    void SetValue(const QString& name, const QString& text);
    /// A caption and its value; `name` is the value's, when not the caption.
    std::pair<QLabel*, CValueLabel*> MakeField(const QString& caption, const QString& name = {},
                                               bool bold = false);
    /// The same, at that place of `grid`.
    void AddField(QGridLayout& grid, int row, int column, const QString& caption, const QString& name = {},
                  bool bold = false);
    /// The call's time, duration and status, in the last row of `grid`.
    void AddCallPart(QGridLayout& grid);
    [[nodiscard]] QLayout* MakeButtons();
    /// The captions of the call notes start where those of the fields above them do.
    void AlignCaptions();

    std::map<QString, CValueLabel*> m_values;
    QList<std::pair<QLabel*, bool>> m_captions; ///< Bold or not.
    std::array<QLabel*, 3> m_userCaptions{};
    QGridLayout* m_grid;
    QList<QWidget*> m_callPart; ///< Shown for a call only.
    QWidget* m_callNotes = nullptr;
    QGridLayout* m_callNotesGrid = nullptr;
    std::array<QPushButton*, 4> m_moves{};
    QPushButton* m_viewNotes;
    std::function<void()> m_notesViewer;
    bool m_hasNotes = false;
    int m_phoneWidth; ///< [Maxlen] phone: a number that has no groups is cut to it.
};

} // namespace zeb
