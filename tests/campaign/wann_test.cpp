/*
 * Checks that a rule and its written line are two forms of the same thing. One test starts from
 * rules, writes each with eintragszeile, compares the exact line and reads it back with
 * zeileLesen. The other starts from lines as players type them, reads, writes and reads again, and
 * compares the two rules. Both read in the shared umgebung, and neither test depends on the other.
 */
#include "campaign/wann.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "campaign/lesegrund.hpp"
#include "campaign/zeile.hpp"
#include "hilfen.hpp"

namespace {

using campaign::Art;
using campaign::Regel;
using hilfen::tag;
using hilfen::umgebung;

// Each kind written as a game master writes it by hand, and read back as the same rule.
TEST(Wann, JedeArtGeschriebenUndZurueckgelesen) {
  const calendar::Tagesnummer praios1040 = tag("1. Praios 1040 BF");
  const calendar::Tagesnummer rahja1040 = tag("30. Rahja 1040 BF");
  struct Fall {
    Regel regel;
    std::string_view zeile;
  };
  // Months and weekdays count from 0, days of the month and nte from 1: mon 11 is Rahja, mon 12
  // the Nameless Days, wtag 6 Windstag. Fields a case leaves out keep Regel's defaults, and the
  // line then says nothing of them: without .bis no 'bis' is written.
  const std::vector<Fall> faelle{
      {{.art = Art::einmal, .nummer = tag("28. Rahja 1033")}, "28. Rahja 1033 BF: Alrik"},
      {{.art = Art::einmal, .nummer = tag("3. Rondra 5 vor")}, "3. Rondra 5 v. BF: Alrik"},
      {{.art = Art::einmal, .nummer = tag("5. Tag des Namenlosen 1031")}, "5. Tag des Namenlosen 1031 BF: Alrik"},
      {{.art = Art::jaehrlich, .tag = 28, .mon = 11}, "28. Rahja: Alrik"},
      {{.art = Art::jaehrlich, .tag = 5, .mon = 12}, "5. Tag des Namenlosen: Alrik"},
      {{.art = Art::monatlich, .tag = 15}, "jeden 15.: Alrik"},
      {{.art = Art::woechentlich, .wtag = 6}, "Windstag: Alrik"},
      {{.art = Art::wochentagImMonat, .mon = 1, .wtag = 0, .nte = 1}, "erster Erdtag im Rondra: Alrik"},
      {{.art = Art::wochentagImMonat, .mon = 0, .wtag = 1, .nte = 5}, "fünfter Markttag im Praios: Alrik"},
      {{.art = Art::wochentagImMonat, .mon = 11, .wtag = 6, .nte = campaign::letzte},
       "letzter Windstag im Rahja: Alrik"},
      {{.art = Art::wochentagImMonat, .mon = 12, .wtag = 4, .nte = 1},
       "erster Feuertag in den Tagen des Namenlosen: Alrik"},
      {{.art = Art::phase, .phase = 0}, "Tote Mada: Alrik"},
      {{.art = Art::phase, .phase = 2}, "Rad: Alrik"},
      {{.art = Art::alleNTage, .schritt = 10, .ab = praios1040}, "alle 10 Tage ab 1. Praios 1040 BF: Alrik"},
      {{.art = Art::alleNTage, .schritt = 1, .ab = praios1040, .bis = rahja1040},
       "alle 1 Tage ab 1. Praios 1040 BF bis 30. Rahja 1040 BF: Alrik"},
      {{.art = Art::woechentlich, .wtag = 6, .ab = praios1040, .bis = rahja1040},
       "Windstag ab 1. Praios 1040 BF bis 30. Rahja 1040 BF: Alrik"},
      {{.art = Art::phase, .phase = 3, .bis = rahja1040}, "Helm bis 30. Rahja 1040 BF: Alrik"},
      {{.art = Art::jaehrlich, .tag = 1, .mon = 0, .ab = tag("1. Praios 9999 vor") + 1},
       "1. Praios ab 2. Praios 9999 v. BF: Alrik"},
  };
  for (const Fall& f : faelle) {
    const std::string zeile = campaign::eintragszeile(f.regel, "Alrik");
    EXPECT_EQ(zeile, f.zeile);
    // Reads the line just written, not the expected one, so the rule has to survive the program's
    // own output.
    const campaign::Zeilenwert wert = campaign::zeileLesen(zeile, umgebung);
    const auto* eintrag = std::get_if<campaign::Eintragszeile>(&wert);
    // The pointer is used below, so a line that is no entry has to end the test here. The reason
    // is fetched only when the check fails; on an entry std::get would throw.
    ASSERT_NE(eintrag, nullptr) << zeile << ": " << campaign::meldung(std::get<campaign::Unlesbar>(wert).grund);
    EXPECT_EQ(eintrag->regel, f.regel) << zeile;
    EXPECT_EQ(eintrag->text, "Alrik") << zeile;
  }
}

// What players write by hand comes back in the file's own words as the same rule: the
// window rewrites a line it changes that way.
TEST(Wann, VonHandGeschriebenesInEigenenWorten) {
  for (const std::string_view hand :
       {"2010-12-24: x", "28.rah: x", "JEDEN 15: x", "wasser: x", "vollmond: x", "neumond: x",
        "letzter Feuertag im Namenlosen: x", "Windstag, 28. Rahja 1033 nach Bosparans Fall: x",
        "jeden 1. BIS 30. Rahja 1040 AB 1. Praios 1040: x", "alle 7 Tag ab 24.12.2010 bis 1. Praios 1040: x"}) {
    const campaign::Zeilenwert gelesen = campaign::zeileLesen(hand, umgebung);
    const auto* von = std::get_if<campaign::Eintragszeile>(&gelesen);
    ASSERT_NE(von, nullptr) << hand;
    // For example, vollmond is read as phase 2, which is written as Rad, so eigen becomes 'Rad: x'
    // and has to give phase 2 again.
    const std::string eigen = campaign::eintragszeile(von->regel, von->text);
    const campaign::Zeilenwert wieder = campaign::zeileLesen(eigen, umgebung);
    const auto* zurueck = std::get_if<campaign::Eintragszeile>(&wieder);
    ASSERT_NE(zurueck, nullptr) << hand << " -> " << eigen;
    // Compares the two readings with each other: this shows that rewriting keeps the rule, not
    // which rule the hand-written form ought to give.
    EXPECT_EQ(zurueck->regel, von->regel) << hand << " -> " << eigen;
  }
}

}  // namespace
