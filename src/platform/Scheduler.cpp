#include "platform/Scheduler.h"

#include <algorithm>

namespace platform {

TimerId Scheduler::after(int64_t ms, Fn fn) {
    TimerId id = next_++;
    timers_.push_back({id, now_ + std::max<int64_t>(ms, 0), 0, std::move(fn)});
    return id;
}

TimerId Scheduler::every(int64_t ms, Fn fn) {
    TimerId id = next_++;
    int64_t period = std::max<int64_t>(ms, 1);
    timers_.push_back({id, now_ + period, period, std::move(fn)});
    return id;
}

void Scheduler::cancel(TimerId id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; }),
                  timers_.end());
}

bool Scheduler::pending(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

void Scheduler::advanceTo(int64_t nowMs) {
    for (;;) {
        // Earliest due timer; ties go to the one started first (lower id).
        auto it = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.id < b.id;
        });
        if (it == timers_.end() || it->due > nowMs) break;
        now_ = std::max(now_, it->due);
        Fn fn = it->fn;  // the callback may cancel or add timers, so run a copy
        if (it->period > 0) {
            it->due += it->period;
        } else {
            timers_.erase(it);
        }
        fn();
    }
    now_ = std::max(now_, nowMs);
}

}  // namespace platform
