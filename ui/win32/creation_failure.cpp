#include "ui/win32/creation_failure.hpp"

#include "ui/program_name.hpp"
#include "ui/win32/conversions.hpp"

#include <initializer_list>

namespace win32ui {

std::wstring ProgramName() {
    return Widen(form::kProgramName);
}

std::wstring FailureMessage(const CreationFailure& failure) {
    std::wstring message = ProgramName() + L"无法启动：" + failure.what + L"失败";
    if (failure.error == 0) {
        return message + L"，Windows 未给出错误代码。";
    }
    message += L"，错误代码 " + std::to_wstring(failure.error);
    // Windows' words in the user's UI language, as its own messages are: asked
    // for by name, since the search FormatMessage makes for no language starts
    // from the thread's locale, which follows the user's formats. Where Windows
    // has no words in that language, those it has.
    wchar_t* description = nullptr;
    DWORD length = 0;
    for (const LANGID language : {GetUserDefaultUILanguage(), LANGID{LANG_NEUTRAL}}) {
        length =
            FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, failure.error, language, reinterpret_cast<wchar_t*>(&description), 0, nullptr);
        if (length > 0) {
            break;
        }
    }
    if (length > 0) {
        std::wstring text(description, length);
        while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
            text.pop_back();
        }
        message += L"（" + text + L"）";
    }
    LocalFree(description);
    return message + L"。";
}

} // namespace win32ui
