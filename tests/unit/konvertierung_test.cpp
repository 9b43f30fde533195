/*
 * Checks that fehlerText ends a message with a full stop or leaves it as it is, depending on its
 * last character.
 */
#include "platform/konvertierung.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace {

struct Meldung {
  std::string_view meldung;
  std::string_view angezeigt;
};

void PrintTo(const Meldung& f, std::ostream* os) { *os << '"' << f.meldung << '"'; }

class FehlerText : public testing::TestWithParam<Meldung> {};

TEST_P(FehlerText, PunktNurNachZeichenUeberDemPunkt) {
  EXPECT_EQ(platform::fehlerText(GetParam().meldung), GetParam().angezeigt);
}

// The full stop is byte 0x2E: '!' and '-' lie below it and get none added, '/' and the digits lie
// above. In UTF-8 ß ends in byte 0x9F, which counts as above only when compared as unsigned.
INSTANTIATE_TEST_SUITE_P(
    Meldungen, FehlerText,
    testing::Values(Meldung{"'abc' ist kein gültiges Datum", "'abc' ist kein gültiges Datum."},
                    Meldung{"'abc' ist kein gültiger Integerwert", "'abc' ist kein gültiger Integerwert."},
                    Meldung{"Das Aventurische Jahr ist nicht korrekt!", "Das Aventurische Jahr ist nicht korrekt!"},
                    Meldung{"Ende.", "Ende."}, Meldung{"Ende-", "Ende-"}, Meldung{"Ende/", "Ende/."},
                    Meldung{"1999", "1999."}, Meldung{"Gruß", "Gruß."}, Meldung{"", ""}));

}  // namespace
