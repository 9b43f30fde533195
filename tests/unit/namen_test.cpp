// The players' names for months, weekdays, phases and wishes; a month and a year of a sheet;
// the calendar a day was written in.

#include "grammar/namen.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grammar/suche.hpp"
#include "grammar/tag.hpp"
#include "grammar/worte.hpp"
#include "grammar/zeitraum.hpp"
#include "hilfen.hpp"

namespace {

using calendar::Aera;
using hilfen::datum;

// The year and today are fixed so that shortened input reads the same on each run: "Mai" without a
// year becomes May 2026.
const grammar::Umgebung deutsch{platform::deutschesFormat, 2026, datum(2026, 3, 15)};

// The message of a fault, or "" for a value.
template <typename Wert>
std::string meldung(const grammar::Gelesen<Wert>& gelesen) {
  // The format is passed because the message for an unreadable date lists the accepted forms, the
  // reader's own short format first.
  return gelesen.ok() ? std::string() : grammar::meldung(gelesen.fehler(), deutsch.format);
}

// Months, weekdays and phases are positions counted from 0, so Praios is 0, Rahja 11 and the
// Nameless Days 12. Case does not matter, a closing dot is dropped, and three letters suffice as
// an abbreviation where two are refused.
TEST(Namen, MonateWochentagePhasen) {
  EXPECT_EQ(*grammar::aventurischerMonat("Rahja"), 11);
  EXPECT_EQ(*grammar::aventurischerMonat("tage des namenlosen"), 12);
  EXPECT_EQ(*grammar::aventurischerMonat("Tag des Namenlosen"), 12);
  EXPECT_EQ(*grammar::aventurischerMonat("Namenlose Tage"), 12);
  EXPECT_EQ(*grammar::aventurischerMonat("Pra."), 0);
  EXPECT_FALSE(grammar::aventurischerMonat("Pr").ok());
  EXPECT_FALSE(grammar::aventurischerMonat("Dezember").ok());  // earthly, not Aventurian
  // Earthly and Aventurian month names are both known here, so the result has to carry its
  // calendar; aventurischerMonat refuses the same month.
  EXPECT_EQ(grammar::monatAusName("Dez.")->kalender, grammar::Kalender::irdisch);
  EXPECT_EQ(*grammar::wochentagAusName("wind"), 6);
  EXPECT_EQ(*grammar::phaseAusName("Vollmond"), 2);
  EXPECT_EQ(*grammar::phaseAusName("tote"), 0);
  EXPECT_FALSE(grammar::wochentagAusName("Wa").ok());  // two letters are no beginning
}

struct Trefferfall {
  std::string_view gesucht;
  std::string_view name;
  grammar::Treffer treffer;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of its type; without it a failing case would show as raw bytes.
void PrintTo(const Trefferfall& f, std::ostream* os) { *os << '"' << f.gesucht << "\" in \"" << f.name << '"'; }

class Treffer : public testing::TestWithParam<Trefferfall> {};

// The words meet a name wholly, or at the beginning of one of its words (after a blank, a
// hyphen or another sign), folded; a beginning under three letters only where it ends a word.
TEST_P(Treffer, GanzAnfangOderKeiner) {
  const auto& fall = GetParam();
  // Only the searched words are folded by the caller. The name goes in as written, so folding it
  // is left to treffer: "GROSSEN" has to meet "großen".
  EXPECT_EQ(grammar::treffer(grammar::worte::gefaltet(fall.gesucht), fall.name), fall.treffer);
}

using enum grammar::Treffer;
// "in" has two letters but is a whole word, so it counts as a beginning, while "i" only starts one
// and does not. A beginning may run across words, as "Alriks 7" does, and empty words meet nothing
// although they would stand at the start of any name.
INSTANTIATE_TEST_SUITE_P(
    Namen, Treffer,
    testing::Values(
        Trefferfall{"markt in  GARETH", "Markt in Gareth", ganz}, Trefferfall{"Markt", "Markt in Gareth", anfang},
        Trefferfall{"gar", "Markt in Gareth", anfang}, Trefferfall{"in", "Markt in Gareth", anfang},
        Trefferfall{"i", "Markt in Gareth", keiner}, Trefferfall{"arkt", "Markt in Gareth", keiner},
        Trefferfall{"Fisch", "Fischmarkt in Havena", anfang}, Trefferfall{"Zwergenbräu", "Zwergenbräu-Probe", anfang},
        Trefferfall{"probe", "Zwergenbräu-Probe", anfang}, Trefferfall{"zwergenbraeu-probe", "Zwergenbräu-Probe", ganz},
        Trefferfall{"Gluecks", "Glückstag", anfang}, Trefferfall{"GROSSEN", "Tag des großen Schlafes", anfang},
        Trefferfall{"Hexe", "Hexennacht (Vollmond)", anfang}, Trefferfall{"voll", "Hexennacht (Vollmond)", anfang},
        Trefferfall{"Alriks 7", "Alriks 7. Tsatag", anfang}, Trefferfall{"", "Markt", keiner}));

// The wishes the words meet, each once: a whole name beside beginnings is marked so, a
// beginning may meet several kinds.
TEST(Suche, Wunschkandidaten) {
  // Name and kind of match are gathered in the order received, so the comparisons below also fail
  // on a changed order or a duplicate. The pairs keep only views, so the names must outlive the
  // candidate list, which ends with the loop.
  const auto kandidaten = [](std::string_view was) {
    std::vector<std::pair<std::string_view, grammar::Treffer>> namen;
    for (const grammar::Wunschkandidat& k : grammar::wunschkandidaten(grammar::worte::gefaltet(was))) {
      namen.emplace_back(k.name, k.treffer);
    }
    return namen;
  };
  using Namen = std::vector<std::pair<std::string_view, grammar::Treffer>>;
  EXPECT_EQ(kandidaten("VOLLMOND"), (Namen{{"vollmond", ganz}}));
  EXPECT_EQ(kandidaten("Rad"), (Namen{{"Rad", ganz}}));
  // Order counts: the phase Tote Mada comes before the holiday Totenfest, and in the next case the
  // holiday Praiosfest before the weekday Praiostag. The month Praios is itself no candidate.
  EXPECT_EQ(kandidaten("Tote"), (Namen{{"Tote Mada", anfang}, {"Totenfest", anfang}}));
  EXPECT_EQ(kandidaten("Praios"), (Namen{{"Praiosfest", anfang}, {"Praiostag", anfang}}));
  EXPECT_EQ(kandidaten("Schwurs"), (Namen{{"Tag des Schwurs", anfang}}));
  EXPECT_EQ(kandidaten("Markt"), (Namen{{"Markttag", anfang}}));
  // Folding turns ü into "ue", not "u", so the spelling without the e finds nothing while
  // "glueckstag" is a whole match.
  EXPECT_EQ(kandidaten("gluckstag"), Namen{});
  EXPECT_EQ(kandidaten("glueckstag"), (Namen{{"Glückstag", ganz}}));
  EXPECT_TRUE(kandidaten("Xyzzy").empty());
  // "Kelsch" is a misspelling, for which the nearest wish is suggested.
  EXPECT_EQ(grammar::aehnlicherWunsch("Kelsch"), "Kelch");
}

std::string namenlos(std::string_view name) {
  return fmt::format(
      "Der Aventurische Monat ist nicht korrekt! '{}' ist kein Monat; die Tage des Namenlosen heißen Tag des "
      "Namenlosen, Tage des Namenlosen oder Namenlose Tage, etwa 1. Tag des Namenlosen.",
      name);
}

// A case either names the first day of the month found and leaves the message empty, or has no
// date and the message of the refusal.
struct Blattfall {
  std::string_view eingabe;
  std::optional<platform::Datum> ersterTagDesMonats;  // the earthly date of the month's first day
  std::string fehler;
};

void PrintTo(const Blattfall& f, std::ostream* os) { *os << '"' << f.eingabe << '"'; }

class Monat : public testing::TestWithParam<Blattfall> {};

// The day that monatLesen returns within the month is left open. The test steps back from it by
// its day of the month less one: for 28. Rahja 1033, which is 24 December 2010, 27 days back give
// 1 Rahja, 27 November 2010.
TEST_P(Monat, TagOderMonatJahr) {
  const auto& fall = GetParam();
  const grammar::Gelesen<calendar::Tagesnummer> gelesen = grammar::monatLesen(fall.eingabe, deutsch);
  EXPECT_EQ(meldung(gelesen), fall.fehler);
  if (gelesen.ok() && fall.ersterTagDesMonats) {
    const calendar::TAdat tag = calendar::tagAusNummer(*gelesen);
    // An Aventurian day can cover two earthly ones at the end of a leap year, hence the choice of
    // the first.
    EXPECT_EQ(calendar::irdischeTage(*gelesen - (tag.tag - 1))->erster, *fall.ersterTagDesMonats);
  }
}

// An earthly month leads to an Aventurian one: 1 December 2010 is 5 Rahja, so "Dezember 2010"
// gives the month begun on 27 November. The Nameless Days follow twelve months of 30 days, so they
// start on day 361, which is 26 December in the leap year 2008. Rahja 40 Hal is the same month as
// Rahja 1033. A missing year is filled in for Mai but refused for Rahja.
INSTANTIATE_TEST_SUITE_P(
    Formen, Monat,
    testing::Values(
        Blattfall{"Rahja 1033", datum(2010, 11, 27), ""}, Blattfall{"rahja 1033 BF", datum(2010, 11, 27), ""},
        Blattfall{"Tage des Namenlosen 1031", datum(2008, 12, 26), ""},
        Blattfall{"24.12.2010", datum(2010, 11, 27), ""}, Blattfall{"28. Rahja 1033", datum(2010, 11, 27), ""},
        Blattfall{"Dezember 2010", datum(2010, 11, 27), ""}, Blattfall{"dez. 10", datum(2010, 11, 27), ""},
        Blattfall{"Mai", datum(2026, 5, 1), ""},
        Blattfall{"Dezember 2010 foo", std::nullopt,
                  "'foo' ist überzählig: erwartet wird MONAT JAHR [ÄRA] wie Rahja 1033 BF, oder ein Tag."},
        Blattfall{"Rahja 40 Hal", datum(2010, 11, 27), ""},
        Blattfall{"13 1033", std::nullopt,
                  "Der Aventurische Monat ist nicht korrekt! '13' ist kein Monat. Die Monate sind Praios, Rondra, "
                  "Efferd, Travia, Boron, Hesinde, Firun, Tsa, Phex, Peraine, Ingerimm, Rahja, Tage des Namenlosen."},
        Blattfall{"Rahja 1033 foo", std::nullopt,
                  "'foo' ist überzählig: erwartet wird MONAT JAHR [ÄRA] wie Rahja 1033 BF, oder ein Tag."},
        Blattfall{"Rahja", std::nullopt, "Das Aventurische Jahr fehlt: etwa 28. Rahja 1033 BF."},
        // the Nameless Days by a name they do not have, with a year and without
        Blattfall{"Namenloser Tag 1040", std::nullopt, namenlos("Namenloser Tag")},
        Blattfall{"Namenloser Tag", std::nullopt, namenlos("Namenloser Tag")},
        Blattfall{"31 Rahja 1033", std::nullopt,
                  "Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30."}));

TEST(Jahr, JahrAeraUndUeberzaehligesWort) {
  EXPECT_EQ(grammar::jahrLesen("1033")->jahr, 1033);
  EXPECT_EQ(grammar::jahrLesen("5 v. BF")->aera, Aera::vor);
  EXPECT_EQ(meldung(grammar::jahrLesen("1033 foo")), "'foo' ist überzählig: erwartet wird JAHR [ÄRA] wie 1033 BF.");
  // The era is taken off before the rest is judged, and the words left over are quoted together,
  // not just the first.
  EXPECT_EQ(meldung(grammar::jahrLesen("1033 BF foo bar")),
            "'foo bar' ist überzählig: erwartet wird JAHR [ÄRA] wie 1033 BF.");
  // A word without digits is called no year, while "10x33" below gets the integer message; a
  // well-formed number out of range gets a third one.
  EXPECT_EQ(meldung(grammar::jahrLesen("Rahja")),
            "'Rahja' ist keine Jahreszahl: das Aventurische Jahr ist eine Zahl von 1 bis 9999.");
  EXPECT_EQ(meldung(grammar::jahrLesen("10x33")),
            "'10x33' ist kein gültiger Integerwert. Das Aventurische Jahr ist eine Zahl von 1 bis 9999.");
  EXPECT_EQ(meldung(grammar::jahrLesen("0")),
            "Das Aventurische Jahr ist nicht korrekt! Das Jahr liegt zwischen 1 und 9999.");
}

// The calendar a day was written in decides what a span counts, whatever its words.
TEST(Spanne, ZaehltImKalenderDerEingabe) {
  const auto tag = [](std::string_view text) { return *grammar::tagLesen(text, deutsch); };
  EXPECT_EQ(tag("28.Rahja 1031").kalender, grammar::Kalender::aventurisch);
  EXPECT_EQ(tag("2009-01-01").kalender, grammar::Kalender::irdisch);
  EXPECT_EQ(grammar::tageZwischen(tag("28.Rahja 1031"), tag("2009-01-01")),
            grammar::tageZwischen(tag("28. Rahja 1031"), tag("2009-01-01")));
  // From 28 Rahja two days lead to the 30th, five more to the last Nameless Day and one to 1
  // Praios, which makes 8. Earthly counting from 23 December would give 9, because 30 and 31
  // December 2008 share one Aventurian day.
  EXPECT_EQ(grammar::tageZwischen(tag("28. Rahja 1031"), tag("2009-01-01")), 8);
  // Both ends are earthly here, so 31 December counts by itself. In the next case one Aventurian
  // end is enough to make the same stretch a single day.
  EXPECT_EQ(grammar::tageZwischen(tag("30.12.2008"), tag("01.01.2009")), 2);
  EXPECT_EQ(grammar::tageZwischen(tag("5 Tage des Namenlosen 1031"), tag("01.01.2009")), 1);
}

// Words left over after a whole day are named as such; the parts before are still checked first.
TEST(Tag, UeberzaehligeWorte) {
  EXPECT_EQ(meldung(grammar::tagLesen("28 Rahja 1033 foo", deutsch)),
            "'foo' ist überzählig: erwartet wird ein Tag wie 24.12.2010 oder 28. Rahja 1033 BF.");
  EXPECT_EQ(meldung(grammar::tagLesen("28 Rahja 1033 BF noch mehr", deutsch)),
            "'noch mehr' ist überzählig: erwartet wird ein Tag wie 24.12.2010 oder 28. Rahja 1033 BF.");
  // The year 0 is reported rather than the surplus "foo".
  EXPECT_EQ(meldung(grammar::tagLesen("28 Rahja 0 foo", deutsch)),
            "Das Aventurische Jahr ist nicht korrekt! Das Jahr liegt zwischen 1 und 9999.");
  // A huge input must not be echoed in full: the quotation stops after 60 characters and ends with
  // an ellipsis.
  const std::string lang = "28 Rahja 1033 " + std::string(100000, 'x');
  EXPECT_EQ(
      meldung(grammar::tagLesen(lang, deutsch)),
      "'" + std::string(60, 'x') + "…' ist überzählig: erwartet wird ein Tag wie 24.12.2010 oder 28. Rahja 1033 BF.");
}

}  // namespace
