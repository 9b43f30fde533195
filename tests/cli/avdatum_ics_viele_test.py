#!/usr/bin/env python3
"""avdatum ics with 200,000 entries on one day, word for word the same: each occurrence has a
UID of its own, and the same UIDs in the same order in an export of the year and of that day
alone. Run under a ctest timeout: work that grows with the square of a day's entries takes
minutes for each export here, work that grows with their number seconds.

    avdatum_ics_viele_test.py AVDATUM"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

AVDATUM = sys.argv[1]
ANZAHL = 200_000


def markt_uids(datei, *argumente):
    """The UIDs of the events called Markt, in the order of the export."""
    env = {"LC_ALL": "C", "HOME": "/nonexistent", "PATH": os.environ.get("PATH", "/usr/bin:/bin")}
    roh = subprocess.run([AVDATUM, "--kampagne", str(datei), "ics", *argumente], capture_output=True, env=env,
                         check=True).stdout.decode()
    uids = []
    for termin in roh.split("BEGIN:VEVENT\r\n")[1:]:
        zeilen = termin.split("\r\n")
        if "SUMMARY:Markt" in zeilen:
            uids += [z.removeprefix("UID:") for z in zeilen if z.startswith("UID:")]
    return uids


with tempfile.TemporaryDirectory(prefix="avdatum-ics-viele-") as ordner:
    datei = Path(ordner) / "kampagne.txt"
    datei.write_text("5. Rondra 1040 BF: Markt\n" * ANZAHL, encoding="utf-8")
    jahr = markt_uids(datei, "1040")
    tag = markt_uids(datei, "5. Rondra 1040", "bis", "5. Rondra 1040")
    fehler = []
    if len(jahr) != ANZAHL or len(set(jahr)) != ANZAHL:
        fehler.append(f"{len(jahr)} events, {len(set(jahr))} UIDs, expected {ANZAHL} of each")
    if tag != jahr:
        fehler.append("the UIDs of the day differ between the export of the year and of the day")
    for f in fehler:
        print(f)
    sys.exit(1 if fehler else 0)
