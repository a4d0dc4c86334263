#pragma once
// Delayed and repeating work on the game's one thread. Nothing here reads a clock: whoever drives the
// game says what time it is (the page's clock each animation frame, or a test advancing by hand),
// so an 8-second journey can be tested in no time and replays the same way every run.

#include <cstdint>
#include <vector>

#include "platform/Callback.h"

namespace platform {

using TimerId = uint64_t;

class Scheduler {
  public:
    using Fn = Callback<void()>;

    // Runs fn once, `ms` milliseconds from now.
    TimerId after(int64_t ms, Fn fn);
    // Runs fn every `ms` milliseconds, the first time `ms` from now, until cancelled.
    TimerId every(int64_t ms, Fn fn);
    // Cancelling an unknown or finished timer is harmless.
    void cancel(TimerId id);
    bool pending(TimerId id) const;
    size_t pendingCount() const { return timers_.size(); }

    // Moves time forward and runs every timer that falls due, in time order (ties in the order they
    // were started). A timer started by a callback runs in the same call if it falls due in time.
    void advanceTo(int64_t nowMs);
    void advance(int64_t ms) { advanceTo(now_ + ms); }
    int64_t now() const { return now_; }

  private:
    struct Timer {
        TimerId id;
        int64_t due;
        int64_t period;  // 0 for one-shot
        Fn fn;
    };
    std::vector<Timer> timers_;
    TimerId next_ = 1;
    int64_t now_ = 0;
};

// The timers an owner has started, to be cancelled when the owner goes. Those that have run are let go
// whenever another is added, so the list holds the few still pending; a plain list does (a hash set's
// code is a kilobyte of the web module), and a timer needs no handle to its own id.
class TimerList {
  public:
    void add(const Scheduler& scheduler, TimerId id) {
        std::erase_if(ids_, [&](TimerId t) { return !scheduler.pending(t); });
        ids_.push_back(id);
    }
    void cancelAll(Scheduler& scheduler) {
        for (TimerId id : ids_) scheduler.cancel(id);
        ids_.clear();
    }

  private:
    std::vector<TimerId> ids_;
};

}  // namespace platform
