#include "dbase/DbBatch.h"

#include "dbase/DbTable.h"

#include <tuple>
#include <utility>

namespace zeb {

CDbBatch::CDbBatch(CDbTable& table) : m_table(&table) {
    ++table.m_openBatches;
}

CDbBatch::~CDbBatch() {
    std::ignore = Commit();
}

Result<> CDbBatch::Commit() {
    CDbTable* const table = std::exchange(m_table, nullptr);
    return table ? table->EndBatch() : Result<>{};
}

} // namespace zeb
