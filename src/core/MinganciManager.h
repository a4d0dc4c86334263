#pragma once

#include <cstddef>
#include <string_view>

// Size of the fixed list of names that character creation refuses.
inline constexpr std::size_t 敏感词数量 = 463;

// The built-in word list, in its groups: political figures, political terms, organisations, events
// and slogans, religions and sects, ethnic slurs, crimes, gambling and drugs. Packed as one run: each
// word's UTF-8 bytes after one byte giving their count.
extern const std::string_view 敏感词块;

// Refuses player names that are exactly a listed word. A name that merely contains a listed word is
// allowed on purpose: ordinary names would otherwise be caught by short entries.
class MinganciManager {
  public:
    // True when txt equals one entry exactly (case-sensitive, no trimming or normalising).
    bool 是否为敏感词(std::string_view txt) const;

    // Calls f(词) for every listed word, in list order.
    template <class F>
    static void 逐个词(F&& f) {
        for (std::size_t i = 0; i < 敏感词块.size();) {
            const std::size_t n = static_cast<unsigned char>(敏感词块[i]);
            f(敏感词块.substr(i + 1, n));
            i += 1 + n;
        }
    }
};
