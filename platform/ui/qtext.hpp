#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::ui {

// Text crosses between the calendar (UTF-8 std::string) and Qt only here.
inline QString alsQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string alsText(const QString& text) { return text.toStdString(); }

}  // namespace platform::ui
