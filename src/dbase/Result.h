#pragma once

#include <tl/expected.hpp>

#include <string>
#include <utility>

namespace zeb {

enum class ErrorCode {
    Io,            ///< The system refused a call. The bytes on disk may be sound.
    NotFound,      ///< No such file, table, field or tag.
    Locked,        ///< Another process holds the table.
    Damaged,       ///< The bytes were read, and make no sense.
    BadRecord,     ///< No record has that number.
    BadExpression, ///< The text is not an expression, or not one of the type needed.
};

struct Error {
    ErrorCode code;
    std::string message;
};

template <class T = void>
using Result = tl::expected<T, Error>;

[[nodiscard]] inline tl::unexpected<Error> Fail(ErrorCode code, std::string message) {
    return tl::unexpected(Error{code, std::move(message)});
}

} // namespace zeb
