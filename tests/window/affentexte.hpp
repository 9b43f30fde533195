#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "calendar/tabellen.hpp"
#include "platform/datum.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/ui/qtext.hpp"

// The monkey's dice, and the texts it enters: what belongs in a field, that text a little
// wrong, random characters of every kind, and very long texts.
namespace affe {

class Zufall {
 public:
  explicit Zufall(std::uint64_t saat) : gen_(saat) {}

  int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(gen_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(gen_); }
  template <typename Gewichte>
  std::size_t gewichtet(const Gewichte& gewichte) {
    return std::discrete_distribution<std::size_t>(std::begin(gewichte), std::end(gewichte))(gen_);
  }
  std::size_t gewichtet(std::initializer_list<int> gewichte) { return gewichtet<>(gewichte); }
  template <typename Liste>
  const auto& eines(const Liste& liste) {
    return liste[static_cast<std::size_t>(zahl(0, static_cast<int>(std::size(liste)) - 1))];
  }

 private:
  std::mt19937_64 gen_;
};

enum class Feld { idatE, jahrE, tagCB, monCB, vorCB };
inline constexpr std::array alleFelder{Feld::idatE, Feld::jahrE, Feld::tagCB, Feld::monCB, Feld::vorCB};

struct Zeichenbereich {
  char32_t von = 0;
  char32_t bis = 0;
};

// Characters by kind, each kind drawn with its weight.
struct Zeichenart {
  int gewicht = 0;
  std::vector<Zeichenbereich> bereiche;
};

inline const std::vector<Zeichenart>& zeichenarten() {
  static const std::vector<Zeichenart> arten{
      {34, {{'0', '9'}, {'.', '.'}, {'/', '/'}, {'-', '-'}, {'+', '+'}, {' ', ' '}, {',', ','}}},
      {18, {{0x20, 0x7e}}},  // printable ASCII
      {10, {{0xa0, 0xff}}},  // Latin-1: äöüß, NBSP
      {9, {{0x391, 0x3c9}, {0x410, 0x44f}, {0x5d0, 0x5ea}, {0x621, 0x64a}, {0x4e00, 0x9fff}}},  // other scripts
      {5, {{0x660, 0x669}, {0x966, 0x96f}, {0xff10, 0xff19}, {0xb2, 0xb3}}},  // digits of other scripts
      {5, {{0x1f300, 0x1f64f}, {0x1d400, 0x1d4ff}, {0x20000, 0x2a6df}}},      // outside the BMP
      {5, {{0x300, 0x36f}, {0x200b, 0x200f}, {0x202a, 0x202e}, {0xfeff, 0xfeff}, {0xad, 0xad}, {0xfffd, 0xffff}}},
      {8, {{0x01, 0x1f}, {0x7f, 0x9f}, {0x2028, 0x2029}}},  // control characters
      {1, {{0x00, 0x00}}},                                  // NUL
  };
  return arten;
}

class Texte {
 public:
  explicit Texte(Zufall& z) : z_(z) {}

  // A text for the field, up to a few dozen characters: often what belongs there.
  QString kurz(Feld feld) {
    switch (z_.gewichtet({44, 18, 18, 4, 16})) {
      case 0:
        return passend(feld);
      case 1:
        return veraendert(passend(feld));
      case 2:
        return wirr(z_.zahl(1, 24));
      case 3:
        return {};
      default:
        return passend(z_.eines(alleFelder));  // what belongs in another field
    }
  }

  // A very long text: random characters, one text repeated, or a date among many blanks.
  QString lang(Feld feld) {
    // Mostly a few thousand characters; now and then more than a field holds (32767).
    const int laenge = z_.chance(0.95) ? z_.zahl(100, 3'000) : z_.zahl(30'000, 40'000);
    switch (z_.gewichtet({2, 2, 1})) {
      case 0:
        return wirr(laenge);
      case 1: {
        const QString stueck = kurz(feld);
        return stueck.isEmpty() ? QString(laenge, 'x')
                                : stueck.repeated(std::max<qsizetype>(1, laenge / stueck.size()));
      }
      default: {
        const QString leer(laenge / 2, z_.chance(0.8) ? QChar(' ') : QChar('\t'));
        return leer + datumsText() + leer;
      }
    }
  }

  // A day of the years 1..9999 in the user's short date format, now and then written
  // shorter as the parser takes it too, or with blanks around.
  QString datumsText() {
    const auto& format = platform::benutzerFormat();
    QStringList teile =
        QString::fromStdString(platform::datumZuText(zufallsDatum(), format)).split(QChar(format.trenner));
    const qsizetype jahr = format.reihenfolge == platform::Reihenfolge::JahrMonatTag ? 0 : 2;
    if (z_.chance(0.1)) {  // one-digit day and month
      for (qsizetype i = 0; i < teile.size(); ++i) {
        if (i != jahr && teile[i].startsWith('0')) {
          teile[i].remove(0, 1);
        }
      }
    }
    if (z_.chance(0.1)) {
      teile[jahr] = teile[jahr].right(2);  // a two-digit year
    } else if (z_.chance(0.05)) {
      teile.removeAt(jahr);  // day and month alone
    }
    QString datum = teile.join(QChar(format.trenner));
    if (z_.chance(0.15)) {
      datum = QStringLiteral(" %1\t").arg(datum);
    }
    return datum;
  }

 private:
  Zufall& z_;

  platform::Datum zufallsDatum() {
    using namespace std::chrono;
    const sys_days erster{year{1} / January / 1};
    const sys_days letzter{year{9999} / December / 31};
    switch (z_.gewichtet({6, 2, 2})) {
      case 0:
        return erster + days{z_.zahl(0, static_cast<int>((letzter - erster).count()))};
      case 1:
        return z_.chance(0.5) ? erster + days{z_.zahl(0, 3)} : letzter - days{z_.zahl(0, 3)};
      default:  // around a new year, leap years among them
        return sys_days{year{z_.zahl(1, 9999)} / January / 1} + days{z_.zahl(-3, 2)};
    }
  }

  QString passend(Feld feld) {
    switch (feld) {
      case Feld::idatE:
        return datumsText();
      case Feld::jahrE:
        return jahrText();
      case Feld::tagCB: {
        const int tag = z_.chance(0.9) ? z_.zahl(1, 30) : z_.zahl(0, 32);
        return z_.chance(0.9) ? QString::number(tag) + '.' : QString::number(tag);
      }
      case Feld::monCB:
        if (z_.chance(0.2)) {
          return platform::ui::alsQString(calendar::monatsliste.back());  // the Nameless Days: five days only
        }
        if (z_.chance(0.85)) {
          return platform::ui::alsQString(z_.eines(calendar::monatsliste));
        }
        return z_.eines(std::array{QStringLiteral("Tag des Namenlosen"), QStringLiteral("praios"),
                                   QStringLiteral("RAHJA"), QStringLiteral("Tsa "), QStringLiteral("Januar")});
      case Feld::vorCB:
        return z_.eines(std::array{QStringLiteral("vor"), QStringLiteral("vor"), QStringLiteral("nach"),
                                   QStringLiteral("nach"), QStringLiteral("Vor"), QStringLiteral("nach "),
                                   QStringLiteral("v")});
    }
    return {};
  }

  QString jahrText() {
    switch (z_.gewichtet({8, 4, 2, 2})) {
      case 0:
        return QString::number(z_.zahl(1, 9999));
      case 1:  // where the eras and the earthly years 1 and 9999 meet
        return QString::number(
            z_.eines(std::array{1, 2, 976, 977, 978, 979, 1012, 1013, 1014, 9021, 9022, 9023, 9998, 9999}));
      case 2:
        return QString::number(z_.zahl(-999, 0));
      default:
        return z_.eines(std::array{QStringLiteral("0000"), QStringLiteral("0977"), QStringLiteral("+12"),
                                   QStringLiteral("-0"), QStringLiteral(" 12"), QStringLiteral("12 "),
                                   QStringLiteral("1e3"), QStringLiteral("0x10")});
    }
  }

  QString veraendert(QString text) {
    const int wieOft = z_.zahl(1, 3);
    for (int i = 0; i < wieOft; ++i) {
      const auto stelle = static_cast<qsizetype>(z_.zahl(0, static_cast<int>(text.size())));
      switch (z_.zahl(0, 3)) {
        case 0:
          text.insert(stelle, wirr(1));
          break;
        case 1:
          text.remove(stelle, 1);
          break;
        case 2:
          text.replace(stelle, 1, wirr(1));
          break;
        default:
          text.insert(stelle, text.mid(stelle, z_.zahl(1, 4)));
          break;
      }
    }
    return text;
  }

  QString wirr(int laenge) {
    const auto& arten = zeichenarten();
    static const std::vector<int> gewichte = [&arten] {
      std::vector<int> g;
      g.reserve(arten.size());
      for (const auto& art : arten) {
        g.push_back(art.gewicht);
      }
      return g;
    }();
    QString text;
    text.reserve(laenge);
    while (text.size() < laenge) {
      const Zeichenbereich& b = z_.eines(arten[z_.gewichtet(gewichte)].bereiche);
      const auto code = static_cast<char32_t>(z_.zahl(static_cast<int>(b.von), static_cast<int>(b.bis)));
      text += QString::fromUcs4(&code, 1);
    }
    return text;
  }
};

}  // namespace affe
