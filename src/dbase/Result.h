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

/// What kept a table from opening, where the code alone does not tell it.
enum class OpenProblem {
    None,
    NotATable,   ///< The header is damaged or of no dBASE table.
    OtherFields, ///< A dBASE table, but with other fields.
    MemoMissing,
    MemoDamaged,
};

struct Error {
    ErrorCode code;
    std::string message;
    OpenProblem problem = OpenProblem::None;
    int system = 0; ///< The system's error number, when the system refused.
};

template <class T = void>
using Result = tl::expected<T, Error>;

[[nodiscard]] inline tl::unexpected<Error> Fail(ErrorCode code, std::string message,
                                                OpenProblem problem = OpenProblem::None) {
    return tl::unexpected(Error{code, std::move(message), problem});
}

/// The error, as one of opening a table that met `problem`.
[[nodiscard]] inline Error Because(Error error, OpenProblem problem) {
    error.problem = problem;
    return error;
}

} // namespace zeb
