#pragma once
// A first-in first-out list kept in one vector: items leave the front by moving a start mark, and the
// vector is closed up once half of it lies before the mark, so each item is moved at most once on
// average. It stands in for std::deque, whose code is a good kilobyte of the downloaded module.

#include <cstddef>
#include <vector>

namespace core {

template <class T>
class 队列 {
  public:
    bool empty() const { return 头 == 项.size(); }
    size_t size() const { return 项.size() - 头; }
    const T& front() const { return 项[头]; }
    const T& back() const { return 项.back(); }
    auto begin() const { return 项.begin() + static_cast<std::ptrdiff_t>(头); }
    auto end() const { return 项.end(); }

    void reserve(size_t n) { 项.reserve(n); }
    void push_back(const T& v) { 项.push_back(v); }
    void pop_back() {
        项.pop_back();
        if (empty()) clear();
    }
    void pop_front() {
        if (++头 * 2 < 项.size()) return;
        项.erase(项.begin(), begin());
        头 = 0;
    }
    void clear() {
        项.clear();
        头 = 0;
    }

  private:
    std::vector<T> 项;
    size_t 头 = 0;
};

}  // namespace core
