#include "campaign/datei.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "campaign/kurztag.hpp"
#include "campaign/systemfehler.hpp"
#include "campaign/zeile.hpp"
#include "grammar/worte.hpp"
#include "platform/text.hpp"

namespace campaign {

namespace {

namespace fs = std::filesystem;

// A file descriptor, closed when it goes.
class Deskriptor {
 public:
  explicit Deskriptor(int fd = -1) : fd_(fd) {}
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  Deskriptor(Deskriptor&& anderer) noexcept : fd_(std::exchange(anderer.fd_, -1)) {}
  Deskriptor& operator=(Deskriptor&&) = delete;
  ~Deskriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  [[nodiscard]] int fd() const { return fd_; }
  [[nodiscard]] bool offen() const { return fd_ >= 0; }
  // Closes now, so that a failing close is seen: its error number, or 0.
  int schliessen() {
    const int fd = std::exchange(fd_, -1);
    return fd >= 0 && ::close(fd) != 0 ? errno : 0;
  }

 private:
  int fd_;
};

Fehlschlag dateifehler(std::string grund) { return {Fehlschlag::Art::datei, std::move(grund)}; }
Fehlschlag eingabefehler(std::string grund) { return {Fehlschlag::Art::eingabe, std::move(grund)}; }

constexpr std::string_view unveraendert = "Die Datei ist unverändert.";

// The file a path names, through every symbolic link; the last link's target need not
// exist yet.
Ergebnis<fs::path> wohin(const fs::path& pfad) {
  constexpr int hoechstensVerknuepfungen = 40;  // as the kernel allows
  fs::path ziel = pfad;
  for (int i = 0; i < hoechstensVerknuepfungen; ++i) {
    std::error_code fehler;
    if (!fs::is_symlink(fs::symlink_status(ziel, fehler))) {
      return ziel;
    }
    const fs::path verweis = fs::read_symlink(ziel, fehler);
    if (fehler) {
      return dateifehler(fmt::format("{} kann nicht gelesen werden: {}.", ziel, systemfehler(fehler.value())));
    }
    ziel = verweis.is_absolute() ? verweis : ziel.parent_path() / verweis;
  }
  return dateifehler(fmt::format("{} kann nicht gelesen werden: {}.", pfad, systemfehler(ELOOP)));
}

// What a file holds and who it belongs to; none where there is no file.
struct Gelesen {
  std::string bytes;
  std::optional<struct stat> status;
};

Ergebnis<Gelesen> lesen(const fs::path& pfad) {
  const Deskriptor datei(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC));
  if (!datei.offen()) {
    if (errno == ENOENT) {
      return Gelesen{};
    }
    return dateifehler(fmt::format("{} kann nicht gelesen werden: {}.", pfad, systemfehler(errno)));
  }
  Gelesen gelesen;
  struct stat status {};
  if (::fstat(datei.fd(), &status) != 0) {
    return dateifehler(fmt::format("{} kann nicht gelesen werden: {}.", pfad, systemfehler(errno)));
  }
  gelesen.status = status;
  gelesen.bytes.reserve(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)));
  constexpr std::size_t block = 1U << 16U;
  std::vector<char> puffer(block);
  while (true) {
    const ssize_t n = ::read(datei.fd(), puffer.data(), puffer.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return dateifehler(fmt::format("{} kann nicht gelesen werden: {}.", pfad, systemfehler(errno)));
    }
    if (n == 0) {
      return gelesen;
    }
    gelesen.bytes.append(puffer.data(), static_cast<std::size_t>(n));
  }
}

// The mode a new file gets: 0666 less the process's umask, read where it can be without
// changing it (another thread might create a file in between).
mode_t neuerModus() {
  constexpr mode_t voll = 0666;
  constexpr mode_t ueblich = 022;
  std::ifstream status("/proc/self/status");
  std::string zeile;
  while (std::getline(status, zeile)) {
    if (zeile.starts_with("Umask:")) {
      return voll & ~static_cast<mode_t>(std::stoul(zeile.substr(zeile.find_first_not_of(" \t", 6)), nullptr, 8));
    }
  }
  return voll & ~ueblich;
}

// The lock on "<datei>.lock", held while the descriptor lives.
Ergebnis<Deskriptor> sperren(const fs::path& ziel) {
  const fs::path sperrdatei = fs::path(ziel) += ".lock";
  Deskriptor sperre(::open(sperrdatei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (!sperre.offen()) {
    return dateifehler(fmt::format("Die Sperrdatei {} kann nicht angelegt werden: {}. {}", sperrdatei,
                                   systemfehler(errno), unveraendert));
  }
  while (::flock(sperre.fd(), LOCK_EX) != 0) {
    if (errno != EINTR) {
      return dateifehler(
          fmt::format("{} kann nicht gesperrt werden: {}. {}", sperrdatei, systemfehler(errno), unveraendert));
    }
  }
  return sperre;
}

// The new bytes into a new file beside the old one, flushed, renamed over it, the folder
// flushed. Before the rename every failure removes the new file and leaves the old one.
class Schreiber {
 public:
  Schreiber(const fs::path& ziel, const Naht& naht) : ziel_(ziel), naht_(naht) {}

  std::optional<Fehlschlag> schreiben(std::string_view bytes, const std::optional<struct stat>& alt) {
    const fs::path ordner = ziel_.has_parent_path() ? ziel_.parent_path() : fs::path(".");
    std::string muster = (ordner / ("." + ziel_.filename().string() + ".XXXXXX")).string();
    Deskriptor neu(::mkostemp(muster.data(), O_CLOEXEC));
    if (!neu.offen()) {
      return dateifehler(fmt::format("Im Ordner {} kann keine neue Datei angelegt werden: {}. {}", ordner,
                                     systemfehler(errno), unveraendert));
    }
    temporaer_ = muster;
    if (auto fehler = rechteUebernehmen(neu, alt)) {
      return fehler;
    }
    if (const int fehler = alles(neu, bytes); fehler != 0) {
      return verworfen(fmt::format("{} kann nicht geschrieben werden: {}.", ziel_, systemfehler(fehler)));
    }
    int fehler = schritt(Schritt::vorFsync);
    if (fehler == 0 && ::fsync(neu.fd()) != 0) {
      fehler = errno;
    }
    if (fehler == 0) {
      fehler = neu.schliessen();
    }
    if (fehler != 0) {
      return verworfen(fmt::format("{} kann nicht auf die Platte gebracht werden: {}.", ziel_, systemfehler(fehler)));
    }
    fehler = schritt(Schritt::vorUmbenennen);
    if (fehler == 0 && ::rename(temporaer_.c_str(), ziel_.c_str()) != 0) {
      fehler = errno;
    }
    if (fehler != 0) {
      return verworfen(fmt::format("{} kann nicht ersetzt werden: {}.", ziel_, systemfehler(fehler)));
    }
    temporaer_.clear();
    fehler = schritt(Schritt::nachUmbenennen);
    if (fehler == 0) {
      fehler = ordnerFlushen(ordner);
    }
    if (fehler != 0) {
      return dateifehler(
          fmt::format("Die Änderung steht in {}, aber der Ordner {} kann nicht auf die Platte gebracht werden: {}. Ein "
                      "Absturz des Systems kann sie noch verlieren.",
                      ziel_, ordner, systemfehler(fehler)));
    }
    return std::nullopt;
  }

  Schreiber(const Schreiber&) = delete;
  Schreiber& operator=(const Schreiber&) = delete;
  Schreiber(Schreiber&&) = delete;
  Schreiber& operator=(Schreiber&&) = delete;
  ~Schreiber() {
    if (!temporaer_.empty()) {
      ::unlink(temporaer_.c_str());
    }
  }

 private:
  int schritt(Schritt s) const { return naht_ ? naht_(s) : 0; }

  // The old file's mode and owner; a new file's mode as the umask makes it.
  std::optional<Fehlschlag> rechteUebernehmen(const Deskriptor& neu, const std::optional<struct stat>& alt) {
    constexpr mode_t rechte = 07777;
    const mode_t modus = alt ? alt->st_mode & rechte : neuerModus();
    if (::fchmod(neu.fd(), modus) != 0) {
      return verworfen(
          fmt::format("Die Rechte von {} können nicht übernommen werden: {}.", ziel_, systemfehler(errno)));
    }
    if (alt && (alt->st_uid != ::geteuid() || alt->st_gid != ::getegid()) &&
        ::fchown(neu.fd(), alt->st_uid, alt->st_gid) != 0) {
      // Only root may give a file away, and its owner only to a group of their own: the
      // new file then stays ours.
    }
    return std::nullopt;
  }

  // Every byte, in calls of at most a block; 0, or the error number.
  int alles(const Deskriptor& neu, std::string_view bytes) const {
    constexpr std::size_t block = 1U << 16U;
    while (!bytes.empty()) {
      const ssize_t n = ::write(neu.fd(), bytes.data(), std::min(block, bytes.size()));
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n < 0) {
        return errno;
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
      if (const int fehler = schritt(Schritt::geschrieben); fehler != 0) {
        return fehler;
      }
    }
    return 0;
  }

  static int ordnerFlushen(const fs::path& ordner) {
    const Deskriptor fd(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.offen()) {
      return errno;
    }
    return ::fsync(fd.fd()) != 0 ? errno : 0;
  }

  // The new file goes; the old one is as it was.
  Fehlschlag verworfen(const std::string& grund) {
    ::unlink(temporaer_.c_str());
    temporaer_.clear();
    return dateifehler(fmt::format("{} {}", grund, unveraendert));
  }

  const fs::path& ziel_;
  const Naht& naht_;
  std::string temporaer_;
};

// The first line after the comments the file begins with: where a new Kampagnentag goes.
std::size_t nachDenKommentaren(const Kampagne& k) {
  int zeile = 1;
  while (zeile <= k.zeilenzahl() && k.art(zeile) == Zeilenart::kommentar &&
         !platform::ohneRaender(k.text().zeilen()[static_cast<std::size_t>(zeile - 1)].inhalt).empty()) {
    ++zeile;
  }
  return static_cast<std::size_t>(zeile - 1);
}

// The line that holds the campaign's day: the one that sets it, else the first that tries to.
std::optional<std::size_t> kampagnentagszeile(const Kampagne& k) {
  if (k.tag()) {
    return static_cast<std::size_t>(k.tag()->zeile - 1);
  }
  const auto& zeilen = k.text().zeilen();
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const auto teile = zeilenteile(zeilen[i].inhalt);
    if (teile && istKampagnentag(teile->wann) && gueltigesUtf8(zeilen[i].inhalt)) {
      return i;
    }
  }
  return std::nullopt;
}

// The line with another day after its ":": the bytes before the day and after it stay.
std::string mitTag(std::string_view inhalt, calendar::Tagesnummer tag) {
  const std::string_view alt = platform::ohneRaender(inhalt.substr(inhalt.find(':') + 1));
  if (alt.empty()) {
    const bool blankAmEnde = !inhalt.empty() && platform::istLeerzeichen(inhalt.back());
    return fmt::format("{}{}{}", inhalt, blankAmEnde ? "" : " ", Kurztag{tag});
  }
  const auto anfang = static_cast<std::size_t>(alt.data() - inhalt.data());
  return fmt::format("{}{}{}", inhalt.substr(0, anfang), Kurztag{tag}, inhalt.substr(anfang + alt.size()));
}

constexpr std::string_view ausserhalb =
    "Der Kampagnentag liegt nicht in den Jahren 9999 vor bis 9999 nach Bosparans Fall.";
static_assert(platform::groesstesJahr == 9999);

std::string_view zeilenart(Zeilenart art) {
  switch (art) {
    case Zeilenart::kommentar:
      return "ist ein Kommentar";
    case Zeilenart::kampagnentag:
      return "setzt den Kampagnentag";
    case Zeilenart::eintrag:
      return "ist ein Eintrag";
    case Zeilenart::unlesbar:
      return "ist unlesbar";
  }
  return {};
}

// Why the entry on that line cannot be changed: no such line, a line changed since the
// caller saw it, a line that is no entry. None where it can.
std::optional<Fehlschlag> nichtAenderbar(const Kampagne& k, int zeile, std::optional<std::string_view> erwartet) {
  if (zeile < 1 || zeile > k.zeilenzahl()) {
    return eingabefehler(k.zeilenzahl() == 0 ? fmt::format("Zeile {} gibt es nicht: die Kampagne ist leer.", zeile)
                                             : fmt::format("Zeile {} gibt es nicht: die Kampagne hat {} Zeilen.", zeile,
                                                           k.zeilenzahl()));
  }
  const std::string& inhalt = k.text().zeilen()[static_cast<std::size_t>(zeile - 1)].inhalt;
  if (erwartet && inhalt != *erwartet) {
    return eingabefehler(fmt::format("Zeile {} hat sich inzwischen geändert: sie lautet jetzt '{}'.", zeile,
                                     grammar::worte::zitat(inhalt)));
  }
  if (const Zeilenart art = k.art(zeile); art != Zeilenart::eintrag) {
    const UnlesbareZeile* u = k.unlesbareZeile(zeile);
    return eingabefehler(fmt::format("Zeile {} {}, kein Eintrag{}", zeile, zeilenart(art),
                                     u != nullptr ? fmt::format(": {}", u->grund) : std::string(".")));
  }
  return std::nullopt;
}

}  // namespace

Kampagnendatei::Kampagnendatei(std::filesystem::path pfad, grammar::Umgebung umgebung, Naht naht)
    : pfad_(std::move(pfad)), umgebung_(umgebung), naht_(std::move(naht)) {}

Ergebnis<Kampagne> Kampagnendatei::laden() const {
  Ergebnis<Gelesen> gelesen = lesen(pfad_);
  if (!gelesen.ok()) {
    return gelesen.fehler();
  }
  return Kampagne(gelesen.wert().bytes, umgebung_);
}

Ergebnis<int> Kampagnendatei::aendern(const Aenderer& aenderer) const {
  const Ergebnis<fs::path> ziel = wohin(pfad_);
  if (!ziel.ok()) {
    return ziel.fehler();
  }
  // A change refused on no file creates nothing, not even the folder.
  std::error_code fehlt;
  if (!fs::exists(ziel.wert(), fehlt)) {
    if (const Ergebnis<Neu> probe = aenderer(Kampagne()); !probe.ok()) {
      return probe.fehler();
    }
  }
  const fs::path ordner = ziel.wert().parent_path();
  std::error_code ordnerFehler;
  if (!ordner.empty() && !fs::create_directories(ordner, ordnerFehler) && ordnerFehler) {
    return dateifehler(fmt::format("Der Ordner {} kann nicht angelegt werden: {}. {}", ordner,
                                   systemfehler(ordnerFehler.value()), unveraendert));
  }
  const auto sperre = sperren(ziel.wert());
  if (!sperre.ok()) {
    return sperre.fehler();
  }
  const Ergebnis<Gelesen> alt = lesen(ziel.wert());
  if (!alt.ok()) {
    return alt.fehler();
  }
  const Ergebnis<Neu> neu = aenderer(Kampagne(alt.wert().bytes, umgebung_));
  if (!neu.ok()) {
    return neu.fehler();
  }
  Schreiber schreiber(ziel.wert(), naht_);
  if (auto fehler = schreiber.schreiben(neu.wert().text.bytes(), alt.wert().status)) {
    return *fehler;
  }
  return neu.wert().zeile;
}

std::optional<Fehlschlag> Kampagnendatei::keinEintrag(std::string_view zeile) const {
  if (zeile.find_first_of("\r\n") != std::string_view::npos) {
    return eingabefehler("Ein Eintrag ist eine einzige Zeile, ohne Zeilenumbruch.");
  }
  const Zeilenwert wert = zeileLesen(zeile, umgebung_);
  if (const auto* u = std::get_if<Unlesbar>(&wert)) {
    return eingabefehler(u->grund);
  }
  if (std::holds_alternative<Kommentar>(wert)) {
    return eingabefehler("Die Zeile ist ein Kommentar, kein Eintrag.");
  }
  if (std::holds_alternative<Tagzeile>(wert)) {
    return eingabefehler("Der Kampagnentag ist kein Eintrag; er wird eigens gesetzt.");
  }
  return std::nullopt;
}

Ergebnis<int> Kampagnendatei::hinzufuegen(std::string_view zeile) const {
  if (auto fehler = keinEintrag(zeile)) {
    return *fehler;
  }
  return aendern([zeile](const Kampagne& k) -> Ergebnis<Neu> {
    Text text = k.text();
    text.einfuegen(text.zeilen().size(), zeile);
    return Neu{std::move(text), static_cast<int>(k.text().zeilen().size()) + 1};
  });
}

Ergebnis<int> Kampagnendatei::entfernen(int zeile, std::optional<std::string_view> erwartet) const {
  return aendern([zeile, erwartet](const Kampagne& k) -> Ergebnis<Neu> {
    if (auto fehler = nichtAenderbar(k, zeile, erwartet)) {
      return *fehler;
    }
    Text text = k.text();
    text.entfernen(static_cast<std::size_t>(zeile - 1));
    return Neu{std::move(text), zeile};
  });
}

Ergebnis<int> Kampagnendatei::ersetzen(int zeile, std::string_view neu,
                                       std::optional<std::string_view> erwartet) const {
  if (auto fehler = keinEintrag(neu)) {
    return *fehler;
  }
  return aendern([zeile, neu, erwartet](const Kampagne& k) -> Ergebnis<Neu> {
    if (auto fehler = nichtAenderbar(k, zeile, erwartet)) {
      return *fehler;
    }
    Text text = k.text();
    text.ersetzen(static_cast<std::size_t>(zeile - 1), neu);
    return Neu{std::move(text), zeile};
  });
}

Ergebnis<Kampagnendatei::Neu> Kampagnendatei::mitKampagnentag(const Kampagne& k, calendar::Tagesnummer tag) {
  Text text = k.text();
  if (const auto index = kampagnentagszeile(k)) {
    text.ersetzen(*index, mitTag(text.zeilen()[*index].inhalt, tag));
    return Neu{std::move(text), static_cast<int>(*index) + 1};
  }
  const std::size_t index = nachDenKommentaren(k);
  text.einfuegen(index, fmt::format("Kampagnentag: {}", Kurztag{tag}));
  return Neu{std::move(text), static_cast<int>(index) + 1};
}

Ergebnis<int> Kampagnendatei::tagSetzen(calendar::Tagesnummer tag) const {
  if (tag < calendar::ersterTag || tag > calendar::letzterTag) {
    return eingabefehler(std::string(ausserhalb));
  }
  return aendern([tag](const Kampagne& k) -> Ergebnis<Neu> { return mitKampagnentag(k, tag); });
}

Ergebnis<Kampagnendatei::Tageswechsel> Kampagnendatei::tagVerschieben(int tage) const {
  std::optional<calendar::Tagesnummer> von;
  std::optional<calendar::Tagesnummer> nach;
  const Ergebnis<int> zeile = aendern([tage, &von, &nach](const Kampagne& k) -> Ergebnis<Neu> {
    if (!k.tag()) {
      return eingabefehler("Die Kampagne hat noch keinen Kampagnentag, der weiterrücken könnte.");
    }
    const long ziel = static_cast<long>(k.tag()->nummer) + tage;
    if (ziel < calendar::ersterTag || ziel > calendar::letzterTag) {
      return eingabefehler(std::string(ausserhalb));
    }
    von = k.tag()->nummer;
    nach = static_cast<calendar::Tagesnummer>(ziel);
    return mitKampagnentag(k, *nach);
  });
  if (!zeile.ok()) {
    return zeile.fehler();
  }
  return Tageswechsel{*von, *nach, zeile.wert()};
}

}  // namespace campaign
