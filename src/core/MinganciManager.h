#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Size of the fixed list of names that character creation refuses.
inline constexpr std::size_t 敏感词数量 = 463;

// The built-in word list, in its groups: political figures, political terms, organisations, events
// and slogans, religions and sects, ethnic slurs, crimes, gambling and drugs.
extern const std::array<std::string_view, 敏感词数量> 敏感词内容;

// Refuses player names that are exactly a listed word. A name that merely contains a listed word is
// allowed on purpose: ordinary names would otherwise be caught by short entries.
class MinganciManager {
  public:
    MinganciManager() : 词库(敏感词内容) {}

    // True when txt equals one entry exactly (case-sensitive, no trimming or normalising).
    bool 是否为敏感词(std::string_view txt) const;

    std::array<std::string_view, 敏感词数量> 词库;
};
