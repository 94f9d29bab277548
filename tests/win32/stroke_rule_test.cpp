// The stroke rule decided by each of its three conditions, on small faces
// made for it (make_test_fonts.py), since no installed face has every
// combination: a face loses strokes, and is asked for semibold, only where
// it has no bitmap strike at the size, its gasp table asks for no
// greyscale there, and it has no hinting program.

#include "ui/win32/scaled_fonts.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::wstring FontsFolder() {
    wchar_t folder[MAX_PATH]{};
    const DWORD length = GetEnvironmentVariableW(L"TEST_FONTS", folder, MAX_PATH);
    return {folder, length};
}

// The face the font mapper gave, and the weight asked of it.
struct Made {
    std::wstring face;
    LONG weight;
};
Made MadeFor(const char* face) {
    const HFONT font = win32ui::CreateFontFor({face, 12, 400}, 96);
    LOGFONTW asked{};
    GetObjectW(font, sizeof(asked), &asked);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    wchar_t given[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, given);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return {given, asked.lfWeight};
}

TEST(StrokeRule, SemiboldOnlyWhereNoStrikeNoGreyscaleAndNoHinting) {
    const struct {
        const char* file;
        const char* face;
        LONG weight;
    } cases[] = {
        {"stroke-test-bare.ttf", "StrokeTest Bare", 600},
        {"stroke-test-strike.ttf", "StrokeTest Strike", 400},
        {"stroke-test-grey.ttf", "StrokeTest Grey", 400},
        {"stroke-test-hinted.ttf", "StrokeTest Hinted", 400},
    };
    const std::wstring folder = FontsFolder();
    ASSERT_FALSE(folder.empty()) << "TEST_FONTS names no folder";
    for (const auto& c : cases) {
        const std::wstring path =
            folder + L"\\" + std::wstring(c.file, c.file + std::char_traits<char>::length(c.file));
        ASSERT_GT(AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr), 0) << c.file;
        const Made made = MadeFor(c.face);
        EXPECT_EQ(made.face, std::wstring(c.face, c.face + std::char_traits<char>::length(c.face)));
        EXPECT_EQ(made.weight, c.weight) << c.face;
        RemoveFontResourceExW(path.c_str(), FR_PRIVATE, nullptr);
    }
}

} // namespace
