#pragma once

#include <QString>

namespace campaign {
class Kampagne;
}

namespace blatt {

// What the campaign's file holds that the sheet cannot show: the reason it cannot be read,
// or its unreadable lines with their places ("kampagne.txt:7: …"), a few of them and how
// many more. Empty where all is well.
QString kampagnenhinweis(const QString& lesefehler, const campaign::Kampagne& kampagne, const QString& datei);

}  // namespace blatt
