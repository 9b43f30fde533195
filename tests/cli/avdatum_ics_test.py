#!/usr/bin/env python3
"""avdatum ics read back by real clients: Debian's python3-icalendar parses every export
(each VEVENT an all-day event on its earthly day, UIDs that stay across exports of other
spans and edits elsewhere in the file, lines folded and texts escaped as RFC 5545 wants),
and khal imports one into a calendar of its own and lists the events on their dates. The
players' calendar file a campaign names is rewritten by every change, and read the same way.

    avdatum_ics_test.py AVDATUM KHAL"""

import datetime
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

import icalendar

AVDATUM, KHAL = sys.argv[1], sys.argv[2]

SKRIPT = "<script>alert(1)</script>"
ALRIK = 'Alrik, "der Große"; Sohn\\von Hane'
# Long enough to be folded, with a multi-byte character at each place a fold could fall.
LANG = "Große Äöü-Prüfung " + "äöüß" * 30
HELDEN = f"""# Die Helden von Gareth
Kampagnentag: 3. Rondra 1040 BF
Windstag: Markt in Gareth
erster Erdtag im Rondra: Turnier zu Gareth
Rad: Werwolfnacht
5. Rondra: {SKRIPT}
6. Rondra: {ALRIK}
28. Rahja: {LANG}
"""

fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


def avdatum(datei, *argumente, umgebung=None):
    env = {"LC_ALL": "C", "HOME": "/nonexistent", "PATH": os.environ.get("PATH", "/usr/bin:/bin"), **(umgebung or {})}
    ergebnis = subprocess.run([AVDATUM, "--kampagne", str(datei), *argumente], capture_output=True, env=env,
                              check=False)
    if ergebnis.returncode != 0:
        fehler.append(f"avdatum {' '.join(argumente)}: exit {ergebnis.returncode}: {ergebnis.stderr.decode()}")
    return ergebnis.stdout


def lauf(datei, *argumente):
    """avdatum's whole answer, whatever its exit status."""
    env = {"LC_ALL": "C", "HOME": "/nonexistent", "PATH": os.environ.get("PATH", "/usr/bin:/bin")}
    return subprocess.run([AVDATUM, "--kampagne", str(datei), *argumente], capture_output=True, env=env, check=False)


def termine(roh):
    """The VEVENTs as (earthly day, summary) -> the event, parsed by icalendar."""
    kalender = icalendar.Calendar.from_ical(roh)
    alle = {}
    for t in kalender.walk("VEVENT"):
        start, ende = t.decoded("DTSTART"), t.decoded("DTEND")
        pruefe(type(start) is datetime.date and type(ende) is datetime.date, f"not all-day: {t.to_ical()!r}")
        pruefe(t["DTSTART"].params.get("VALUE") == "DATE", f"DTSTART without VALUE=DATE: {t['SUMMARY']}")
        pruefe("DTSTAMP" in t, f"no DTSTAMP: {t['SUMMARY']}")
        schluessel = (start, str(t["SUMMARY"]))
        pruefe(schluessel not in alle, f"twice: {schluessel}")
        alle[schluessel] = t
    return alle


def ohne_stempel(roh):
    """The lines of an export but its DTSTAMPs, the time it was written."""
    return [z for z in roh.split(b"\r\n") if not z.startswith(b"DTSTAMP:")]


def roh_pruefen(roh, was):
    """CRLF after every line, each within 75 octets and whole UTF-8 characters."""
    pruefe(roh.endswith(b"END:VCALENDAR\r\n"), f"{was}: does not end with END:VCALENDAR and CRLF")
    zeilen = roh.split(b"\r\n")[:-1]
    for z in zeilen:
        pruefe(b"\n" not in z and b"\r" not in z, f"{was}: a bare line break in {z!r}")
        pruefe(len(z) <= 75, f"{was}: {len(z)} octets in {z!r}")
        pruefe(z != b" ", f"{was}: a fold leaves an empty continuation line")
        try:
            z.decode("utf-8")
        except UnicodeDecodeError:
            fehler.append(f"{was}: a fold splits a character in {z!r}")
    return zeilen


with tempfile.TemporaryDirectory(prefix="avdatum-ics-") as ordner:
    ordner = Path(ordner)
    datei = ordner / "kampagne.txt"
    datei.write_text(HELDEN, encoding="utf-8")

    # The year of the campaign's day: 1040 BF, the earthly year 2017.
    roh = avdatum(datei, "ics")
    zeilen = roh_pruefen(roh, "ics")
    pruefe(any(z.startswith(b" ") for z in zeilen), "the long summary is not folded")
    pruefe(ohne_stempel(roh) == ohne_stempel(avdatum(datei, "ics", "1040")), "ics without a year is not the campaign's")
    jahr = termine(roh)
    tage = {t for t, _ in jahr}
    pruefe(min(tage) == datetime.date(2017, 1, 1) and max(tage) == datetime.date(2017, 12, 31),
           f"1040 BF spans {min(tage)}..{max(tage)}")

    # Every event, holiday and phase begin of the agenda's days, and nothing else.
    erwartet = set()
    for zeile in avdatum(datei, "--json", "ereignisse", "1. Praios 1040", "-n", "365").decode().splitlines():
        tag = json.loads(zeile)
        irdisch = datetime.date.fromisoformat(tag["irdisch"])
        erwartet |= {(irdisch, e) for e in tag["ereignisse"] + tag["feiertage"]}
    pruefe(erwartet <= set(jahr), f"missing: {sorted(erwartet - set(jahr))[:5]}")
    ueberzaehlig = {(t, s) for t, s in set(jahr) - erwartet if not s.split(" ")[0] in "○◑●◐"}
    pruefe(not ueberzaehlig, f"not in the agenda: {sorted(ueberzaehlig)[:5]}")

    # The texts as written, the Aventurian date line in the description, the next day as DTEND.
    for tag, text, beschreibung in ((datetime.date(2017, 2, 4), SKRIPT, "Wassertag, 5. Rondra 1040 nach Bosparans Fall"),
                                    (datetime.date(2017, 2, 5), ALRIK, "Windstag, 6. Rondra 1040 nach Bosparans Fall"),
                                    (datetime.date(2017, 12, 24), LANG, "Windstag, 28. Rahja 1040 nach Bosparans Fall"),
                                    (datetime.date(2017, 2, 14), "● Rad (Vollmond)",
                                     "Markttag, 15. Rondra 1040 nach Bosparans Fall")):
        t = jahr.get((tag, text))
        pruefe(t is not None, f"no {text!r} on {tag}")
        if t is not None:
            pruefe(str(t["DESCRIPTION"]) == beschreibung, f"{text!r}: description {t['DESCRIPTION']!r}")
            pruefe(t.decoded("DTEND") == tag + datetime.timedelta(days=1), f"{text!r}: DTEND {t.decoded('DTEND')}")
    pruefe(b"SUMMARY:Alrik\\, \"der Gro\xc3\x9fe\"\\; Sohn\\\\von Hane\r\n" in roh, "the summary is not escaped")

    # UIDs: one per event, the same in an export of another span and after a line is put
    # in front of the entries (which shifts every line number).
    uids = {s: str(t["UID"]) for s, t in jahr.items()}
    pruefe(len(set(uids.values())) == len(uids), "a UID stands for two events")
    datei.write_text(HELDEN.replace("Windstag:", "# ein neuer Abschnitt\nWindstag:"), encoding="utf-8")
    teil = termine(avdatum(datei, "ics", "5. Rondra 1040", "bis", "30. Rondra 1040"))
    pruefe(teil and all(str(t["UID"]) == uids.get(s) for s, t in teil.items()), "UIDs differ between exports")
    pruefe({s for s in teil if s[0] == datetime.date(2017, 2, 5)} ==
           {(datetime.date(2017, 2, 5), x) for x in ("Markt in Gareth", ALRIK, "Nationalfeiertag")},
           f"6 Rondra 1040: {sorted(s for s in teil if s[0] == datetime.date(2017, 2, 5))}")

    # Each kind left out on its own.
    for option, kategorie in (("--ohne-ereignisse", "Ereignis"), ("--ohne-feiertage", "Feiertag"),
                              ("--ohne-mada", "Madaphase")):
        ohne = termine(avdatum(datei, "ics", "1040", option))
        arten = {str(t["CATEGORIES"].cats[0]) for t in ohne.values()}
        pruefe(arten == {"Ereignis", "Feiertag", "Madaphase"} - {kategorie}, f"{option}: {arten}")

    # A leap year's fifth Nameless Day covers 30 and 31 December; days without an earthly
    # date are left out, and what is left is still a calendar.
    schaltjahr = termine(avdatum(datei, "ics", "1031", "--ohne-ereignisse", "--ohne-mada"))
    shihayazad = schaltjahr.get((datetime.date(2008, 12, 30), "Shihayazad"))
    pruefe(shihayazad is not None and shihayazad.decoded("DTEND") == datetime.date(2009, 1, 1),
           "the fifth Nameless Day of 1031 BF does not end on 1 January 2009")
    vorher = lauf(datei, "ics", "1. Praios 978 vor", "bis", "30. Rahja 978 vor")
    roh_pruefen(vorher.stdout, "before the year 1")
    pruefe(termine(vorher.stdout) == {} and vorher.returncode == 1, "days without an earthly date were written")

    # A text's control characters (the escape that sets a terminal's title, BEL, NUL, DEL,
    # CSI as a C1 character) are left out of SUMMARY; the tab, umlauts and emoji stay, and
    # the NUL cuts nothing short. No byte of the file is a control character but CR LF and HTAB.
    steuer = ordner / "steuer.txt"
    steuer.write_text("5. Rondra 1040 BF: Markt \x1b]0;Titel\x07 am\x00 Tor\x7f \x9b2J\tGrüße 🐉\n", encoding="utf-8")
    roh = avdatum(steuer, "ics", "1040")
    roh_pruefen(roh, "control characters")
    for i, b in enumerate(roh):
        crlf = roh[i:i + 2] == b"\r\n" or roh[i - 1:i + 1] == b"\r\n"
        c1 = b == 0xC2 and i + 1 < len(roh) and 0x80 <= roh[i + 1] <= 0x9F
        pruefe(not ((b < 0x20 and b != 0x09 and not crlf) or b == 0x7F or c1), f"control byte {b:#04x} at {i}")
    pruefe((datetime.date(2017, 2, 4), "Markt ]0;Titel am Tor 2J\tGrüße 🐉") in termine(roh),
           f"summaries: {sorted(s for _, s in termine(roh) if s.startswith('Markt'))}")

    # Summaries with no blank, colon or semicolon to fold at, of each length around the
    # one whose last piece ends where a line may: every line whole and within its octets.
    woerter = [("Abenteuer-" * 8)[:laenge] for laenge in range(70, 78)]
    lang = ordner / "lang.txt"
    lang.write_text("".join(f"7. Rondra 1040 BF: {w}\n" for w in woerter), encoding="utf-8")
    roh = avdatum(lang, "ics", "7. Rondra 1040", "bis", "7. Rondra 1040", "--ohne-feiertage", "--ohne-mada")
    roh_pruefen(roh, "long words")
    pruefe(sorted(s for _, s in termine(roh)) == woerter, f"long words: {sorted(s for _, s in termine(roh))}")

    # No campaign's day: this year.
    ohne_tag = ordner / "ohne_tag.txt"
    ohne_tag.write_text("Windstag: Markt\n", encoding="utf-8")
    heute = json.loads(avdatum(ohne_tag, "--json", "heute"))
    diesjahr = termine(avdatum(ohne_tag, "ics"))
    pruefe({t for t, _ in diesjahr} == {t for t, _ in termine(avdatum(ohne_tag, "ics", str(heute["jahr"]),
                                                                       heute["vor"]))},
           "ics without a campaign's day is not this year")

    # khal, with its configuration and data in the temporary folder, imports a span and
    # lists each event on its day.
    datei.write_text(HELDEN, encoding="utf-8")
    khal = ordner / "khal"
    (khal / "kalender").mkdir(parents=True)
    (khal / "config").write_text(f"""[calendars]
[[zorvek]]
path = {khal / 'kalender'}
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = UTC
default_timezone = UTC
[default]
default_calendar = zorvek
""", encoding="utf-8")
    ics = khal / "rondra.ics"
    ics.write_bytes(avdatum(datei, "ics", "5. Rondra 1040", "bis", "7. Rondra 1040"))
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C.UTF-8", "HOME": str(khal),
           "XDG_CONFIG_HOME": str(khal / "conf"), "XDG_DATA_HOME": str(khal / "data"),
           "XDG_CACHE_HOME": str(khal / "cache")}
    einfuhr = subprocess.run([KHAL, "-c", str(khal / "config"), "import", "--batch", "-a", "zorvek", str(ics)],
                             capture_output=True, text=True, env=env, check=False)
    pruefe(einfuhr.returncode == 0, f"khal import: {einfuhr.returncode} {einfuhr.stderr}")
    liste = subprocess.run([KHAL, "-c", str(khal / "config"), "list", "--day-format", "",
                            "--format", "{start-date}|{end-date}|{title}|{description}", "2017-02-01", "2017-02-10"],
                           capture_output=True, text=True, env=env, check=False)
    gelistet = sorted(z for z in liste.stdout.splitlines() if z)
    erwartet_khal = sorted([
        f"2017-02-04|2017-02-04|{SKRIPT}|Wassertag, 5. Rondra 1040 nach Bosparans Fall",
        "2017-02-04|2017-02-04|Tag des Schwurs|Wassertag, 5. Rondra 1040 nach Bosparans Fall",
        f"2017-02-05|2017-02-05|{ALRIK}|Windstag, 6. Rondra 1040 nach Bosparans Fall",
        "2017-02-05|2017-02-05|Markt in Gareth|Windstag, 6. Rondra 1040 nach Bosparans Fall",
        "2017-02-05|2017-02-05|Nationalfeiertag|Windstag, 6. Rondra 1040 nach Bosparans Fall",
        "2017-02-06|2017-02-06|Nationalfeiertag|Erdtag, 7. Rondra 1040 nach Bosparans Fall",
        "2017-02-06|2017-02-06|Turnier zu Gareth|Erdtag, 7. Rondra 1040 nach Bosparans Fall",
    ])
    pruefe(gelistet == erwartet_khal, f"khal lists\n" + "\n".join(gelistet) + f"\n{liste.stderr}")

    # A span without anything to show is still a calendar, and says so (status 1).
    for worte, grund in ((["9023"], "kein irdisches Datum"),
                         (["1040", "--ohne-feiertage", "--ohne-mada"], "fällt kein Termin")):
        leer = ordner / "leer.txt"
        leer.write_text("Kampagnentag: 3. Rondra 1040 BF\n", encoding="utf-8")
        antwort = lauf(leer, "ics", *worte)
        pruefe(antwort.returncode == 1 and grund in antwort.stderr.decode(),
               f"ics {' '.join(worte)}: exit {antwort.returncode}, {antwort.stderr.decode()!r}")
        pruefe(termine(antwort.stdout) == {} and antwort.stdout.endswith(b"END:VCALENDAR\r\n"),
               f"ics {' '.join(worte)}: {antwort.stdout[-40:]!r}")

    # The players' calendar file: set once, rewritten by every change for the campaign's year
    # and the next, without secrets; a client subscribed to it (khal reading it anew into an
    # empty calendar, as a subscription replaces the whole calendar) shows a corrected entry
    # once and the old one no more.
    spieler = ordner / "spieler"
    spieler.mkdir()
    kampagne = spieler / "kampagne.txt"
    kampagne.write_text(HELDEN + "geheim: 6. Rondra 1040 BF: Der Verräter schlägt zu\n"
                        "7. Rondra 1040 BF: Turnir der Knappen\n", encoding="utf-8")
    antwort = lauf(kampagne, "ics", "--kalenderdatei", "aventurien.ics")
    kalender = spieler / "aventurien.ics"
    pruefe(antwort.returncode == 0 and antwort.stdout.decode() == f"Kalenderdatei: {kalender}\n",
           f"ics --kalenderdatei: {antwort.returncode} {antwort.stdout!r} {antwort.stderr!r}")
    pruefe("Kalenderdatei: aventurien.ics\n" in kampagne.read_text(encoding="utf-8"), "the line is not in the campaign")
    roh = kalender.read_bytes()
    roh_pruefen(roh, "the players' file")
    datei_termine = termine(roh)
    pruefe({t.year for t, _ in datei_termine} == {2017, 2018}, f"years {sorted({t.year for t, _ in datei_termine})}")
    pruefe(ohne_stempel(roh) == ohne_stempel(avdatum(kampagne, "ics", "1. Praios 1040", "bis", "5. Tag des Namenlosen 1041")),
           "the players' file is not what ics writes for the two years")

    zeilen = kampagne.read_text(encoding="utf-8").splitlines()
    nummer = zeilen.index("7. Rondra 1040 BF: Turnir der Knappen") + 1
    lauf(kampagne, "ereignis", "ändern", str(nummer), "7. Rondra 1040 BF: Turnier der Knappen")

    def abonniert():
        """khal's view of the players' file, read into an empty calendar as a subscription is."""
        vdir = khal / f"abo{len(list(khal.glob('abo*')))}"
        vdir.mkdir()
        konfiguration = khal / "abo.conf"
        konfiguration.write_text((khal / "config").read_text().replace(str(khal / "kalender"), str(vdir)))
        subprocess.run([KHAL, "-c", str(konfiguration), "import", "--batch", "-a", "zorvek", str(kalender)],
                       capture_output=True, text=True, env=env, check=False)
        return subprocess.run([KHAL, "-c", str(konfiguration), "list", "--day-format", "", "--format", "{title}",
                               "2017-02-01", "2017-02-10"], capture_output=True, text=True, env=env,
                              check=False).stdout.splitlines()

    titel = abonniert()
    pruefe(titel.count("Turnier der Knappen") == 1 and "Turnir der Knappen" not in titel,
           f"after the correction khal shows {sorted(t for t in titel if 'Knappen' in t)}")
    pruefe(not any("Verräter" in t for t in titel) and "Verräter".encode() not in kalender.read_bytes(),
           "a secret entry is in the players' file")

    # Every command that changes the campaign rewrites it; one that does not leaves it.
    for befehl, merkmal in ((["ereignis", "neu", "8. Rondra 1040 BF: Spielabend"], b"SUMMARY:Spielabend"),
                            (["kampagne", "1. Praios 1042"], b"1. Praios 1043 nach"),
                            (["weiter", "-400"], b"1. Praios 1041 nach")):
        lauf(kampagne, *befehl)
        pruefe(merkmal in kalender.read_bytes(), f"{' '.join(befehl)}: the players' file was not rewritten")
    vorher = kalender.read_bytes()
    lauf(kampagne, "ereignisse")
    pruefe(kalender.read_bytes() == vorher, "a command that changes nothing rewrote the players' file")

    # A players' file that cannot be written: the change is made, and says so (status 4).
    lauf(kampagne, "ics", "--kalenderdatei", "fehlt/aventurien.ics")
    antwort = lauf(kampagne, "ereignis", "neu", "9. Rondra 1040 BF: Nachtwache")
    pruefe(antwort.returncode == 4 and "Kalenderdatei der Spieler" in antwort.stderr.decode(),
           f"unwritable players' file: {antwort.returncode} {antwort.stderr.decode()!r}")
    pruefe("9. Rondra 1040 BF: Nachtwache" in kampagne.read_text(encoding="utf-8"), "the change was not made")
    antwort = lauf(kampagne, "ics", "--keine")
    pruefe(antwort.returncode == 0 and "Kalenderdatei:" not in kampagne.read_text(encoding="utf-8"),
           f"ics --keine: {antwort.returncode} {antwort.stderr!r}")

for f in fehler[:20]:
    print(f)
if len(fehler) > 20:
    print(f"... and {len(fehler) - 20} more")
sys.exit(1 if fehler else 0)
