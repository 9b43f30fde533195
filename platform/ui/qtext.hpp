#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::ui {

// Text crosses between the calendar (UTF-8 std::string) and Qt only here.
inline QString alsQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string alsText(const QString& text) { return text.toStdString(); }

// A file's name as the system has it (bytes) and as Qt shows it.
inline QString alsQPfad(const std::filesystem::path& pfad) {
  return QFile::decodeName(QByteArray::fromStdString(pfad.native()));
}

inline std::filesystem::path alsPfad(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

}  // namespace platform::ui
