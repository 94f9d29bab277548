#pragma once

#include <QString>

#include <string_view>

namespace qtui {

// The form's UTF-8 texts as Qt holds them.
inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace qtui
