#include "contacts/DeleteRecordsDlg.h"
#include "contacts/SetupDlgs.h"
#include "gui/MainWindowTest.h"
#include "import/ImportDlg.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "planner/DailyPane.h"
#include "platform/Settings.h"
#include "telephony/PickupPhoneDlg.h"
#include "widgets/AccessibleParts.h"
#include "widgets/Layout.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolBar>

#include <gmock/gmock.h>

namespace zeb {
namespace {

/// A control that the user works with, as against one that only shows something.
bool IsInput(const QWidget& control) {
    if (qobject_cast<const QScrollBar*>(&control) || qobject_cast<const QHeaderView*>(&control)) {
        return false;
    }
    return qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QLineEdit*>(&control) ||
           qobject_cast<const QComboBox*>(&control) || qobject_cast<const QAbstractItemView*>(&control) ||
           qobject_cast<const QAbstractSpinBox*>(&control) || qobject_cast<const QPlainTextEdit*>(&control) ||
           qobject_cast<const QTextEdit*>(&control) || qobject_cast<const QAbstractSlider*>(&control) ||
           control.focusPolicy() != Qt::NoFocus;
}

/// A part of a composite control (the line of a combo box or a spin box), which speaks through it; or a
/// tool-bar button, whose command is on the menus too.
bool IsPartOfAnother(const QWidget& control, const QWidget& window) {
    for (const QWidget* outer = control.parentWidget(); outer && outer != &window;
         outer = outer->parentWidget()) {
        if (qobject_cast<const QComboBox*>(outer) || qobject_cast<const QAbstractSpinBox*>(outer) ||
            qobject_cast<const QToolBar*>(outer)) {
            return true;
        }
    }
    return false;
}

/// An unchecked radio button of a group, which the arrow keys reach from the one that Tab reaches.
bool IsReachedByArrows(const QWidget& control) {
    const auto* radio = qobject_cast<const QRadioButton*>(&control);
    if (!radio || !(radio->focusPolicy() & Qt::ClickFocus)) {
        return false;
    }
    const QList<QAbstractButton*> group =
        radio->group() ? radio->group()->buttons() : radio->parentWidget()->findChildren<QAbstractButton*>();
    return std::ranges::any_of(group, [](const QAbstractButton* button) {
        return button->isEnabled() && button->focusPolicy() & Qt::TabFocus;
    });
}

bool IsReadOnly(const QWidget& control) {
    const auto* line = qobject_cast<const QLineEdit*>(&control);
    return line && line->isReadOnly();
}

/// The name that a screen reader says for a window.
QString SpokenName(QWidget& window) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&window);
    return spoken ? spoken->text(QAccessible::Name).trimmed() : QString();
}

/// The control's own name: set, its text, or the text of the label whose `&` key moves to it. The caption
/// of a group does not count, since it is the same for all the controls in it.
QString OwnName(const QWidget& control) {
    if (!control.accessibleName().trimmed().isEmpty()) {
        return control.accessibleName();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control);
        button && !SpokenText(button->text()).isEmpty()) {
        return SpokenText(button->text());
    }
    for (const QLabel* label : control.window()->findChildren<QLabel*>()) {
        if (label->buddy() == &control) {
            return SpokenText(label->text());
        }
    }
    return {};
}

/// What keeps a keyboard or screen-reader user from a control of `window`, one line each.
QStringList Barriers(QWidget& window) {
    QStringList barriers;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisibleTo(&window) || !control->isEnabled() ||
            !IsInput(*control) || IsPartOfAnother(*control, window)) {
            continue;
        }
        const QString name = OwnName(*control);
        const QString what = QString(control->metaObject()->className()) + " \"" + name + '"';
        if (!(control->focusPolicy() & Qt::TabFocus) && !IsReadOnly(*control) &&
            !IsReachedByArrows(*control)) {
            barriers << what + " takes no keyboard focus";
        }
        // "<" or "..." is no name.
        if (!std::ranges::any_of(name, [](QChar character) { return character.isLetterOrNumber(); })) {
            barriers << what + " has no accessible name";
        }
    }
    return barriers;
}

bool IsShown(QAccessibleInterface& spoken) {
    return spoken.isValid() && !spoken.state().invisible;
}

QString Said(QAccessibleInterface& spoken, QAccessible::Text kind) {
    return spoken.text(kind).simplified();
}

/// What a screen reader hears of `spoken`: its name, its description and its value.
QString Heard(QAccessibleInterface& spoken) {
    return Said(spoken, QAccessible::Name) + ' ' + Said(spoken, QAccessible::Description) + ' ' +
           Said(spoken, QAccessible::Value);
}

/// The text of a label as it reads on the screen: without the `&` of its Alt letter when it has one.
QString ShownText(const QLabel& label) {
    QString shown = label.text();
    if (label.buddy())
        shown.replace(QRegularExpression("&(.)"), "\\1");
    return shown.simplified();
}

void WalkSpoken(QAccessibleInterface& spoken, QStringList& unheard);

/// The first rows of a list, which must say what they show; the rest are read in the same way, and a
/// list may hold 100,000.
void CheckRows(QAccessibleInterface& list, const QString& what, QStringList& unheard) {
    for (int at = 0, checked = 0; at < list.childCount() && checked < 5; ++at) {
        QAccessibleInterface* row = list.child(at);
        if (!row || row->role() == QAccessible::ColumnHeader || row->role() == QAccessible::RowHeader)
            continue;
        ++checked;
        if (Said(*row, QAccessible::Name).isEmpty())
            unheard << what + " has a row without text";
    }
}

/// A widget that paints its own parts has each part as a child that says what it is.
void CheckParts(QAccessibleInterface& whole, const CAccessibleParts& parts, const QString& what,
                QStringList& unheard) {
    if (parts.PartCount() == 0 || whole.childCount() < parts.PartCount()) {
        unheard << what + " shows no parts to a screen reader";
        return;
    }
    for (int at = whole.childCount() - parts.PartCount(); at < whole.childCount(); ++at) {
        if (QAccessibleInterface* part = whole.child(at); !part || Said(*part, QAccessible::Name).isEmpty())
            unheard << what + QString(" has a part %1 without a name").arg(at);
    }
}

/// Walks the window as a screen reader does, through the accessible interfaces, and tells each thing
/// shown that it would not hear.
void WalkSpoken(QAccessibleInterface& spoken, QStringList& unheard) {
    QObject* object = spoken.object();
    const QString what =
        object ? QString(object->metaObject()->className()) + " \"" + Said(spoken, QAccessible::Name) + '"'
               : QString();
    if (const auto* label = qobject_cast<const QLabel*>(object);
        label && !ShownText(*label).isEmpty() && !Heard(spoken).contains(ShownText(*label))) {
        unheard << what + " does not say its value \"" + ShownText(*label) + '"';
    }
    if (spoken.state().focusable && !qobject_cast<QScrollBar*>(object) &&
        Said(spoken, QAccessible::Name).isEmpty())
        unheard << what + " has no name";
    if (qobject_cast<const QAbstractItemView*>(object)) {
        CheckRows(spoken, what, unheard);
        return;
    }
    if (const auto* parts = dynamic_cast<const CAccessibleParts*>(object)) {
        CheckParts(spoken, *parts, what, unheard);
        return;
    }
    // The line of a combo box or a spin box speaks through it.
    if (qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object))
        return;
    for (int at = 0; at < spoken.childCount(); ++at) {
        if (QAccessibleInterface* child = spoken.child(at); child && IsShown(*child))
            WalkSpoken(*child, unheard);
    }
}

/// What a screen reader does not hear of `window`, one line each.
QStringList Unheard(QWidget& window) {
    QStringList unheard;
    if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&window))
        WalkSpoken(*spoken, unheard);
    return unheard;
}

/// Everything that keeps a user of the keyboard or of a screen reader from `window`.
QStringList Faults(QWidget& window) {
    return Barriers(window) + Unheard(window) + SharedAltLetters(window);
}

struct KeyboardAccessTest : MainWindowTest {
    using Step = std::function<void(QDialog&)>;

    KeyboardAccessTest() { settings.Set(setting::Hardware, "MODEM"); }

    /// Plays `steps` in the dialogs that open one from the other, then checks the last one; or, when
    /// there are no steps and no modal dialog opens, the window called `title`.
    void Check(const QString& title, const std::function<void()>& open, const std::vector<Step>& steps,
               bool modal) {
        for (const Step& step : steps) {
            dialogs.Expect(step);
        }
        QString checked;
        if (modal) {
            dialogs.Expect([&](QDialog& dialog) {
                checked = SpokenName(dialog);
                EXPECT_EQ(Faults(dialog), QStringList());
            });
        }
        open();
        QApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!modal && window->isVisible() && window->windowTitle() == title) {
                checked = title;
                EXPECT_EQ(Faults(*window), QStringList());
                window->close();
            }
        }
        EXPECT_EQ(checked, title);
        EXPECT_EQ(dialogs.Forget(), 0U) << "dialogs that did not open";
    }

    void OnPane(const QString& button, int nth = 0) {
        auto* pane = View().findChild<CDailyPane*>();
        ASSERT_TRUE(pane);
        FindAll<QPushButton>(*pane, button).value(nth)->click();
    }

    /// Opens a dialog that is far to reach, made as its feature makes it.
    template <class Dialog, class... Arguments>
    std::function<void()> Made(Arguments... arguments) {
        return [this, arguments...] {
            Dialog dialog(platform, arguments...);
            dialog.DoModal();
        };
    }

    void OnLists(const QString& button) { Click(View().Lists().Buttons(), button); }
};

/// Presses the buttons in turn, and lets a window that they open without waiting show itself.
KeyboardAccessTest::Step Press(const QStringList& buttons) {
    return [buttons](QDialog& dialog) {
        for (const QString& button : buttons) {
            Click(dialog, button);
        }
        QApplication::processEvents();
    };
}

TEST_F(KeyboardAccessTest, EveryWindowIsReachedByKeyboardAndHeardByAScreenReader) {
    ASSERT_TRUE(Fill(SmallSet));
    ASSERT_TRUE(Start());
    const auto command = [this](Command chosen) { return [this, chosen] { Run(chosen); }; };
    const auto view = [this](MainView shown) {
        return [this, shown] {
            View().ShowView(shown);
            QApplication::processEvents();
            EXPECT_EQ(Faults(Frame()), QStringList());
        };
    };
    const struct {
        QString title;
        std::function<void()> open;
        std::vector<Step> steps;
        bool modal = true;
    } windows[]{
        {"About", command(Command::About), {}},
        {"Preferences", command(Command::Preferences), {}},
        {"Word Processor", command(Command::Preferences), {Press({"File..."})}},
        {"Setup User Define Fields", command(Command::UserFields), {}},
        {"Setup Communications Port", command(Command::Hardware), {}},
        {"Setup Default Sound Tune", command(Command::RingSetup), {}},
        {"Setup Default Alarm Tune", command(Command::AlarmSetup), {}},
        {"Edit/Create Letter", command(Command::Letter), {}},
        {"Open", command(Command::Letter), {Press({"Existing Letter", "Choose the document"})}},
        {"Global Search", command(Command::GlobalSearch), {}},
        {"Global Search Lists", command(Command::GlobalSearch), {[](QDialog& dialog) {
             Type(dialog, "Search For", "A");
             Click(dialog, "OK");
         }}},
        {"Delete", command(Command::DeleteRecords), {}},
        {"Dial", command(Command::MakeCall), {}},
        {"Speed Dialer", command(Command::SpeedDialer), {}},
        {"Speed Dialing Configuration", command(Command::SpeedDialer), {Press({"Config"})}},
        {"Phone Book Report", command(Command::PhoneBookReport), {}},
        {"ZEB Organizer Report", command(Command::PhoneBookReport), {Press({"View"})}},
        {"Print Envelope Setup", command(Command::PhoneBookReport), {Press({"Envelope", "View"})}},
        {"Call Log Report", command(Command::CallReport), {}},
        {"ToDo Report", command(Command::ToDoReport), {}},
        {"Appointment Report", command(Command::AppointmentReport), {}},
        {"Daily Report", command(Command::DailyReport), {}},
        {"Weekly View", command(Command::WeeklyCalendar), {}},
        {"Monthly View", command(Command::MonthlyCalendar), {}},
        {"Yearly View", command(Command::YearlyCalendar), {}},
        {"Appointment Time Chart", command(Command::AppointmentChart), {}},
        {"Incoming Call", command(Command::LineStatus), {}, false},
        {"ZEB Organizer - Help", command(Command::HelpContents), {}, false},
        {"Edit Call Notes",
         [this] {
             Run(Command::LineStatus);
             for (QWidget* window : QApplication::topLevelWidgets()) {
                 if (window->isVisible() && window->windowTitle() == "Incoming Call") {
                     Click(*window, "Call Notes");
                 }
             }
         },
         {}},
        {"Edit a Call Transaction", [this] { emit View().Lists().CallOpened(1); }, {}},
        {"Call Log List Filters", [this] { OnLists("List Filters"); }, {}},
        {"Sort Call Log List", [this] { OnLists("Sort"); }, {}},
        {"Search Call Log", [this] { OnLists("Find"); }, {}},
        {"", view(MainView::CallLog), {}},
        {"", view(MainView::PhoneBook), {}},
        {"Add a Phone Book Record", [this] { OnLists("New"); }, {}},
        {"Add Associate Ring Sound Tune", [this] { OnLists("New"); }, {Press({"Ring"})}},
        {"Edit a Phone Book Record", [this] { emit View().Lists().EntryOpened(1); }, {}},
        {"Phone Book List Filters", [this] { OnLists("List Filters"); }, {}},
        {"Sort Phone Book List", [this] { OnLists("Sort"); }, {}},
        {"Search Phone Book", [this] { OnLists("Find"); }, {}},
        {"Print Envelope", [this] { OnLists("Envelope"); }, {}},
        {"Contact", command(Command::ContactProfile), {}},
        {"Contact Profile", command(Command::ContactProfile), {Press({"OK"})}},
        {"Profile for Paul Abbott", command(Command::ProfileReport), {}},
        {"", view(MainView::Daily), {}},
        {"Add a ToDo Entry", [this] { OnPane("New"); }, {}},
        {"Pick a date", command(Command::GlobalSearch), {Press({"Pick a date"})}},
        {"Add an Appointment Entry", [this] { OnPane("New", 1); }, {}},
        {"Add Associate Alarm Sound Tune for Appointment",
         [this] { OnPane("New", 1); },
         {[](QDialog& dialog) {
             for (const char* box : {"Set Reminder", "Sound"}) {
                 Find<QCheckBox>(dialog, box).setChecked(true);
             }
             Click(dialog, "Setup");
         }}},
        {"Delete Record", Made<CDeleteRecordDlg>(QString("Delete the entries of May 1?")), {}},
        {"View Notes", Made<CViewNotesDlg>(QString("Call back")), {}},
        {"Pickup Phone", Made<CPickupPhoneDlg>(QString("Please pick up the phone"), QString("555-0101")), {}},
        {"Import Phone Book", Made<CImportDlg>(), {}},
        {"Outgoing Call",
         [this] {
             messages.answers = {true};
             Run(Command::MakeCall);
         },
         {[](QDialog& dialog) {
             Type(dialog, "Phone Number", "5550101");
             Click(dialog, "Dial");
         }},
         false},
    };
    for (const auto& [title, open, steps, modal] : windows) {
        SCOPED_TRACE(title.toStdString());
        if (title.isEmpty()) {
            open();
        } else {
            Check(title, open, steps, modal);
        }
    }
}

} // namespace
} // namespace zeb
