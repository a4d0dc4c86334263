#pragma once
// Sorting the game's short lists (the places of a market, a family's siblings). An insertion sort is a
// few dozen bytes where each std::sort or std::stable_sort of a new element type brings a kilobyte or
// more into the downloaded module, and for lists of a few dozen items it is as quick. It is stable:
// items that compare equal keep their order, as with std::stable_sort.

#include <iterator>
#include <utility>

namespace core {

template <class It, class Less>
void 插入排序(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        auto v = std::move(*i);
        It j = i;
        for (It k = j; k != first && less(v, *--k); j = k) *j = std::move(*k);
        *j = std::move(v);
    }
}

}  // namespace core
