#pragma once

// A fixed list of short words packed into one run of bytes: each word's UTF-8 bytes after one byte
// giving their count. The module then carries the words and nothing else, where a table of views
// would add eight bytes of pointer and length to every word, more than most words take. Finding the
// i-th word walks the run; for lists of a few hundred words that costs less than anyone could notice.

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

namespace core {

class 词列 {
  public:
    constexpr 词列(std::string_view 块, std::size_t 个数) : 块_(块), 个数_(个数) {}

    std::size_t size() const { return 个数_; }
    bool empty() const { return 个数_ == 0; }

    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        iterator() = default;
        explicit iterator(const char* p) : p_(p) {}
        std::string_view operator*() const { return {p_ + 1, static_cast<unsigned char>(*p_)}; }
        iterator& operator++() {
            p_ += 1 + static_cast<unsigned char>(*p_);
            return *this;
        }
        iterator operator++(int) {
            iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const iterator&) const = default;

      private:
        const char* p_ = nullptr;
    };

    iterator begin() const { return iterator(块_.data()); }
    iterator end() const { return iterator(块_.data() + 块_.size()); }

    // i < size().
    std::string_view operator[](std::size_t i) const {
        iterator it = begin();
        while (i-- > 0) ++it;
        return *it;
    }
    std::string_view front() const { return *begin(); }
    std::string_view back() const { return (*this)[个数_ - 1]; }

  private:
    std::string_view 块_;
    std::size_t 个数_;
};

// The run's length for these words.
constexpr std::size_t 词列字节数(std::span<const std::string_view> 词们) {
    std::size_t n = 0;
    for (std::string_view 词 : 词们) n += 1 + 词.size();
    return n;
}

namespace detail {
// Not constexpr: reaching it while a run is built at compile time stops the build.
inline void 词长须在一到二百五十五字节之间() {}
}  // namespace detail

// The run itself, made at compile time: constexpr auto 块 = 打包词列<词列字节数(表)>(表).
template <std::size_t 字节数>
constexpr std::array<char, 字节数> 打包词列(std::span<const std::string_view> 词们) {
    std::array<char, 字节数> 块{};
    std::size_t i = 0;
    for (std::string_view 词 : 词们) {
        if (词.empty() || 词.size() > 255) detail::词长须在一到二百五十五字节之间();
        块[i++] = static_cast<char>(static_cast<unsigned char>(词.size()));
        for (char c : 词) 块[i++] = c;
    }
    return 块;
}

}  // namespace core
