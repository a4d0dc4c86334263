#pragma once
// The tests keep their storage in memory with the game's own (a replayed life saves there too).
#include "platform/MemoryStorage.h"
