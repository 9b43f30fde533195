#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <future>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/kalender.hpp"
#include "campaign/datei.hpp"
#include "campaign/kampagne.hpp"

class QFileSystemWatcher;
class QTimer;

// The campaign a month sheet shows: its file as last read, read again whenever it changes
// on disk (through avdatum, a text editor, another window), and changed through the
// campaign library, which touches only the lines it means; each change rewrites the
// players' calendar file the campaign names, beside the window (for a large campaign that
// takes seconds), the last change's calendar written last.
class TKampagnenquelle : public QObject {
  Q_OBJECT

 public:
  // The campaign in that file, read once lesenBeginnen asks for it or it is first needed.
  TKampagnenquelle(const std::filesystem::path& pfad, QObject* eltern);
  TKampagnenquelle(const TKampagnenquelle&) = delete;
  TKampagnenquelle& operator=(const TKampagnenquelle&) = delete;
  TKampagnenquelle(TKampagnenquelle&&) = delete;
  TKampagnenquelle& operator=(TKampagnenquelle&&) = delete;
  ~TKampagnenquelle() override;

  [[nodiscard]] const std::filesystem::path& pfad() const { return datei_.pfad(); }
  // True once the file is there: before its first change there may be none.
  [[nodiscard]] bool vorhanden() const;

  // The campaign as last read; empty where the file cannot be read. The first call waits
  // for the first reading.
  [[nodiscard]] const campaign::Kampagne& kampagne();
  // Why the file cannot be read, in German; empty where it can.
  [[nodiscard]] const QString& lesefehler();

  // The same, without waiting: what is read so far, empty until the first reading is in.
  // Its arrival is announced with geaendert where it differs, so that a view can show
  // itself at once and its campaign when it comes.
  [[nodiscard]] const campaign::Kampagne& kampagneSoweit() const { return kampagne_; }
  [[nodiscard]] const QString& lesefehlerSoweit() const { return lesefehler_; }
  // True once the first reading is in.
  [[nodiscard]] bool gelesen() const { return begonnen_ && !erstesLesen_.valid(); }
  // True while the players' calendar file is being rewritten after a change.
  [[nodiscard]] bool kalenderInArbeit() const { return kalender_.valid(); }

  // Starts the first reading beside the caller, who meanwhile shows what it has; once done
  // it is taken in and announced in the window's own turn. Once only; invokable, so that
  // a view can ask for it queued behind its first frame.
  Q_INVOKABLE void lesenBeginnen();

  // Another file, read at once and watched from now on.
  void wechseln(const std::filesystem::path& pfad);

  // Changes, each under the file's lock, the file read again afterwards: true where made.
  // A refusal or a failure is shown with the words of its kind, and the file stays as it
  // was. erwartet: the line's bytes as the caller saw them, so that a line changed since
  // is refused.
  bool hinzufuegen(std::string_view zeile);
  bool ersetzen(int zeile, std::string_view neu, std::string_view erwartet);
  bool entfernen(int zeile, std::string_view erwartet);
  bool tagSetzen(calendar::Tagesnummer tag);
  // The campaign's day so many days on (or back) from where the file has it, read and
  // written under one lock: the day it was and the day it is, where the change was made.
  std::optional<std::pair<calendar::Tagesnummer, calendar::Tagesnummer>> tagVerschieben(int tage);

  // The changes made here can be undone, the last first, each only where its line is
  // still what it wrote (a line changed since is refused, and that change is dropped).
  // What the next undo undoes, for a menu ("„Markt“ hinzufügen"); empty where nothing.
  [[nodiscard]] QString rueckgaengigText() const;
  bool rueckgaengig();

 signals:
  // The campaign read differs from the one before: changed here or elsewhere.
  void geaendert();
  // The same, for a change made elsewhere (avdatum, an editor), once for each such change.
  void vonAussenGeaendert();

 private:
  // Reads the file now; geaendert where it differs from what was read before.
  void lesen();
  // Takes the first reading, waiting for it where it is not done yet.
  void ersteLesungNehmen();
  // Called by the first reading when it is done, across threads: takes it, and announces
  // it where it differs from the empty campaign shown before.
  Q_INVOKABLE void ersteLesungAnsagen();
  // Takes what was read; true where it differs from what was read before.
  bool uebernehmen(campaign::Ergebnis<campaign::Kampagne> gelesen);
  // Watches the file and the folders its change arrives through, or the nearest folder
  // above that exists.
  void beobachten();
  // Shows a refusal or what a change made has to say; a change made is remembered for
  // undo under its name (none: not remembered).
  bool ergebnisPruefen(const campaign::Ergebnis<campaign::Aenderung>& ergebnis, const QString& was);
  bool aenderungPruefen(const campaign::Aenderung& aenderung, const QString& was);
  // The players' calendar file rewritten beside the window after a change, where the
  // campaign names one; while one rewrite runs, one more follows it.
  void kalenderErneuern();
  // Called by the rewrite when it is done, across threads: says what it has to say, and
  // starts the one that waited.
  Q_INVOKABLE void kalenderFertig();

  // A change made here, to be undone, and its name.
  struct Schritt {
    campaign::Aenderung aenderung;
    QString was;
  };

  campaign::Kampagnendatei datei_;
  bool begonnen_ = false;  // the first reading started
  std::future<campaign::Ergebnis<campaign::Kampagne>> erstesLesen_;
  campaign::Kampagne kampagne_;
  bool ersteUnangesagt_ = false;  // the first reading taken and differing, not yet announced
  QString lesefehler_;
  QFileSystemWatcher* waechter_;
  QTimer* nachlauf_;                   // a writer's several steps make one reading
  std::vector<Schritt> rueckgaengig_;  // the last change last
  std::future<campaign::Ergebnis<std::vector<campaign::Hinweis>>> kalender_;
  bool kalenderNochmal_ = false;  // a change came while the calendar was rewritten
};
