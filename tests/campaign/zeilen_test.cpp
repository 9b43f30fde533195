/*
 * Pins down how lines of a campaign file are read, reported and changed. A line goes through
 * zeileLesen and comes back as one alternative of Zeilenwert: an entry with rule and text, the
 * campaign's day, a comment, or an unreadable line whose reason meldung turns into the German
 * sentence shown to the user. Further tests give Kampagne a whole file as bytes and ask it line by
 * line, write days out and read them back, and replace one part of a line in place. The expected
 * sentences are compared literally, so a change of wording has to be made here too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "campaign/kampagne.hpp"
#include "campaign/lesegrund.hpp"
#include "campaign/zeile.hpp"
#include "grammar/fehler.hpp"
#include "hilfen.hpp"

namespace {

using campaign::Art;
using campaign::Regel;
using hilfen::tag;
using hilfen::umgebung;

// Cases read through this share umgebung's today, year and short-date order. The test of the short
// date builds its own environment and calls zeileLesen directly.
campaign::Zeilenwert lesen(std::string_view zeile) { return campaign::zeileLesen(zeile, umgebung); }

// Each kind of WANN in the forms players write, read into its rule; the text without the
// blanks around it.
TEST(Zeile, JedeArtVonWann) {
  const calendar::Tagesnummer praios1040 = tag("1. Praios 1040 BF");
  const calendar::Tagesnummer rahja1040 = tag("30. Rahja 1040 BF");
  struct Fall {
    std::string_view zeile;
    Regel regel;
  };
  // Different spellings have to end in the same rule: 2010-12-24, 24. Dezember 2010 and 28. Rahja
  // 1033 are one day number, and Rad and Vollmond are both phase 2. A weekday in front of a full
  // date leaves a single day, not a weekly rule. Case does not matter, a run of blanks or a tab
  // counts as one blank, and 'bis' may stand before 'ab'. The year decides between kinds: 28.
  // Rahja 1033 happens once, 28. Rahja every year.
  const std::vector<Fall> faelle{
      {"28. Rahja 1033 BF: Alrik", {.art = Art::einmal, .nummer = tag("28. Rahja 1033")}},
      {"2010-12-24: Alrik", {.art = Art::einmal, .nummer = tag("28. Rahja 1033")}},
      {"24. Dezember 2010: Alrik", {.art = Art::einmal, .nummer = tag("28. Rahja 1033")}},
      {"Windstag, 28. Rahja 1033 nach Bosparans Fall: Alrik", {.art = Art::einmal, .nummer = tag("28. Rahja 1033")}},
      {"3. Rondra 5 v. BF: Alrik", {.art = Art::einmal, .nummer = tag("3. Rondra 5 vor")}},
      {"28. Rahja: Alrik", {.art = Art::jaehrlich, .tag = 28, .mon = 11}},
      {"28.rah: Alrik", {.art = Art::jaehrlich, .tag = 28, .mon = 11}},
      {"5. Tag des Namenlosen: Alrik", {.art = Art::jaehrlich, .tag = 5, .mon = 12}},
      {"5.Tag  des\tNamenlosen: Alrik", {.art = Art::jaehrlich, .tag = 5, .mon = 12}},
      {"jeden 15.: Alrik", {.art = Art::monatlich, .tag = 15}},
      {"JEDEN 15: Alrik", {.art = Art::monatlich, .tag = 15}},
      {"Windstag: Alrik", {.art = Art::woechentlich, .wtag = 6}},
      {"wasser: Alrik", {.art = Art::woechentlich, .wtag = 5}},
      {"erster Erdtag im Rondra: Alrik", {.art = Art::wochentagImMonat, .mon = 1, .wtag = 0, .nte = 1}},
      {"Fünfter Markttag im Praios: Alrik", {.art = Art::wochentagImMonat, .mon = 0, .wtag = 1, .nte = 5}},
      {"letzter Windstag im Rahja: Alrik",
       {.art = Art::wochentagImMonat, .mon = 11, .wtag = 6, .nte = campaign::letzte}},
      {"letzter Feuertag in den Tagen des Namenlosen: Alrik",
       {.art = Art::wochentagImMonat, .mon = 12, .wtag = 4, .nte = campaign::letzte}},
      {"erster Feuertag im Namenlosen: Alrik", {.art = Art::wochentagImMonat, .mon = 12, .wtag = 4, .nte = 1}},
      {"Rad: Alrik", {.art = Art::phase, .phase = 2}},
      {"Vollmond: Alrik", {.art = Art::phase, .phase = 2}},
      {"neumond: Alrik", {.art = Art::phase, .phase = 0}},
      {"tote mada: Alrik", {.art = Art::phase, .phase = 0}},
      {"Kelch: Alrik", {.art = Art::phase, .phase = 1}},
      {"alle 10 Tage ab 1. Praios 1040: Alrik", {.art = Art::alleNTage, .schritt = 10, .ab = praios1040}},
      {"Windstag ab 1. Praios 1040 bis 30. Rahja 1040: Alrik",
       {.art = Art::woechentlich, .wtag = 6, .ab = praios1040, .bis = rahja1040}},
      {"jeden 1. BIS 30. Rahja 1040 AB 1. Praios 1040: Alrik",
       {.art = Art::monatlich, .tag = 1, .ab = praios1040, .bis = rahja1040}},
      {"  Rad  :   Alrik  ", {.art = Art::phase, .phase = 2}},
  };
  for (const Fall& f : faelle) {
    const campaign::Zeilenwert wert = lesen(f.zeile);
    const auto* eintrag = std::get_if<campaign::Eintragszeile>(&wert);
    ASSERT_NE(eintrag, nullptr) << f.zeile << ": " << campaign::meldung(std::get<campaign::Unlesbar>(wert).grund);
    EXPECT_EQ(eintrag->regel, f.regel) << f.zeile;
    EXPECT_EQ(eintrag->text, "Alrik") << f.zeile;
  }
}

// A short date means the same day on every machine the file is shared with: the German
// day.month.year, whatever the user's own format.
TEST(Zeile, KurzdatumUnabhaengigVomFormatDesBenutzers) {
  // Only the short-date order and its separator differ from umgebung; year and today are taken
  // over, so a different result can come from the format alone.
  const grammar::Umgebung us{{platform::Reihenfolge::MonatTagJahr, '/'}, umgebung.diesesJahr, umgebung.heute};
  // Gives the day of an entry, or nullopt for a line that is not one, so that a refused date can
  // be compared like a read one. The day is copied out before wert goes out of scope.
  const auto einmal = [&us](std::string_view zeile) -> std::optional<calendar::Tagesnummer> {
    const campaign::Zeilenwert wert = campaign::zeileLesen(zeile, us);
    const auto* e = std::get_if<campaign::Eintragszeile>(&wert);
    return e != nullptr ? std::optional(e->regel.nummer) : std::nullopt;
  };
  // Read month first, as this user's format has it, 01.02.2010 would be 2 January; it has to be 1
  // February. The expected day is given in ISO form, where day and month cannot be confused.
  EXPECT_EQ(einmal("01.02.2010: x"), tag("2010-02-01"));
  EXPECT_EQ(einmal("2010-02-01: x"), tag("2010-02-01"));
  // Even the user's own format is refused in the file, since another machine could take 02/01/2010
  // for a different day.
  EXPECT_EQ(einmal("02/01/2010: x"), std::nullopt);
}

TEST(Zeile, KommentarUndKampagnentag) {
  // The indented comment contains a colon and a readable date and must still not become an entry:
  // the # decides before the line is split into its parts.
  for (const std::string_view kommentar : {"", "   ", "\t", "# Die Helden von Gareth", "  # eingerückt: 28. Rahja"}) {
    EXPECT_TRUE(std::holds_alternative<campaign::Kommentar>(lesen(kommentar))) << kommentar;
  }
  // Comparing whole variants checks the kind of line and its day at once. The keyword is read in
  // any case, and no blank is needed after its colon.
  EXPECT_EQ(lesen("Kampagnentag: 3. Rondra 1040 BF"), campaign::Zeilenwert(campaign::Tagzeile{tag("3. Rondra 1040")}));
  EXPECT_EQ(lesen("kampagnentag:1. Praios 5 v. BF"), campaign::Zeilenwert(campaign::Tagzeile{tag("1. Praios 5 vor")}));
}

// A line that cannot be read says why: the grammar's own words where a day, month, weekday
// or phase was not read, the campaign's where the line's shape is wrong.
TEST(Zeile, UnlesbarMitGrund) {
  // The common tail of messages for a WANN that fits no kind. It begins with a blank because it
  // follows a finished sentence.
  const std::string erwartet =
      " Erwartet wird etwa 28. Rahja 1033 BF, 28. Rahja, jeden 15., Windstag, erster Erdtag im Rondra, Rad oder alle "
      "10 Tage ab 1. Praios 1040.";
  // The common tail for days that move with today, put after the quoted words of the line.
  const std::string heute =
      " hängt vom heutigen Tag ab; in der Kampagne steht ein Tag mit seinem Jahr, etwa 28. Rahja 1033 BF oder "
      "24.12.2010.";
  struct Fall {
    std::string_view zeile;
    // Owns its characters, unlike zeile, because some messages are joined at run time from a part
    // and one of the tails above.
    std::string grund;
  };
  // Many cases fix which reason wins when several could apply. The first colon splits the line, so
  // '12:00 Treffen' complains about '12'. 'alle 10 Tage bis ...' is told of the missing first day,
  // though it has a last one. With 'ab' a full date is a single day that cannot be limited, while
  // with 'bis' it opens a span whose ends must be in order. A Gregorian day without a year or with
  // two digits of it depends on today and is refused, whereas 28. Rahja without a year is a yearly
  // rule.
  const std::vector<Fall> faelle{
      {"kein Doppelpunkt",
       "In 'kein Doppelpunkt' fehlt der Doppelpunkt: erwartet wird WANN: TEXT, etwa 28. Rahja: Alriks Tsatag."},
      {": Alrik", "Vor dem Doppelpunkt fehlt, wann: etwa 28. Rahja: Alriks Tsatag."},
      {"Windstag:  ", "Nach dem Doppelpunkt fehlt der Text des Eintrags."},
      {"Kampagnentag:", "Nach 'Kampagnentag:' fehlt der Tag, etwa Kampagnentag: 3. Rondra 1040 BF."},
      {"Kampagnentag: 31. Rahja 1040", "Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30."},
      {"Kampagnentag: heute", "'heute'" + heute},
      {"F\xFCnf: Alrik", "Die Zeile ist kein gültiges UTF-8; die Datei wird als UTF-8 gelesen."},
      {"alle 0 Tage ab 1. Praios 1040: Alrik", "'alle 0 Tage' wiederholt nichts: N ist eine ganze Zahl ab 1."},
      {"alle 99999999999 Tage ab 1. Praios 1040: Alrik",
       "In 'alle 99999999999 Tage' ist N zu groß: N ist eine ganze Zahl von 1 bis 2147483647."},
      {"alle zehn Tage ab 1. Praios 1040: Alrik",
       "'alle zehn Tage' ist keine Wiederholung: erwartet wird alle N Tage ab TAG, etwa alle 10 Tage ab 1. Praios "
       "1040."},
      {"alle 10 Tage: Alrik", "'alle 10 Tage' braucht den ersten Tag: etwa alle 10 Tage ab 1. Praios 1040."},
      {"alle 10 Tage bis 1. Praios 1040: Alrik",
       "'alle 10 Tage' braucht den ersten Tag: etwa alle 10 Tage ab 1. Praios 1040."},
      {"Windstag ab 30. Rahja 1040 bis 1. Praios 1040: Alrik", "Der Tag nach 'bis' liegt vor dem Tag nach 'ab'."},
      {"Windstag ab 1. Praios 1040 ab 2. Praios 1040: Alrik", "'ab' steht zweimal in der Zeile."},
      {"Windstag bis: Alrik", "Nach 'bis' fehlt der Tag, etwa bis 1. Praios 1040."},
      {"Windstag ab 31. Praios 1040: Alrik",
       "Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30."},
      {"Windstag ab heute: Alrik", "'heute'" + heute},
      {"28. Rahja 1033 ab 1. Praios 1033: Alrik",
       "'28. Rahja 1033' ist ein einzelner Tag; 'ab' und 'bis' begrenzen nur, was sich wiederholt."},
      {"1. Praios 1040 bis 28. Rahja 1033: Alrik", "Der Tag nach 'bis' liegt vor dem ersten Tag der Spanne."},
      {"jeden 31.: Alrik", "Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30."},
      {"jeden Tag: Alrik", "'jeden Tag' ist kein Tag jedes Monats: erwartet wird etwa jeden 15."},
      {"zweiter Feuertag im Namenlosen: Alrik",
       "'zweiter Feuertag im Namenlosen' gibt es nie: in den 5 Tagen des Namenlosen kommt jeder Wochentag höchstens "
       "einmal vor."},
      {"erster Windstag: Alrik",
       "'erster Windstag' ist kein Wochentag eines Monats: erwartet wird etwa erster Erdtag im Rondra."},
      {"erster Windtag im Rahja: Alrik", "'Windtag' ist kein Aventurischer Wochentag; gemeint ist wohl Windstag."},
      {"erster Windstag im Rahjo: Alrik",
       "Der Aventurische Monat ist nicht korrekt! 'Rahjo' ist kein Monat; gemeint ist wohl Rahja."},
      {"28. Rahjo: Alrik", "Der Aventurische Monat ist nicht korrekt! 'Rahjo' ist kein Monat; gemeint ist wohl Rahja."},
      {"31. Rahja: Alrik", "Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30."},
      {"6. Tag des Namenlosen: Alrik",
       "Der Aventurische Tag ist nicht korrekt! Die Tage des Namenlosen sind die Tage 1 bis 5."},
      {"28. Rahja 10000: Alrik", "Das Aventurische Jahr ist nicht korrekt! Das Jahr liegt zwischen 1 und 9999."},
      {"Marktag: Alrik", "'Marktag' ist kein Aventurischer Wochentag; gemeint ist wohl Markttag."},
      {"Vollmnd: Alrik", "'Vollmnd' ist keine Madaphase, kein Feiertag und kein Wochentag; gemeint ist wohl vollmond."},
      {"heute: Alrik", "'heute'" + heute},
      {"+5: Alrik", "'+5'" + heute},
      // the campaign's day moves: a line is never read from it
      {"KT +2: Alrik",
       "'KT' hängt vom Kampagnentag ab; in der Kampagne steht ein Tag mit seinem Jahr, etwa 28. Rahja "
       "1033 BF oder 24.12.2010."},
      {"Windstag ab kampagnentag: Alrik",
       "'kampagnentag' hängt vom Kampagnentag ab; in der Kampagne steht ein Tag "
       "mit seinem Jahr, etwa 28. Rahja 1033 BF oder 24.12.2010."},
      {"24. Dezember: Alrik", "'24. Dezember'" + heute},
      {"24.12.: Alrik", "'24.12.'" + heute},
      {"24.12.10: Alrik", "'24.12.10'" + heute},
      {"Rahja: Alrik", "'Rahja' ist weder ein Tag noch ein Wochentag oder eine Madaphase." + erwartet},
      {"am Abend: Alrik", "'am Abend' ist weder ein Tag noch ein Wochentag oder eine Madaphase." + erwartet},
      {"12:00 Treffen",
       "'12' ist kein gültiges Datum. Erwartet: TT.MM.JJJJ, JJJJ-MM-TT, 24. Dezember 2010, heute, gestern oder "
       "morgen, oder ein Aventurischer Tag wie 28. Rahja 1033 BF."},
      {"28.Rahjo: Alrik", "Der Aventurische Monat ist nicht korrekt! 'Rahjo' ist kein Monat; gemeint ist wohl Rahja."},
      {"ab 1. Praios 1040: Alrik",
       "'ab 1. Praios 1040' ist weder ein Tag noch ein Wochentag oder eine Madaphase." + erwartet},
  };
  for (const Fall& f : faelle) {
    const campaign::Zeilenwert wert = lesen(f.zeile);
    // Has to stop the test on a line that was read after all, because std::get below would throw
    // on any other alternative.
    ASSERT_TRUE(std::holds_alternative<campaign::Unlesbar>(wert)) << f.zeile;
    EXPECT_EQ(campaign::meldung(std::get<campaign::Unlesbar>(wert).grund), f.grund) << f.zeile;
  }
}

// A line mistyped as players do is told the part that is wrong and what would be right, as
// its kind: an ordinal past the fifth, misspelt or written as a number, the Nameless Days by
// a name they do not have, an earthly weekday, a misspelt Kampagnentag. None is told that a
// word is no integer where no number was written.
TEST(Zeile, VertippteZeileNenntDenFalschenTeil) {
  using Grund = campaign::Lesegrund::Art;
  using grammar::Fehlerart;
  struct Fall {
    std::string_view zeile;
    Grund art;
    std::vector<std::string_view> worte;                // each in the message
    std::optional<Fehlerart> fehlerart = std::nullopt;  // the grammar's, where it found the fault
  };
  // A month of 30 days holds a weekday at most five times, on days 1, 8, 15, 22 and 29 at best, so
  // sechster is too large and not misspelt. Numbers follow the same limit first: '6.' is too
  // large, while '1.' to '5.' are told the word to write instead. That advice comes even for '4.
  // Markttag' in the Nameless Days, where a fourth one cannot occur. A misspelt Kampagnentag is
  // named as such even with nothing after its colon.
  const std::vector<Fall> faelle{
      {"sechster Erdtag im Rondra: A",
       Grund::ordnungszahlZuGross,
       {"'sechster'", "höchstens fünfmal", "erster, zweiter, dritter, vierter, fünfter oder letzter"}},
      {"Zehnter Windstag im Rahja: A", Grund::ordnungszahlZuGross, {"'Zehnter'", "höchstens fünfmal"}},
      {"6. Erdtag im Rondra: A", Grund::ordnungszahlZuGross, {"'6.'", "höchstens fünfmal"}},
      {"fuenfter Erdtag im Rondra: A", Grund::ordnungszahlVertippt, {"'fuenfter'", "gemeint ist wohl fünfter."}},
      {"ersetr Erdtag im Rondra: A", Grund::ordnungszahlVertippt, {"'ersetr'", "gemeint ist wohl erster."}},
      {"Letzte Windstag im Rahja: A", Grund::ordnungszahlVertippt, {"gemeint ist wohl letzter."}},
      {"1. Windstag im Rondra: A", Grund::ordnungszahlAlsZahl, {"'1.'", "als Wort", "hier erster."}},
      {"4. Markttag in den Tagen des Namenlosen: A", Grund::ordnungszahlAlsZahl, {"'4.'", "hier vierter."}},
      {"1. Namenloser Tag: A",
       Grund::grammatik,
       {"'Namenloser Tag' ist kein Monat", "Tag des Namenlosen, Tage des Namenlosen oder Namenlose Tage"},
       Fehlerart::namenlosUnbekannt},
      {"1. Namenloser Tag 1040 BF: A",
       Grund::grammatik,
       {"'Namenloser Tag' ist kein Monat"},
       Fehlerart::namenlosUnbekannt},
      {"Windstag bis 3. Namenlosen 1040: A",
       Grund::grammatik,
       {"'Namenlosen' ist kein Monat"},
       Fehlerart::namenlosUnbekannt},
      {"erster Feuertag im Namenloser: A",
       Grund::namenloseNachIm,
       {"'Namenloser' ist kein Monat", "im Namenlosen oder in den Tagen des Namenlosen"}},
      {"Blutmond am Dienstag: A",
       Grund::grammatik,
       {"'Dienstag' ist ein irdischer Wochentag", "ist Markttag."},
       Fehlerart::irdischerWochentag},
      {"Dienstag: A", Grund::grammatik, {"'Dienstag'", "ist Markttag."}, Fehlerart::irdischerWochentag},
      {"erster Sonntag im Rondra: A", Grund::grammatik, {"'Sonntag'", "ist Windstag."}, Fehlerart::irdischerWochentag},
      {"Montag, 1. Praios 1040: A", Grund::grammatik, {"'Montag'", "ist Erdtag."}, Fehlerart::irdischerWochentag},
      {"Kampagntag: 4. Rondra 1040",
       Grund::kampagnentagVertippt,
       {"'Kampagntag' sieht aus wie Kampagnentag", "Kampagnentag: TAG"}},
      {"kampagnetag:", Grund::kampagnentagVertippt, {"'kampagnetag'"}},
      // the year's word without a number: no integer was meant
      {"28. Rahja abc: A", Grund::grammatik, {"'abc' ist keine Jahreszahl"}, Fehlerart::keinJahr},
  };
  for (const Fall& f : faelle) {
    const campaign::Zeilenwert wert = lesen(f.zeile);
    ASSERT_TRUE(std::holds_alternative<campaign::Unlesbar>(wert)) << f.zeile;
    // A reference into wert, which lives until the end of this pass of the loop.
    const campaign::Lesegrund& grund = std::get<campaign::Unlesbar>(wert).grund;
    const std::string text = campaign::meldung(grund);
    // The kind is checked beside the words, as two kinds may share words: 'höchstens fünfmal'
    // alone would not tell which one was found.
    EXPECT_EQ(grund.art, f.art) << f.zeile << ": " << text;
    // Only cases of kind grammatik carry a fehlerart; for the others the grammar's error is not
    // looked at.
    if (f.fehlerart) {
      EXPECT_EQ(grund.fehler.art, *f.fehlerart) << f.zeile << ": " << text;
    }
    for (const std::string_view wort : f.worte) {
      EXPECT_NE(text.find(wort), std::string::npos) << f.zeile << ": " << text << " lacks " << wort;
    }
    EXPECT_EQ(text.find("Integerwert"), std::string::npos) << f.zeile << ": " << text;
  }
}

// The file as a whole: line numbers as an editor counts them (the mark is none), one
// Kampagnentag, every unreadable line with its place, the rest read on.
TEST(Kampagne, ZeilenDerDatei) {
  // One line for each situation: a byte order mark before a comment, a lone byte FC that cannot
  // occur in UTF-8, a blank line, a second Kampagnentag, and a last line without a line end. The
  // other lines end in CR LF.
  const std::string bytes =
      "\xEF\xBB\xBF# Die Helden von Gareth\r\n"
      "Kampagnentag: 3. Rondra 1040 BF\r\n"
      "28. Rahja: Alriks Tsatag\r\n"
      "F\xFCnf: kaputt\r\n"
      "\r\n"
      "Kampagnentag: 4. Rondra 1040 BF\r\n"
      "Windstag: Markt";
  const campaign::Kampagne k(bytes, umgebung);
  // The bytes are kept exactly, with mark, line ends and the unreadable byte, although the lines
  // are read without them.
  EXPECT_EQ(k.text().bytes(), bytes);
  EXPECT_EQ(k.zeilenzahl(), 7);
  ASSERT_TRUE(k.tag());
  EXPECT_EQ(k.tag()->zeile, 2);
  EXPECT_EQ(k.tag()->nummer, tag("3. Rondra 1040"));
  ASSERT_EQ(k.eintraege().size(), 2U);
  EXPECT_EQ(k.eintraege()[0].zeile, 3);
  // The CR of the line end must not become part of the text.
  EXPECT_EQ(k.eintraege()[0].text, "Alriks Tsatag");
  EXPECT_EQ(k.eintraege()[1].zeile, 7);
  EXPECT_EQ(k.unlesbar(), (std::vector<int>{4, 6}));
  ASSERT_TRUE(k.grund(6));
  EXPECT_EQ(k.grund(6)->art, campaign::Lesegrund::Art::kampagnentagDoppelt);
  EXPECT_EQ(campaign::meldung(*k.grund(6)), "Der Kampagnentag ist schon in Zeile 2 gesetzt.");
  // A blank line is a comment, so it has no reason to give.
  EXPECT_EQ(k.grund(5), std::nullopt);
  const std::vector<campaign::UnlesbareZeile> unlesbar = k.unlesbareZeilen();
  ASSERT_EQ(unlesbar.size(), 2U);
  EXPECT_EQ(unlesbar[0].grund, k.grund(4));
  EXPECT_EQ(unlesbar[0].grund.art, campaign::Lesegrund::Art::keinUtf8);
  // In the order of the lines, so line z stands at index z - 1. The first is a comment only if the
  // mark was skipped, as otherwise # would not be its first character.
  const std::vector<campaign::Zeilenart> arten{campaign::Zeilenart::kommentar, campaign::Zeilenart::kampagnentag,
                                               campaign::Zeilenart::eintrag,   campaign::Zeilenart::unlesbar,
                                               campaign::Zeilenart::kommentar, campaign::Zeilenart::unlesbar,
                                               campaign::Zeilenart::eintrag};
  for (int z = 1; z <= k.zeilenzahl(); ++z) {
    EXPECT_EQ(k.art(z), arten[static_cast<std::size_t>(z - 1)]) << z;
  }
}

// The day the campaign writes reads back as that day, before and after Bosparan's fall,
// in the Nameless Days, at both ends of the calendar.
TEST(Kampagne, KurztagLiestSichZurueck) {
  std::vector<calendar::Tagesnummer> tage{calendar::ersterTag, calendar::letzterTag};
  // The years 1 on either side of the fall are where a slip in the sign or a year zero would show,
  // since years run from 1 to 9999 in both directions.
  for (const std::string_view jahr : {"1 vor", "1 nach", "1040 BF", "9999 v. BF"}) {
    const calendar::Tagesnummer neujahr = tag(std::string("1. Praios ") + std::string(jahr));
    // Twelve months of 30 days and the 5 Nameless Days: the offsets run from 1. Praios to 5. Tag
    // des Namenlosen, so each day of the year is written and read once.
    for (int i = 0; i < calendar::tageJeJahr; ++i) {
      tage.push_back(neujahr + i);
    }
  }
  for (const calendar::Tagesnummer n : tage) {
    EXPECT_EQ(tag(hilfen::kurz(n)), n) << hilfen::kurz(n);
  }
  // The loop above would accept any wording that reads back; these three fix the words themselves,
  // with BF or v. BF written out after the year.
  EXPECT_EQ(hilfen::kurz(tag("3. Rondra 1040")), "3. Rondra 1040 BF");
  EXPECT_EQ(hilfen::kurz(tag("3. Rondra 5 vor")), "3. Rondra 5 v. BF");
  EXPECT_EQ(hilfen::kurz(tag("5. Tag des Namenlosen 1040")), "5. Tag des Namenlosen 1040 BF");
}

// A part of an entry's line replaced: every other byte stays as written, a secret's word
// and the blanks around each part among them; a line with no entry's parts has none.
TEST(Zeile, EinTeilErsetzt) {
  struct Fall {
    std::string_view zeile;
    // nullopt means that the line cannot be changed this way, which is different from a line that
    // was changed.
    std::optional<std::string> mitWann;  // with "Rad"
    std::optional<std::string> mitText;  // with "neu: {n}"
  };
  // Both parts must be there before either can be replaced: 'Windstag:' has a WANN and ': Text' a
  // text, yet both functions give nothing for both lines. After the secret's word the next colon
  // ends the WANN, and the text is all the rest, so 'Verrat: am Tor' goes as a whole. 'geheim:
  // Markt' has no second colon and thus no WANN with a text. Colon and braces in the new text are
  // put in as they are.
  const std::vector<Fall> faelle{
      {"alle 10 Tage ab 1. Praios 1040: Botenreiter", "Rad: Botenreiter", "alle 10 Tage ab 1. Praios 1040: neu: {n}"},
      {"  Windstag :\t Markt  ", "  Rad :\t Markt  ", "  Windstag :\t neu: {n}  "},
      {"Geheim:28. Rahja:Verrat: am Tor", "Geheim:Rad:Verrat: am Tor", "Geheim:28. Rahja:neu: {n}"},
      {"# Kommentar", std::nullopt, std::nullopt},
      {"Windstag:", std::nullopt, std::nullopt},
      {": Text", std::nullopt, std::nullopt},
      {"geheim: Markt", std::nullopt, std::nullopt},
  };
  for (const Fall& f : faelle) {
    // Both calls start from the original line, so neither result contains the other's replacement.
    EXPECT_EQ(campaign::mitWann(f.zeile, "Rad"), f.mitWann) << f.zeile;
    EXPECT_EQ(campaign::mitText(f.zeile, "neu: {n}"), f.mitText) << f.zeile;
  }
}

}  // namespace
