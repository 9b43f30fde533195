// The campaign file through avdatum as a careful user and an attacker would try it: old
// line ends, lines it cannot read, another writer between list and change, files that are
// no campaign (a device, a pipe, one nobody may write, a huge one), an answer that cannot
// be written, texts with control characters, a question at the terminal. Each time the
// file holds what the user meant, and the exit status says what happened.

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "tests/cli/starten.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define MIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIT_ASAN 1
#endif
#endif

namespace {

namespace fs = std::filesystem;

// Under AddressSanitizer a process's memory is mostly the sanitizer's.
#ifdef MIT_ASAN
constexpr bool mitAsan = true;
#else
constexpr bool mitAsan = false;
#endif
using starten::meldung;
using starten::Ordner;

// A run of avdatum as its own process: what it wrote, how it ended, the most memory it held.
struct Lauf {
  int status = -1;  // -1 where it did not end by itself (killed after the time allowed)
  std::string aus;
  std::string fehler;
  long speicherKiB = 0;
};

struct Wie {
  std::string ausgabe;                         // a file for standard output, else read back
  std::optional<uid_t> nutzer;                 // run as that user (root only)
  std::chrono::seconds zeit{60};               // killed after it
  std::string home = starten::ohneKampagne();  // HOME: one without a campaign
  std::vector<std::string> umgebung = {};      // NAME=WERT beside HOME and LC_ALL
};

// In a child: becomes avdatum with the words, under LC_ALL=C, that home and the variables alone.
[[noreturn]] void alsAvdatum(const std::vector<std::string>& worte, const std::string& home,
                             std::vector<std::string> variablen = {}) {
  std::vector<std::string> argumente{AVDATUM_PFAD};
  argumente.insert(argumente.end(), worte.begin(), worte.end());
  std::vector<char*> argv;
  argv.reserve(argumente.size() + 1);
  for (std::string& a : argumente) {
    argv.push_back(a.data());
  }
  argv.push_back(nullptr);
  variablen.push_back("HOME=" + home);
  variablen.emplace_back("LC_ALL=C");
  std::vector<char*> umgebung;
  umgebung.reserve(variablen.size() + 1);
  for (std::string& v : variablen) {
    umgebung.push_back(v.data());
  }
  umgebung.push_back(nullptr);
  ::execve(AVDATUM_PFAD, argv.data(), umgebung.data());
  ::_exit(127);
}

// Runs avdatum with the words, standard input from /dev/null, under LC_ALL=C and a home
// without a campaign.
Lauf avdatum(const std::vector<std::string>& worte, const Wie& wie = {}) {
  const Ordner ablage;
  const std::string aus = wie.ausgabe.empty() ? ablage.pfad() + "/aus" : wie.ausgabe;
  const std::string fehler = ablage.pfad() + "/fehler";
  fs::permissions(ablage.pfad(), fs::perms::all);
  const pid_t kind = ::fork();
  if (kind == 0) {
    const int ein = ::open("/dev/null", O_RDONLY);
    const int o = ::open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int f = ::open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (ein < 0 || o < 0 || f < 0 || ::dup2(ein, 0) < 0 || ::dup2(o, 1) < 0 || ::dup2(f, 2) < 0) {
      ::_exit(127);
    }
    if (wie.nutzer && (::setgroups(0, nullptr) != 0 || ::setgid(*wie.nutzer) != 0 || ::setuid(*wie.nutzer) != 0)) {
      ::_exit(126);
    }
    alsAvdatum(worte, wie.home, wie.umgebung);
  }
  Lauf lauf;
  const auto ende = std::chrono::steady_clock::now() + wie.zeit;
  int status = 0;
  rusage verbrauch{};
  while (::wait4(kind, &status, WNOHANG, &verbrauch) == 0) {
    if (std::chrono::steady_clock::now() > ende) {
      ::kill(kind, SIGKILL);
      ::wait4(kind, &status, 0, &verbrauch);
      lauf.fehler = starten::dateiInhalt(fehler);
      return lauf;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  lauf.status = starten::exitStatus(status);
  lauf.speicherKiB = verbrauch.ru_maxrss;  // NOLINT(cppcoreguidelines-pro-type-union-access): glibc's own union
  lauf.aus = wie.ausgabe.empty() ? starten::dateiInhalt(aus) : std::string();
  lauf.fehler = starten::dateiInhalt(fehler);
  return lauf;
}

std::vector<std::string> mit(const std::string& pfad, std::vector<std::string> worte) {
  worte.insert(worte.begin(), {"--kampagne", pfad});
  return worte;
}

// An old editor's file: lone CRs end its lines. Its entries read, and a new campaign's day
// changes only its own line.
TEST(Datei, NurCrAlsZeilenende) {
  const Ordner ordner;
  const std::string pfad =
      ordner.datei("k.txt", "Kampagnentag: 3. Rondra 1040 BF\r28. Rahja: Alriks Tsatag\rWindstag: Markt\r");
  const Lauf gesetzt = avdatum(mit(pfad, {"kampagne", "5.", "Rondra", "1040", "BF", "--format", "%d. %B %Y"}));
  EXPECT_EQ(gesetzt.status, 0) << gesetzt.fehler;
  EXPECT_EQ(gesetzt.aus, "5. Rondra 1040\n");
  EXPECT_EQ(starten::dateiInhalt(pfad), "Kampagnentag: 5. Rondra 1040 BF\r28. Rahja: Alriks Tsatag\rWindstag: Markt\r");

  const std::string kommentar = ordner.datei("c.txt", "# Gareth\r28. Rahja: Alriks Tsatag\rWindstag: Markt");
  const Lauf liste = avdatum(mit(kommentar, {"ereignis", "liste"}));
  EXPECT_EQ(liste.aus, "2  28. Rahja: Alriks Tsatag\n3  Windstag: Markt\n");
  EXPECT_EQ(liste.fehler, "");
}

// A Kampagnentag line it cannot read is never rewritten: setting or moving the day is
// refused, naming the line, and the file stays as it is.
TEST(Datei, UnlesbarerKampagnentagBleibt) {
  const Ordner ordner;
  const std::string inhalt = "Kampagnentag: 3. Rondra 1040 BF (Sitzung 12: Ankunft in Gareth)\nRad: Werwolfnacht\n";
  const std::string pfad = ordner.datei("k.txt", inhalt);
  for (const std::vector<std::string>& worte :
       std::vector<std::vector<std::string>>{{"kampagne", "5. Rondra 1040"}, {"weiter", "2"}}) {
    const Lauf lauf = avdatum(mit(pfad, worte));
    EXPECT_EQ(lauf.status, 1) << worte.front();
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find("avdatum: Zeile 1 soll den Kampagnentag setzen, ist aber unlesbar: "), std::string::npos)
        << lauf.fehler;
    EXPECT_EQ(starten::dateiInhalt(pfad), inhalt);
  }
}

// Writers side by side each move the campaign's day by a shift alone: each moves it from
// the day the file has under the lock, so that none is lost, as with weiter.
TEST(Datei, KampagnentagNebeneinanderVerschoben) {
  const Ordner ordner;
  const std::string pfad = ordner.datei("k.txt", "# Gareth\nKampagnentag: 1. Rondra 1040 BF\nRad: Werwolfnacht\n");
  constexpr int schreiber = 8;
  std::vector<pid_t> kinder;
  for (int i = 0; i < schreiber; ++i) {
    const pid_t kind = ::fork();
    if (kind == 0) {
      const int leer = ::open("/dev/null", O_RDWR);
      if (leer < 0 || ::dup2(leer, 0) < 0 || ::dup2(leer, 1) < 0 || ::dup2(leer, 2) < 0) {
        ::_exit(127);
      }
      const std::vector<std::string> worte =
          i % 2 == 0 ? std::vector<std::string>{"kampagne", "+1"} : std::vector<std::string>{"kampagne", "KT", "+1"};
      alsAvdatum(mit(pfad, worte), starten::ohneKampagne());
    }
    kinder.push_back(kind);
  }
  for (const pid_t kind : kinder) {
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_EQ(starten::exitStatus(status), 0);
  }
  EXPECT_EQ(starten::dateiInhalt(pfad), "# Gareth\nKampagnentag: 9. Rondra 1040 BF\nRad: Werwolfnacht\n");
}

// Between the list and the removal another writer took a line out: the line number now
// names another entry. --war refuses it; the text names the entry wherever it moved.
TEST(Datei, AndererSchreiberZwischenListeUndWeg) {
  const Ordner ordner;
  const std::string pfad =
      ordner.datei("k.txt", "# Gareth\n28. Rahja: Alriks Tsatag\nRad: Werwolfnacht\nWindstag: Markt\n");
  const Lauf liste = avdatum(mit(pfad, {"ereignis", "liste"}));
  ASSERT_EQ(liste.aus, "2  28. Rahja: Alriks Tsatag\n3  Rad: Werwolfnacht\n4  Windstag: Markt\n");
  ASSERT_EQ(avdatum(mit(pfad, {"ereignis", "weg", "2", "--war", "28. Rahja: Alriks Tsatag"})).status, 0);

  const Lauf falsch = avdatum(mit(pfad, {"ereignis", "weg", "3", "--war", "Rad: Werwolfnacht"}));
  EXPECT_EQ(falsch.status, 1);
  EXPECT_EQ(falsch.fehler, meldung("Zeile 3 hat sich inzwischen geändert: sie lautet jetzt 'Windstag: Markt'."));
  EXPECT_EQ(starten::dateiInhalt(pfad), "# Gareth\nRad: Werwolfnacht\nWindstag: Markt\n");

  const Lauf text = avdatum(mit(pfad, {"ereignis", "weg", "Werwolfnacht"}));
  EXPECT_EQ(text.status, 0) << text.fehler;
  EXPECT_EQ(text.aus, "Entfernt: 2  Rad: Werwolfnacht\n");
  EXPECT_EQ(starten::dateiInhalt(pfad), "# Gareth\nWindstag: Markt\n");
}

// What is no regular file is no campaign: a device is not replaced, a pipe blocks nobody,
// a file past the bound is not read; each answer comes at once, with status 3.
TEST(Datei, KeineGewoehnlicheDatei) {
  const Ordner ordner;
  const std::string geraet = ordner.pfad() + "/geraet";
  const std::string rohr = ordner.pfad() + "/rohr";
  const std::string riesig = ordner.pfad() + "/riesig.txt";
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0644), 0);
  fs::resize_file(ordner.datei("riesig.txt", ""), std::size_t{200} << 20U);  // 200 MiB, sparse
  std::vector<std::pair<std::string, fs::file_type>> dateien{{rohr, fs::file_type::fifo},
                                                             {riesig, fs::file_type::regular}};
  if (::mknod(geraet.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {  // /dev/null's numbers, as root
    dateien.emplace_back(geraet, fs::file_type::character);
  } else {
    std::cout << "[ SKIPPED  ] a device: " << std::generic_category().message(errno) << "\n";
  }
  for (const auto& [pfad, art] : dateien) {
    for (const std::vector<std::string>& worte : std::vector<std::vector<std::string>>{
             {"ereignisse"}, {"ereignis", "neu", "Rad: x"}, {"kampagne", "1. Praios 1040"}, {"weiter"}}) {
      const Lauf lauf = avdatum(mit(pfad, worte), {.ausgabe = {},
                                                   .nutzer = std::nullopt,
                                                   .zeit = std::chrono::seconds(10),
                                                   .home = starten::ohneKampagne(),
                                                   .umgebung = {}});
      EXPECT_EQ(lauf.status, 3) << pfad << " " << worte.front() << ": " << lauf.fehler;
      // Told once, also where a change was asked for.
      EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), 1) << lauf.fehler;
      EXPECT_EQ(fs::symlink_status(pfad).type(), art) << pfad;
      if (!mitAsan) {
        EXPECT_LT(lauf.speicherKiB, 32L << 10) << pfad << ": the file is not read";
      }
    }
  }
  EXPECT_EQ(fs::file_size(riesig), std::size_t{200} << 20U);
}

// A file nobody may write is refused as editors refuse it, for every user, though its
// folder allows writing; the file stays as it was.
TEST(Datei, SchreibgeschuetzteDatei) {
  const Ordner ordner;
  fs::permissions(ordner.pfad(), fs::perms::all);
  const std::string pfad = ordner.datei("k.txt", "Rad: Werwolfnacht\n");
  fs::permissions(pfad, fs::perms(0444));
  Wie wie;
  if (::geteuid() == 0) {
    wie.nutzer = 65534;  // nobody: as a user who is not root
  }
  const Lauf lauf = avdatum(mit(pfad, {"ereignis", "neu", "Windstag: Markt"}), wie);
  EXPECT_EQ(lauf.status, 3) << lauf.fehler;
  EXPECT_EQ(lauf.fehler, meldung("\"" + pfad +
                                 "\" ist schreibgeschützt: niemand hat das Recht, sie zu schreiben. Die Datei ist "
                                 "unverändert."));
  EXPECT_EQ(starten::dateiInhalt(pfad), "Rad: Werwolfnacht\n");
}

// The exit status follows the kind of what went wrong, one case for each: a line given or
// meant that is none to change (1), the command line (2), the file system (3), an answer
// lost after the change was made (4). Each refused change leaves the file as it was.
TEST(Datei, StatusNachArt) {
  const Ordner ordner;
  fs::permissions(ordner.pfad(), fs::perms::all);
  const std::string inhalt = "Rad: Werwolfnacht\n";
  const std::string pfad = ordner.datei("k.txt", inhalt);
  const std::string zweiNamen = ordner.datei("zwei/k.txt", inhalt);
  fs::create_hard_link(zweiNamen, ordner.pfad() + "/zwei/anderer.txt");
  const std::string nurLesbar = ordner.datei("nur_lesbar/k.txt", inhalt);
  fs::permissions(nurLesbar, fs::perms(0666));
  fs::permissions(fs::path(nurLesbar).parent_path(), fs::perms(0555));
  const std::string unterDatei = pfad + "/k.txt";
  const std::string kommentiert = ordner.datei("kommentiert.txt", "# Gareth\n" + inhalt);
  const std::string mitTag = ordner.datei("mit_tag.txt", "Kampagnentag: 3. Rondra 1040 BF\n" + inhalt);
  Wie nichtRoot;
  if (::geteuid() == 0) {
    nichtRoot.nutzer = 65534;  // nobody: root writes into any folder
  }
  Wie volleAusgabe;
  volleAusgabe.ausgabe = "/dev/full";
  struct Fall {
    std::string was;
    std::string datei;
    std::vector<std::string> worte;
    int status;
    Wie wie = {};
  };
  const std::vector<Fall> faelle{
      {"eine unlesbare Zeile", pfad, {"ereignis", "neu", "quatsch: x"}, 1},
      {"eine Zeile, die es nicht gibt", pfad, {"ereignis", "weg", "7"}, 1},
      {"eine inzwischen geänderte Zeile", pfad, {"ereignis", "weg", "1", "--war", "Rad: Markt"}, 1},
      {"kein Kampagnentag zum Weiterrücken", pfad, {"weiter"}, 1},
      {"ein Kampagnentag nach dem Ende des Kalenders", mitTag, {"weiter", "99999999"}, 1},
      {"eine Zeile ohne Eintrag", kommentiert, {"ereignis", "weg", "1"}, 1},
      {"ein Steuerzeichen", pfad, {"ereignis", "neu", "Rad: \x1B[31mrot"}, 1},
      {"zwei Zeilen", pfad, {"ereignis", "neu", "Rad: a\nWindstag: b"}, 1},
      {"ein Kommentar", pfad, {"ereignis", "neu", "# x"}, 1},
      {"der Kampagnentag als Eintrag", pfad, {"ereignis", "neu", "Kampagnentag: 1. Praios 1040"}, 1},
      {"der Aufruf", pfad, {"ereignis", "neu"}, 2},
      {"eine Datei als Ordner", unterDatei, {"ereignis", "neu", "Rad: x"}, 3},
      {"zwei Namen", zweiNamen, {"kampagne", "1. Praios 1040"}, 3},
      {"ein Ordner ohne Schreibrecht", nurLesbar, {"ereignis", "neu", "Rad: x"}, 3, nichtRoot},
      {"die Antwort verloren",
       ordner.datei("verloren.txt", inhalt),
       {"ereignis", "neu", "Windstag: Markt"},
       4,
       volleAusgabe},
  };
  for (const Fall& f : faelle) {
    const std::string vorher = fs::is_regular_file(f.datei) ? starten::dateiInhalt(f.datei) : std::string();
    const Lauf lauf = avdatum(mit(f.datei, f.worte), f.wie);
    EXPECT_EQ(lauf.status, f.status) << f.was << ": " << lauf.fehler;
    EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), f.status == 2 ? 2 : 1) << lauf.fehler;
    if (f.status != 4 && fs::is_regular_file(f.datei)) {
      EXPECT_EQ(starten::dateiInhalt(f.datei), vorher) << f.was;
    }
  }
  EXPECT_EQ(starten::dateiInhalt(ordner.pfad() + "/verloren.txt"), inhalt + "Windstag: Markt\n");
  fs::permissions(fs::path(nurLesbar).parent_path(), fs::perms::all);  // for the folder to go
}

// A change made is never reported as failed: where its answer cannot be written, the
// status is 4, and the change is there once.
TEST(Datei, AntwortVerloren) {
  const Ordner ordner;
  const std::string pfad = ordner.datei("k.txt", "Rad: Werwolfnacht\n");
  const Lauf lauf = avdatum(mit(pfad, {"ereignis", "neu", "Windstag: Markt"}), {.ausgabe = "/dev/full",
                                                                                .nutzer = std::nullopt,
                                                                                .zeit = std::chrono::seconds(60),
                                                                                .home = starten::ohneKampagne(),
                                                                                .umgebung = {}});
  EXPECT_EQ(lauf.status, 4);
  EXPECT_EQ(lauf.fehler,
            meldung("Die Änderung ist gemacht, aber ihre Antwort konnte nicht geschrieben werden: No space left on "
                    "device."));
  EXPECT_EQ(starten::dateiInhalt(pfad), "Rad: Werwolfnacht\nWindstag: Markt\n");
  // Nothing changed: a lost answer is a fault of the output, as before.
  EXPECT_EQ(avdatum(mit(pfad, {"ereignis", "liste"}), {.ausgabe = "/dev/full",
                                                       .nutzer = std::nullopt,
                                                       .zeit = std::chrono::seconds(60),
                                                       .home = starten::ohneKampagne(),
                                                       .umgebung = {}})
                .status,
            1);
}

// An empty path names no file: it is a fault of the command line, and the default
// campaign is left alone.
TEST(Datei, LeererPfad) {
  const Ordner home;
  Wie wie;
  wie.home = home.pfad();
  const Lauf lauf = avdatum({"--kampagne", "", "ereignis", "neu", "Rad: x"}, wie);
  EXPECT_EQ(lauf.status, 2);
  EXPECT_EQ(lauf.fehler, starten::aufrufMeldung("'' ist kein Wert für --kampagne: erwartet wird der Pfad der "
                                                "Kampagnendatei."));
  EXPECT_TRUE(fs::is_empty(home.pfad()));
}

// What a writer that died left beside the file goes with the next change; nothing is left
// beside it, no lock file either.
TEST(Datei, NichtsBleibtDaneben) {
  const Ordner ordner;
  const std::string pfad = ordner.datei("k.txt", "Rad: Werwolfnacht\n");
  ASSERT_TRUE(fs::exists(ordner.datei(".k.txt.Zq81xA", "Rad: Werwolfnacht\nhalb")));
  ASSERT_EQ(avdatum(mit(pfad, {"ereignis", "neu", "Windstag: Markt"})).status, 0);
  std::vector<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(ordner.pfad())) {
    namen.push_back(eintrag.path().filename().string());
  }
  EXPECT_EQ(namen, std::vector<std::string>{"k.txt"});
}

// A symbolic link that points at itself is told once; a path with a line break in it is
// shown with "?" in the notices of its unreadable lines.
TEST(Datei, PfadeInMeldungen) {
  const Ordner ordner;
  const std::string schleife = ordner.pfad() + "/schleife";
  fs::create_symlink("schleife", schleife);
  const Lauf lauf = avdatum(mit(schleife, {"ereignis", "neu", "Rad: x"}));
  EXPECT_EQ(lauf.status, 3);
  EXPECT_EQ(
      lauf.fehler,
      meldung("\"" + schleife +
              "\" kann nicht gelesen werden: Zu viele Ebenen aus symbolischen Verknüpfungen. Die Antworten stehen "
              "ohne die Kampagne."));

  const std::string umbrochen = ordner.datei("zwei\nZeilen.txt", "Rad Werwolfnacht\n");
  const Lauf hinweis = avdatum(mit(umbrochen, {"ereignis", "liste"}));
  EXPECT_EQ(hinweis.fehler.substr(0, hinweis.fehler.find(":1:")), ordner.pfad() + "/zwei?Zeilen.txt");
}

// A text with control characters is listed with each shown as "?", and is no new entry.
TEST(Datei, SteuerzeichenInListe) {
  const Ordner ordner;
  const std::string pfad = ordner.datei("k.txt", "Rad: \x1B]0;gehackt\x07Werwolfnacht \xC2\x9B\n");
  const Lauf liste = avdatum(mit(pfad, {"ereignis", "liste"}));
  EXPECT_EQ(liste.aus, "1  Rad: ?]0;gehackt?Werwolfnacht ?\n");
  const Lauf weg = avdatum(mit(pfad, {"ereignis", "weg", "1"}));
  EXPECT_EQ(weg.aus, "Entfernt: 1  Rad: ?]0;gehackt?Werwolfnacht ?\n");
  EXPECT_EQ(starten::dateiInhalt(pfad), "");
}

// The calendar file stops where calendar programs' dates do (libical's, for one), after the
// earthly year 3000.
TEST(Datei, KalenderBisZumJahr3000) {
  const Lauf jahr3000 = avdatum({"ics", "2023"});
  EXPECT_EQ(jahr3000.status, 0) << jahr3000.fehler;
  EXPECT_NE(jahr3000.aus.find("DTSTART;VALUE=DATE:30001230\r\nDTEND;VALUE=DATE:30001231\r\n"), std::string::npos);
  EXPECT_EQ(jahr3000.aus.find("DTSTART;VALUE=DATE:30001231"), std::string::npos);
  for (const std::string& jahr : {std::string("2023"), std::string("2024"), std::string("9000")}) {
    EXPECT_EQ(avdatum({"ics", jahr}).aus.find("00000000"), std::string::npos) << jahr;
  }
}

// Within three times the file's size and a constant, for a campaign of some 20 MB: the run
// holds the file once, its lines as places in it, and a change does not hold it twice.
TEST(Datei, SpeicherHoechstensDreimalDieDatei) {
  if (mitAsan) {
    GTEST_SKIP() << "AddressSanitizer's own memory is no measure";
  }
  const Ordner ordner;
  std::string text = "# Viele Einträge\nKampagnentag: 3. Rondra 1040 BF\n";
  constexpr std::array<std::string_view, 6> arten{"{}. Rondra 1040 BF: Ereignis {}",
                                                  "{}. Rahja: Tsatag {}",
                                                  "jeden {}.: Sold {}",
                                                  "Windstag: Markt {}{}",
                                                  "Rad: Mondnacht {}{}",
                                                  "alle {} Tage ab 1. Praios 1040: Bote {}"};
  for (int i = 0; text.size() < std::size_t{20} << 20U; ++i) {
    text += fmt::format(fmt::runtime(arten.at(static_cast<std::size_t>(i) % arten.size())), i % 28 + 2, i);
    text += '\n';
  }
  const std::string pfad = ordner.datei("k.txt", text);
  const long grenzeKiB = static_cast<long>(3 * text.size() / 1024) + (32L << 10);
  for (const std::vector<std::string>& worte :
       std::vector<std::vector<std::string>>{{"ereignisse"},
                                             {"ereignis", "liste"},
                                             {"kampagne"},
                                             {"ereignis", "neu", "Rad: x"},
                                             {"ereignis", "ändern", "3", "Kelch: y"},
                                             {"ereignis", "weg", "3"},
                                             {"kampagne", "4. Rondra 1040"},
                                             {"weiter"}}) {
    const Lauf lauf = avdatum(mit(pfad, worte));
    EXPECT_EQ(lauf.status, 0) << worte.front() << ": " << lauf.fehler;
    EXPECT_LE(lauf.speicherKiB, grenzeKiB) << worte.front() << " " << (worte.size() > 1 ? worte[1] : "");
  }
}

// At a terminal, a change by line number shows the line and asks: no leaves the file as
// it was (status 1), yes changes it.
TEST(Datei, AmTerminalGefragt) {
  const Ordner ordner;
  const std::string pfad = ordner.datei("k.txt", "28. Rahja: Alriks Tsatag\nRad: Werwolfnacht\n");
  const auto amTerminal = [&pfad](const std::vector<std::string>& worte, std::string_view antwort) {
    int steuer = -1;
    const pid_t kind = ::forkpty(&steuer, nullptr, nullptr, nullptr);
    if (kind == 0) {
      alsAvdatum(mit(pfad, worte), starten::ohneKampagne());
    }
    // The question first, then the answer typed.
    std::string gesehen;
    std::array<char, 512> puffer{};
    while (gesehen.find("[j/N] ") == std::string::npos) {
      const ssize_t n = ::read(steuer, puffer.data(), puffer.size());
      if (n <= 0) {
        break;
      }
      gesehen.append(puffer.data(), static_cast<std::size_t>(n));
    }
    [[maybe_unused]] const ssize_t getippt = ::write(steuer, antwort.data(), antwort.size());
    for (ssize_t n = 0; (n = ::read(steuer, puffer.data(), puffer.size())) > 0;) {
      gesehen.append(puffer.data(), static_cast<std::size_t>(n));
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    ::close(steuer);
    return std::pair{starten::exitStatus(status), gesehen};
  };
  const auto [nein, nichts] = amTerminal({"ereignis", "weg", "2"}, "n\n");
  EXPECT_EQ(nein, 1);
  EXPECT_NE(nichts.find("Zeile 2: Rad: Werwolfnacht\r\nentfernen? [j/N] "), std::string::npos) << nichts;
  EXPECT_NE(nichts.find("avdatum: Zeile 2 bleibt, wie sie ist."), std::string::npos) << nichts;
  EXPECT_EQ(starten::dateiInhalt(pfad), "28. Rahja: Alriks Tsatag\nRad: Werwolfnacht\n");

  const auto [ja, geaendert] = amTerminal({"ereignis", "ändern", "1", "28. Rahja: Alriks Geburtstag"}, "j\n");
  EXPECT_EQ(ja, 0) << geaendert;
  EXPECT_NE(geaendert.find("Zeile 1: 28. Rahja: Alriks Tsatag\r\nändern in: 28. Rahja: Alriks Geburtstag? [j/N] "),
            std::string::npos)
      << geaendert;
  EXPECT_EQ(starten::dateiInhalt(pfad), "28. Rahja: Alriks Geburtstag\nRad: Werwolfnacht\n");
}

// The campaign's words for a folder that does not exist, as avdatum reports a campaign it
// cannot read.
std::string ohneOrdner(const std::string& ordner, const std::string& datei) {
  return meldung(fmt::format(
      "Den Ordner \"{}\" gibt es nicht, also auch keine Kampagne \"{}\": ist der Pfad vertippt? Eine neue "
      "Kampagne entsteht nur in einem Ordner, den es schon gibt; angelegt ist nichts. Die Antworten stehen ohne "
      "die Kampagne.",
      ordner, datei));
}

// A campaign named in a folder that does not exist, by the command line, the variable or
// the choice remembered, is a mistyped path: status 3, the folder named, nothing made.
TEST(Datei, OrdnerFehltIstEinFehler) {
  const Ordner ordner;
  const std::string home = ordner.pfad() + "/home";
  const std::string fehlt = ordner.pfad() + "/nix/dir";
  const std::string pfad = fehlt + "/k.txt";
  ASSERT_TRUE(fs::exists(ordner.datei("home/.config/zorvek/kampagne", pfad + "\n")));
  const Wie gemerkt{
      .ausgabe = {}, .nutzer = std::nullopt, .zeit = std::chrono::seconds(60), .home = home, .umgebung = {}};
  Wie variable = gemerkt;
  variable.umgebung = {"ZORVEK_KAMPAGNE=" + pfad};
  const Wie angegeben;
  for (const auto& [worte, wie] : std::vector<std::pair<std::vector<std::string>, Wie>>{
           {mit(pfad, {"ereignis", "neu", "Rad: x"}), angegeben},
           {mit(pfad, {"kampagne", "1. Praios 1040"}), angegeben},
           {{"ereignis", "neu", "Rad: x"}, variable},
           {{"ereignis", "neu", "Rad: x"}, gemerkt},
           {{"ereignis", "liste"}, gemerkt},
       }) {
    const Lauf lauf = avdatum(worte, wie);
    EXPECT_EQ(lauf.status, 3) << worte.back();
    EXPECT_EQ(lauf.fehler, ohneOrdner(fehlt, "k.txt")) << worte.back();
    EXPECT_FALSE(fs::exists(ordner.pfad() + "/nix")) << worte.back();
  }
}

// A file not there yet is made by the first change, which says so; the usual place's
// folder, the program's own, is made with it. The next change says nothing.
TEST(Datei, NeuAngelegtGesagt) {
  const Ordner ordner;
  const std::string pfad = ordner.pfad() + "/k.txt";
  const Lauf erster = avdatum(mit(pfad, {"ereignis", "neu", "Rad: Werwolfnacht"}));
  EXPECT_EQ(erster.status, 0);
  EXPECT_EQ(erster.aus, "1  Rad: Werwolfnacht\n");
  EXPECT_EQ(erster.fehler, meldung("Die Kampagnendatei " + pfad + " ist neu angelegt."));
  const Lauf zweiter = avdatum(mit(pfad, {"ereignis", "neu", "Windstag: Markt"}));
  EXPECT_EQ(zweiter.fehler, "");
  EXPECT_EQ(starten::dateiInhalt(pfad), "Rad: Werwolfnacht\nWindstag: Markt\n");

  Wie zuhause;
  zuhause.home = ordner.pfad() + "/home";
  fs::create_directory(zuhause.home);
  const std::string ueblich = zuhause.home + "/.local/share/zorvek/kampagne.txt";
  const Lauf dort = avdatum({"kampagne", "3. Rondra 1040", "--format", "%d. %B %Y"}, zuhause);
  EXPECT_EQ(dort.status, 0) << dort.fehler;
  EXPECT_EQ(dort.fehler, meldung("Die Kampagnendatei " + ueblich + " ist neu angelegt."));
  EXPECT_EQ(starten::dateiInhalt(ueblich), "Kampagnentag: 3. Rondra 1040 BF\n");
}

// ereignis liste with nothing to list says why on standard error, where the list stays
// empty, and ends with 0: a campaign without entries is no fault.
TEST(Datei, ListeOhneEintraege) {
  const Ordner ordner;
  const std::string fehlt = ordner.pfad() + "/k.txt";
  const std::string leer = ordner.datei("leer.txt", "# Die Helden von Gareth\nKampagnentag: 3. Rondra 1040 BF\n");
  struct Fall {
    std::string pfad;
    std::vector<std::string> worte;
    std::string fehler;
  };
  const std::string nochNicht =
      "Die Kampagnendatei " + fehlt +
      " gibt es noch nicht, also auch keinen Eintrag; avdatum ereignis neu \"WANN: TEXT\" legt sie mit dem ersten an.";
  for (const Fall& f : std::vector<Fall>{
           {fehlt, {"ereignis", "liste"}, nochNicht},
           {fehlt, {"ereignis", "liste", "--json"}, nochNicht},
           {leer,
            {"ereignis", "liste"},
            leer + " hat noch keinen Eintrag; avdatum ereignis neu \"WANN: TEXT\" trägt "
                   "einen ein."},
       }) {
    const Lauf lauf = avdatum(mit(f.pfad, f.worte));
    EXPECT_EQ(lauf.status, 0) << f.fehler;
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehler, meldung(f.fehler));
  }
  EXPECT_FALSE(fs::exists(fehlt));
}

// avdatum kampagne names the file and where the choice came from; --datei chooses one and
// remembers it, for every later run (and the window) until another is chosen, but for a
// run the command line or the variable chooses for. What cannot be chosen is not remembered.
TEST(Datei, KampagneNenntUndWaehltDatei) {
  const Ordner ordner;
  Wie wie;
  wie.home = ordner.pfad() + "/home";
  fs::create_directory(wie.home);
  const std::string gedaechtnis = wie.home + "/.config/zorvek/kampagne";
  const std::string ueblich = wie.home + "/.local/share/zorvek/kampagne.txt";

  const Lauf zuerst = avdatum({"kampagne"}, wie);
  EXPECT_EQ(zuerst.status, 1);
  EXPECT_EQ(zuerst.aus, "Kampagne:     " + ueblich + " (der übliche Ort, keine andere gewählt; noch nicht angelegt)\n");
  EXPECT_EQ(zuerst.fehler, meldung(ueblich + " setzt keinen Kampagnentag; avdatum kampagne TAG setzt ihn."));

  const std::string thorwal = ordner.datei("thorwal.txt", "Kampagnentag: 1. Praios 1040 BF\nWindstag: Thing\n");
  const std::string tag = avdatum(mit(thorwal, {"1. Praios 1040"})).aus;
  const std::string nachThorwal = "Kampagne:     " + thorwal + " (zuletzt gewählt, gemerkt in " + gedaechtnis + ")\n";
  const Lauf gewaehlt = avdatum({"kampagne", "--datei", thorwal}, wie);
  EXPECT_EQ(gewaehlt.status, 0) << gewaehlt.fehler;
  EXPECT_EQ(gewaehlt.aus, nachThorwal + tag);
  EXPECT_EQ(gewaehlt.fehler, "");
  EXPECT_EQ(starten::dateiInhalt(gedaechtnis), thorwal + "\n");
  // Every later run takes it.
  EXPECT_EQ(avdatum({"kampagne"}, wie).aus, nachThorwal + tag);
  EXPECT_EQ(avdatum({"ereignis", "neu", "Rad: Werwolfnacht"}, wie).status, 0);
  EXPECT_EQ(starten::dateiInhalt(thorwal), "Kampagnentag: 1. Praios 1040 BF\nWindstag: Thing\nRad: Werwolfnacht\n");
  EXPECT_FALSE(fs::exists(ueblich));

  // A run's own choice is named as such; a choice remembered under $ZORVEK_KAMPAGNE says
  // that the variable still wins.
  const std::string gareth = ordner.datei("gareth.txt", "Windstag: Markt\n");
  EXPECT_EQ(avdatum(mit(gareth, {"kampagne"}), wie).aus, "Kampagne:     " + gareth + " (mit --kampagne angegeben)\n");
  Wie variable = wie;
  variable.umgebung = {"ZORVEK_KAMPAGNE=" + gareth};
  EXPECT_EQ(avdatum({"kampagne"}, variable).aus, "Kampagne:     " + gareth + " (aus $ZORVEK_KAMPAGNE)\n");
  const std::string neu = ordner.pfad() + "/neu.txt";
  const Lauf unterVariable = avdatum({"kampagne", "--datei", neu}, variable);
  EXPECT_EQ(unterVariable.status, 0);
  EXPECT_EQ(unterVariable.fehler, meldung("Gemerkt ist nun " + neu + "; es gilt aber " + gareth +
                                          ", solange $ZORVEK_KAMPAGNE diese Datei nennt."));
  EXPECT_EQ(starten::dateiInhalt(gedaechtnis), neu + "\n");
  EXPECT_EQ(avdatum({"kampagne"}, wie).aus,
            "Kampagne:     " + neu + " (zuletzt gewählt, gemerkt in " + gedaechtnis + "; noch nicht angelegt)\n");

  // Refused, and the choice stays: a folder that does not exist, --kampagne beside it.
  const Lauf vertippt = avdatum({"kampagne", "--datei", ordner.pfad() + "/nix/k.txt"}, wie);
  EXPECT_EQ(vertippt.status, 3);
  EXPECT_EQ(vertippt.fehler, meldung("Den Ordner \"" + ordner.pfad() +
                                     "/nix\" gibt es nicht, also auch keine Kampagne \"k.txt\": ist der Pfad "
                                     "vertippt? Eine neue Kampagne entsteht nur in einem Ordner, den es schon gibt; "
                                     "angelegt ist nichts."));
  const Lauf beide = avdatum(mit(gareth, {"kampagne", "--datei", thorwal}), wie);
  EXPECT_EQ(beide.status, 2);
  EXPECT_EQ(beide.fehler, starten::aufrufMeldung(
                              "--datei und --kampagne schließen einander aus; es darf nur eine der beiden stehen."));
  EXPECT_EQ(starten::dateiInhalt(gedaechtnis), neu + "\n");
}

// Writers from several avdatum at once, each adding its entries one run after another:
// every entry is there once, the lines before are unchanged and first, and nothing but the
// campaign is left in its folder (no lock file, no new file).
TEST(Datei, ProgrammeNebeneinander) {
  constexpr int programme = 4;
  constexpr int jeProgramm = 8;
  const Ordner ordner;
  const std::string vorher = "# Gareth\r\nKampagnentag: 3. Rondra 1040 BF\r\nF\xFCnf: kaputt\r\n";
  const std::string pfad = ordner.datei("k.txt", vorher);
  std::vector<pid_t> kinder;
  for (int p = 0; p < programme; ++p) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      for (int i = 0; i < jeProgramm; ++i) {
        if (avdatum(mit(pfad, {"ereignis", "neu", fmt::format("Windstag: Programm {} Eintrag {}", p, i)})).status !=
            0) {
          ::_exit(1);
        }
      }
      ::_exit(0);
    }
    kinder.push_back(kind);
  }
  for (const pid_t kind : kinder) {
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_EQ(starten::exitStatus(status), 0);
  }
  const std::string nachher = starten::dateiInhalt(pfad);
  ASSERT_TRUE(nachher.starts_with(vorher)) << nachher;
  std::vector<std::string> neue;
  for (std::size_t anfang = vorher.size(); anfang < nachher.size();) {
    const std::size_t ende = nachher.find("\r\n", anfang);
    neue.push_back(nachher.substr(anfang, ende - anfang));
    anfang = ende == std::string::npos ? nachher.size() : ende + 2;
  }
  std::ranges::sort(neue);
  std::vector<std::string> erwartet;
  for (int p = 0; p < programme; ++p) {
    for (int i = 0; i < jeProgramm; ++i) {
      erwartet.push_back(fmt::format("Windstag: Programm {} Eintrag {}", p, i));
    }
  }
  std::ranges::sort(erwartet);
  EXPECT_EQ(neue, erwartet);
  std::vector<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(ordner.pfad())) {
    namen.push_back(eintrag.path().filename().string());
  }
  EXPECT_EQ(namen, std::vector<std::string>{"k.txt"});
}

}  // namespace
