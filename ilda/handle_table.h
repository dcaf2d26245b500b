// The library's table of open files: a handle is the index of a slot.
#ifndef ILDA_HANDLE_TABLE_H
#define ILDA_HANDLE_TABLE_H

#include "loaded_file.h"

#include <boost/shared_ptr.hpp>
#include <vector>

namespace ilda {

// An empty slot is a closed handle; the table never ends with one.
typedef std::vector<boost::shared_ptr<const ILDA>> HandleSlots;

// Drops the empty slots at the end of the table.
void TrimHandleTable(HandleSlots& table);

}  // namespace ilda

#endif
