/*
 * Checks that reading or removing an absent key throws, while Lookup hands back the caller's
 * fallback.
 */
#include "platform/Dictionary.h"

#include <gtest/gtest.h>

TEST(Dictionary, MissingKeyIsAFailureNotADefault)
{
    Dictionary<QString, QString> d;
    d.SetValue("E1", "a.jpg");
    EXPECT_EQ(d.Value("E1"), "a.jpg");
    EXPECT_TRUE(d.HasKey("E1"));
    EXPECT_FALSE(d.HasKey("e1"));
    EXPECT_THROW(d.Value("E2"), KeyNotFoundException);
    EXPECT_EQ(d.Lookup("E2", "none"), "none");
    EXPECT_THROW(d.Remove("E2"), KeyNotFoundException);
    // This would throw and fail the test if the refused removal had dropped E1.
    d.Remove("E1");
    EXPECT_EQ(d.Count(), 0);
}
