#pragma once

#include "widgets/HelpTopic.h"

#include <QString>

class QWidget;

namespace zeb {

/// Shows the topic in a modeless window that belongs to the window of `owner` and closes with it.
void ShowHelp(HelpTopic topic, QWidget* owner);

/// The resource that holds the topic; empty when there is none.
[[nodiscard]] QString HelpFile(HelpTopic topic);

} // namespace zeb
