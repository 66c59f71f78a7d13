#include "app/Commands.h"

#include <QAction>

namespace zeb {

CCommands::CCommands(QObject* parent) : QObject(parent) {}

QAction* CCommands::operator[](Command command) const {
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void CCommands::Bind(Command command, std::function<void()> handler) {
    auto*& action = m_actions[command];
    if (!action)
        action = new QAction(this);
    connect(action, &QAction::triggered, this, std::move(handler));
    action->setEnabled(true);
}

} // namespace zeb
