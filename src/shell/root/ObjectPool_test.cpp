/*
 * Checks that the pool hands back the newest object first, builds one when none is idle, and keeps
 * named stacks.
 */
#include "shell/root/ObjectPool.h"

#include <gtest/gtest.h>

namespace {
struct Prompt {
    int n = 0;
};
} // namespace

TEST(ObjectPool, ReturnsTheNewestFirstAndBuildsWhenEmpty)
{
    shell::ObjectPool pool;
    auto built = pool.getObj<Prompt>();
    ASSERT_NE(built, nullptr);

    auto first = std::make_shared<Prompt>(Prompt {1});
    auto second = std::make_shared<Prompt>(Prompt {2});
    pool.pushObj(first);
    pool.pushObj(second);
    pool.pushObj(std::shared_ptr<Prompt>()); // nothing to file
    EXPECT_EQ(pool.getObj<Prompt>(), second);
    EXPECT_EQ(pool.getObj<Prompt>(), first);
    // The test still owns first, so a new object cannot share its address.
    EXPECT_NE(pool.getObj<Prompt>(), first); // empty again: a new one

    pool.pushObj(first, "lvseBg");
    EXPECT_EQ(pool.getObjByName<Prompt>("lvseBg"), first);
    // A lookup takes the object out, so the second one finds nothing.
    EXPECT_EQ(pool.getObjByName<Prompt>("lvseBg"), nullptr);
    EXPECT_EQ(pool.getObjByName<Prompt>("never pushed"), nullptr);
}
