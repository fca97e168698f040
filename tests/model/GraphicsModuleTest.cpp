/*
 * Colours are checked as comma-separated text in both directions, then the per-component bands
 * used for inversion, then the reset of shared scratch objects. The bands and scratch objects are
 * globals, so those tests assign what they need before calling the code.
 */
#include "model/GraphicsModule.h"

#include <gtest/gtest.h>

#include <limits>

using namespace GraphicsModule;

TEST(GraphicsModuleColourText, PacksComponentsAsPlainDecimals)
{
    EXPECT_EQ(packColor(RGB(95, 95, 95)), "95,95,95");
    EXPECT_EQ(packColor(RGB(0, 128, 255)), "0,128,255");
    EXPECT_EQ(packColor(RGB(0, 0, 0)), "0,0,0");
    EXPECT_EQ(packColor(RGB(7, 10, 200)), "7,10,200");
}

TEST(GraphicsModuleColourText, UnpacksWhatEverTheTextHolds)
{
    struct Case {
        const char *text;
        Color expected;
    };
    // Missing fields count as 0, a fourth is ignored and fractions are dropped. A field is read up
    // to its first non-numeric character, so 5x gives 5 and red gives 0.
    const std::vector<Case> cases = {
        {"200,255,255", RGB(200, 255, 255)},
        {"12,34", RGB(12, 34, 0)},
        {"", RGB(0, 0, 0)},
        {"10,20,30,40", RGB(10, 20, 30)},
        {"007,08,9", RGB(7, 8, 9)},
        {"12.9,1.5,0.99", RGB(12, 1, 0)},
        {"red,5x,  6", RGB(0, 5, 6)},
        // Damaged text: every field is limited to 0..255.
        {"300,-5,256", RGB(255, 0, 255)},
        {"99999999999999999999999,-99999999999999999999,1", RGB(255, 0, 1)},
        {"-0,255.9,,", RGB(0, 255, 0)},
    };
    for (const Case &c : cases) {
        const Color got = UnpackColor(QString::fromLatin1(c.text));
        EXPECT_TRUE(got.isValid()) << c.text;
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST(GraphicsModuleColourText, EveryColourSurvivesARoundTrip)
{
    // The steps 17, 15 and 51 all divide 255, so each loop reaches both 0 and 255. That samples 16
    // * 18 * 6 = 1,728 colours.
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 51) {
                const Color c = RGB(r, g, b);
                ASSERT_EQ(UnpackColor(packColor(c)), c) << packColor(c).toStdString();
            }
    // Values next to the limits, which the steps above skip.
    EXPECT_EQ(UnpackColor(packColor(RGB(255, 1, 254))), RGB(255, 1, 254));
}

TEST(GraphicsModuleInversionBands, BoundsDropTheFraction)
{
    struct Case {
        int percent;
        int low;
        int high;
    };
    // The bounds fit 127.5 minus and plus half the percentage of 255. For 30 that is 38.25 either
    // way: 89.25 and 165.75, cut to 89 and 165.
    const std::vector<Case> cases = {
        {20, 102, 153}, {30, 89, 165}, {0, 127, 127}, {100, 0, 255}, {1, 126, 128}, {50, 63, 191},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(invertBandLow(c.percent), c.low) << c.percent << "%";
        EXPECT_EQ(invertBandHigh(c.percent), c.high) << c.percent << "%";
    }
    // A percentage from a damaged document saturates instead of overflowing.
    EXPECT_EQ(invertBandLow(std::numeric_limits<int>::max()), std::numeric_limits<int>::min());
    // Saturation is at the limits of int, not at 0 and 255, so a bound can lie outside the
    // component range.
    EXPECT_EQ(invertBandHigh(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST(GraphicsModuleInversionBands, SettingThePercentagesSetsEachComponentsBand)
{
    // Three different percentages make a mix-up between components show.
    cinvertpercentR = 30;
    cinvertpercentG = 0;
    cinvertpercentb = 100;
    setInvertBands();
    EXPECT_EQ(std::vector<int>({cinvertlowR, cinverthighR, cinvertlowG, cinverthighG, cinvertlowB, cinverthighB}),
              std::vector<int>({89, 165, 127, 127, 0, 255}));
    // Equal percentages in a second round show that the earlier bands are replaced.
    cinvertpercentR = cinvertpercentG = cinvertpercentb = 20;
    setInvertBands();
    EXPECT_EQ(std::vector<int>({cinvertlowR, cinverthighR, cinvertlowG, cinverthighG, cinvertlowB, cinverthighB}),
              std::vector<int>({102, 153, 102, 153, 102, 153}));
}

TEST(GraphicsModuleScratch, ResetMakesFreshPointsAndTheHitTestRectangle)
{
    // Values unlike the expected ones, so that a reset that skipped an object would be noticed.
    pp = Point(3, 4);
    p2 = Point(-1, 9);
    GMcrect = Rect(5, 5, 6, 6);
    fontnames = "Kept Sans";
    resetScratchObjects();
    EXPECT_EQ(pp, Point(0, 0));
    EXPECT_EQ(p2, Point(0, 0));
    EXPECT_EQ(GMcrect, Rect(0, 0, 50, 50));
    EXPECT_EQ(fontnames, "Kept Sans") << "a new document keeps the fonts";
    // The reset keeps this global, so the test empties it itself rather than leave the name to
    // later tests.
    fontnames.clear();
}
