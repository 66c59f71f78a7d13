#pragma once

#include "dbase/Schema.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeb {

/// An address in an index file.
using PageNumber = std::uint32_t;

enum class Direction { Forward, Backward };

struct TreeStep {
    PageNumber page = 0;
    std::size_t slot = 0;
};

/// The way from a root down to a place in a leaf. Any change of the tree invalidates it.
using TreePath = std::vector<TreeStep>;

/// An entry of a tree and the way to it. Off either end, `record` is `NoRecord`.
struct TreePosition {
    TreePath path;
    std::string key;
    RecordNumber record = NoRecord;
};

} // namespace zeb
