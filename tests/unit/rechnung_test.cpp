#include "calendar/rechnung.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "hilfen.hpp"
#include "platform/konvertierung.hpp"
#include "platform/zahl.hpp"

namespace {

using calendar::TAdat;
using hilfen::datum;
using hilfen::iso;

constexpr std::string_view vor = calendar::vorWort;
constexpr std::string_view nach = calendar::nachWort;

// ---- earthly to Aventurian

struct Vorwaerts {
  int jahr;
  int monat;
  int tag;
  TAdat erwartet;
};

void PrintTo(const Vorwaerts& f, std::ostream* os) { *os << f.tag << "." << f.monat << "." << f.jahr; }

class Aventurisch : public testing::TestWithParam<Vorwaerts> {};

TEST_P(Aventurisch, AchtWerte) {
  const auto& fall = GetParam();
  EXPECT_EQ(calendar::aventurisch(datum(fall.jahr, fall.monat, fall.tag)), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Randfaelle, Aventurisch,
                         testing::Values(Vorwaerts{2008, 1, 1, {1, 0, 1031, 4, 0, 0, 2, nach}},
                                         Vorwaerts{2007, 6, 19, {20, 5, 1030, 4, 1, 3, 2, nach}},
                                         Vorwaerts{2010, 12, 24, {28, 11, 1033, 6, 3, 4, 1, nach}},
                                         // day count 0: weekday 0 and phase 0; the first phase of 1990 spans eight days
                                         Vorwaerts{1990, 1, 1, {1, 0, 1013, 0, 0, 0, 0, nach}},
                                         Vorwaerts{1990, 1, 8, {8, 0, 1013, 0, 1, 1, 0, nach}},
                                         Vorwaerts{1990, 1, 9, {9, 0, 1013, 1, 2, 1, 1, nach}},
                                         // the year offset reduced into 1..7 before 1990
                                         Vorwaerts{1989, 12, 31, {5, 12, 1012, 6, 4, 0, 0, nach}},
                                         // the turn of the eras, and the first earthly day
                                         Vorwaerts{977, 1, 1, {1, 0, 1, 2, 0, 0, 0, vor}},
                                         Vorwaerts{978, 1, 1, {1, 0, 1, 3, 0, 0, 0, nach}},
                                         Vorwaerts{1, 1, 1, {1, 0, 977, 6, 0, 0, 0, vor}},
                                         // 30 and 31 December of a leap year share the fifth Nameless Day
                                         Vorwaerts{2008, 12, 30, {5, 12, 1031, 4, 4, 0, 2, nach}},
                                         Vorwaerts{2008, 12, 31, {5, 12, 1031, 4, 4, 0, 2, nach}},
                                         Vorwaerts{2007, 12, 31, {5, 12, 1030, 3, 4, 0, 2, nach}},
                                         // 29 February is an ordinary day, the 30th of Rondra
                                         Vorwaerts{2008, 2, 29, {30, 1, 1031, 0, 5, 4, 2, nach}},
                                         Vorwaerts{2008, 3, 1, {1, 2, 1031, 1, 0, 0, 3, nach}},
                                         Vorwaerts{9999, 12, 31, {5, 12, 9022, 1, 4, 0, 0, nach}}));

TEST(Regeln, JahresVersatzVor1990ImBereichEinsBisSieben) {
  EXPECT_EQ(calendar::jahresVersatz(2010), 20);
  EXPECT_EQ(calendar::jahresVersatz(1990), 0);
  EXPECT_EQ(calendar::jahresVersatz(1989), 6);
  EXPECT_EQ(calendar::jahresVersatz(1984), 1);
  EXPECT_EQ(calendar::jahresVersatz(1983), 7);  // -7 leaves no remainder: 7, not 0
  EXPECT_EQ(calendar::jahresVersatz(1982), 6);
}

TEST(Regeln, MondphaseWechseltNachDenZaehlungenSiebenVierzehnEinundzwanzigAchtundzwanzig) {
  constexpr std::array<std::array<int, 2>, 8> faelle{
      {{0, 0}, {7, 0}, {8, 1}, {14, 1}, {15, 2}, {22, 3}, {28, 3}, {29, 0}}};
  for (const auto& [zahl, phase] : faelle) {
    EXPECT_EQ(calendar::mondphase(zahl), phase) << zahl;
  }
}

// ---- the year check

struct Jahrestext {
  std::string_view text;
  bool gueltig;
};

void PrintTo(const Jahrestext& f, std::ostream* os) { *os << '"' << f.text << '"'; }

class JahrGueltig : public testing::TestWithParam<Jahrestext> {};

TEST_P(JahrGueltig, EinsBisNeuntausendneunhundertneunundneunzig) {
  EXPECT_EQ(calendar::jahrGueltig(GetParam().text), GetParam().gueltig);
}

INSTANTIATE_TEST_SUITE_P(Randfaelle, JahrGueltig,
                         testing::Values(Jahrestext{"0", false}, Jahrestext{"-5", false}, Jahrestext{"0000", false},
                                         Jahrestext{"1", true}, Jahrestext{"9999", true}, Jahrestext{"10000", false}));

TEST(JahrGueltig, KeineZahlIstEinKonvertierungsfehler) {
  for (const std::string_view text : {"", "abc", "12 "}) {
    try {
      calendar::jahrGueltig(text);
      ADD_FAILURE() << "'" << text << "' angenommen";
    } catch (const platform::EConvertError& fehler) {
      EXPECT_EQ(std::string(fehler.what()), "'" + std::string(text) + "' ist kein gültiger Integerwert");
    }
  }
}

// ---- Aventurian to earthly

struct Rueckwaerts {
  int tagPos;
  int mon;
  std::string_view jahrText;
  int vorPos;
  TAdat erwartet;
  std::optional<std::string_view> irdisch;  // YYYY-MM-DD, or none
  std::string_view fehler;                  // the conversion error instead of a date
};

void PrintTo(const Rueckwaerts& f, std::ostream* os) {
  *os << f.tagPos + 1 << ". " << f.mon << " " << f.jahrText << " Ära " << f.vorPos;
}

class Irdisch : public testing::TestWithParam<Rueckwaerts> {};

TEST_P(Irdisch, TageswerteUndIrdischesDatum) {
  const auto& fall = GetParam();
  const TAdat tag = calendar::tageswerte(fall.tagPos, fall.mon, fall.jahrText, fall.vorPos);
  EXPECT_EQ(tag, fall.erwartet);
  if (!fall.fehler.empty()) {
    try {
      calendar::irdischesDatum(tag);
      ADD_FAILURE() << "kein Fehler";
    } catch (const platform::EConvertError& fehler) {
      EXPECT_EQ(std::string_view(fehler.what()), fall.fehler);
    }
    return;
  }
  const auto irdisch = calendar::irdischesDatum(tag);
  ASSERT_EQ(irdisch.has_value(), fall.irdisch.has_value());
  if (irdisch) {
    EXPECT_EQ(iso(*irdisch), *fall.irdisch);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Randfaelle, Irdisch,
    testing::Values(
        Rueckwaerts{0, 0, "1031", 1, {1, 0, 1031, 4, 0, 0, 2, nach}, "2008-01-01", ""},
        Rueckwaerts{27, 11, "1033", 1, {28, 11, 1033, 6, 3, 4, 1, nach}, "2010-12-24", ""},
        Rueckwaerts{0, 0, "1", 0, {1, 0, 1, 2, 0, 0, 0, vor}, "0977-01-01", ""},
        Rueckwaerts{0, 0, "977", 0, {1, 0, 977, 6, 0, 0, 0, vor}, "0001-01-01", ""},
        // earthly year 0: the day values, but no earthly date
        Rueckwaerts{0, 0, "978", 0, {1, 0, 978, 5, 0, 0, 0, vor}, std::nullopt, ""},
        Rueckwaerts{29, 1, "1031", 1, {30, 1, 1031, 0, 5, 4, 2, nach}, "2008-02-29", ""},
        Rueckwaerts{4, 12, "1031", 1, {5, 12, 1031, 4, 4, 0, 2, nach}, "2008-12-30", ""},
        Rueckwaerts{4, 12, "9022", 1, {5, 12, 9022, 1, 4, 0, 0, nach}, "9999-12-31", ""},
        // no era selected counts as "nach"
        Rueckwaerts{0, 0, "1031", -1, {1, 0, 1031, 4, 0, 0, 2, nach}, "2008-01-01", ""},
        // past the year 9999: the year as it would have been written
        Rueckwaerts{
            0, 0, "9023", 1, {1, 0, 9023, 2, 0, 0, 0, nach}, std::nullopt, "'01.01.10000' ist kein gültiges Datum"},
        Rueckwaerts{29,
                    11,
                    "9999",
                    1,
                    {30, 11, 9999, 0, 5, 4, 2, nach},
                    std::nullopt,
                    "'01.01.10976' ist kein gültiges Datum"}));

// Every day of the years 1..9999 reckoned forward and fed back as the window would: the same
// eight values, and the same date, except that 31 December of a leap year comes back as the
// 30th. The reverse reckoning takes no short date format, so this holds under every one.
TEST(Rundreise, JederTagDerJahreEinsBisNeuntausendneunhundertneunundneunzig) {
  using namespace std::chrono;
  const sys_days erster{year{1} / January / 1};
  const sys_days letzter{year{9999} / December / 31};
  int fehler = 0;
  for (sys_days d = erster; d <= letzter && fehler < 10; d += days{1}) {
    const TAdat hin = calendar::aventurisch(d);
    const std::string jahrText = platform::intZuText(hin.jahr);
    const TAdat zurueck = calendar::tageswerte(hin.tag - 1, hin.mon, jahrText, hin.vor == vor ? 0 : 1);
    const auto ymd = year_month_day{d};
    const bool schaltSilvester = ymd.year().is_leap() && ymd.month() == December && ymd.day() == day{31};
    const sys_days erwartet = schaltSilvester ? d - days{1} : d;
    const auto irdisch = calendar::irdischesDatum(zurueck);
    if (!calendar::jahrGueltig(jahrText) || zurueck != hin || irdisch != erwartet) {
      ++fehler;
      ADD_FAILURE() << iso(d) << ": hin " << testing::PrintToString(hin) << ", zurück "
                    << testing::PrintToString(zurueck) << ", irdisch " << (irdisch ? iso(*irdisch) : "keines");
    }
  }
}

}  // namespace
