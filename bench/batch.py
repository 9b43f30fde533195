#!/usr/bin/env python3
"""Batch throughput: every day of the years 1..9999 as ISO lines, answered by avdatum in both
output forms and by GNU date (which only works out the day of the year), as whole processes,
alternating, several rounds. Prints the medians and the ratios."""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ANZAHL_ZEILEN = 3_652_059  # 0001-01-01 .. 9999-12-31
ZIEL = {"text": 20, "json": 10}  # avdatum at least this many times faster than date

# Every run sees the caller's environment without a locale, so avdatum writes German dates.
# TZ is left as it is: unset, date looks at /etc/localtime for every line.
UMGEBUNG = {**os.environ, "LC_ALL": "C"}


def schaltjahr(j):
    return j % 4 == 0 and (j % 100 != 0 or j % 400 == 0)


def zeilen_schreiben(pfad):
    """Writes 0001-01-01 .. 9999-12-31, one ISO date a line, unless the file is already there."""
    if pfad.exists() and pfad.stat().st_size == ANZAHL_ZEILEN * 11:
        return
    laengen = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    tage = [f"-{t:02d}\n" for t in range(1, 32)]
    pfad.parent.mkdir(parents=True, exist_ok=True)
    teil = pfad.with_suffix(".teil")
    with open(teil, "w", encoding="ascii") as f:
        for j in range(1, 10000):
            for m, laenge in enumerate(laengen, start=1):
                if m == 2 and schaltjahr(j):
                    laenge = 29
                kopf = f"{j:04d}-{m:02d}"
                f.write("".join(kopf + t for t in tage[:laenge]))
    teil.replace(pfad)


def lauf(befehl, eingabe):
    """Runs one whole process with stdin from the file and stdout to /dev/null; returns the
    wall-clock and the CPU seconds (user + system)."""
    with open(eingabe, "rb") as ein:
        anfang = time.perf_counter()
        prozess = subprocess.Popen(befehl, stdin=ein, stdout=subprocess.DEVNULL, env=UMGEBUNG)
        _, status, nutzung = os.wait4(prozess.pid, 0)
        wand = time.perf_counter() - anfang
    prozess.returncode = os.waitstatus_to_exitcode(status)  # reaped here, not by Popen
    if prozess.returncode != 0:
        sys.exit(f"batch: {' '.join(befehl)} ended with {prozess.returncode}")
    return wand, nutzung.ru_utime + nutzung.ru_stime


def instruktionen(befehl, eingabe):
    """Instructions the process executes under callgrind, start-up included."""
    with open(eingabe, "rb") as ein:
        ergebnis = subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", *befehl],
            stdin=ein, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=UMGEBUNG, text=True, check=True)
    treffer = re.search(r"Collected\s*:\s*(\d+)", ergebnis.stderr)
    if not treffer:
        sys.exit(f"batch: no instruction count from callgrind for {' '.join(befehl)}")
    return int(treffer.group(1))


def instruktionen_je_zeile(befehle, zeilen, jede):
    """Instructions per input line, from every jede-th line, start-up subtracted."""
    with tempfile.TemporaryDirectory() as ordner:
        auswahl = Path(ordner) / "auswahl"
        leer = Path(ordner) / "leer"
        with open(zeilen, encoding="ascii") as ein, open(auswahl, "w", encoding="ascii") as aus:
            aus.writelines(z for i, z in enumerate(ein) if i % jede == 0)
        leer.write_text("")
        anzahl = (ANZAHL_ZEILEN + jede - 1) // jede
        return {name: (instruktionen(b, auswahl) - instruktionen(b, leer)) / anzahl for name, b in befehle.items()}


def messen(avdatum, zeilen, runden, mit_instruktionen, log=sys.stderr):
    zeilen_schreiben(zeilen)
    befehle = {
        "text": [str(avdatum), "-"],
        "json": [str(avdatum), "--json", "-"],
        "date": ["date", "-f", "-", "+%j"],
    }
    wand = {name: [] for name in befehle}
    cpu = {name: [] for name in befehle}
    namen = list(befehle)
    for runde in range(runden):
        # Each round starts with another command, so none always runs first.
        for name in namen[runde % len(namen):] + namen[:runde % len(namen)]:
            w, c = lauf(befehle[name], zeilen)
            wand[name].append(w)
            cpu[name].append(c)
            print(f"batch: round {runde + 1}/{runden} {name:4s} {w:7.2f} s wall {c:7.2f} s cpu", file=log)
    ergebnis = {
        "runden": runden,
        "wand": {n: statistics.median(v) for n, v in wand.items()},
        "cpu": {n: statistics.median(v) for n, v in cpu.items()},
    }
    if mit_instruktionen:
        print("batch: counting instructions under callgrind (every 100th line)", file=log)
        ergebnis["instruktionen"] = instruktionen_je_zeile(befehle, zeilen, 100)
    return ergebnis


def jahresblaetter(avdatum, log=sys.stderr):
    """The year sheet of every year 1..9999, text and JSON, as `avdatum jahr -` reading the
    years from a file; CPU seconds per thousand years."""
    with tempfile.TemporaryDirectory() as ordner:
        jahre = Path(ordner) / "jahre"
        jahre.write_text("".join(f"{j}\n" for j in range(1, 10000)), encoding="ascii")
        zeilen = []
        for name, befehl in (("text", [str(avdatum), "jahr", "-"]), ("json", [str(avdatum), "--json", "jahr", "-"])):
            wand, cpu = lauf(befehl, jahre)
            print(f"batch: year sheets {name:4s} {wand:7.2f} s wall {cpu:7.2f} s cpu", file=log)
            zeilen.append((f"year sheets 1..9999, `avdatum {'--json ' if name == 'json' else ''}jahr -` (cpu per 1000 years)",
                           f"{cpu / 9.999:.3f} s", "", "", "well under 1 s"))
        return zeilen


def zeilen_der_tabelle(e):
    """The table rows: figure, measured, reference, ratio, goal."""
    w, c = e["wand"], e["cpu"]
    zeilen = []
    for name, aufruf in (("text", "avdatum -"), ("json", "avdatum --json -")):
        zeilen.append((
            f"batch `{aufruf}`, {ANZAHL_ZEILEN:,} ISO lines, median of {e['runden']} (wall / cpu)",
            f"{w[name]:.2f} s / {c[name]:.2f} s",
            f"`date -f - +%j`: {w['date']:.2f} s / {c['date']:.2f} s",
            f"{w['date'] / w[name]:.1f} x / {c['date'] / c[name]:.1f} x faster",
            f"at least {ZIEL[name]} x faster"))
    if "instruktionen" in e:
        i = e["instruktionen"]
        for name, aufruf in (("text", "avdatum -"), ("json", "avdatum --json -")):
            zeilen.append((
                f"instructions per line, `{aufruf}` (callgrind, every 100th line)",
                f"{i[name]:,.0f}",
                f"`date`: {i['date']:,.0f}",
                f"{i['date'] / i[name]:.1f} x fewer",
                ""))
    return zeilen


def main():
    wurzel = Path(__file__).resolve().parent.parent
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--avdatum", type=Path, default=wurzel / "build/bench/cli/avdatum")
    p.add_argument("--zeilen", type=Path, default=wurzel / "build/bench/zeilen.txt", help="the ISO lines (written if missing)")
    p.add_argument("--runden", type=int, default=3)
    p.add_argument("--ohne-instruktionen", action="store_true", help="skip the callgrind count")
    a = p.parse_args()
    e = messen(a.avdatum, a.zeilen, a.runden, not a.ohne_instruktionen)
    for zeile in zeilen_der_tabelle(e) + jahresblaetter(a.avdatum):
        print(" | ".join(zeile))


if __name__ == "__main__":
    main()
