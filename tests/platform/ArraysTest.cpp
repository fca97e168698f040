/*
 * Checks that the array helpers size vectors by their highest index and report bad indices and
 * null pointers by throwing.
 */
#include "platform/Arrays.h"

#include <gtest/gtest.h>

TEST(Arrays, RedimKeepsUpperBoundSemantics)
{
    std::vector<int> v;
    redim(v, 50);
    EXPECT_EQ(v.size(), 51u);
    EXPECT_EQ(ubound(v), 50);
    v[50] = 7;
    redim(v, 75);
    EXPECT_EQ(v[50], 7);
    // An upper bound of -1 is the valid empty array; one lower is refused.
    redim(v, -1);
    EXPECT_TRUE(v.empty());
    EXPECT_THROW(redim(v, -2), OutOfBoundsException);
}

TEST(Arrays, CheckedAccessThrowsInsteadOfUndefinedBehaviour)
{
    std::vector<int> v{1, 2, 3};
    EXPECT_EQ(at(v, 2), 3);
    EXPECT_THROW(at(v, 3), OutOfBoundsException);
    EXPECT_THROW(at(v, -1), OutOfBoundsException);
    std::shared_ptr<int> none;
    EXPECT_THROW(deref(none), NilObjectException);
}

TEST(Arrays, ExceptionsNameTheirKind)
{
    try {
        std::vector<int> v;
        at(v, 0);
        // Reached only if the access to the empty vector returns without throwing.
        FAIL();
    } catch (const RuntimeException &e) {
        EXPECT_EQ(e.kindName(), "OutOfBoundsException");
    }
}
