#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <vector>

class QAction;

namespace zeb {

/// The commands of the menu bar and the tool bar, by the numbers that their help and prompts use.
enum class Command {
    Letter = 2108,
    Notes = 32889,
    Exit = 57665,
    ToolBar = 59392,
    StatusBar = 59393,
    PhoneBookView = 32880,
    CallLogView = 32881,
    DailyView = 32882,
    WeeklyCalendar = 32885,
    MonthlyCalendar = 32883,
    YearlyCalendar = 32884,
    AppointmentChart = 32887,
    LineStatus = 32856,
    DeleteRecords = 32871,
    ContactProfile = 32872,
    GlobalSearch = 32879,
    MakeCall = 32835,
    SpeedDialer = 32870,
    HangUpModem = 32878,
    PhoneBookReport = 32858,
    CallReport = 32859,
    ToDoReport = 32875,
    AppointmentReport = 32876,
    DailyReport = 32877,
    ProfileReport = 32860,
    RingOn = 32862,
    RingOff = 32863,
    RingSetup = 32864,
    AlarmOn = 32867,
    AlarmOff = 32868,
    AlarmSetup = 32869,
    Hardware = 32830,
    Preferences = 32861,
    UserFields = 32857,
    SetupPrinter = 32886,
    OpenComPort = 32894,
    ReleaseComPort = 32895,
    ResetComPort = 32896,
    About = 57664,
    HelpContents = 1211,
    Save = 57603,
};

/// How a command shows itself: its menu text (with `&`), the prompt of the status bar, its key and its
/// tool-bar picture (`resources/pictures/<name>.svg`; empty for none).
struct CommandLook {
    Command command;
    const char* text;
    const char* prompt;
    const char* picture = "";
    const char* key = "";
    bool checkable = false;
};

/// Every command, in the order of the menus.
[[nodiscard]] const std::vector<CommandLook>& CommandCatalogue();

/// One action for each command, shared by the menus and the tool bar. An action is disabled until some
/// feature binds it, so that nothing the user can click is without code.
class CCommands : public QObject {
    Q_OBJECT

public:
    explicit CCommands(QObject* parent = nullptr);

    /// Never null.
    [[nodiscard]] QAction* operator[](Command command) const;

    /// Runs `handler` when the command is chosen, and enables it. A checkable command's check mark is
    /// its feature's to set.
    void Bind(Command command, std::function<void()> handler);

private:
    std::map<Command, QAction*> m_actions;
};

} // namespace zeb
