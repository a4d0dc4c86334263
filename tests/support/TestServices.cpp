#include "support/TestServices.h"

#include <gtest/gtest.h>

int64_t ScriptedRandom::range(int64_t a, int64_t b) {
    if (!queue_.empty()) {
        Draw d = queue_.front();
        queue_.pop_front();
        if (d.a != a || d.b != b) {
            ADD_FAILURE() << "random draw in [" << a << ", " << b << ") but the script expected [" << d.a
                          << ", " << d.b << ")";
        }
        log_.push_back({a, b, d.value});
        return d.value;
    }
    if (strict_) ADD_FAILURE() << "unscripted random draw in [" << a << ", " << b << ")";
    int64_t v = fallback_.range(a, b);
    log_.push_back({a, b, v});
    return v;
}
