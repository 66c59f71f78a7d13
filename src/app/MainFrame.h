#pragma once

#include <QMainWindow>

namespace zeb {

class CCommands;
class CMeroView;
class CValueLabel;
struct Platform;

inline constexpr const char* ProgramTitle = "ZEB Organizer with Caller ID";

/// The main window: the menus, the tool bar and the status bar around the one view. It keeps its
/// placement from one run to the next.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    /// Takes its placement from the settings; it is not shown yet.
    CMainFrame(Platform& platform, CCommands& commands);
    /// Writes the placement of its normal state, also when it was minimised or maximised at the end.
    ~CMainFrame() override;

    /// The frame owns it from now on.
    void SetView(CMeroView* view);
    /// Deletes the view before the frame goes, so that the view's shut-down finds the frame whole.
    void DeleteView();

    /// A frame whose program does not hold the tables, as a second running copy, writes no placement.
    void ForgetPlacement() { m_savesPlacement = false; }

    /// The normal place and size of the whole window, its frame included, as they are written at the end.
    [[nodiscard]] QRect Placement() const;

    /// The status bar's panes of the list's sort order and its filter.
    void SetSortText(const QString& text);
    void SetFilterText(const QString& text);
    /// A notice beside "Ready", in sight whenever no command prompt is; empty for none.
    void SetNotice(const QString& text);

signals:
    /// The user has closed the window; the program ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void BindFrameCommands();
    void RememberPlacement();
    void SetDocumentTitle(const QString& title);
    void OnFileSave();
    void OnAppAbout();

    Platform& m_platform;
    CCommands& m_commands;
    QRect m_placement; ///< The last normal one.
    bool m_savesPlacement = true;
    bool m_frameKnown = false; ///< The desktop has told how wide the frame around the window is.
    QString m_documentTitle;   ///< The name of the phone file last saved, shown in the caption.
    CValueLabel* m_sortPane = nullptr;
    CValueLabel* m_filterPane = nullptr;
    CValueLabel* m_notice = nullptr;
};

} // namespace zeb
