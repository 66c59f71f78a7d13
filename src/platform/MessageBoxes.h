#pragma once

#include <QString>

namespace zeb {

enum class MessageIcon { None, Information, Exclamation, Stop, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };

struct Message {
    QString text;    ///< Plain text, whatever it holds.
    QString caption; ///< Empty: the program's title.
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

/// Tells or asks the user. Timers keep running while a box is up, so a call can be logged meanwhile.
class CMessageBoxes {
public:
    virtual ~CMessageBoxes() = default;

    /// True for OK and Yes.
    virtual bool Show(const Message& message) = 0;

    void Plain(const QString& text, const QString& caption = {}) { Show({text, caption}); }
    void Inform(const QString& text, const QString& caption = {}) {
        Show({text, caption, MessageIcon::Information});
    }
    void Warn(const QString& text, const QString& caption = {}) {
        Show({text, caption, MessageIcon::Exclamation});
    }
    void Stop(const QString& text, const QString& caption = {}) { Show({text, caption, MessageIcon::Stop}); }

    [[nodiscard]] bool Ask(const QString& text, const QString& caption = {}) {
        return Show({text, caption, MessageIcon::Question, MessageButtons::YesNo});
    }
};

} // namespace zeb
