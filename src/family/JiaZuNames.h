#pragma once

#include <cstddef>

#include "core/WordList.h"

// The pools every generated person is named from: parents, wives, children and heirs. The
// surnames start with the familiar opening of the old surname primer, followed by ten compound
// surnames and a few late additions.
inline constexpr std::size_t 姓氏库个数 = 91, 男名库个数 = 73, 女名库个数 = 43;
extern const core::词列 姓氏库内容;
extern const core::词列 男名库内容;
extern const core::词列 女名库内容;
