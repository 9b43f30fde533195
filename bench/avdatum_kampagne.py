#!/usr/bin/env python3
"""avdatum's campaign commands as whole processes: the agenda of a year and the year's HTML
page over the 10,000-entry file of bench/kampagne.py, beside the same commands without a
file (median of RUNDEN each); and the instructions per line of the JSON batch with and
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
