#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

class QResizeEvent;

namespace campaign {
class Kampagne;
}

namespace blatt {

// What the campaign's file holds that the sheet cannot show: the reason it cannot be read,
// or its unreadable lines with their places ("kampagne.txt:7: …"), a few of them and how
// many more. Empty where all is well.
QString kampagnenhinweis(const QString& lesefehler, const campaign::Kampagne& kampagne, const QString& datei);

// The most lines of the notice the sheet shows above its days: the rest would take their room.
inline constexpr qsizetype hinweiszeilen = 2;

// The lines of a notice as the sheet shows them at a width: its first hoechstens lines, each
// cut to the width; where more follow, the last shown ends in "…".
QString hinweisImRaum(const QString& hinweis, const QFontMetricsF& masse, qreal breite,
                      qsizetype hoechstens = hinweiszeilen);

}  // namespace blatt

// The notice above the sheet's days, in the colours of a tooltip: at most blatt::hinweiszeilen
// lines of it, each cut to the width, so that a long notice leaves the days their room; the
// whole of it in its tooltip and, for screen readers, its description. Hidden while there is
// nothing to say.
class THinweis : public QLabel {
 public:
  THinweis();

  void textSetzen(const QString& hinweis);
  [[nodiscard]] const QString& ganz() const { return ganz_; }

  // As high as its lines; as wide as the sheet makes it, whatever its text.
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void kuerzen();

  QString ganz_;
};
