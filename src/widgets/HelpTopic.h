#pragma once

namespace zeb {

/// A topic's text is `docs/help/<number>-<any name>.md`. The organiser's topics are numbered from 20000,
/// the import tool's from 21000; each program's contents topic lists the others, by relative links.
enum class HelpTopic {
    PhoneRecord = 20000,
    AppointmentReport = 20004,
    CallReport = 20007,
    CallNotes = 20008,
    ProfileSource = 20012,
    ContactProfile = 20013,
    Contents = 20014,
    DailyReport = 20017,
    DeleteRecords = 20018,
    Dial = 20022,
    GlobalSearch = 20031,
    Hardware = 20032,
    IncomingCall = 20034,
    PhoneBook = 20038,
    CallLog = 20039,
    MonthlyCalendar = 20041,
    OutgoingCall = 20042,
    PhoneBookReport = 20044,
    Preferences = 20045,
    ProfileReport = 20047,
    UserFields = 20055,
    SpeedDialConfig = 20056,
    SpeedDial = 20057,
    ToDoReport = 20060,
    WeeklyCalendar = 20064,
    YearlyCalendar = 20066,
    ToDoEntry = 20067,
    AppointmentEntry = 20069,
    EditCall = 20070,
    TuneChooser = 20071,
    EnvelopeSetup = 20072,
    Envelope = 20073,
    TimeChart = 20074,
    Letter = 20075,
    Import = 21000,
};

/// The contents topic of the program that `topic` belongs to.
[[nodiscard]] constexpr HelpTopic ContentsOf(HelpTopic topic) {
    return static_cast<int>(topic) >= static_cast<int>(HelpTopic::Import) ? HelpTopic::Import
                                                                          : HelpTopic::Contents;
}

} // namespace zeb
