/*
 * Builds a fixed set of result lines under the C locale, then again under each listed locale the
 * machine has, and expects the same bytes. The locale is state of the whole process, so the test
 * puts C back at its end.
 */
#include "duedate/due_date.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <iostream>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// Locales whose number formatting differs from C's: grouping, other decimal
// separators, other digits, right-to-left scripts.
const char* const kLocales[] = {"C.UTF-8",     "POSIX",       "zh_CN.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8",
                                "ar_EG.UTF-8", "fa_IR.UTF-8", "hi_IN.UTF-8", "ru_RU.UTF-8", "th_TH.UTF-8"};

std::vector<std::string> Lines() {
    // A fixed today keeps the lines comparable between runs. The picks give zero, positive and
    // negative weeks, and numbers long enough to group: 1752 gives week 14310, which German
    // grouping would write as 14.310.
    const year_month_day today = 2026y / December / 20;
    std::vector<std::string> lines;
    for (const year_month_day picked : {2026y / December / 20, 2025y / January / 1, 2027y / March / 1,
                                        1752y / September / 14, 9999y / December / 31}) {
        lines.push_back(duedate::BuildResultText(picked, today));
    }
    return lines;
}

// Sets both the C locale and the C++ global one, since formatting may go through either. False
// means the name is unavailable to one of them.
bool SetProcessLocale(const char* name) {
    if (std::setlocale(LC_ALL, name) == nullptr) {
        return false;
    }
    try {
        std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

TEST(BuildResultText, IsByteIdenticalUnderEveryLocale) {
    ASSERT_TRUE(SetProcessLocale("C"));
    const std::vector<std::string> reference = Lines();

    int exercised = 0;
    for (const char* name : kLocales) {
        if (!SetProcessLocale(name)) {
            std::cout << "locale not available here: " << name << '\n';
            continue;
        }
        ++exercised;
        EXPECT_EQ(Lines(), reference) << "under " << name;
    }
    SetProcessLocale("C");
    std::cout << exercised << " locales exercised\n";
    // Without one locale that groups digits the test would prove little.
    EXPECT_TRUE(SetProcessLocale("de_DE.UTF-8")) << "the build generates de_DE.UTF-8 for this test";
    SetProcessLocale("C");
}

} // namespace
