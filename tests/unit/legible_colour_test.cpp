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

TEST(LegibleOn, LightBackgroundsKeepTheDesign) {
    // White, Fusion's and Windows' light greys, and a mid grey still nearer white.
    for (const Rgb background : {Rgb{255, 255, 255}, Rgb{239, 239, 239}, Rgb{240, 240, 240}, Rgb{130, 130, 130}}) {
        for (const Rgb design : {kGreen, kRed}) {
            const Rgb shown = form::LegibleOn(design, background);
            EXPECT_EQ(shown.red, design.red);
            EXPECT_EQ(shown.green, design.green);
            EXPECT_EQ(shown.blue, design.blue);
        }
    }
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

TEST(LegibleOn, DarkBackgroundsGetTheLeastTintThatReaches4_5) {
    // Black, Adwaita-Dark's and a typical dark theme's window colours, and a
    // dark grey just on the dark side of the middle.
    for (const Rgb background : {Rgb{0, 0, 0}, Rgb{53, 53, 53}, Rgb{45, 45, 45}, Rgb{30, 30, 30}, Rgb{100, 100, 100}}) {
        for (const Rgb design : {kGreen, kRed}) {
            const Rgb shown = form::LegibleOn(design, background);
            SCOPED_TRACE(testing::Message() << "background " << int{background.red} << ", design " << int{design.red}
                                            << "," << int{design.green});
            EXPECT_GE(Contrast(shown, background), 4.5);
            EXPECT_EQ(Hue(shown), Hue(design));
            // Nothing lighter than needed: one shade back falls short.
            const Rgb darker{static_cast<std::uint8_t>(shown.red - (shown.red > design.red ? 1 : 0)),
                             static_cast<std::uint8_t>(shown.green - (shown.green > design.green ? 1 : 0)),
                             static_cast<std::uint8_t>(shown.blue - (shown.blue > design.blue ? 1 : 0))};
            if (Contrast(design, background) < 4.5) {
                EXPECT_LT(Contrast(darker, background), 4.5);
            }
        }
    }
}

// Qt's weekend red is 4:1 on white; on light backgrounds it is darkened just
// enough, on dark ones lightened as the designed colours are.
TEST(ReadableOn, ShadesTowardsWhicheverSideTheBackgroundIsNot) {
    const struct {
        Rgb colour;
        Rgb background;
        Rgb shown;
    } cases[] = {
        {kRed, {255, 255, 255}, {238, 0, 0}},
        {kGreen, {255, 255, 255}, kGreen},
        {kRed, {0, 0, 0}, kRed},
        {kRed, {45, 45, 45}, {255, 90, 90}},
    };
    for (const auto& c : cases) {
        const Rgb shown = form::ReadableOn(c.colour, c.background);
        EXPECT_EQ(int{shown.red}, int{c.shown.red});
        EXPECT_EQ(int{shown.green}, int{c.shown.green});
        EXPECT_EQ(int{shown.blue}, int{c.shown.blue});
    }
}

} // namespace
