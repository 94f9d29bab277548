#pragma once

// The window's design as data, read by both the Qt and the Win32 builders.
// Coordinates and sizes are pixels at kDesignDpi in the window's client
// area; texts are UTF-8.

#include "ui/program_name.hpp"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace form {

enum class ControlKind { HyperlinkLabel, StaticLabel, MonthCalendar, GroupFrame };

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// The dots per inch at which the design's pixels are the screen's.
inline constexpr int kDesignDpi = 96;

// Every font asks for the Chinese (GB2312) character set.
struct FontSpec {
    std::string_view face;
    int pixel_height; // the characters' height, not the line's
    int weight;       // 400 normal, 700 bold
};

struct ControlSpec {
    std::string_view name;
    ControlKind kind;
    Rect rect;
    std::string_view caption;
    std::optional<FontSpec> font;   // empty: the platform's default font
    std::optional<Rgb> text_colour; // empty: the platform's default colour
    // What a screen reader calls a control that shows no text of its own to
    // name it by; empty where the control's own text is its name.
    std::string_view accessible_name;
};

struct WindowSpec {
    std::string_view name;
    std::string_view title;
    int left;
    int top;
    int client_width;
    int client_height;
};

inline constexpr WindowSpec kMainWindow{
    .name = "窗口1",
    .title = kWindowTitle,
    .left = 50,
    .top = 50,
    .client_width = 299,
    .client_height = 247,
};

inline constexpr ControlSpec kLink{
    .name = "超级链接框1",
    .kind = ControlKind::HyperlinkLabel,
    .rect = {-16, 223, 320, 24},
    .caption = "",
    .font = std::nullopt,
    .text_colour = std::nullopt,
    .accessible_name = "",
};

inline constexpr ControlSpec kResultLine{
    .name = "标签2",
    .kind = ControlKind::StaticLabel,
    .rect = {8, 196, 283, 22},
    .caption = "显示预产期结果",
    .font = FontSpec{"宋体", 12, 700},
    .text_colour = Rgb{0, 128, 0},
    .accessible_name = "",
};

inline constexpr ControlSpec kCalendar{
    .name = "月历1",
    .kind = ControlKind::MonthCalendar,
    .rect = {16, 40, 268, 144},
    .caption = "",
    .font = FontSpec{"宋体", 12, 400},
    .text_colour = std::nullopt,
    // The frame's question says what the calendar is for.
    .accessible_name = "请选择末次月经日期",
};

inline constexpr ControlSpec kQuestionFrame{
    .name = "分组框1",
    .kind = ControlKind::GroupFrame,
    .rect = {10, 16, 279, 174},
    .caption = "请选择末次月经日期",
    .font = FontSpec{"宋体", 14, 700},
    .text_colour = Rgb{255, 0, 0},
    .accessible_name = "",
};

// The commands of the line's context menu, with their access keys and
// shortcuts, as Windows' own menus name them in Chinese: Windows' has the
// first, Qt's both.
inline constexpr std::string_view kCopyCommand = "复制(&C)\tCtrl+C";
inline constexpr std::string_view kSelectAllCommand = "全选(&A)\tCtrl+A";

// The frame's caption starts this far in from the frame's left edge, as a
// group box's does where the toolkit does not place it itself.
inline constexpr int kFrameCaptionIndent = 8;

// The dates the calendar offers: the range of Windows' month calendar, from
// the Gregorian calendar's adoption in Britain in 1752 to the year 9999.
inline constexpr std::chrono::year_month_day kFirstDate{std::chrono::year{1752} / 9 / 14};
inline constexpr std::chrono::year_month_day kLastDate{std::chrono::year{9999} / 12 / 31};

// The design's order, which is also the creation order.
inline constexpr std::array<const ControlSpec*, 4> kControls{&kLink, &kResultLine, &kCalendar, &kQuestionFrame};

// Where a control stands in that order.
constexpr std::size_t IndexOf(const ControlSpec& design) {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kControls[i] == &design) {
            return i;
        }
    }
    return kControls.size();
}

} // namespace form
