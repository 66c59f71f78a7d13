#pragma once

#include "dbase/Result.h"

#include <utility>

/// Returns from the enclosing function with the error of `expression`, a `Result`, if it has one.
#define ZEB_TRY(expression)                       \
    do {                                          \
        if (auto&& tried = (expression); !tried)  \
            return tl::unexpected(tried.error()); \
    } while (false)

/// As `ZEB_TRY`, and otherwise gives the value to `target`, which may be a declaration.
#define ZEB_TRY_ASSIGN(target, expression) ZEB_TRY_ASSIGN_VIA(ZEB_JOIN(result, __LINE__), target, expression)

#define ZEB_TRY_ASSIGN_VIA(result, target, expression)    \
    auto result = (expression);                           \
    if (!result)                                          \
        return tl::unexpected(std::move(result.error())); \
    target = std::move(*result)

#define ZEB_JOIN(left, right) ZEB_JOIN_EXPANDED(left, right)
#define ZEB_JOIN_EXPANDED(left, right) left##right
