/*
 * Drives the filter, search and sort dialogs of both lists through their controls and checks what
 * the functions that open them return. A handler is registered with dialogs.Expect before the
 * opening function is called; it finds controls by name, works them and closes the dialog with OK
 * or Cancel. Refusals show up as texts in messages, and the dialog then stays open for another
 * try. The fixture adds two scans over a dialog's child widgets, one for controls without a name
 * and one for Alt keys used twice.
 */
#include "gui/GuiTest.h"
#include "lists/CallLogFilterDlg.h"
#include "lists/PhoneBookFilterDlg.h"
#include "lists/SearchDlg.h"
#include "lists/SortDlg.h"
#include "widgets/SpinFields.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct ListDialogsTest : GuiTest {
    /// The controls that Tab reaches in `window` that have neither a name nor a text to be known by.
    static QStringList Unnamed(const QWidget& window) {
        // Collects class names, so that a failure tells which kind of control lacks a name.
        QStringList unnamed;
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            // A button counts as known by its text; other controls need an accessible name.
            const bool known = !control->accessibleName().isEmpty() || (button && !button->text().isEmpty());
            // isVisibleTo asks whether the control would show if the window did, so controls
            // hidden for the current range field are skipped. A control with a focus proxy hands
            // its focus on and is skipped too.
            if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(&window) && !known &&
                !control->focusProxy())
                unnamed << control->metaObject()->className();
        }
        return unnamed;
    }

    /// The Alt keys that more than one shown control of `window` answers to.
    static QStringList Clashes(const QWidget& window) {
        // The first control with a key puts it into keys; a second one with the same key puts it
        // into clashes.
        QStringList keys, clashes;
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            const auto* label = qobject_cast<const QLabel*>(control);
            // A label's Alt key does something only if the label has a buddy to pass the focus to,
            // so other labels count as having no text.
            const QString text = button                    ? button->text()
                                 : label && label->buddy() ? label->text()
                                                           : QString();
            // "&&" shows a plain ampersand and is taken out first; the "&" that is left marks the
            // key. "Save && &Close" becomes "Save  &Close", where the mark is at 6 and the key is
            // "c".
            const qsizetype at = QString(text).replace("&&", "").indexOf('&');
            if (at < 0 || !control->isVisibleTo(&window))
                continue;
            const QString key = QString(text).replace("&&", "").mid(at + 1, 1).toLower();
            (keys.contains(key) ? clashes : keys) << key;
        }
        return clashes;
    }

    static void ExpectUsableByKeyboard(const QWidget& window, const char* what) {
        EXPECT_THAT(Unnamed(window), testing::IsEmpty()) << what;
        EXPECT_THAT(Clashes(window), testing::IsEmpty()) << what;
    }
};

TEST_F(ListDialogsTest, EveryControlThatTabReachesHasANameAndTheAltKeysDiffer) {
    CallFilterChoice choice;
    choice.fromDate = choice.toDate = CDateStr::Today(clock);
    // The range field decides which controls are shown, so the dialog is checked once with text
    // bounds, once with durations and once with dates.
    for (const char* field : {"Last Name", "Duration", "Call Date"}) {
        dialogs.Expect<CCallLogFilterDlg>([&](CCallLogFilterDlg& dialog) {
            Choose(dialog, "Range Field", field);
            ExpectUsableByKeyboard(dialog, field);
            Click(dialog, "Cancel");
        });
        std::ignore = EditCallListFilter(platform, choice, false);
    }
    // The dialog type cannot be deduced from the argument, hence the calls through
    // check.operator(). The handler runs after check has returned, so it must hold its own copy of
    // what.
    const auto check = [&]<class Dialog>(const char* what) {
        dialogs.Expect<Dialog>([what](Dialog& dialog) {
            ExpectUsableByKeyboard(dialog, what);
            Click(dialog, "Cancel");
        });
    };
    check.operator()<CPhoneBookFilterDlg>("phone-book filter");
    std::ignore = EditPhoneListFilter(platform, {});
    check.operator()<CSearchCallLogDlg>("call-log search");
    std::ignore = AskCallSearch(platform, {});
    check.operator()<CSearchPhoneBookDlg>("phone-book search");
    std::ignore = AskPhoneSearch(platform, {});
    check.operator()<CSortCallLogDlg>("call-log sort");
    std::ignore = ChooseCallOrder(platform, CallOrder::DateTime);
    check.operator()<CSortPhoneBookDlg>("phone-book sort");
    std::ignore = ChoosePhoneOrder(platform, PhoneOrder::LastName);
}

TEST_F(ListDialogsTest, ThePhoneFilterRefusesBoundsOutOfOrderAndClearsThemForANewField) {
    dialogs.Expect<CPhoneBookFilterDlg>([&](CPhoneBookFilterDlg& dialog) {
        Type(dialog, "Filter From", "m");
        Type(dialog, "Filter To", "a");
        // "m" to "a" runs backwards, so OK must report it and leave the dialog open.
        Click(dialog, "OK");
        EXPECT_THAT(messages.Take(), ElementsAre("From_Field must be smaller or equal To_Field !"));
        EXPECT_TRUE(dialog.isVisible());
        // Bounds typed for a last name mean nothing for a category, so changing the field empties
        // them.
        Choose(dialog, "Filter Field", "Category");
        EXPECT_EQ(TextOf(dialog, "Filter From"), "");
        // Both bounds are compared and returned in capitals, which makes "Client" to "client" a
        // valid range of one value.
        Type(dialog, "Filter From", "Client");
        Type(dialog, "Filter To", "client");
        Click(dialog, "OK");
    });
    EXPECT_EQ(EditPhoneListFilter(platform, {PhoneRangeField::LastName, "", ""}),
              (PhoneRange{PhoneRangeField::Category, "CLIENT", "CLIENT"}));
    dialogs.Expect<CPhoneBookFilterDlg>([&](CPhoneBookFilterDlg& dialog) {
        Choose(dialog, "Filter Field", "None");
        Click(dialog, "OK");
    });
    // Choosing None is an answer, an empty range that replaces the old one. Cancel below gives
    // nullopt instead, which tells the caller to keep what it had.
    EXPECT_EQ(EditPhoneListFilter(platform, {PhoneRangeField::LastName, "A", "B"}), PhoneRange());
    dialogs.Expect<CPhoneBookFilterDlg>([&](CPhoneBookFilterDlg& dialog) {
        Type(dialog, "Filter From", "X");
        Click(dialog, "Cancel");
    });
    EXPECT_EQ(EditPhoneListFilter(platform, {PhoneRangeField::LastName, "A", "B"}), std::nullopt);
}

TEST_F(ListDialogsTest, TheCallFilterShowsTheControlsOfItsRangeField) {
    CallFilterChoice choice;
    choice.fromDate = choice.toDate = CDateStr::Today(clock);
    dialogs.Expect<CCallLogFilterDlg>([&](CCallLogFilterDlg& dialog) {
        Choose(dialog, "Range Field", "Duration");
        auto& seconds = Find<CNumberField>(dialog, "To seconds");
        // The upper bound starts at 00:15:00. One second less has to borrow from the minutes and
        // gives 00:14:59.
        seconds.stepBy(-1);
        EXPECT_EQ(Find<CNumberField>(dialog, "To minutes").value(), 14);
        // One hour more makes the lower bound 01:00:10, above 00:14:59, so the first OK is
        // refused. Stepping back restores 00:00:10 and the second OK goes through.
        Find<CNumberField>(dialog, "From hours").stepBy(1);
        Click(dialog, "OK");
        EXPECT_THAT(messages.Take(),
                    ElementsAre("From Duration must be smaller than or equal to To Duration !"));
        Find<CNumberField>(dialog, "From hours").stepBy(-1);
        Click(dialog, "OK");
    });
    const std::optional<CallFilterChoice> duration = EditCallListFilter(platform, choice, false);
    ASSERT_TRUE(duration);
    EXPECT_EQ(duration->filter.range, (CallRange{CallRangeField::Duration, "00:00:10", "00:14:59"}));

    dialogs.Expect<CCallLogFilterDlg>([&](CCallLogFilterDlg& dialog) {
        Choose(dialog, "Range Field", "Call Date");
        Click(dialog, "Current Month");
        // A chosen period sets the dates itself, so the date fields are locked.
        EXPECT_FALSE(Find(dialog, "From date").isEnabled());
        Click(dialog, "OK");
    });
    const std::optional<CallFilterChoice> month = EditCallListFilter(platform, choice, false);
    ASSERT_TRUE(month);
    // Date bounds are the date as yyyymmdd followed directly by hh:mm, so they sort as text in
    // order of time. The test clock stands in March 2027, hence the 1st at 00:00 to the 31st at
    // 23:59.
    EXPECT_EQ(month->filter.range, (CallRange{CallRangeField::DateTime, "2027030100:00", "2027033123:59"}));
    EXPECT_EQ(month->period, CallPeriod::Month);

    dialogs.Expect<CCallLogFilterDlg>([&](CCallLogFilterDlg& dialog) {
        // Pending layout events must run before the height is taken, or the comparisons below
        // would use a size that has not settled.
        QCoreApplication::processEvents();
        const int small = dialog.height();
        Choose(dialog, "Range Field", "Call Date");
        // The call below passes true where the earlier ones pass false, and Current Week cannot be
        // chosen then.
        EXPECT_FALSE(Find(dialog, "Current Week").isEnabled());
        QCoreApplication::processEvents();
        EXPECT_GT(dialog.height(), small);
        // Back without a range, the dialog is as small as it opened.
        Choose(dialog, "Range Field", "None");
        // The groups take in what they show, then the dialog its groups.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        EXPECT_EQ(dialog.height(), small);
        Choose(dialog, "Range Field", "Last Name");
        Type(dialog, "Filter From", "B");
        Type(dialog, "Filter To", "A");
        Click(dialog, "OK");
        EXPECT_THAT(messages.Take(), ElementsAre("From_Field must be smaller than or equal to To_Field !"));
        Click(dialog, "Cancel");
    });
    EXPECT_EQ(EditCallListFilter(platform, choice, true), std::nullopt);
}

TEST_F(ListDialogsTest, TheCallFilterKeepsTypedBoundsForAnotherTextField) {
    CallFilterChoice choice;
    choice.fromDate = choice.toDate = CDateStr::Today(clock);
    // Starts with a date range so that the test can show that its bounds do not turn up as text in
    // the Last Name fields.
    choice.filter.range = {CallRangeField::DateTime, "2027030100:00", "2027033123:59"};
    dialogs.Expect<CCallLogFilterDlg>([&](CCallLogFilterDlg& dialog) {
        Choose(dialog, "Range Field", "Last Name");
        EXPECT_EQ(TextOf(dialog, "Filter From"), "");
        Type(dialog, "Filter From", "b");
        Type(dialog, "Filter To", "c");
        // Last Name and Company Name are both text fields, so "b" and "c" survive the change and
        // come back as "B" and "C".
        Choose(dialog, "Range Field", "Company Name");
        Click(dialog, "OK");
    });
    const std::optional<CallFilterChoice> company = EditCallListFilter(platform, choice, false);
    ASSERT_TRUE(company);
    EXPECT_EQ(company->filter.range, (CallRange{CallRangeField::Business, "B", "C"}));
}

TEST_F(ListDialogsTest, TheSortDialogsStartOnTheCurrentOrder) {
    dialogs.Expect<CSortPhoneBookDlg>([](CSortPhoneBookDlg& dialog) {
        // PhoneOrder::HomePhone, the order passed in below, must be the button already chosen,
        // which the dialog reports as 3.
        EXPECT_EQ(dialog.SortOrder(), 3);
        Click(dialog, "Category");
        Click(dialog, "OK");
    });
    EXPECT_EQ(ChoosePhoneOrder(platform, PhoneOrder::HomePhone), PhoneOrder::Category);
}

} // namespace
} // namespace zeb
