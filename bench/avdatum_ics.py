#!/usr/bin/env python3
"""avdatum ics over large campaigns, as whole processes: the year of a file of 1,000,000
single-day entries spread over its days, and of a file of 200,000 entries on one day, word
for word the same (each needs a UID of its own). Prints the median wall-clock time and the
peak memory of RUNDEN runs each, and the events written.

    python3 bench/avdatum_ics.py [--build build/bench]"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

RUNDEN = 3
JAHR = 1040  # BF, the earthly year 2017
MONATE = ["Praios", "Rondra", "Efferd", "Travia", "Boron", "Hesinde", "Firun", "Tsa", "Phex", "Peraine",
          "Ingerimm", "Rahja"]


def verteilt(anzahl):
    """anzahl single-day entries, one after the other on the 365 days of JAHR."""
    zeilen = [f"Kampagnentag: 1. Praios {JAHR} BF"]
    for i in range(anzahl):
        monat, tag = divmod(i % 365, 30)
        wann = f"{tag + 1}. {MONATE[monat]}" if monat < len(MONATE) else f"{tag + 1}. Tag des Namenlosen"
        zeilen.append(f"{wann} {JAHR} BF: Ereignis {i}")
    return "\n".join(zeilen) + "\n"


def gleich(anzahl):
    """anzahl times the same entry on one day."""
    return f"5. Rondra {JAHR} BF: Markt\n" * anzahl


def lauf(befehl):
    """Wall-clock seconds, peak memory in MiB and the VEVENTs of one whole process, measured
    by GNU time: a child of this process would report this process's memory as its peak."""
    with tempfile.TemporaryFile() as aus, tempfile.NamedTemporaryFile(mode="r") as zeit:
        subprocess.run(["/usr/bin/time", "-f", "%e %M", "-o", zeit.name, *befehl], stdout=aus,
                       env={**os.environ, "LC_ALL": "C"}, check=True)
        sekunden, kib = zeit.read().split()
        aus.seek(0)
        termine = sum(1 for zeile in aus if zeile == b"BEGIN:VEVENT\r\n")
    return float(sekunden), int(kib) / 1024, termine


def messen(build, log=sys.stderr):
    avdatum = str(build / "cli/avdatum")
    ergebnis = {}
    with tempfile.TemporaryDirectory() as ordner:
        for name, text in (("verteilt", verteilt(1_000_000)), ("ein_tag", gleich(200_000))):
            datei = Path(ordner) / f"{name}.txt"
            datei.write_text(text, encoding="utf-8")
            laeufe = [lauf([avdatum, "--kampagne", str(datei), "ics", str(JAHR)]) for _ in range(RUNDEN)]
            ergebnis[name] = (statistics.median(l[0] for l in laeufe), max(l[1] for l in laeufe), laeufe[0][2])
            print(f"avdatum ics: {name} {ergebnis[name][0]:.2f} s, {ergebnis[name][1]:.0f} MiB", file=log)
    return ergebnis


def zeilen_der_tabelle(e):
    """The table rows: figure, measured, reference, ratio, goal."""
    zeilen = []
    for name, was in (("verteilt", "1,000,000 single-day entries spread over the year"),
                      ("ein_tag", "200,000 identical entries on one day")):
        sekunden, mib, termine = e[name]
        zeilen.append((f"`avdatum ics {JAHR}` over {was}, whole process (median of {RUNDEN})",
                       f"{sekunden:.2f} s, {mib:.0f} MiB peak", f"{termine:,} events",
                       f"{sekunden / termine * 1e6:.1f} µs per event", ""))
    return zeilen


def main():
    wurzel = Path(__file__).resolve().parent.parent
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", type=Path, default=wurzel / "build/bench")
    a = p.parse_args()
    for zeile in zeilen_der_tabelle(messen(a.build)):
        print(" | ".join(zeile))


if __name__ == "__main__":
    main()
