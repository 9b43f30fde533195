#include "main/kampagnenhinweis.hpp"

#include <QStringList>
#include <algorithm>

#include "campaign/kampagne.hpp"
#include "campaign/lesegrund.hpp"
#include "platform/ui/qtext.hpp"

using platform::ui::alsQString;

namespace blatt {

QString kampagnenhinweis(const QString& lesefehler, const campaign::Kampagne& kampagne, const QString& datei) {
  constexpr std::size_t genannt = 3;
  if (!lesefehler.isEmpty()) {
    return QStringLiteral("Die Kampagne kann nicht gelesen werden: %1").arg(lesefehler);
  }
  const auto& unlesbar = kampagne.unlesbar();
  if (unlesbar.empty()) {
    return {};
  }
  QStringList zeilen{
      unlesbar.size() == 1
          ? QStringLiteral("Eine Zeile der Kampagne ist unlesbar; sie bleibt, wie sie ist:")
          : QStringLiteral("%1 Zeilen der Kampagne sind unlesbar; sie bleiben, wie sie sind:").arg(unlesbar.size())};
  for (std::size_t i = 0; i < std::min(genannt, unlesbar.size()); ++i) {
    // All three at once: a "%1" in the path or the reason is no place for another value.
    zeilen << QStringLiteral("%1:%2: %3")
                  .arg(datei, QString::number(unlesbar[i]),
                       alsQString(campaign::meldung(kampagne.grund(unlesbar[i]).value())));
  }
  if (unlesbar.size() > genannt) {
    zeilen << QStringLiteral("… und %1 weitere").arg(unlesbar.size() - genannt);
  }
  return zeilen.join('\n');
}

}  // namespace blatt
