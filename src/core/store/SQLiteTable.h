#pragma once

#include "store/StoreTable.h"

// The result type's name from when SQLite was the only engine.
using SQLiteTable = StoreTable;
