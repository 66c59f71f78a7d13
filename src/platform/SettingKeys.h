#pragma once

// The catalogue of ZEBORG.INI. No other file spells a section or a key.

#include <limits>

namespace zeb {

struct KeyName {
    const char* section;
    const char* key;
};

enum class FlagRule {
    OnUnlessZero, ///< Off only when the first character is '0'.
    OnlyOne,      ///< On only when the first character is '1'.
};

struct FlagKey {
    KeyName name;
    bool fallback;
    FlagRule rule = FlagRule::OnUnlessZero;
};

struct TextKey {
    KeyName name;
    const char* fallback;
    int maxLength;  ///< A longer value is cut when it is read.
    char quote = 0; ///< Written around the value.
};

/// A value outside `least` to `most` is read as the nearest of the two.
struct IntegerKey {
    KeyName name;
    int fallback;
    int digits = 1; ///< Written with at least this many.
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

/// The first character less '0', and at most 2. Negative when empty, or when it is not from '0' to DEL.
struct CodeKey {
    KeyName name;
    int fallback;
};

namespace setting {

inline constexpr TextKey Path{{"ZEB", "path"}, "C:", 128};

inline constexpr FlagKey Rebuild{{"Preferences", "rebuild"}, false, FlagRule::OnlyOne};
/// The same key as text: a "2" put there from outside asks the next start to rebuild.
inline constexpr TextKey RebuildRequest{Rebuild.name, "0", 1};
inline constexpr FlagKey FirstRun{{"Preferences", "firstrun"}, true, FlagRule::OnlyOne};
inline constexpr FlagKey LogIncoming{{"Preferences", "incall"}, true};
inline constexpr FlagKey LogOutgoing{{"Preferences", "outcall"}, true};
inline constexpr FlagKey LogUnknownOutgoing{{"Preferences", "unknown_outcall"}, true};
inline constexpr FlagKey AutomaticPopup{{"Preferences", "automatic"}, true};
inline constexpr FlagKey Rollover{{"Preferences", "rollover"}, true};
inline constexpr FlagKey ReportColor{{"Preferences", "reportcolor"}, false};
inline constexpr TextKey WordProcessor{{"Preferences", "wordprocessor"}, "write.exe", 128};
inline constexpr TextKey FromAddress{{"Preferences", "fromaddress"}, "", 230, '"'};

inline constexpr CodeKey Country{{"Country Code", "code"}, 0};
inline constexpr CodeKey StartupView{{"Startup View", "code"}, 2};
inline constexpr IntegerKey Scheme{{"Color", "scheme"}, 0, 2};

inline constexpr IntegerKey Left{{"Position", "left"}, 0};
inline constexpr IntegerKey Top{{"Position", "top"}, 0};
inline constexpr IntegerKey Width{{"Position", "width"}, 640};
inline constexpr IntegerKey Height{{"Position", "height"}, 480};

inline constexpr TextKey Port{{"ComPort", "port"}, "COM1", 4};
/// The devices behind "COM1" to "COM4". Empty: the machine's own ports, in order.
inline constexpr TextKey PortDevices[]{{{"Ports", "COM1"}, "", 255},
                                       {{"Ports", "COM2"}, "", 255},
                                       {{"Ports", "COM3"}, "", 255},
                                       {{"Ports", "COM4"}, "", 255}};
inline constexpr TextKey Hardware{{"Hardware", "type"}, "NONE", 19};
/// The same key as the hardware dialog reads it.
inline constexpr TextKey OfferedHardware{Hardware.name, "ZEB", Hardware.maxLength};
inline constexpr TextKey ModemInitString{{"Hardware", "string"}, "", 200};
inline constexpr IntegerKey HardwareVersion{{"Hardware", "version"}, 1};
inline constexpr TextKey DefaultInitString{{"Modem", "defaultinitstr"}, "ATDT", 200};

inline constexpr TextKey AreaCode{{"Dial", "areacode"}, "", 3, '\''};
inline constexpr FlagKey UsePrefix{{"Dial", "prefix"}, false};
inline constexpr TextKey Prefix{{"Dial", "prefixinput"}, "9,", 21};
inline constexpr FlagKey UseSuffix{{"Dial", "suffix"}, false};
inline constexpr TextKey Suffix{{"Dial", "suffixinput"}, "", 21};
/// The two flags as they are read when a number is dialled without the dial dialog.
inline constexpr FlagKey DialPrefix{UsePrefix.name, false, FlagRule::OnlyOne};
inline constexpr FlagKey DialSuffix{UseSuffix.name, false, FlagRule::OnlyOne};
inline constexpr TextKey LongDistance{{"Dial", "longdistanceinput"}, "1", 13};
inline constexpr TextKey Overseas{{"Dial", "overseainput"}, "011", 13};

inline constexpr FlagKey LogCallsIncall{{"LogCalls", "incall"}, true};
inline constexpr FlagKey LogCallsOutcall{{"LogCalls", "outcall"}, true};
inline constexpr FlagKey LogCallsUnknownOutcall{{"LogCalls", "unknown outcall"}, true};
inline constexpr TextKey MinOutcallDuration{{"LogCalls", "min duration outcall"}, "00:00:00", 8};

inline constexpr TextKey RingTune{{"Sound", "file"}, "", 128};
inline constexpr FlagKey RingOn{{"Sound", "soundonflag"}, true};
inline constexpr TextKey AlarmTune{{"Sound", "alarmfile"}, "", 128};
inline constexpr FlagKey AlarmOn{{"Sound", "alarmonflag"}, true};

inline constexpr TextKey UserFields[]{{{"User Define Field", "Field1"}, "UserDefine1", 29, '\''},
                                      {{"User Define Field", "Field2"}, "UserDefine2", 29, '\''},
                                      {{"User Define Field", "Field3"}, "UserDefine3", 29, '\''}};

// A list row is drawn from these, so a width or a place far out of range would make nonsense of it.
inline constexpr int MostTextWidth = 80;
inline constexpr int MostColumn = 250;

inline constexpr IntegerKey MaxlenPhone{{"Maxlen", "phone"}, 14, 1, 1, MostTextWidth};
inline constexpr IntegerKey MaxlenName{{"Maxlen", "name"}, 17, 1, 1, MostTextWidth};
inline constexpr IntegerKey MaxlenAddress{{"Maxlen", "address"}, 17, 1, 1, MostTextWidth};
inline constexpr IntegerKey MaxlenCategory{{"Maxlen", "category"}, 10, 1, 1, MostTextWidth};

inline constexpr IntegerKey PhoneHomePhoneColumn{{"Column", "phone_homephone"}, 51, 1, 1, MostColumn};
inline constexpr IntegerKey PhoneCompanyPhoneColumn{{"Column", "phone_companyphone"}, 71, 1, 1, MostColumn};
inline constexpr IntegerKey PhoneNameColumn{{"Column", "phone_name"}, 1, 1, 1, MostColumn};
inline constexpr IntegerKey PhoneCompanyNameColumn{{"Column", "phone_companyname"}, 26, 1, 1, MostColumn};
inline constexpr IntegerKey PhoneCategoryColumn{{"Column", "phone_category"}, 91, 1, 1, MostColumn};
inline constexpr IntegerKey CallDateColumn{{"Column", "call_date"}, 1, 1, 1, MostColumn};
inline constexpr IntegerKey CallTimeColumn{{"Column", "call_time"}, 11, 1, 1, MostColumn};
inline constexpr IntegerKey CallDurationColumn{{"Column", "call_duration"}, 18, 1, 1, MostColumn};
inline constexpr IntegerKey CallInColumn{{"Column", "call_in"}, 28, 1, 1, MostColumn};
inline constexpr IntegerKey CallAnsColumn{{"Column", "call_ans"}, 31, 1, 1, MostColumn};
inline constexpr IntegerKey CallNewColumn{{"Column", "call_new"}, 35, 1, 1, MostColumn};
inline constexpr IntegerKey CallPhoneColumn{{"Column", "call_phone"}, 37, 1, 1, MostColumn};
inline constexpr IntegerKey CallNameColumn{{"Column", "call_name"}, 55, 1, 1, MostColumn};
inline constexpr IntegerKey CallCompanyNameColumn{{"Column", "call_companyname"}, 74, 1, 1, MostColumn};
inline constexpr IntegerKey CallCategoryColumn{{"Column", "call_category"}, 92, 1, 1, MostColumn};

inline constexpr FlagKey ExpandCallWindow{{"Incoming Call", "expand"}, false};

/// The width of a window's sizing border, which the system's own settings gave and this one does not.
inline constexpr int WindowBorderWidth = 3;

} // namespace setting
} // namespace zeb
