/*
 * Finds the face GDI really selected for a font by reading the family name in its outline metrics.
 */
#include "ui/win32/song_face.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace win32ui {

bool IsSongItself(HFONT font) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    // With no buffer this returns the bytes needed, or 0 for a font without outlines, which then
    // answers false.
    const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
    std::vector<char> metrics(size);
    auto* const outline = reinterpret_cast<OUTLINETEXTMETRICW*>(metrics.data());
    const bool read = size != 0 && GetOutlineTextMetricsW(dc, size, outline) != 0;
    SelectObject(dc, old);
    DeleteDC(dc);
    if (!read) {
        return false;
    }
    // The family in the user's language: 宋体 in Chinese, SimSun elsewhere.
    const std::wstring_view family(
        reinterpret_cast<const wchar_t*>(metrics.data() + reinterpret_cast<std::uintptr_t>(outline->otmpFamilyName)));
    // otmpFamilyName is a byte offset from the structure's start, hence the sum above.
    return family == L"宋体" || family == L"SimSun";
}

} // namespace win32ui
