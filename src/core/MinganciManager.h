#pragma once

#include <cstddef>
#include <string_view>

#include "core/WordList.h"

// Size of the fixed list of names that character creation refuses.
inline constexpr std::size_t 敏感词数量 = 463;

// The built-in word list, in its groups: political figures, political terms, organisations, events
// and slogans, religions and sects, ethnic slurs, crimes, gambling and drugs.
extern const core::词列 敏感词内容;

// Refuses player names that are exactly a listed word. A name that merely contains a listed word is
// allowed on purpose: ordinary names would otherwise be caught by short entries.
class MinganciManager {
  public:
    // True when txt equals one entry exactly (case-sensitive, no trimming or normalising).
    bool 是否为敏感词(std::string_view txt) const;

    core::词列 词库 = 敏感词内容;
};
