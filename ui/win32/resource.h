#pragma once

// The ids the resource script and the code share: resources, and the
// window's controls. Macros, not an enum: the resource compiler reads only
// the preprocessor's.
// NOLINTBEGIN(modernize-macro-to-enum)

#define IDI_HEART 1

#define IDC_LINK 101
#define IDC_RESULT_LINE 102
#define IDC_CALENDAR 103
#define IDC_QUESTION_FRAME 104
// NOLINTEND(modernize-macro-to-enum)
