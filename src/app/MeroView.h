#pragma once

#include "printing/ReportEngine.h"

#include <QWidget>

#include <memory>

namespace zeb {

class CCommands;
class CLetters;
class CMeroDoc;
class CReports;
struct Platform;

/// The main form. It owns the controllers of the features and connects them; what a feature does lives
/// on its own controller, in its own folder. Each feature is wired in a file of its own in this folder
/// (`ViewLists.cpp`, `ViewTelephony.cpp`, ...), which defines its three members below.
class CMeroView : public QWidget {
    Q_OBJECT

public:
    CMeroView(CMeroDoc& document, Platform& platform, CCommands& commands, QWidget* parent = nullptr);
    ~CMeroView() override;

    /// Opens the tables, fills the lists, opens the port and shows the reminders that are due, then
    /// starts the timer. After false the program must end.
    [[nodiscard]] bool OnInitialUpdate();

signals:
    /// Every 400 ms once the initial update is done.
    void Tick();

private:
    // Each makes the feature's controllers and widgets and binds its commands; called by the constructor.
    void ConnectLists();
    void ConnectTelephony();
    void ConnectPlanner();
    void ConnectContacts();
    void ConnectReports();

    // Each runs the feature's part of the initial update, in this order.
    void StartLists();
    void StartPlanner();
    void StartTelephony();

    // Each runs the feature's part of the shut-down, in this order; called by the destructor.
    void StopTelephony();
    void StopPlanner();

    CMeroDoc& m_document;
    Platform& m_platform;
    CCommands& m_commands;

    // Reports (ViewReports.cpp). The engine holds the one printer that every print goes to.
    CReportEngine m_reportEngine{m_platform};
    CReports* m_reports = nullptr;
    CLetters* m_letters = nullptr;
};

} // namespace zeb
