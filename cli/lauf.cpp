/*
 * Holds the state of one run and turns its faults into messages and an exit status. Answers
 * collect in the buffer of aus_, while messages go straight to standard error through melde, which
 * empties that buffer first. Faults raise ausgang_ through beende, which keeps the highest value,
 * and ende returns it after the last write. The campaign is read after the choices are set; around
 * a change of its file, vorAenderung drops that reading and kampagneNachAenderung loads it again.
 */
#include "cli/lauf.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <system_error>

#include "campaign/lesegrund.hpp"
#include "cli/ausgabe.hpp"
#include "grammar/worte.hpp"
#include "platform/konvertierung.hpp"
#include "platform/steuerzeichen.hpp"
#include "platform/text.hpp"

namespace avdatum {

// The JSON goes into the buffer before melde empties it, so the answer comes out ahead of the
// message.
void Lauf::scheitere(std::string_view eingabe, const grammar::Fehler& fehler) {
  const std::string text = grammar::meldung(fehler, umgebung_.format);
  if (json()) {
    fehlerAlsJson(puffer(), eingabe, text);
  }
  beende(Ausgang::eingabe);
  melde(text);
}

void Lauf::scheitere(const Fehler& fehler) {
  const std::string text = meldung(fehler);
  const Ausgang ausgang = ausgangVon(fehler.art);
  // For these two kinds the output itself has failed, so a JSON answer would have nowhere to go;
  // only the message on standard error remains.
  const bool unschreibbar = fehler.art == Fehlerart::ausgabeUnschreibbar || fehler.art == Fehlerart::antwortVerloren;
  if (json() && !unschreibbar) {
    fehlerAlsJson(puffer(), text);
  }
  beende(ausgang);
  melde(ausgang == Ausgang::aufruf ? text + "\navdatum --help zeigt, wie es geht." : text);
}

void Lauf::scheitere(const campaign::Fehlschlag& fehlschlag) {
  const std::string text = campaign::meldung(fehlschlag);
  if (json()) {
    fehlerAlsJson(puffer(), text);
  }
  beende(ausgangVon(fehlschlag.art));
  melde(text);
}

void Lauf::melde(std::string_view meldung) {
  aus_.leeren();  // keeps the order of answers and messages on a shared terminal
  // zeile_ is above 0 only while stapel runs: a fault in its twelfth line begins "avdatum: Zeile
  // 12: ".
  const std::string text = zeile_ > 0 ? fmt::format("avdatum: Zeile {}: {}\n", zeile_, platform::fehlerText(meldung))
                                      : fmt::format("avdatum: {}\n", platform::fehlerText(meldung));
  std::fwrite(text.data(), 1, text.size(), stderr);  // NOLINT(cert-err33-c): nowhere left to report a failure
}

void Lauf::kampagneLesen(const campaign::Ergebnis<campaign::Kampagnenwahl>& wahl) {
  // Marks the campaign as unreadable and reports why, but does not stop the run: kampagne_ stays
  // empty and days are answered without events. vorAenderung checks the flag later and refuses
  // changes.
  const auto unlesbar = [this](const campaign::Fehlschlag& ursache) {
    kampagneUnlesbar_ = true;
    Fehler fehler(Fehlerart::kampagneUnlesbar);
    fehler.ursache = ursache;
    scheitere(fehler);
  };
  if (!wahl.ok()) {
    unlesbar(wahl.fehler());
    return;
  }
  // Must be set before kampagnendatei(), which takes its path from here.
  kampagnenwahl_ = wahl.wert();
  campaign::Ergebnis<campaign::Kampagne> gelesen = kampagnendatei().laden();
  if (!gelesen.ok()) {
    unlesbar(gelesen.fehler());
    return;
  }
  std::error_code fehlt;
  // The overload with an error_code does not throw; a failed query counts as a file that is not
  // there.
  kampagneVorhanden_ = std::filesystem::exists(kampagnenpfad(), fehlt);
  kampagne_ = std::move(gelesen.wert());
  // Written a block at a time: a file of many broken lines has as many notices.
  const std::string datei = platform::sichtbar(kampagnenpfad().string());
  std::string hinweise;
  const auto ausgeben = [&hinweise] {
    std::fwrite(hinweise.data(), 1, hinweise.size(), stderr);  // NOLINT(cert-err33-c): nowhere left to report a failure
    hinweise.clear();
  };
  // 65536 bytes. The size is tested after a notice is added, so a block may run over by part of
  // one line; the call after the loop writes the rest.
  constexpr std::size_t block = 1U << 16U;
  for (const int zeile : kampagne_.unlesbar()) {
    fmt::format_to(std::back_inserter(hinweise), "{}:{}: {}\n", datei, zeile,
                   campaign::meldung(kampagne_.grund(zeile).value()));
    if (hinweise.size() >= block) {
      ausgeben();
    }
  }
  ausgeben();
  // The sheets and the reading of days each keep their own copy of the campaign's day. waehlen
  // replaces wahl_ as a whole, so calling it after this would lose the first.
  if (kampagne_.tag()) {
    wahl_.blatt.kampagnentag = kampagne_.tag()->nummer;
    umgebung_.kampagnentag = kampagne_.tag()->nummer;
  }
}

bool Lauf::vorAenderung() {
  if (kampagneUnlesbar_) {
    beende(Ausgang::datei);
    return false;
  }
  // The index was built from kampagne_ and goes before it; nachschlagen makes a new one when
  // needed. ereignisse_ must be emptied too, because ereignisseVon returns it unchanged while the
  // campaign has no entries and would show the events of an earlier day.
  verzeichnis_.reset();
  ereignisse_.clear();
  kampagne_ = campaign::Kampagne();
  return true;
}

// Relies on vorAenderung having dropped the index, since nachschlagen keeps one that exists. If
// the reading fails, the campaign is left empty without a message.
void Lauf::kampagneNachAenderung() {
  campaign::Ergebnis<campaign::Kampagne> gelesen = kampagnendatei().laden();
  kampagne_ = gelesen.ok() ? std::move(gelesen.wert()) : campaign::Kampagne();
}

void Lauf::geaendert(const campaign::Aenderung& aenderung) {
  geaendert_ = true;
  if (aenderung.angelegt) {
    melde(fmt::format("Die Kampagnendatei {} ist neu angelegt.", platform::sichtbar(kampagnenpfad().string())));
  }
  for (const campaign::Hinweis& hinweis : aenderung.hinweise) {
    melde(campaign::meldung(hinweis));
  }
  // The change itself stands and only the players' file is missing, hence the status of a lost
  // answer and not that of a failed change.
  if (aenderung.kalenderdatei) {
    beende(Ausgang::antwortVerloren);
    melde(campaign::kalendermeldung(*aenderung.kalenderdatei));
  }
}

void Lauf::gemerkt(const std::filesystem::path& pfad) {
  geaendert_ = true;
  gewaehlt_ = true;
  // After a failed choice kampagnenwahl_ holds no path to name.
  if (!kampagneUnlesbar_ && herkunft() == campaign::Herkunft::variable) {
    melde(fmt::format("Gemerkt ist nun {}; es gilt aber {}, solange $ZORVEK_KAMPAGNE diese Datei nennt.",
                      platform::sichtbar(pfad.string()), platform::sichtbar(kampagnenpfad().string())));
  }
}

void Lauf::nichtsZuListen() {
  const std::string datei = platform::sichtbar(kampagnenpfad().string());
  melde(kampagneVorhanden_
            ? fmt::format("{} hat noch keinen Eintrag; avdatum ereignis neu \"WANN: TEXT\" trägt einen ein.", datei)
            : fmt::format("Die Kampagnendatei {} gibt es noch nicht, also auch keinen Eintrag; avdatum ereignis neu "
                          "\"WANN: TEXT\" legt sie mit dem ersten an.",
                          datei));
}

bool Lauf::fragen(std::string_view frage) {
  if (!wahl_.fragen) {
    return false;
  }
  aus_.leeren();
  std::fwrite(frage.data(), 1, frage.size(), stderr);  // NOLINT(cert-err33-c): the answer tells
  std::string antwort;
  char c = 0;
  // Read byte by byte so that nothing after the line break is taken from standard input. End of
  // input or an error ends the answer as well; if nothing was typed it is empty and counts as no.
  while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
    antwort += c;
  }
  const std::string_view wort = platform::ohneRaender(antwort);
  return grammar::worte::gleichOhneGross(wort, "j") || grammar::worte::gleichOhneGross(wort, "ja");
}

calendar::Tagesnummer Lauf::standardtag() const {
  return kampagne_.tag() ? kampagne_.tag()->nummer : calendar::tagesnummer(umgebung_.heute);
}

// The list returned is a member that the next call overwrites, so use it before looking up another
// day. The index keeps the view that was chosen when it was first built.
const std::vector<Tagesereignis>& Lauf::nachschlagen(calendar::Tagesnummer tag) {
  if (!verzeichnis_) {
    verzeichnis_ = std::make_unique<campaign::Tagesverzeichnis>(kampagne_, wahl_.sicht);
  }
  verzeichnis_->vorkommen(tag, vorkommen_);
  ereignisse_.clear();
  for (const campaign::Vorkommen& v : vorkommen_) {
    ereignisse_.push_back({v.text, v.geheim});
  }
  return ereignisse_;
}

void Lauf::ereignisseEintragen(calendar::Kalendertag& tag) {
  if (kampagne_.eintraege().empty()) {
    return;
  }
  if (!verzeichnis_) {
    verzeichnis_ = std::make_unique<campaign::Tagesverzeichnis>(kampagne_, wahl_.sicht);
  }
  verzeichnis_->vorkommen(tag.nummer, vorkommen_);
  // Appends copies of the texts, so the day owns them; a second call for the same day would list
  // its events twice.
  for (const campaign::Vorkommen& v : vorkommen_) {
    tag.ereignisse.push_back({std::string(v.text), v.geheim});
  }
}

// Without entries there is nothing to walk the sheet's days for.
void Lauf::eintragen(calendar::Monatsblatt& monat) const {
  if (!kampagne_.eintraege().empty()) {
    campaign::eintragen(kampagne_, monat, wahl_.sicht);
  }
}

// The view comes from the caller, unlike for a month, so a year can be filled for the players
// while wahl_.sicht shows more.
void Lauf::eintragen(calendar::Jahresblatt& jahr, campaign::Sicht sicht) const {
  if (!kampagne_.eintraege().empty()) {
    campaign::eintragen(kampagne_, jahr, sicht);
  }
}

int Lauf::ende() {
  // scheitere raises ausgang_, so the status is read only after it. Both kinds chosen here are
  // ones for which it writes no JSON into the failed output.
  if (!aus_.leeren()) {
    // A change made is never reported as failed: a script that tried again would make it twice.
    scheitere(
        Fehler::mitZahl(geaendert_ ? Fehlerart::antwortVerloren : Fehlerart::ausgabeUnschreibbar, aus_.fehlernummer()));
  }
  return static_cast<int>(ausgang_);
}

}  // namespace avdatum
