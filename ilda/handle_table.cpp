/*
 * Cuts the empty slots off the table's end, so it ends on an open slot.
 */
#include "handle_table.h"

namespace ilda {

void TrimHandleTable(HandleSlots& table) {
    std::size_t keep = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i]) keep = i + 1;
    }
    if (table.size() > keep) table.resize(keep);
}

}  // namespace ilda
