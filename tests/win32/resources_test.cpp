// What Windows reads from the program's .exe without running it (the icon,
// the version Explorer shows, the manifest) and the message a failed start
// shows. None depends on the DPI or the face, so these run once.

#include "ui/win32/creation_failure.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <ios>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr WORD kSimplifiedChinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

TEST(Win32Resources, IconHoldsEveryFrameWindowsShows) {
#pragma pack(push, 2)
    struct GroupEntry {
        BYTE width, height, colours, reserved;
        WORD planes, bit_count;
        DWORD bytes;
        WORD id;
    };
    struct GroupHeader {
        WORD reserved, type, count;
        GroupEntry entries[5];
    };
#pragma pack(pop)
    const HRSRC found = FindResourceExW(nullptr, MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(1), kSimplifiedChinese);
    ASSERT_NE(found, nullptr) << "no icon group tagged Simplified Chinese";
    const auto* group = static_cast<const GroupHeader*>(LockResource(LoadResource(nullptr, found)));
    ASSERT_EQ(group->count, 5);
    // The designed 256-colour frames, then true colour up to 256 px (written 0).
    const int widths[] = {16, 24, 32, 48, 0};
    const int bits[] = {8, 8, 32, 32, 32};
    for (int i = 0; i < 5; ++i) {
        const GroupEntry& entry = group->entries[i];
        EXPECT_EQ(entry.width, widths[i]);
        EXPECT_EQ(entry.height, entry.width);
        EXPECT_EQ(entry.bit_count, bits[i]);
    }
    // The largest is stored as PNG, as Windows Vista and later expect.
    const HRSRC largest =
        FindResourceExW(nullptr, MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(group->entries[4].id), kSimplifiedChinese);
    ASSERT_NE(largest, nullptr);
    const auto* png = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, largest)));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(png) + 1, 3), "PNG");
}

// The program's .exe, as Explorer reads it.
std::wstring ProgramPath() {
    wchar_t path[MAX_PATH]{};
    return GetEnvironmentVariableW(L"PROGRAM", path, MAX_PATH) < MAX_PATH ? path : L"";
}

// The program's version resource, as Explorer's properties and Task Manager
// read it.
std::vector<BYTE> VersionInfo() {
    const std::wstring path = ProgramPath();
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    std::vector<BYTE> info(size);
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, info.data())) {
        info.clear();
    }
    return info;
}

// A value as Explorer's Details tab and Task Manager find it: in the string
// table that the Translation entry names.
std::wstring VersionValue(std::vector<BYTE>& info, const wchar_t* name) {
    struct Translation {
        WORD language;
        WORD code_page;
    };
    void* translations = nullptr;
    UINT size = 0;
    if (info.empty() || !VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &translations, &size) ||
        size < sizeof(Translation)) {
        return L"(no Translation entry)";
    }
    const Translation first = *static_cast<const Translation*>(translations);
    wchar_t table[9];
    swprintf(table, 9, L"%04x%04x", first.language, first.code_page);
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + name;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) {
        return L"(none in table " + std::wstring(table) + L")";
    }
    return static_cast<const wchar_t*>(value);
}

TEST(Win32Resources, VersionSaysWhatWindowsShows) {
    std::vector<BYTE> info = VersionInfo();
    ASSERT_FALSE(info.empty()) << "no version resource in PROGRAM";
    // Simplified Chinese (0x0804), in UTF-16 (1200).
    void* translations = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &translations, &size));
    ASSERT_EQ(size, 4u);
    EXPECT_EQ(static_cast<const WORD*>(translations)[0], 0x0804);
    EXPECT_EQ(static_cast<const WORD*>(translations)[1], 1200);
    const std::pair<const wchar_t*, const wchar_t*> values[] = {
        {L"FileDescription", L"预产期计算器"},    {L"FileVersion", L"1.0.0"},
        {L"InternalName", L"duedate-calculator"}, {L"OriginalFilename", L"duedate-calculator.exe"},
        {L"ProductName", L"预产期计算器"},        {L"ProductVersion", L"1.0.0"},
        {L"CompanyName", L"预产期计算器开发者"},
    };
    for (const auto& [name, expected] : values) {
        EXPECT_EQ(VersionValue(info, name), expected) << "value " << std::string(name, name + wcslen(name));
    }
    EXPECT_EQ(VersionValue(info, L"LegalCopyright").rfind(L"Copyright © 2026 ", 0), 0u);
    // The numbers Explorer shows as 文件版本 and 产品版本.
    void* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", &fixed, &length));
    const auto& numbers = *static_cast<const VS_FIXEDFILEINFO*>(fixed);
    EXPECT_EQ(std::tuple(numbers.dwFileVersionMS, numbers.dwFileVersionLS), std::tuple(0x10000UL, 0UL));
    EXPECT_EQ(std::tuple(numbers.dwProductVersionMS, numbers.dwProductVersionLS), std::tuple(0x10000UL, 0UL));
}

// The manifest Windows reads from the .exe before the program runs: Common
// Controls 6 (the themed controls and SysLink), per-monitor DPI awareness,
// no elevation.
TEST(Win32Resources, ManifestAsksForCommonControls6AndPerMonitorDpi) {
    const HMODULE program =
        LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr) << "cannot read PROGRAM";
    const HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "no manifest";
    const std::string manifest(static_cast<const char*>(LockResource(LoadResource(program, found))),
                               SizeofResource(program, found));
    FreeLibrary(program);
    for (const char* wanted : {R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")", ">true/pm</dpiAware>",
                               ">PerMonitorV2, PerMonitor</dpiAwareness>", R"(level="asInvoker")",
                               "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
        EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
    }
}

// The message whole, to its last character, with Windows' words for the code
// in the user's UI language (Wine's, written out), whatever language the
// user's formats are in: Windows starts the thread's locale from those, and
// a search from it finds the formats' language first. The test runs under
// each UI language below.
TEST(Win32Failure, SaysWhatFailedAndWhyInTheUsersLanguage) {
    const std::map<LANGID, std::wstring> words_for_1407 = {{0x0409, L"Can't find window class."},
                                                           {0x0804, L"找不到窗口类。"}};
    const auto words = words_for_1407.find(GetUserDefaultUILanguage());
    ASSERT_NE(words, words_for_1407.end())
        << "a UI language the test has no words for: " << std::hex << GetUserDefaultUILanguage();
    const LCID usual = GetThreadLocale();
    for (const auto& formats : words_for_1407) {
        SCOPED_TRACE(testing::Message() << "formats of language " << std::hex << formats.first);
        SetThreadLocale(MAKELCID(formats.first, SORT_DEFAULT));
        EXPECT_EQ(win32ui::FailureMessage({L"创建控件“月历1”（SysMonthCal32）", 1407}),
                  L"预产期计算器无法启动：创建控件“月历1”（SysMonthCal32）失败，错误代码 1407（" + words->second +
                      L"）。");
    }
    SetThreadLocale(usual);
    const std::wstring without = win32ui::FailureMessage({L"创建主窗口", 0});
    EXPECT_EQ(without, L"预产期计算器无法启动：创建主窗口失败，Windows 未给出错误代码。");
}

} // namespace
