#!/usr/bin/env python3
"""The campaign's benchmark: a campaign file of 10,000 entries of every kind of line (spans,
anniversaries and secret entries among them), read by
a whole process that answers the agenda of a year (bench/kampagne_agenda), against the goal
of 50 ms; beside it the parts in process under Google Benchmark (bench/kampagne_bench).

erzeugen() writes the file; avdatum's own benchmark of its campaign commands can take it:
    python3 bench/kampagne.py DATEI [ANZAHL]     writes a file of ANZAHL entries (10,000)
    python3 bench/kampagne.py --messen           measures against build/bench"""

import argparse
import json
import random
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ANZAHL = 10_000
ZIEL_MS = 50  # a whole process: reading the file and a year's agenda
JAHR = 1040  # the agenda's year, BF; the entries lie around it
RUNDEN = 21  # whole processes, the median is reported

MONATE = ["Praios", "Rondra", "Efferd", "Travia", "Boron", "Hesinde", "Firun", "Tsa", "Phex", "Peraine",
          "Ingerimm", "Rahja"]
WOCHENTAGE = ["Erdtag", "Markttag", "Praiostag", "Rohalstag", "Feuertag", "Wassertag", "Windstag"]
PHASEN = ["Rad", "vollmond", "neumond", "Tote Mada", "Kelch", "Helm"]
ORDNUNG = ["erster", "zweiter", "dritter", "vierter", "letzter"]


def _tag(z):
    """A day of a month of the years around JAHR, or of the Nameless Days."""
    if z.random() < 0.05:
        return f"{z.randint(1, 5)}. Tag des Namenlosen {z.randint(JAHR - 3, JAHR + 3)} BF"
    return f"{z.randint(1, 30)}. {z.choice(MONATE)} {z.randint(JAHR - 3, JAHR + 3)} BF"


# Each kind of line, written as game masters write them, with its share of the entries.
ARTEN = [
    (3, lambda z, i: f"{_tag(z)}: Ereignis {i}"),
    (1, lambda z, i: f"{z.randint(2009, 2020)}-{z.randint(1, 12):02d}-{z.randint(1, 28):02d}: Irdisches {i}"),
    (2, lambda z, i: f"{z.randint(1, 30)}. {z.choice(MONATE)}: Tsatag {i}"),
    (1, lambda z, i: f"{z.randint(1, 5)}. Tag des Namenlosen: Namenloser Tag {i}"),
    (1, lambda z, i: f"jeden {z.randint(1, 30)}.: Sold {i}"),
    (1, lambda z, i: f"{z.choice(WOCHENTAGE)}: Markt {i}"),
    (1, lambda z, i: f"{z.choice(ORDNUNG)} {z.choice(WOCHENTAGE)} im {z.choice(MONATE)}: Turnier {i}"),
    (1, lambda z, i: f"{z.choice(PHASEN)}: Mondnacht {i}"),
    (1, lambda z, i: f"alle {z.randint(2, 40)} Tage ab {_tag(z)}: Botenreiter {i}"),
    (1, lambda z, i: f"{z.choice(WOCHENTAGE)} ab {z.randint(1, 30)}. Praios {JAHR} BF bis "
                     f"{z.randint(1, 30)}. Rahja {JAHR + 1} BF: Wache {i}"),
    (1, lambda z, i: _spanne(z, i)),
    (1, lambda z, i: f"{z.randint(1, 30)}. {z.choice(MONATE)} bis {z.randint(1, 30)}. {z.choice(MONATE)}: "
                     f"Jahreszeit {i}"),
    (1, lambda z, i: f"{z.randint(1, 30)}. {z.choice(MONATE)} ab 1. Praios {JAHR - z.randint(1, 40)} BF: "
                     f"Der {{n}}. Jahrestag {i}"),
    (1, lambda z, i: f"geheim: {_tag(z)}: Verrat {i}"),
]


def _spanne(z, i):
    """A journey of a few days within a month of the years around JAHR."""
    jahr = z.randint(JAHR - 3, JAHR + 3)
    monat = z.choice(MONATE)
    erster = z.randint(1, 25)
    return f"{erster}. {monat} {jahr} BF bis {erster + z.randint(1, 5)}. {monat} {jahr} BF: Reise {i}"


def erzeugen(anzahl=ANZAHL, saat=1040):
    """The text of a campaign file: a heading, the campaign's day, anzahl entries of every
    kind in a fixed random order, a comment or blank line now and then."""
    z = random.Random(saat)
    gewichte = [g for g, _ in ARTEN]
    zeilen = ["# Benchmark-Kampagne", f"Kampagnentag: 3. Rondra {JAHR} BF", ""]
    for i in range(anzahl):
        _, art = z.choices(ARTEN, gewichte)[0]
        zeilen.append(art(z, i))
        if z.random() < 0.02:
            zeilen.append(z.choice(["", f"# Abschnitt {i}"]))
    return "\n".join(zeilen) + "\n"


def median_ms(befehl, runden):
    zeiten = []
    for _ in range(runden):
        anfang = time.perf_counter()
        subprocess.run(befehl, stdout=subprocess.DEVNULL, check=True)
        zeiten.append((time.perf_counter() - anfang) * 1000)
    return statistics.median(zeiten)


def messen(build, runden=RUNDEN):
    """The medians: the whole process, and reading and the agenda in process (ms)."""
    with tempfile.TemporaryDirectory() as ordner:
        datei = Path(ordner) / "kampagne.txt"
        datei.write_text(erzeugen(), encoding="utf-8")
        agenda = build / "bench/kampagne_agenda"
        ergebnis = {"prozess": median_ms([str(agenda), str(datei), str(JAHR)], runden)}
        ergebnis["leer"] = median_ms([str(agenda), str(Path(ordner) / "keine.txt"), str(JAHR)], runden)
        aus = Path(ordner) / "bench.json"
        subprocess.run([str(build / "bench/kampagne_bench"), str(datei), "--benchmark_repetitions=3",
                        "--benchmark_report_aggregates_only=true", f"--benchmark_out={aus}",
                        "--benchmark_out_format=json"], stdout=sys.stderr, check=True)
        daten = json.loads(aus.read_text(encoding="utf-8"))
    je_ms = {"ns": 1e6, "us": 1e3, "ms": 1, "s": 1e-3}
    for b in daten["benchmarks"]:
        if b.get("aggregate_name") == "median":
            ergebnis[b["run_name"]] = b["real_time"] / je_ms[b["time_unit"]]
    return ergebnis


def zeilen_der_tabelle(e):
    """The table rows: figure, measured, reference, ratio, goal."""
    return [
        (f"campaign: a whole process reads {ANZAHL:,} entries and answers a year's agenda (median of {RUNDEN})",
         f"{e['prozess']:.1f} ms", f"the same process without a file: {e['leer']:.1f} ms", "",
         f"under {ZIEL_MS} ms"),
        ("campaign, in process: reading the file (`Kampagnendatei::laden`)", f"{e['lesen']:.1f} ms", "", "", ""),
        ("campaign, in process: a year's occurrences (`vorkommen`)", f"{e['jahresagenda']:.1f} ms", "", "", ""),
        ("campaign, in process: a year's sheet made and filled (`jahresblatt`, `eintragen`)",
         f"{e['jahresblatt']:.1f} ms", f"the sheet alone: {e['jahresblattLeer'] * 1000:.0f} µs", "", ""),
        ("campaign, in process: the next entry beginning with given words (`naechste`)",
         f"{e['naechste'] * 1000:.1f} µs", "", "", ""),
    ]


def main():
    wurzel = Path(__file__).resolve().parent.parent
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("datei", nargs="?", type=Path, help="write a campaign file here")
    p.add_argument("anzahl", nargs="?", type=int, default=ANZAHL)
    p.add_argument("--messen", action="store_true", help="measure against the bench build")
    p.add_argument("--build", type=Path, default=wurzel / "build/bench")
    a = p.parse_args()
    if a.datei:
        a.datei.write_text(erzeugen(a.anzahl), encoding="utf-8")
    if a.messen:
        for zeile in zeilen_der_tabelle(messen(a.build)):
            print(" | ".join(zeile))
    if not a.datei and not a.messen:
        p.error("a file to write, or --messen")


if __name__ == "__main__":
    main()
