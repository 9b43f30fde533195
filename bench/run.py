#!/usr/bin/env python3
"""Runs every benchmark part against the bench build and prints one table (Markdown), headed
by the machine it ran on. Progress goes to standard error, the table to standard output."""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import avdatum_ics  # noqa: E402  (beside this file)
import avdatum_kampagne  # noqa: E402
import batch  # noqa: E402
import kampagne  # noqa: E402
import start  # noqa: E402

KOPF = ("figure", "measured", "reference", "ratio", "goal")


def maschine():
    """nproc, CPU model, memory and load, for the line above the table."""
    modell = "unknown CPU"
    with open("/proc/cpuinfo", encoding="utf-8") as f:
        for zeile in f:
            if zeile.startswith("model name"):
                modell = zeile.split(":", 1)[1].strip()
                break
    speicher = "?"
    with open("/proc/meminfo", encoding="utf-8") as f:
        for zeile in f:
            if zeile.startswith("MemTotal:"):
                speicher = f"{int(zeile.split()[1]) / 1024 / 1024:.1f} GiB"
                break
    last = " ".join(f"{x:.2f}" for x in os.getloadavg())
    return f"{os.cpu_count()} cores (nproc), {modell}, {speicher} memory, load average at start {last}"


def kern(build, _args):
    """(a)..(d): the calendar core under Google Benchmark, medians of three repetitions."""
    with tempfile.TemporaryDirectory() as ordner:
        ausgabe = Path(ordner) / "kern.json"
        subprocess.run([str(build / "bench/kern_bench"), "--benchmark_repetitions=3",
                        "--benchmark_report_aggregates_only=true", f"--benchmark_out={ausgabe}",
                        "--benchmark_out_format=json"], stdout=sys.stderr, check=True)
        daten = json.loads(ausgabe.read_text(encoding="utf-8"))
    median = {b["run_name"]: b for b in daten["benchmarks"] if b.get("aggregate_name") == "median"}
    ns = {name: b["cpu_time"] for name, b in median.items()}  # the time unit is ns throughout
    allokationen = median["beschreibung"]["allocs"]
    allokationen_datum = median["kurzdatumSchreiben"]["allocs"]
    return [
        ("(a) earthly date to its eight values (`aventurisch`)", f"{ns['tageswerte']:.1f} ns",
         f"floor (c): {ns['boden']:.1f} ns", f"{ns['tageswerte'] / ns['boden']:.2f} x the floor",
         "at most 2 x the floor"),
        ("(b) eight values to the three-line text (`beschreibung`, new string)",
         f"{ns['beschreibung']:.1f} ns, {allokationen:.2f} allocations per call", "", "",
         "no allocation beyond the result string"),
        ("(c) floor: `sys_days` to `year_month_day` and day of the year", f"{ns['boden']:.1f} ns", "", "", ""),
        ("(d) short date parser, \"24.12.2010\" style (`textZuDatum`)", f"{ns['kurzdatumLesen']:.1f} ns", "", "", ""),
        ("(d) short date formatter (`datumZuText`, new string)",
         f"{ns['kurzdatumSchreiben']:.1f} ns, {allokationen_datum:.2f} allocations per call", "", "", ""),
    ]


def stapel(build, args):
    """The batch of 3,652,059 ISO lines against GNU date."""
    e = batch.messen(build / "cli/avdatum", build / "zeilen.txt", args.runden, not args.ohne_instruktionen)
    return batch.zeilen_der_tabelle(e) + batch.jahresblaetter(build / "cli/avdatum")


def fensterstart(build, args):
    """The window's start-up and memory against a bare window, under Xvfb."""
    return start.zeilen_der_tabelle(start.messen(build, args.starts, not args.ohne_instruktionen))


def kampagnenteil(build, _args):
    """A campaign of 10,000 entries read and a year's agenda answered, whole and in parts."""
    return kampagne.zeilen_der_tabelle(kampagne.messen(build))


def avdatum_kampagnenteil(build, args):
    """avdatum's agenda and HTML year over 10,000 entries, and the JSON batch with the file."""
    return avdatum_kampagne.zeilen_der_tabelle(avdatum_kampagne.messen(build, not args.ohne_instruktionen))


def avdatum_icsteil(build, _args):
    """avdatum ics over 1,000,000 entries in a year and 200,000 on one day."""
    return avdatum_ics.zeilen_der_tabelle(avdatum_ics.messen(build))


# The parts in the order of the table.
TEILE = {"core": kern, "batch": stapel, "campaign": kampagnenteil, "avdatum-campaign": avdatum_kampagnenteil,
         "avdatum-ics": avdatum_icsteil, "start": fensterstart}


def tabelle(zeilen):
    breiten = [max(len(z[i]) for z in [KOPF, *zeilen]) for i in range(len(KOPF))]
    def zeile(z):
        return "| " + " | ".join(t.ljust(b) for t, b in zip(z, breiten)) + " |"
    return "\n".join([zeile(KOPF), "|" + "|".join("-" * (b + 2) for b in breiten) + "|", *map(zeile, zeilen)])


def main():
    wurzel = Path(__file__).resolve().parent.parent
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--build", type=Path, default=wurzel / "build/bench", help="the bench preset's build folder")
    p.add_argument("--teile", default=",".join(TEILE), help=f"which parts, of {', '.join(TEILE)}")
    p.add_argument("--runden", type=int, default=3, help="rounds of the batch (whole processes each)")
    p.add_argument("--starts", type=int, default=20, help="starts of each window program")
    p.add_argument("--ohne-instruktionen", action="store_true", help="skip the callgrind instruction counts")
    args = p.parse_args()
    teile = [t for t in args.teile.split(",") if t]
    unbekannt = [t for t in teile if t not in TEILE]
    if unbekannt:
        p.error(f"unknown part {', '.join(unbekannt)}")
    kopf = maschine()
    zeilen = []
    for teil in teile:
        print(f"== {teil}", file=sys.stderr)
        zeilen += TEILE[teil](args.build, args)
    print(f"Machine: {kopf}\n")
    print(tabelle(zeilen))


if __name__ == "__main__":
    main()
