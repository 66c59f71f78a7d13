#pragma once

#include "gui/GuiTest.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/Dialler.h"
#include "telephony/PhoneLine.h"

#include <QCoreApplication>

namespace zeb {

/// The dialler on a line of some hardware, with a phone book of one contact.
struct DiallerTest : GuiTest {
    DiallerTest() {
        settings.Set(setting::FirstRun, false);
        EXPECT_TRUE(document.OpenDatabase());
        PhoneRecord contact;
        contact.firstName = "Mara";
        contact.lastName = "Quill";
        contact.business = "Quill & Voss Surveyors";
        contact.busPhone = "2025550101";
        contact.homePhone = "3015550188";
        contact.homeCity = "Silver Spring";
        contact.homeState = "MD";
        contact.notes = "Prefers calls after ten.";
        entry = document.AppendPhoneRecord(contact).value_or(NoRecord);
    }

    /// The line on `hardware`, its port opened as at start-up unless it is NONE.
    CDialler& Start(const QString& hardware) {
        settings.Set(setting::Hardware, hardware);
        line = std::make_unique<CPhoneLine>(document, platform);
        QObject::connect(line.get(), &CPhoneLine::CallLogged,
                         [this](RecordNumber n) { logged.push_back(n); });
        dialler = std::make_unique<CDialler>(document, platform, *line, [this] { return selection; });
        line->SetOutgoingCalls(dialler.get());
        line->Start();
        QCoreApplication::processEvents();
        return *dialler;
    }

    /// Lets time pass, with what it posts delivered.
    void Pass(Milliseconds length) {
        clock.Advance(length);
        QCoreApplication::processEvents();
    }

    /// Closes the outgoing-call window with its Close button, as the user does.
    void CloseWindow() {
        ASSERT_TRUE(dialler->Window());
        Click(*dialler->Window(), "Close");
        QCoreApplication::processEvents();
    }

    [[nodiscard]] CallRecord Logged(std::size_t index = 0) {
        return index < logged.size() ? document.ReadCallRecord(logged[index]).value_or(CallRecord{})
                                     : CallRecord{};
    }

    CMeroDoc document{platform};
    RecordNumber entry = NoRecord;
    std::optional<SelectedEntry> selection;
    std::unique_ptr<CPhoneLine> line;
    std::unique_ptr<CDialler> dialler;
    std::vector<RecordNumber> logged;
};

} // namespace zeb
