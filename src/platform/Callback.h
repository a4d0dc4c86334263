#pragma once
// A callable kept for later: a button's click, a listener of the game's events, a timer. It takes the
// same lambdas as std::function and is called the same way, but its copies share one immutable
// lambda through a count instead of cloning it. The game keeps several hundred handler lambdas, and
// std::function compiles a copying and a destroying function for every one of them; here each lambda
// type costs one calling function and (only when it holds something with a destructor) one destroying
// function, and copying a button, a template row or a list of listeners is a count going up.
//
// A shared lambda is never changed by a call (mutable lambdas are refused at compile time), so
// sharing behaves exactly like copying. Calling an empty callback stops the program, as
// std::function does when it cannot throw.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace platform {

template <class Signature>
class Callback;

// A callback is one pointer that may be moved as its bits, so clang passes it by value in a register
// and the function taking it destroys it, rather than every caller keeping a copy in memory and
// releasing it after the call (a few bytes at each of the hundreds of buttons a screen makes).
#if defined(__clang__)
#define JN_TRIVIAL_ABI [[clang::trivial_abi]]
#else
#define JN_TRIVIAL_ABI
#endif

template <class R, class... Args>
class JN_TRIVIAL_ABI Callback<R(Args...)> {
    struct Box {
        uint32_t refs;
        R (*call)(const Box*, Args&&...);
        void (*drop)(Box*);
    };
    template <class F>
    struct Holder : Box {
        F f;
    };

    template <class F>
    static R callHeld(const Box* b, Args&&... args) {
        return static_cast<const Holder<F>*>(b)->f(std::forward<Args>(args)...);
    }
    template <class F>
    static void dropHeld(Box* b) {
        delete static_cast<Holder<F>*>(b);
    }
    // Lambdas without a destructor to run all share this one.
    static void dropPlain(Box* b) { ::operator delete(static_cast<void*>(b)); }

    // Most handlers are a lambda of [this] alone: one word that copies as bytes. Those are boxed by one
    // routine out of line, the word kept as it is and turned back into the lambda when called, so each
    // of the hundreds of places that make one is a call rather than an allocation and four stores
    // (__builtin_bit_cast: the web build's library has no std::bit_cast).
    struct WordBox : Box {
        uintptr_t word;
    };
    template <class F>
    static constexpr bool isWord = sizeof(F) == sizeof(uintptr_t) && std::is_trivially_copyable_v<F>;

    template <class F>
    static R callWord(const Box* b, Args&&... args) {
        const F f = __builtin_bit_cast(F, static_cast<const WordBox*>(b)->word);
        return f(std::forward<Args>(args)...);
    }
    [[gnu::noinline]] static Box* boxWord(R (*call)(const Box*, Args&&...), uintptr_t word) {
        return new WordBox{{1, call, &dropPlain}, word};
    }

    template <class F>
    static constexpr bool accepts = !std::is_same_v<std::decay_t<F>, Callback> &&
                                    std::is_invocable_r_v<R, const std::decay_t<F>&, Args...>;

  public:
    Callback() noexcept = default;
    Callback(std::nullptr_t) noexcept {}

    template <class F, class = std::enable_if_t<accepts<F>>>
    Callback(F&& f) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
            if (f == nullptr) return;
        }
        if constexpr (isWord<D>) {
            box_ = boxWord(&callWord<D>, __builtin_bit_cast(uintptr_t, static_cast<const D&>(f)));
        } else {
            auto* h = new Holder<D>{{1, &callHeld<D>, nullptr}, std::forward<F>(f)};
            h->drop = std::is_trivially_destructible_v<D> ? &dropPlain : &dropHeld<D>;
            box_ = h;
        }
    }

    Callback(const Callback& o) noexcept : box_(o.box_) {
        if (box_) ++box_->refs;
    }
    Callback(Callback&& o) noexcept : box_(std::exchange(o.box_, nullptr)) {}
    Callback& operator=(Callback o) noexcept {
        std::swap(box_, o.box_);
        return *this;
    }
    ~Callback() { release(); }

    explicit operator bool() const noexcept { return box_ != nullptr; }
    friend bool operator==(const Callback& c, std::nullptr_t) noexcept { return !c.box_; }

    R operator()(Args... args) const {
        if (!box_) __builtin_trap();
        return box_->call(box_, std::forward<Args>(args)...);
    }

  private:
    void release() noexcept {
        if (box_ && --box_->refs == 0) box_->drop(box_);
    }

    Box* box_ = nullptr;
};

}  // namespace platform
