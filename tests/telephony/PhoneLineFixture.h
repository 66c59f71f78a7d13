#pragma once

#include "gui/GuiTest.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/IncomingCallWindow.h"
#include "telephony/OutgoingCalls.h"
#include "telephony/PhoneLine.h"

#include <QCoreApplication>

#include <vector>

namespace zeb {

/// The incoming-call window as the line sees it; the test plays its user by setting `reading`.
struct CFakeIncomingWindow final : CIncomingCallWindow {
    bool IsOpen() const override { return open; }
    void Present(bool create) override { open = open || create; }
    void Destroy() override { open = false; }
    void Fill(const IncomingCall& call) override { filled = call.record; }
    void SetCaller(const CallerTexts& texts) override { caller = texts; }
    void SetStatus(IncomingStatus status) override { statuses.push_back(status); }
    void ShowUnknownCaller() override { unknownCaller = true; }
    IncomingWindowReading Read() const override { return reading; }

    bool open = false;
    CallRecord filled;
    CallerTexts caller;
    std::vector<IncomingStatus> statuses;
    bool unknownCaller = false;
    IncomingWindowReading reading;
};

/// The outgoing side, as far as the line's events reach it.
struct CFakeOutgoingCalls final : COutgoingCalls {
    bool DialledByProgram() const override { return dialled; }
    bool InProgress() const override { return inProgress; }
    void OnOffHook() override {
        inProgress = true;
        events += 'U';
    }
    void EndCall(OutgoingEnd why) override {
        inProgress = false;
        dialled = false;
        ends.push_back(why);
    }
    void EnableDialDialog(bool enable) override { events += enable ? 'E' : 'e'; }

    bool dialled = false;
    bool inProgress = false;
    QByteArray events;
    std::vector<OutgoingEnd> ends;
};

struct PhoneLineTest : GuiTest {
    PhoneLineTest() {
        settings.Set(setting::FirstRun, false);
        EXPECT_TRUE(document.OpenDatabase());
    }

    /// A line on `hardware` whose port is opened as at start-up.
    CPhoneLine& Start(const QString& hardware) {
        settings.Set(setting::Hardware, hardware);
        line = std::make_unique<CPhoneLine>(document, platform);
        line->SetIncomingWindow(&window);
        line->SetOutgoingCalls(&outgoing);
        QObject::connect(line.get(), &CPhoneLine::CallLogged,
                         [this](RecordNumber n) { logged.push_back(n); });
        line->Start();
        return *line;
    }

    /// Lets `count` ticks of the monitor pass, with what they post delivered.
    void Ticks(int count = 1) {
        for (int tick = 0; tick < count; ++tick) {
            clock.Advance(Milliseconds(400));
            line->OnTimer();
        }
        QCoreApplication::processEvents();
    }

    /// The bytes arrive, and the line takes them in once they are complete.
    void Receive(const QByteArray& bytes) {
        port.incoming += bytes;
        Ticks(2);
    }

    /// Bytes that reach the port `at` so long after the start of `Play`.
    struct Arrival {
        Milliseconds at;
        QByteArray bytes;
    };

    /// Lets the arrivals come as the time passes, in steps of 10 ms, with a tick of the monitor every
    /// 400 ms, until `length` has gone by. Gives the longest time that one tick took.
    Milliseconds Play(const std::vector<Arrival>& arrivals, Milliseconds length) {
        const Milliseconds start = clock.Ticks();
        Milliseconds longest{};
        std::size_t next = 0;
        for (Milliseconds now{}; now <= length; now += Milliseconds(10)) {
            for (; next < arrivals.size() && arrivals[next].at <= now; ++next)
                port.incoming += arrivals[next].bytes;
            if (now.count() % 400 == 0 && now.count() > 0) {
                const Milliseconds before = clock.Ticks();
                line->OnTimer();
                longest = std::max(longest, clock.Ticks() - before);
                QCoreApplication::processEvents();
            }
            if (const Milliseconds due = start + now + Milliseconds(10); clock.Ticks() < due)
                clock.Advance(due - clock.Ticks());
        }
        return longest;
    }

    void SetStatus(bool carrier, bool ring = false) {
        port.status = {carrier, ring};
        Ticks(2);
    }

    [[nodiscard]] CallRecord LastCall() {
        EXPECT_FALSE(logged.empty());
        return logged.empty() ? CallRecord() : document.ReadCallRecord(logged.back()).value_or(CallRecord());
    }

    RecordNumber AddContact(const QString& first, const QString& last, const QString& home,
                            const QString& tune = {}) {
        PhoneRecord entry;
        entry.firstName = first;
        entry.lastName = last;
        entry.homePhone = home;
        entry.soundFile = tune;
        return document.AppendPhoneRecord(entry).value_or(NoRecord);
    }

    CMeroDoc document{platform};
    CFakeIncomingWindow window;
    CFakeOutgoingCalls outgoing;
    std::unique_ptr<CPhoneLine> line;
    std::vector<RecordNumber> logged;
};

inline const QByteArray UsualMessage =
    "\r\nRING\r\n\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 2025550101\r\nNAME = QUILL MARA\r\n";

/// `bytes` one at a time, `every` apart, from `from` on.
inline std::vector<PhoneLineTest::Arrival> Trickle(const QByteArray& bytes, Milliseconds from,
                                                   Milliseconds every) {
    std::vector<PhoneLineTest::Arrival> arrivals;
    for (qsizetype k = 0; k < bytes.size(); ++k)
        arrivals.push_back({from + every * k, bytes.mid(k, 1)});
    return arrivals;
}

/// A frame of the network's own signal, with its checksum.
inline QByteArray NetworkFrame(char type, const QByteArray& body) {
    QByteArray frame = QByteArray(30, 'U') + type + char(body.size()) + body;
    int sum = 0;
    for (const char c : frame.mid(30))
        sum += static_cast<unsigned char>(c);
    return frame + char((256 - sum % 256) % 256);
}

/// One field of a multiple-message frame.
inline QByteArray FrameField(char kind, const QByteArray& value) {
    return kind + QByteArray(1, char(value.size())) + value;
}

/// A modem that echoes and answers OK to everything.
inline QByteArray AgreeableModem(const QByteArray& command) {
    return command.trimmed() + "\r\r\nOK\r\n";
}

} // namespace zeb
