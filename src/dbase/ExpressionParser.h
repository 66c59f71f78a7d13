#pragma once

#include "dbase/ExpressionNode.h"
#include "dbase/Result.h"
#include "dbase/Schema.h"

#include <span>
#include <string_view>

namespace zeb {

/// Turns the text of an expression into a tree whose types agree and whose fields are resolved.
[[nodiscard]] Result<ExpressionNode> ParseExpression(std::string_view text,
                                                     std::span<const Schema* const> tables);

} // namespace zeb
