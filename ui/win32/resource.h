#pragma once

// The ids the resource script and the code share: resources, and the
// window's controls.

#define IDI_HEART 1

#define IDC_LINK 101
#define IDC_RESULT_LINE 102
#define IDC_CALENDAR 103
#define IDC_QUESTION_FRAME 104
