#include "campaign/datei.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "campaign/kurztag.hpp"
#include "campaign/ort.hpp"
#include "campaign/zeile.hpp"
#include "platform/steuerzeichen.hpp"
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
  Deskriptor& operator=(Deskriptor&& anderer) noexcept {
    std::swap(fd_, anderer.fd_);
    return *this;
  }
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

using Fehlerart = Fehlschlag::Art;

Fehlschlag unlesbar(const fs::path& pfad, int fehlernummer) {
  return dateifehler(Fehlerart::nichtLesbar, pfad, fehlernummer);
}

// Why what a path names is no campaign, where it is no regular file: a device or a pipe
// would be read without end or block every reader, and replacing it would break it.
std::optional<Fehlschlag> keineDatei(const fs::path& pfad, const struct stat& status) {
  if (S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  if (S_ISDIR(status.st_mode)) {
    return unlesbar(pfad, EISDIR);
  }
  Fehlschlag f = dateifehler(Fehlerart::keineDatei, pfad);
  f.dateiart = S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? Dateiart::geraet
               : S_ISFIFO(status.st_mode)                         ? Dateiart::pipe
               : S_ISSOCK(status.st_mode)                         ? Dateiart::socket
                                                                  : Dateiart::andere;
  return f;
}

Fehlschlag zuGross(const fs::path& pfad) { return dateifehler(Fehlerart::zuGross, pfad); }

// The bytes of an open file, at most the largest campaign.
Ergebnis<std::string> lesenAus(const Deskriptor& datei, const fs::path& pfad, const struct stat& status) {
  if (static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) > groessteDatei) {
    return zuGross(pfad);
  }
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(status.st_size) + 1);  // one more: a file grown since is seen
  std::size_t gelesen = 0;
  while (true) {
    if (gelesen == bytes.size()) {
      if (bytes.size() > groessteDatei) {
        return zuGross(pfad);
      }
      bytes.resize(std::min(groessteDatei + 1, bytes.size() * 2));
    }
    const ssize_t n = ::read(datei.fd(), bytes.data() + gelesen, bytes.size() - gelesen);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return unlesbar(pfad, errno);
    }
    if (n == 0) {
      bytes.resize(gelesen);
      return bytes;
    }
    gelesen += static_cast<std::size_t>(n);
  }
}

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
      return unlesbar(ziel, fehler.value());
    }
    ziel = verweis.is_absolute() ? verweis : ziel.parent_path() / verweis;
  }
  return unlesbar(pfad, ELOOP);
}

// Why a file cannot be there, where its folder is missing: a campaign named by the user in
// a folder that does not exist is a mistyped path, and nothing is made for it. Only the
// usual place's folder, the program's own, may be missing before the first change.
std::optional<Fehlschlag> ohneOrdner(const fs::path& pfad) {
  const fs::path ordner = pfad.parent_path();
  std::error_code fehler;
  if (ordner.empty() || fs::status(ordner, fehler).type() != fs::file_type::not_found) {
    return std::nullopt;  // there, or not to be looked at: opening the file tells why
  }
  if (fs::absolute(ordner, fehler).lexically_normal() == fs::absolute(ueblicherOrdner(), fehler).lexically_normal()) {
    return std::nullopt;
  }
  return dateifehler(Fehlerart::ordnerFehlt, pfad);
}

// A user's or group's name for a message, its number where it has none.
std::string nutzername(uid_t uid) {
  std::array<char, 4096> puffer{};
  passwd eintrag{};
  passwd* gefunden = nullptr;
  if (::getpwuid_r(uid, &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden != nullptr) {
    return gefunden->pw_name;
  }
  return std::to_string(uid);
}

std::string gruppenname(gid_t gid) {
  std::array<char, 4096> puffer{};
  group eintrag{};
  group* gefunden = nullptr;
  if (::getgrgid_r(gid, &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden != nullptr) {
    return gefunden->gr_name;
  }
  return std::to_string(gid);
}

// Why the user may not change the file, as editors tell it: it has no write permission for
// anyone (root included), or not for this user, or lies on a read-only file system.
std::optional<Fehlschlag> nichtZuSchreiben(const fs::path& pfad, const struct stat& status) {
  constexpr mode_t schreibrechte = S_IWUSR | S_IWGRP | S_IWOTH;
  if ((status.st_mode & schreibrechte) == 0) {
    return dateifehler(Fehlerart::schreibgeschuetzt, pfad);
  }
  if (::faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) != 0) {
    Fehlschlag f = dateifehler(Fehlerart::nichtErlaubt, pfad, errno);  // before the user's name is looked up
    f.text = nutzername(::geteuid());
    return f;
  }
  return std::nullopt;
}

// A file of several names (hard links): the new file would take this name only, and the
// other names would keep the old text.
std::optional<Fehlschlag> mehrereNamen(const fs::path& pfad, const struct stat& status) {
  if (status.st_nlink <= 1) {
    return std::nullopt;
  }
  Fehlschlag f = dateifehler(Fehlerart::mehrereNamen, pfad);
  f.zahl = static_cast<long>(status.st_nlink);
  return f;
}

// The file locked, as open as it was when the lock was had, and the path that names it.
struct Gesperrt {
  fs::path pfad;
  Deskriptor datei;
  struct stat status {};
  bool angelegt = false;  // it did not exist: an empty file, made by this change
};

// The lock on the file itself, which every writer takes. A writer that waited for it may
// find the path naming another file by then (the one before it renamed its new file over
// the old): it then locks that one. A file not there yet is made, empty, to be locked.
Ergebnis<Gesperrt> sperren(const fs::path& pfad, const Naht& naht) {
  constexpr int versuche = 1000;  // each time another writer replaced the file meanwhile
  for (int versuch = 0; versuch < versuche; ++versuch) {
    const Ergebnis<fs::path> ziel = wohin(pfad);
    if (!ziel.ok()) {
      return ziel.fehler();
    }
    Gesperrt g;
    g.pfad = ziel.wert();
    // Not blocking: a pipe opens at once and is refused below, unread.
    constexpr int lesend = O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
    g.datei = Deskriptor(::open(ziel.wert().c_str(), lesend));
    if (!g.datei.offen() && errno == ENOENT) {
      constexpr mode_t jeder = 0666;  // less the umask, as every new file
      g.datei = Deskriptor(::open(ziel.wert().c_str(), lesend | O_CREAT | O_EXCL, jeder));
      g.angelegt = true;
      if (!g.datei.offen() && errno == EEXIST) {
        continue;  // another writer made it first
      }
    }
    if (!g.datei.offen()) {
      const int fehler = errno;
      if (fehler == ELOOP) {
        continue;  // it became a symbolic link since: followed anew
      }
      return g.angelegt ? dateifehler(Fehlerart::anlegen, ziel.wert(), fehler) : unlesbar(ziel.wert(), fehler);
    }
    if (::fstat(g.datei.fd(), &g.status) != 0) {
      return unlesbar(ziel.wert(), errno);
    }
    if (auto fehler = keineDatei(ziel.wert(), g.status)) {
      return *fehler;
    }
    while (::flock(g.datei.fd(), LOCK_EX) != 0) {
      if (const int fehler = errno; fehler != EINTR) {
        return dateifehler(Fehlerart::sperren, ziel.wert(), fehler);
      }
    }
    if (const int fehler = naht ? naht(Schritt::gesperrt) : 0; fehler != 0) {
      return dateifehler(Fehlerart::sperren, ziel.wert(), fehler);
    }
    struct stat jetzt {};
    if (::lstat(ziel.wert().c_str(), &jetzt) != 0 || jetzt.st_dev != g.status.st_dev ||
        jetzt.st_ino != g.status.st_ino || ::fstat(g.datei.fd(), &g.status) != 0) {
      continue;  // replaced or removed while we waited
    }
    return g;
  }
  return dateifehler(Fehlerart::immerErsetzt, pfad);
}

// The name a new file beside the campaign gets, before mkstemp fills in its six letters.
std::string neuerName(const fs::path& ziel) { return "." + ziel.filename().string() + ".XXXXXX"; }

// The new files a writer that died left beside the campaign: the lock is ours, so no living
// writer is writing one. Removed where they can be; one that cannot does no harm.
void aufraeumen(const fs::path& ziel) {
  const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
  const std::string muster = neuerName(ziel);
  const std::string_view kopf = std::string_view(muster).substr(0, muster.size() - 6);
  std::error_code fehler;
  for (fs::directory_iterator i(ordner, fehler), ende; !fehler && i != ende; i.increment(fehler)) {
    const std::string name = i->path().filename().string();
    const bool passt = name.size() == muster.size() && name.starts_with(kopf) &&
                       std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kopf.size()), name.end(),
                                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    std::error_code art;
    if (passt && i->symlink_status(art).type() == fs::file_type::regular) {
      fs::remove(i->path(), art);
    }
  }
}

// The new bytes into a new file beside the old one, flushed, renamed over it, the folder
// flushed. Before the rename every failure removes the new file and leaves the old one.
class Schreiber {
 public:
  Schreiber(const fs::path& ziel, const Naht& naht) : ziel_(ziel), naht_(naht) {}

  // Writes a piece into the new file: 0, or the error number of the write that failed.
  using Stueck = std::function<int(std::string_view)>;

  // The hints of a change made, or why it was not made.
  Ergebnis<std::vector<Hinweis>> schreiben(const Fassung& fassung, const struct stat& alt) {
    return schreiben(alt, [&fassung](const Stueck& stueck) {
      for (const std::string_view teil : {fassung.davor, std::string_view(fassung.mitte), fassung.danach}) {
        if (const int fehler = stueck(teil); fehler != 0) {
          return fehler;
        }
      }
      return 0;
    });
  }

  // The same for bytes made while they are written: inhalt hands each piece to its
  // argument and answers the first error number it gave, or 0.
  Ergebnis<std::vector<Hinweis>> schreiben(const struct stat& alt, const std::function<int(const Stueck&)>& inhalt) {
    const fs::path ordner = ziel_.has_parent_path() ? ziel_.parent_path() : fs::path(".");
    std::string muster = (ordner / neuerName(ziel_)).string();
    Deskriptor neu(::mkostemp(muster.data(), O_CLOEXEC));
    if (!neu.offen()) {
      return dateifehler(Fehlerart::neueDatei, ordner, errno);
    }
    temporaer_ = muster;
    std::vector<Hinweis> hinweise;
    if (auto fehler = rechteUebernehmen(neu, alt, hinweise)) {
      return *fehler;
    }
    if (const int fehler = inhalt([this, &neu](std::string_view stueck) { return alles(neu, stueck); }); fehler != 0) {
      return verworfen(Fehlerart::schreiben, fehler);
    }
    int fehler = schritt(Schritt::vorFsync);
    if (fehler == 0 && ::fsync(neu.fd()) != 0) {
      fehler = errno;
    }
    if (fehler == 0) {
      fehler = neu.schliessen();
    }
    if (fehler != 0) {
      return verworfen(Fehlerart::aufPlatte, fehler);
    }
    fehler = schritt(Schritt::vorUmbenennen);
    if (fehler == 0 && ::rename(temporaer_.c_str(), ziel_.c_str()) != 0) {
      fehler = errno;
    }
    if (fehler != 0) {
      return verworfen(Fehlerart::ersetzen, fehler);
    }
    temporaer_.clear();
    fehler = schritt(Schritt::nachUmbenennen);
    if (fehler == 0) {
      fehler = ordnerFlushen(ordner);
    }
    if (fehler != 0) {
      // The change is made and shown; only a crash of the whole system may still undo it.
      Hinweis& h = hinweise.emplace_back();
      h.art = Hinweis::Art::ordnerNichtGeflusht;
      h.pfad = ziel_;
      h.ordner = ordner;
      h.fehlernummer = fehler;
    }
    return hinweise;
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

  // The old file's mode, and its owner and group where this writer may give them: root
  // may, an owner only a group of their own. What cannot be kept is said.
  std::optional<Fehlschlag> rechteUebernehmen(const Deskriptor& neu, const struct stat& alt,
                                              std::vector<Hinweis>& hinweise) {
    constexpr mode_t rechte = 07777;
    if (alt.st_uid != ::geteuid() || alt.st_gid != ::getegid()) {
      if (::fchown(neu.fd(), alt.st_uid, alt.st_gid) != 0 &&
          ::fchown(neu.fd(), static_cast<uid_t>(-1), alt.st_gid) != 0) {
        Hinweis& h = hinweise.emplace_back();
        h.art = Hinweis::Art::besitzerUndGruppe;
        h.pfad = ziel_;
        h.wer = nutzername(::geteuid());
        h.gruppe = gruppenname(::getegid());
        h.vorher = nutzername(alt.st_uid);
        h.vorherGruppe = gruppenname(alt.st_gid);
      } else if (struct stat neuer{}; ::fstat(neu.fd(), &neuer) == 0 && neuer.st_uid != alt.st_uid) {
        Hinweis& h = hinweise.emplace_back();
        h.art = Hinweis::Art::besitzer;
        h.pfad = ziel_;
        h.wer = nutzername(neuer.st_uid);
        h.vorher = nutzername(alt.st_uid);
      }
    }
    // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    if (::fchmod(neu.fd(), alt.st_mode & rechte) != 0) {
      return verworfen(Fehlerart::rechte, errno);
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
  Fehlschlag verworfen(Fehlerart art, int fehlernummer) {
    ::unlink(temporaer_.c_str());
    temporaer_.clear();
    return dateifehler(art, ziel_, fehlernummer);
  }

  const fs::path& ziel_;
  const Naht& naht_;
  std::string temporaer_;
};

// The line of a WANN that names the campaign's day, read or not.
bool setztKampagnentag(std::string_view inhalt) {
  const auto teile = zeilenteile(inhalt);
  return teile && istKampagnentag(teile->wann);
}

// The first line after the comments the file begins with: where a new Kampagnentag goes.
std::size_t nachDenKommentaren(const Kampagne& k) {
  int zeile = 1;
  while (zeile <= k.zeilenzahl() && k.art(zeile) == Zeilenart::kommentar &&
         !platform::ohneRaender(k.zeile(zeile)).empty()) {
    ++zeile;
  }
  return static_cast<std::size_t>(zeile - 1);
}

// The line meant to set the campaign's day that cannot be read; none where there is none.
std::optional<int> unlesbareKampagnentagszeile(const Kampagne& k) {
  for (const int zeile : k.unlesbar()) {
    if (setztKampagnentag(k.zeile(zeile))) {
      return zeile;
    }
  }
  return std::nullopt;
}

// Why a change of the campaign's day is refused while the file has no day it reads: a
// line meant to set it that cannot be read, which no change rewrites.
Fehlschlag kampagnentagUnlesbar(const Kampagne& k, int zeile) {
  Fehlschlag f = fehlschlagVon(Fehlerart::kampagnentagUnlesbar, k.grund(zeile).value());
  f.zeile = zeile;
  return f;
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

// Why the entry on that line cannot be changed: no such line, a line changed since the
// caller saw it, a line that is no entry (nor, where auchUnlesbar, one that cannot be read).
// None where it can.
std::optional<Fehlschlag> nichtAenderbar(const Kampagne& k, int zeile, std::optional<std::string_view> gesehen,
                                         bool auchUnlesbar = false) {
  if (zeile < 1 || zeile > k.zeilenzahl()) {
    Fehlschlag f = fehlschlagVon(Fehlerart::keineZeile);
    f.zeile = zeile;
    f.zahl = k.zeilenzahl();
    return f;
  }
  const std::string_view inhalt = k.zeile(zeile);
  if (gesehen && !istDieZeile(inhalt, *gesehen)) {
    Fehlschlag f = fehlschlagVon(Fehlerart::geaendert, std::string(inhalt));
    f.zeile = zeile;
    return f;
  }
  if (const Zeilenart art = k.art(zeile); art != Zeilenart::eintrag && !(auchUnlesbar && art == Zeilenart::unlesbar)) {
    Fehlschlag f =
        fehlschlagVon(Fehlerart::keinEintrag, art == Zeilenart::unlesbar ? k.grund(zeile).value() : Lesegrund{});
    f.zeile = zeile;
    f.zeilenart = art;
    return f;
  }
  return std::nullopt;
}

// The line meant to name the players' calendar file that cannot be read; none where there
// is none.
std::optional<int> unlesbareKalenderzeile(const Kampagne& k) {
  for (const int zeile : k.unlesbar()) {
    const auto teile = zeilenteile(k.zeile(zeile));
    if (teile && istKalenderdatei(teile->wann)) {
      return zeile;
    }
  }
  return std::nullopt;
}

// Whether the file there may be replaced by a calendar: none is there yet, or an iCalendar
// file; the mode it has (a new one's: readable by everyone) where it may.
Ergebnis<struct stat> kalenderVorher(const fs::path& pfad) {
  constexpr std::string_view kopf = "BEGIN:VCALENDAR";
  const Deskriptor datei(::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  struct stat status {};
  if (!datei.offen()) {
    if (errno != ENOENT) {
      return unlesbar(pfad, errno);
    }
    constexpr mode_t lesbar = 0644;
    status.st_mode = S_IFREG | lesbar;
    status.st_uid = ::geteuid();
    status.st_gid = ::getegid();
    return status;
  }
  if (::fstat(datei.fd(), &status) != 0) {
    return unlesbar(pfad, errno);
  }
  if (!S_ISREG(status.st_mode)) {
    return dateifehler(Fehlerart::keinKalender, pfad);
  }
  std::array<char, kopf.size()> anfang{};
  std::size_t gelesen = 0;
  while (gelesen < anfang.size()) {
    const ssize_t n = ::read(datei.fd(), anfang.data() + gelesen, anfang.size() - gelesen);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return unlesbar(pfad, errno);
    }
    if (n == 0) {
      break;
    }
    gelesen += static_cast<std::size_t>(n);
  }
  // An empty file is one made for it by hand (touch), and is no other file's text.
  if (gelesen != 0 && std::string_view(anfang.data(), gelesen) != kopf) {
    return dateifehler(Fehlerart::keinKalender, pfad);
  }
  return status;
}

// Whether the campaign as changed may name a players' calendar file: the old one did, or
// the line written is one that names it. Only then is the new text read, so that a change of
// a campaign without one holds no second campaign.
bool nenntKalenderdatei(const Kampagne& alt, const Fassung& neu) {
  const auto teile = zeilenteile(std::string_view(neu.mitte).substr(0, neu.mitte.find_first_of("\r\n")));
  return alt.kalenderdatei() || (teile && istKalenderdatei(teile->wann));
}

}  // namespace

Ergebnis<std::vector<Hinweis>> ganzSchreiben(const std::filesystem::path& pfad, std::string_view bytes) {
  const Ergebnis<fs::path> ziel = wohin(pfad);
  if (!ziel.ok()) {
    return ziel.fehler();
  }
  struct stat alt {};
  if (::stat(ziel.wert().c_str(), &alt) != 0) {
    if (const int fehler = errno; fehler != ENOENT) {
      return unlesbar(ziel.wert(), fehler);
    }
    alt.st_mode = S_IFREG | S_IRUSR | S_IWUSR;
    alt.st_uid = ::geteuid();
    alt.st_gid = ::getegid();
  } else if (auto fehler = keineDatei(ziel.wert(), alt)) {
    return *fehler;
  }
  const Naht ohneNaht;
  Schreiber schreiber(ziel.wert(), ohneNaht);
  return schreiber.schreiben(Fassung{.davor = bytes, .mitte = {}, .danach = {}}, alt);
}

std::optional<Fehlschlag> keinEintrag(std::string_view zeile, const grammar::Umgebung& umgebung) {
  if (zeile.find_first_of("\r\n") != std::string_view::npos) {
    return fehlschlagVon(Fehlerart::mehrzeilig);
  }
  if (platform::hatSteuerzeichen(zeile)) {
    return fehlschlagVon(Fehlerart::steuerzeichen, std::string(zeile));
  }
  const Zeilenwert wert = zeileLesen(zeile, umgebung);
  if (const auto* u = std::get_if<Unlesbar>(&wert)) {
    return fehlschlagVon(Fehlerart::zeileUnlesbar, u->grund);
  }
  if (std::holds_alternative<Kommentar>(wert)) {
    return fehlschlagVon(Fehlerart::kommentar);
  }
  if (std::holds_alternative<Tagzeile>(wert)) {
    return fehlschlagVon(Fehlerart::tagzeile);
  }
  if (std::holds_alternative<Kalenderzeile>(wert)) {
    return fehlschlagVon(Fehlerart::kalenderzeile);
  }
  return std::nullopt;
}

bool istDieZeile(std::string_view zeile, std::string_view gesehen) {
  const auto teile = zeilenteile(zeile);
  const auto gesehenTeile = zeilenteile(gesehen);
  if (teile && gesehenTeile) {
    return teile->wann == gesehenTeile->wann && teile->text == gesehenTeile->text;
  }
  return platform::ohneRaender(zeile) == platform::ohneRaender(gesehen);
}

fs::path kalenderpfad(const Kampagne& kampagne, const fs::path& kampagnendatei) {
  fs::path pfad(kampagne.kalenderdatei() ? kampagne.kalenderdatei()->pfad : std::string_view());
  if (pfad.is_absolute()) {
    return pfad;
  }
  std::error_code fehler;
  const fs::path datei = fs::weakly_canonical(kampagnendatei, fehler);
  return (fehler ? fs::absolute(kampagnendatei, fehler) : datei).parent_path() / pfad;
}

Ergebnis<std::vector<Hinweis>> kalenderErsetzen(const fs::path& pfad, const Kalenderquelle& text, const Naht& naht) {
  const Ergebnis<fs::path> ziel = wohin(pfad);
  if (!ziel.ok()) {
    return ziel.fehler();
  }
  const Ergebnis<struct stat> vorher = kalenderVorher(ziel.wert());
  if (!vorher.ok()) {
    return vorher.fehler();
  }
  aufraeumen(ziel.wert());
  Schreiber schreiber(ziel.wert(), naht);
  return schreiber.schreiben(vorher.wert(), [&text](const Schreiber::Stueck& stueck) {
    int fehler = 0;
    text([&fehler, &stueck](std::string_view teil) {
      fehler = stueck(teil);
      return fehler == 0;
    });
    return fehler;
  });
}

Kampagnendatei::Kampagnendatei(std::filesystem::path pfad, grammar::Umgebung umgebung, Naht naht)
    : pfad_(std::move(pfad)), umgebung_(umgebung), naht_(std::move(naht)) {}

Ergebnis<Kampagne> Kampagnendatei::laden() const {
  // Not blocking: a pipe opens at once and is refused, unread.
  const Deskriptor datei(::open(pfad_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!datei.offen()) {
    const int fehler = errno;
    if (fehler == ENOENT) {
      // Where a symbolic link points into a missing folder, that folder is the one missing.
      const Ergebnis<fs::path> ziel = wohin(pfad_);
      if (auto fehlt = ohneOrdner(ziel.ok() ? ziel.wert() : pfad_)) {
        return *fehlt;
      }
      return Kampagne();
    }
    return unlesbar(pfad_, fehler);
  }
  struct stat status {};
  if (::fstat(datei.fd(), &status) != 0) {
    return unlesbar(pfad_, errno);
  }
  if (auto fehler = keineDatei(pfad_, status)) {
    return *fehler;
  }
  Ergebnis<std::string> bytes = lesenAus(datei, pfad_, status);
  if (!bytes.ok()) {
    return bytes.fehler();
  }
  return Kampagne(std::move(bytes.wert()), umgebung_);
}

Ergebnis<Aenderung> Kampagnendatei::aendern(const Aenderer& aenderer) const {
  const Ergebnis<fs::path> ziel = wohin(pfad_);
  if (!ziel.ok()) {
    return ziel.fehler();
  }
  // A change refused on no file creates nothing, not even the folder.
  std::error_code fehlt;
  if (!fs::exists(ziel.wert(), fehlt)) {
    if (auto fehler = ohneOrdner(ziel.wert())) {
      return *fehler;
    }
    if (const Ergebnis<Neu> probe = aenderer(Kampagne()); !probe.ok()) {
      return probe.fehler();
    }
    const fs::path ordner = ziel.wert().parent_path();
    std::error_code ordnerFehler;
    if (!ordner.empty() && !fs::create_directories(ordner, ordnerFehler) && ordnerFehler) {
      return dateifehler(Fehlerart::ordnerAnlegen, ordner, ordnerFehler.value());
    }
  }
  Ergebnis<Gesperrt> gesperrt = sperren(pfad_, naht_);
  if (!gesperrt.ok()) {
    return gesperrt.fehler();
  }
  Gesperrt& g = gesperrt.wert();
  const fs::path& pfad = g.pfad;
  // The empty file made for the lock goes again where the change is not made.
  auto ergebnis = [&]() -> Ergebnis<Aenderung> {
    if (!g.angelegt) {
      if (auto fehler = mehrereNamen(pfad, g.status)) {
        return *fehler;
      }
      if (auto fehler = nichtZuSchreiben(pfad, g.status)) {
        return *fehler;
      }
    }
    aufraeumen(pfad);
    Ergebnis<std::string> bytes = lesenAus(g.datei, pfad, g.status);
    if (!bytes.ok()) {
      return bytes.fehler();
    }
    const Kampagne alt(std::move(bytes.wert()), umgebung_);
    const Ergebnis<Neu> neu = aenderer(alt);
    if (!neu.ok()) {
      return neu.fehler();
    }
    Schreiber schreiber(pfad, naht_);
    Ergebnis<std::vector<Hinweis>> geschrieben = schreiber.schreiben(neu.wert().fassung, g.status);
    if (!geschrieben.ok()) {
      return geschrieben.fehler();
    }
    Aenderung aenderung;
    aenderung.zeile = neu.wert().zeile;
    aenderung.vorher = neu.wert().vorher;
    aenderung.angelegt = g.angelegt;
    aenderung.hinweise = std::move(geschrieben.wert());
    aenderung.wie = neu.wert().wie;
    aenderung.nachher = neu.wert().nachher;
    if (aenderung.wie == Aenderung::Wie::entfernt) {
      entfernteBytes(alt, neu.wert().fassung, aenderung);
    }
    if (kalendertext_ && nenntKalenderdatei(alt, neu.wert().fassung)) {
      // Still under the lock: the calendar written last is that of the campaign written last.
      aenderung.kalenderdatei =
          kalenderNachschreiben(Kampagne(neu.wert().fassung.bytes(), umgebung_), pfad, aenderung.hinweise);
    }
    return aenderung;
  }();
  if (!ergebnis.ok() && g.angelegt) {
    ::unlink(pfad.c_str());
  }
  return ergebnis;
}

Ergebnis<Aenderung> Kampagnendatei::hinzufuegen(std::string_view zeile) const {
  if (auto fehler = keinEintrag(zeile, umgebung_)) {
    return *fehler;
  }
  return aendern([zeile](const Kampagne& k) -> Ergebnis<Neu> {
    return Neu{k.text().mitEingefuegt(k.text().zeilenzahl(), zeile),
               k.zeilenzahl() + 1,
               {},
               Aenderung::Wie::eingefuegt,
               std::string(zeile)};
  });
}

Ergebnis<Aenderung> Kampagnendatei::entfernen(int zeile, std::optional<std::string_view> gesehen) const {
  // A line that cannot be read may go as well: it is what a mistyped entry leaves.
  return aendern([zeile, gesehen](const Kampagne& k) -> Ergebnis<Neu> {
    if (auto fehler = nichtAenderbar(k, zeile, gesehen, true)) {
      return *fehler;
    }
    return Neu{k.text().ohne(static_cast<std::size_t>(zeile - 1)),
               zeile,
               std::string(k.zeile(zeile)),
               Aenderung::Wie::entfernt,
               {}};
  });
}

Ergebnis<Aenderung> Kampagnendatei::ersetzen(int zeile, std::string_view neu,
                                             std::optional<std::string_view> gesehen) const {
  if (auto fehler = keinEintrag(neu, umgebung_)) {
    return *fehler;
  }
  return aendern([zeile, neu, gesehen](const Kampagne& k) -> Ergebnis<Neu> {
    if (auto fehler = nichtAenderbar(k, zeile, gesehen)) {
      return *fehler;
    }
    return Neu{k.text().mitErsetzt(static_cast<std::size_t>(zeile - 1), neu), zeile, std::string(k.zeile(zeile)),
               Aenderung::Wie::ersetzt, std::string(neu)};
  });
}

Ergebnis<Kampagnendatei::Neu> Kampagnendatei::mitKampagnentag(const Kampagne& k, calendar::Tagesnummer tag) {
  std::optional<int> zeile = k.tag() ? std::optional(k.tag()->zeile) : std::nullopt;
  if (!zeile) {
    zeile = unlesbareKampagnentagszeile(k);
    if (zeile && !zeilenteile(k.zeile(*zeile))->text.empty()) {
      return kampagnentagUnlesbar(k, *zeile);
    }
  }
  if (zeile) {
    std::string neu = mitTag(k.zeile(*zeile), tag);
    return Neu{k.text().mitErsetzt(static_cast<std::size_t>(*zeile - 1), neu), *zeile, std::string(k.zeile(*zeile)),
               Aenderung::Wie::ersetzt, std::move(neu)};
  }
  const std::size_t index = nachDenKommentaren(k);
  std::string neu = fmt::format("Kampagnentag: {}", Kurztag{tag});
  return Neu{
      k.text().mitEingefuegt(index, neu), static_cast<int>(index) + 1, {}, Aenderung::Wie::eingefuegt, std::move(neu)};
}

Ergebnis<Aenderung> Kampagnendatei::tagSetzen(calendar::Tagesnummer tag) const {
  if (tag < calendar::ersterTag || tag > calendar::letzterTag) {
    return fehlschlagVon(Fehlerart::tagAusserhalb);
  }
  return aendern([tag](const Kampagne& k) -> Ergebnis<Neu> { return mitKampagnentag(k, tag); });
}

Ergebnis<Kampagnendatei::Tageswechsel> Kampagnendatei::tagVerschieben(int tage) const {
  std::optional<calendar::Tagesnummer> von;
  std::optional<calendar::Tagesnummer> nach;
  Ergebnis<Aenderung> aenderung = aendern([tage, &von, &nach](const Kampagne& k) -> Ergebnis<Neu> {
    if (!k.tag()) {
      if (const auto zeile = unlesbareKampagnentagszeile(k)) {
        return kampagnentagUnlesbar(k, *zeile);
      }
      return fehlschlagVon(Fehlerart::ohneKampagnentag);
    }
    const long ziel = static_cast<long>(k.tag()->nummer) + tage;
    if (ziel < calendar::ersterTag || ziel > calendar::letzterTag) {
      return fehlschlagVon(Fehlerart::tagAusserhalb);
    }
    von = k.tag()->nummer;
    nach = static_cast<calendar::Tagesnummer>(ziel);
    return mitKampagnentag(k, *nach);
  });
  if (!aenderung.ok()) {
    return aenderung.fehler();
  }
  return Tageswechsel{*von, *nach, std::move(aenderung.wert())};
}

std::optional<Fehlschlag> Kampagnendatei::kalenderNachschreiben(const Kampagne& k, const fs::path& pfad,
                                                                std::vector<Hinweis>& hinweise) const {
  if (!k.kalenderdatei()) {
    return std::nullopt;
  }
  const calendar::Tagesnummer tag = k.tag() ? k.tag()->nummer : calendar::tagesnummer(umgebung_.heute);
  Ergebnis<std::vector<Hinweis>> geschrieben = kalenderErsetzen(
      kalenderpfad(k, pfad), [this, &k, tag](const Kalenderstueck& stueck) { kalendertext_(k, tag, stueck); }, naht_);
  if (!geschrieben.ok()) {
    return geschrieben.fehler();
  }
  std::ranges::move(geschrieben.wert(), std::back_inserter(hinweise));
  return std::nullopt;
}

Ergebnis<std::vector<Hinweis>> Kampagnendatei::kalenderErneuern(const Kalendertext& text) const {
  constexpr int versuche = 10;  // each time the campaign changed while its calendar was made
  for (int versuch = 0; versuch < versuche; ++versuch) {
    const Ergebnis<Kampagne> gelesen = laden();
    if (!gelesen.ok()) {
      return gelesen.fehler();
    }
    const Kampagne& k = gelesen.wert();
    if (!k.kalenderdatei()) {
      return std::vector<Hinweis>();
    }
    const calendar::Tagesnummer tag = k.tag() ? k.tag()->nummer : calendar::tagesnummer(umgebung_.heute);
    // Made whole before the lock, so that avdatum's changes need not wait while it is made;
    // the window's worker holds it, no command does.
    std::string kalender;
    text(k, tag, [&kalender](std::string_view stueck) {
      kalender += stueck;
      return true;
    });
    Ergebnis<Gesperrt> gesperrt = sperren(pfad_, naht_);
    if (!gesperrt.ok()) {
      return gesperrt.fehler();
    }
    Gesperrt& g = gesperrt.wert();
    if (g.angelegt) {
      ::unlink(g.pfad.c_str());  // removed meanwhile: no campaign, nothing to write
      return std::vector<Hinweis>();
    }
    const Ergebnis<std::string> jetzt = lesenAus(g.datei, g.pfad, g.status);
    if (!jetzt.ok()) {
      return jetzt.fehler();
    }
    // Under the lock, the campaign as it was made from: no change can come between, and
    // the calendar written last is that of the campaign written last.
    if (jetzt.wert() == k.text().bytes()) {
      return kalenderErsetzen(
          kalenderpfad(k, g.pfad), [&kalender](const Kalenderstueck& stueck) { stueck(kalender); }, naht_);
    }
  }
  return dateifehler(Fehlerart::immerErsetzt, pfad_);
}

Ergebnis<Aenderung> Kampagnendatei::kalenderdateiSetzen(std::optional<std::string_view> pfad) const {
  if (pfad) {
    if (auto fehler = keinEintrag(fmt::format("Kalenderdatei: {}", *pfad), umgebung_);
        fehler && fehler->art != Fehlerart::kalenderzeile) {
      return *fehler;
    }
  }
  return aendern([pfad](const Kampagne& k) -> Ergebnis<Neu> {
    if (!k.kalenderdatei()) {
      if (const auto zeile = unlesbareKalenderzeile(k)) {
        Fehlschlag f = fehlschlagVon(Fehlerart::kalenderdateiUnlesbar, k.grund(*zeile).value());
        f.zeile = *zeile;
        return f;
      }
    }
    if (!pfad) {
      if (!k.kalenderdatei()) {
        return fehlschlagVon(Fehlerart::ohneKalenderdatei);
      }
      const int zeile = k.kalenderdatei()->zeile;
      return Neu{k.text().ohne(static_cast<std::size_t>(zeile - 1)),
                 zeile,
                 std::string(k.zeile(zeile)),
                 Aenderung::Wie::entfernt,
                 {}};
    }
    const std::string zeile = fmt::format("Kalenderdatei: {}", *pfad);
    if (k.kalenderdatei()) {
      const int nummer = k.kalenderdatei()->zeile;
      return Neu{k.text().mitErsetzt(static_cast<std::size_t>(nummer - 1), zeile), nummer, std::string(k.zeile(nummer)),
                 Aenderung::Wie::ersetzt, zeile};
    }
    const std::size_t index = k.tag() ? static_cast<std::size_t>(k.tag()->zeile) : nachDenKommentaren(k);
    return Neu{
        k.text().mitEingefuegt(index, zeile), static_cast<int>(index) + 1, {}, Aenderung::Wie::eingefuegt, zeile};
  });
}

namespace {

// Where the line before the line zeile (1..) begins in the text: 0 for the first line.
std::size_t vorigeZeileAb(const Kampagne& k, int zeile) {
  return zeile > 1 ? static_cast<std::size_t>(k.zeile(zeile - 1).data() - k.text().bytes().data()) : 0;
}

}  // namespace

void Kampagnendatei::entfernteBytes(const Kampagne& alt, const Fassung& fassung, Aenderung& aenderung) {
  const std::string_view bytes = alt.text().bytes();
  const std::size_t stelle = fassung.davor.size();
  aenderung.weg = std::string(bytes.substr(stelle, bytes.size() - stelle - fassung.danach.size()));
  aenderung.hin = fassung.mitte;
  aenderung.abstand = stelle - vorigeZeileAb(alt, aenderung.zeile);
  aenderung.davor = aenderung.zeile > 1 ? std::string(alt.zeile(aenderung.zeile - 1)) : std::string();
}

Ergebnis<Aenderung> Kampagnendatei::zuruecknehmen(const Aenderung& aenderung) const {
  return aendern([&aenderung](const Kampagne& k) -> Ergebnis<Neu> {
    const int zeile = aenderung.zeile;
    // A line removed comes back before the line that followed it, or at the end.
    const int letzte = aenderung.wie == Aenderung::Wie::entfernt ? k.zeilenzahl() + 1 : k.zeilenzahl();
    if (zeile < 1 || zeile > letzte) {
      Fehlschlag f = fehlschlagVon(Fehlerart::keineZeile);
      f.zeile = zeile;
      f.zahl = k.zeilenzahl();
      return f;
    }
    const auto index = static_cast<std::size_t>(zeile - 1);
    if (aenderung.wie == Aenderung::Wie::entfernt) {
      // The very bytes that went, where the line before is as it was; else the line in its
      // place with the file's break.
      const std::string_view bytes = k.text().bytes();
      const std::size_t stelle = vorigeZeileAb(k, zeile) + aenderung.abstand;
      if ((zeile == 1 || k.zeile(zeile - 1) == aenderung.davor) && stelle <= bytes.size() &&
          bytes.substr(stelle).starts_with(aenderung.hin)) {
        return Neu{Fassung{.davor = bytes.substr(0, stelle),
                           .mitte = aenderung.weg,
                           .danach = bytes.substr(stelle + aenderung.hin.size())},
                   zeile,
                   {},
                   Aenderung::Wie::eingefuegt,
                   aenderung.vorher};
      }
      return Neu{
          k.text().mitEingefuegt(index, aenderung.vorher), zeile, {}, Aenderung::Wie::eingefuegt, aenderung.vorher};
    }
    // Byte for byte: undoing a change over a line edited since would lose that edit.
    if (k.zeile(zeile) != aenderung.nachher) {
      Fehlschlag f = fehlschlagVon(Fehlerart::geaendert, std::string(k.zeile(zeile)));
      f.zeile = zeile;
      return f;
    }
    if (aenderung.wie == Aenderung::Wie::eingefuegt) {
      return Neu{k.text().ohne(index), zeile, aenderung.nachher, Aenderung::Wie::entfernt, {}};
    }
    return Neu{k.text().mitErsetzt(index, aenderung.vorher), zeile, aenderung.nachher, Aenderung::Wie::ersetzt,
               aenderung.vorher};
  });
}

}  // namespace campaign
