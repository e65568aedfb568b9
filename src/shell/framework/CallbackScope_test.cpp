/*
 * Checks that a wrapped callback runs only within the round in which it was wrapped and while its
 * scope exists.
 */
#include "shell/framework/CallbackScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using shell::CallbackScope;

TEST(CallbackScope, CallbacksOfACancelledRoundOrAGoneOwnerDoNothing)
{
    int runs = 0;
    std::function<void(int)> early, late, orphan;
    {
        CallbackScope scope;
        early = scope.wrap([&](int by) { runs += by; });
        early(1);
        EXPECT_EQ(runs, 1);
        scope.cancelAll();
        early(10); // wrapped before the cancel
        EXPECT_EQ(runs, 1);
        late = scope.wrap([&](int by) { runs += by; });
        late(100);
        EXPECT_EQ(runs, 101);
        orphan = scope.wrap([&](int by) { runs += by; });
    }
    orphan(1000); // the scope is gone
    // Wrapped after the cancel and working until now, it stops with the scope too, so the sum
    // stays 1 + 100.
    late(1000);
    EXPECT_EQ(runs, 101);
}
