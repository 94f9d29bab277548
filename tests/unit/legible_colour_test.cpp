#include "ui/legible_colour.hpp"

#include "tests/shared/contrast.hpp"

#include <gtest/gtest.h>

namespace {

using form::Rgb;

constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kRed{255, 0, 0};

TEST(ContrastRatio, MatchesPublishedValues) {
    EXPECT_NEAR(form::ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0, 0.01);
    EXPECT_NEAR(form::ContrastRatio(kGreen, {255, 255, 255}), 5.14, 0.01);
    EXPECT_NEAR(form::ContrastRatio(kRed, {255, 255, 255}), 4.00, 0.01);
    EXPECT_DOUBLE_EQ(form::ContrastRatio(kRed, kGreen), form::ContrastRatio(kGreen, kRed));
}

// Judged by the tests' own WCAG formula, not by the rule under test.
double Contrast(Rgb a, Rgb b) {
    return testing_shared::Contrast({a.red, a.green, a.blue}, {b.red, b.green, b.blue});
}

// Hue in degrees, enough to tell a tint of red or green from anything else.
int Hue(Rgb colour) {
    if (colour.red == colour.green && colour.green == colour.blue) {
        return -1;
    }
    return colour.green > colour.red ? 120 : 0;
}

// One channel's step back towards the design's value.
std::uint8_t Back(std::uint8_t shown, std::uint8_t design) {
    return static_cast<std::uint8_t>(shown == design ? shown : shown < design ? shown + 1 : shown - 1);
}

// Light and dark: white, Fusion's and Windows' light greys, a mid grey on
// either side of the middle, Adwaita-Dark's and other dark themes' window and
// base colours, black. Text at 4.5:1, marks at 3:1.
TEST(ReadableOn, TheDesignWhereItReachesTheMinimumElseTheLeastShadeOfItsHueThatDoes) {
    const Rgb backgrounds[] = {{255, 255, 255}, {239, 239, 239}, {240, 240, 240}, {130, 130, 130}, {100, 100, 100},
                               {53, 53, 53},    {48, 48, 48},    {45, 45, 45},    {30, 30, 30},    {0, 0, 0}};
    for (const Rgb background : backgrounds) {
        for (const Rgb design : {kGreen, kRed}) {
            for (const double minimum : {4.5, 3.0}) {
                const Rgb shown = form::ReadableOn(design, background, minimum);
                SCOPED_TRACE(testing::Message() << "background " << int{background.red} << ", design "
                                                << int{design.red} << "," << int{design.green} << ", " << minimum);
                EXPECT_GE(Contrast(shown, background), minimum);
                EXPECT_EQ(Hue(shown), Hue(design));
                if (Contrast(design, background) >= minimum) {
                    EXPECT_EQ(shown.red, design.red);
                    EXPECT_EQ(shown.green, design.green);
                    EXPECT_EQ(shown.blue, design.blue);
                } else {
                    // Nothing further from the design than needed: a step
                    // back falls short.
                    const Rgb back{Back(shown.red, design.red), Back(shown.green, design.green),
                                   Back(shown.blue, design.blue)};
                    EXPECT_LT(Contrast(back, background), minimum);
                }
            }
        }
    }
}

// Qt's weekend red is 4:1 on white and the design's green 4.47:1 on Fusion's
// grey; on light backgrounds they are darkened just enough, on dark ones
// lightened.
TEST(ReadableOn, ShadesTowardsWhicheverSideTheBackgroundIsNot) {
    const struct {
        Rgb colour;
        Rgb background;
        Rgb shown;
    } cases[] = {
        {kRed, {255, 255, 255}, {238, 0, 0}}, {kGreen, {255, 255, 255}, kGreen},      {kRed, {0, 0, 0}, kRed},
        {kRed, {45, 45, 45}, {255, 90, 90}},  {kGreen, {239, 239, 239}, {0, 127, 0}},
    };
    for (const auto& c : cases) {
        const Rgb shown = form::ReadableOn(c.colour, c.background);
        EXPECT_EQ(int{shown.red}, int{c.shown.red});
        EXPECT_EQ(int{shown.green}, int{c.shown.green});
        EXPECT_EQ(int{shown.blue}, int{c.shown.blue});
    }
}

} // namespace
