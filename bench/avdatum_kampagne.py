#!/usr/bin/env python3
"""avdatum's campaign commands as whole processes: the agenda of a year and the year's HTML
page over the 10,000-entry file of bench/kampagne.py, beside the same commands without a
file (median of RUNDEN each); a change of the campaign (its day set) with and without a
"Kalenderdatei:" line, whose players' calendar file of two years every change rewrites,
over campaigns of AENDERUNG_GROESSEN entries of the same mix (median of AENDERUNG_RUNDEN); and the instructions per line of the JSON batch with and
without that file (callgrind, every 100th line, as bench/batch.py counts them).

    python3 bench/avdatum_kampagne.py [--build build/bench] [--ohne-instruktionen]"""

import argparse
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import batch  # noqa: E402  (beside this file)
import kampagne  # noqa: E402

RUNDEN = 21
ZIEL_MS = 50  # a whole process answering a year's agenda over 10,000 entries
AENDERUNG_GROESSEN = (300, 10_000)  # a large campaign kept by hand, and the stress file
AENDERUNG_RUNDEN = 5
ZIEL_KALENDER_MS = 50  # what rewriting the players' calendar file adds to a change


def messen(build, mit_instruktionen=True, log=sys.stderr):
    avdatum = str(build / "cli/avdatum")
    jahr = str(kampagne.JAHR)
    ergebnis = {}
    with tempfile.TemporaryDirectory() as ordner:
        datei = Path(ordner) / "kampagne.txt"
        datei.write_text(kampagne.erzeugen(), encoding="utf-8")
        keine = Path(ordner) / "keine.txt"
        for name, argumente in (("agenda", ["ereignisse", f"1. Praios {jahr}", "-n", "365"]),
                                ("html", ["jahr", jahr, "--html"])):
            for mit, pfad in (("mit", datei), ("ohne", keine)):
                befehl = [avdatum, "--kampagne", str(pfad), *argumente]
                ergebnis[f"{name}_{mit}"] = kampagne.median_ms(befehl, RUNDEN)
                print(f"avdatum campaign: {name} {mit} file {ergebnis[f'{name}_{mit}']:.1f} ms", file=log)
        for anzahl in AENDERUNG_GROESSEN:
            text = kampagne.erzeugen(anzahl)
            for mit, zusatz in (("mit", "Kalenderdatei: spieler.ics\n"), ("ohne", "")):
                pfad = Path(ordner) / f"aenderung_{anzahl}_{mit}.txt"
                pfad.write_text(text + zusatz, encoding="utf-8")
                befehl = [avdatum, "--kampagne", str(pfad), "kampagne", f"3. Rondra {jahr}"]
                ergebnis[f"aenderung_{anzahl}_{mit}"] = kampagne.median_ms(befehl, AENDERUNG_RUNDEN)
                print(f"avdatum campaign: a change over {anzahl} entries {mit} a calendar file "
                      f"{ergebnis[f'aenderung_{anzahl}_{mit}']:.1f} ms", file=log)
            kalender = Path(ordner) / "spieler.ics"
            ergebnis[f"termine_{anzahl}"] = kalender.read_bytes().count(b"BEGIN:VEVENT\r\n")
            kalender.unlink()
        if mit_instruktionen:
            zeilen = build / "zeilen.txt"
            batch.zeilen_schreiben(zeilen)
            print("avdatum campaign: counting instructions under callgrind (every 100th line)", file=log)
            ergebnis["instruktionen"] = batch.instruktionen_je_zeile(
                {"ohne": [avdatum, "--kampagne", str(keine), "--json", "-"],
                 "mit": [avdatum, "--kampagne", str(datei), "--json", "-"]}, zeilen, 100)
    return ergebnis


def zeilen_der_tabelle(e):
    """The table rows: figure, measured, reference, ratio, goal."""
    n = f"{kampagne.ANZAHL:,}"
    zeilen = [
        (f"`avdatum ereignisse 1. Praios {kampagne.JAHR} -n 365` over {n} entries, whole process (median of {RUNDEN})",
         f"{e['agenda_mit']:.1f} ms", f"without a file: {e['agenda_ohne']:.1f} ms",
         f"{e['agenda_mit'] / e['agenda_ohne']:.1f} x", f"under {ZIEL_MS} ms"),
        (f"`avdatum jahr {kampagne.JAHR} --html` over {n} entries, whole process (median of {RUNDEN})",
         f"{e['html_mit']:.1f} ms", f"without a file: {e['html_ohne']:.1f} ms",
         f"{e['html_mit'] / e['html_ohne']:.1f} x", ""),
    ]
    for anzahl in AENDERUNG_GROESSEN:
        mit, ohne = e[f"aenderung_{anzahl}_mit"], e[f"aenderung_{anzahl}_ohne"]
        zeilen.append((f"`avdatum kampagne TAG` over {anzahl:,} entries with a `Kalenderdatei:` line "
                       f"({e[f'termine_{anzahl}']:,} events in two years), whole process (median of {AENDERUNG_RUNDEN})",
                       f"{mit:.1f} ms", f"without the line: {ohne:.1f} ms", f"{mit - ohne:+.1f} ms",
                       f"under {ZIEL_KALENDER_MS} ms added" if anzahl == AENDERUNG_GROESSEN[0] else ""))
    if "instruktionen" in e:
        i = e["instruktionen"]
        zeilen.append((f"instructions per line, `avdatum --json -` with the {n}-entry file (callgrind, every 100th line)",
                       f"{i['mit']:,.0f}", f"without a file: {i['ohne']:,.0f}", f"{i['mit'] / i['ohne']:.2f} x", ""))
    return zeilen


def main():
    wurzel = Path(__file__).resolve().parent.parent
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", type=Path, default=wurzel / "build/bench")
    p.add_argument("--ohne-instruktionen", action="store_true", help="skip the callgrind counts")
    a = p.parse_args()
    for zeile in zeilen_der_tabelle(messen(a.build, not a.ohne_instruktionen)):
        print(" | ".join(zeile))


if __name__ == "__main__":
    main()
