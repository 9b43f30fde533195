#!/usr/bin/env python3
"""Start-up and memory of the window: zorvekdatum, a bare Qt window of the same size and
title (bench/leeres_fenster), with and without a line of text, and the main window's form
alone (bench/nur_formular) started in turn under one Xvfb with its own session bus, each
many times. For every start it records, from just before exec: the window mapped, the first
frame painted, the description shown (zorvekdatum only) and the peak resident memory.
Prints the medians and the ratios.

The measuring runs as a client of the X server: it watches the root window for the
program's top-level window, asks the DAMAGE extension to report when the program paints
into it, and reads the description's area back after every paint. Once the window is
complete it waits a moment, closes the window the way a window manager does
(WM_DELETE_WINDOW) and takes the peak memory from the process's resource usage.

The month sheet is measured in further starts of zorvekdatum, apart from those above so
that its memory does not count in theirs: once the window is complete, Ctrl+M is typed
into it through the XTEST extension (Ctrl a moment before M, as a hand presses them), and
the time runs from the press of M to the sheet's first frame on the screen: once without a
campaign file, once with a file of 10,000 entries of every kind (bench/kampagne.py writes
it), which the sheet reads once its first frame is out."""

import argparse
import json
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
from pathlib import Path

from kampagne import ANZAHL as KAMPAGNE_EINTRAEGE  # the campaign's benchmark, beside this file
from kampagne import erzeugen as kampagne_erzeugen

WURZEL = Path(__file__).resolve().parent.parent
ZIEL_ZEIT = 1.2  # zorvekdatum within this many times the bare window
ZIEL_SPEICHER = 1.1  # against the bare window with a line of text
ZIEL_BLATT = 30  # ms from Ctrl+M to the month sheet's first frame, with or without a campaign
WARTEZEIT = 60  # seconds for one start to complete
NACHLAUF = 0.3  # seconds the complete window stays before it is closed
NACHBILD = 0.25  # seconds after the sheet's first frame in which its later frames count
STRG_VORAUS = 0.05  # seconds Ctrl is held before M comes, as a hand does it
TEXTZEILE = "Eine Zeile Text, wie sie jedes Fenster mit Schrift zeigt."  # for the second reference
DUNKEL = bytes(1 if wert < 0x80 else 0 for wert in range(256))  # a channel's value is dark


def fenster_der_form(ui):
    """Width, height and title of the main window, as the form (main/hauptf.ui) gives them."""
    form = ui.find("widget")
    rechteck = form.find("property[@name='geometry']/rect")
    titel = form.find("property[@name='windowTitle']/string").text
    return int(rechteck.find("width").text), int(rechteck.find("height").text), titel


def beschreibungsbereich(ui, breite, hoehe):
    """The area the description label starts at, to the window's right and lower edge."""
    for widget in ui.iter("widget"):
        if widget.get("name") == "adatL":
            rechteck = widget.find("property[@name='geometry']/rect")
            x, y = int(rechteck.find("x").text), int(rechteck.find("y").text)
            return x, y, breite - x, hoehe - y
    sys.exit("start: no adatL in the form")


class Beobachter:
    """A client of the X server that sees the programs' windows come and paint."""

    def __init__(self, bereich):
        from Xlib import X, display  # Debian's python3-xlib; only this inner part needs it
        from Xlib.ext import damage
        self.X, self.damage = X, damage
        self.anzeige = display.Display()
        self.anzeige.damage_query_version()  # the extension answers nothing before this
        self.wurzel = self.anzeige.screen().root
        self.wurzel.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.wm_protocols = self.anzeige.intern_atom("WM_PROTOCOLS")
        self.wm_delete = self.anzeige.intern_atom("WM_DELETE_WINDOW")
        self.bereich = bereich
        self.anzeige.sync()

    def ereignisse(self, bis):
        """The X events as they arrive, each with its arrival in ns, until the deadline."""
        while True:
            while self.anzeige.pending_events():
                yield self.anzeige.next_event(), time.monotonic_ns()
            rest = bis - time.monotonic()
            if rest <= 0:
                raise TimeoutError
            select.select([self.anzeige.fileno()], [], [], rest)

    def beschreibung_sichtbar(self, fenster):
        """True once the description area holds text: dark pixels on the light background."""
        x, y, b, h = self.bereich
        daten = fenster.get_image(x, y, b, h, self.X.ZPixmap, 0xFFFFFFFF).data
        gruen = daten[1::4]  # 32 bits a pixel, blue green red; the text is dark in each
        return gruen.translate(DUNKEL).count(1) >= 100

    def schliessen(self, fenster):
        from Xlib.protocol import event
        nachricht = event.ClientMessage(window=fenster, client_type=self.wm_protocols,
                                        data=(32, [self.wm_delete, self.X.CurrentTime, 0, 0, 0]))
        fenster.send_event(nachricht)
        self.anzeige.flush()

    def monatsblatt_oeffnen(self, fenster):
        """Ctrl+M into the complete window: ms from the press of M to the month sheet's
        first frame, the first paint into a window created since (the sheet; Qt creates it
        small and sizes it before it maps it) after that window is mapped; and to its last
        frame within NACHBILD after the first, the sheet with its campaign's events, which
        arrive once the file is read."""
        from Xlib import XK
        from Xlib.ext import xtest
        X = self.X
        fenster.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.anzeige.sync()
        time.sleep(NACHLAUF)  # the program takes the focus before the keys come
        while self.anzeige.pending_events():
            self.anzeige.next_event()
        strg, m = (self.anzeige.keysym_to_keycode(XK.string_to_keysym(n)) for n in ("Control_L", "m"))
        # Ctrl first, and M a moment later, as a hand presses them: the first key of a run
        # has Qt read the keyboard's compose table (about 3.5 ms), and that happens while
        # the finger is on its way to M. The time runs from M, the key that asks for the sheet.
        xtest.fake_input(self.anzeige, X.KeyPress, strg)
        self.anzeige.sync()
        time.sleep(STRG_VORAUS)
        anfang = time.monotonic_ns()
        for art, code in ((X.KeyPress, m), (X.KeyRelease, m), (X.KeyRelease, strg)):
            xtest.fake_input(self.anzeige, art, code)
        self.anzeige.flush()
        beobachtet = {}  # the windows created since, but Qt's 1x1 and 3x3 helpers: their damage
        gezeigt = set()
        erstes = letztes = None
        try:
            bis = time.monotonic() + WARTEZEIT
            for e, t in self.ereignisse(bis):
                if e.type == X.CreateNotify and e.width * e.height > 9:
                    beobachtet[e.window.id] = e.window.damage_create(self.damage.DamageReportNonEmpty)
                elif e.type == X.MapNotify and e.window.id in beobachtet:
                    gezeigt.add(e.window.id)
                elif e.type == self.anzeige.extension_event.DamageNotify and e.drawable.id in beobachtet:
                    self.anzeige.damage_subtract(beobachtet[e.drawable.id])
                    if e.drawable.id in gezeigt:
                        erstes = t
                        bis = time.monotonic() + NACHBILD  # a new generator for the new deadline
                        break
            for e, t in self.ereignisse(bis):
                if e.type == self.anzeige.extension_event.DamageNotify and e.drawable.id in beobachtet:
                    self.anzeige.damage_subtract(beobachtet[e.drawable.id])
                    letztes = t
        except TimeoutError:
            if erstes is None:
                raise
        return {"oeffnen": (erstes - anfang) / 1e6, "ruhig": ((letztes or erstes) - anfang) / 1e6}

    def start(self, befehl, breite, hoehe, mit_beschreibung, umgebung, fertig=None):
        """One start: ms from exec to mapped, first frame and description; peak RSS in KiB.
        fertig(pid, fenster), when given, runs once the window is complete, before it is
        closed."""
        X = self.X
        bis = time.monotonic() + WARTEZEIT
        anfang = time.monotonic_ns()
        prozess = subprocess.Popen(befehl, env=umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        fenster = None
        schaden = None  # freed by the server with the window
        zeiten = {}
        try:
            for e, t in self.ereignisse(bis):
                if e.type == X.CreateNotify and (e.width, e.height) == (breite, hoehe) and fenster is None:
                    # Qt's helper windows (1x1, 3x3, ...) are not the one we wait for.
                    fenster = e.window
                    schaden = fenster.damage_create(self.damage.DamageReportNonEmpty)
                elif e.type == X.MapNotify and fenster is not None and e.window.id == fenster.id:
                    zeiten.setdefault("gezeigt", t)
                elif e.type == self.anzeige.extension_event.DamageNotify and fenster is not None:
                    self.anzeige.damage_subtract(schaden)
                    if "gezeigt" not in zeiten:
                        continue  # drawing before the map is not a frame on the screen
                    zeiten.setdefault("bild", t)
                    if mit_beschreibung and "beschreibung" not in zeiten and self.beschreibung_sichtbar(fenster):
                        zeiten["beschreibung"] = t
                if "bild" in zeiten and (not mit_beschreibung or "beschreibung" in zeiten):
                    break
            time.sleep(NACHLAUF)
            if fertig:
                fertig(prozess.pid, fenster)
            self.schliessen(fenster)
            _, status, nutzung = os.wait4(prozess.pid, 0)
            prozess.returncode = os.waitstatus_to_exitcode(status)  # reaped here, not by Popen
        except TimeoutError:
            prozess.kill()
            prozess.wait()
            sys.exit(f"start: {befehl[0]} did not complete its window in {WARTEZEIT} s (seen: {sorted(zeiten)})")
        if prozess.returncode != 0:
            sys.exit(f"start: {befehl[0]} ended with {prozess.returncode} when its window was closed")
        ergebnis = {name: (t - anfang) / 1e6 for name, t in zeiten.items()}
        ergebnis["speicher"] = nutzung.ru_maxrss
        return ergebnis


def innen(args):
    """Runs inside the X server and the session bus: all starts, one JSON line each."""
    ui = ET.parse(WURZEL / "main/hauptf.ui").getroot()
    breite, hoehe, titel = fenster_der_form(ui)
    beobachter = Beobachter(beschreibungsbereich(ui, breite, hoehe))
    with tempfile.TemporaryDirectory() as laufzeit:
        # The window's setting and the campaign of this run, never the user's own.
        umgebung = {**os.environ, "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": laufzeit,
                    "XDG_CONFIG_HOME": os.path.join(laufzeit, "config"),
                    "XDG_DATA_HOME": os.path.join(laufzeit, "data"),
                    "ZORVEK_KAMPAGNE": os.path.join(laufzeit, "keine.txt")}
        os.chmod(laufzeit, 0o700)
        kampagne = Path(laufzeit) / "kampagne.txt"
        kampagne.write_text(kampagne_erzeugen(), encoding="utf-8")
        leer = [str(args.build / "bench/leeres_fenster"), str(breite), str(hoehe), titel]
        x, y = beobachter.bereich[:2]
        programme = {
            "zorvekdatum": ([str(args.build / "zorvekdatum")], True),
            "leer": (leer, False),
            "text": ([*leer, str(x), str(y), TEXTZEILE], True),
            "formular": ([str(args.build / "bench/nur_formular")], True),
        }
        namen = list(programme)
        for name in namen:  # once each unmeasured: the page cache and the font caches warm
            beobachter.start(programme[name][0], breite, hoehe, programme[name][1], umgebung)
        for runde in range(args.runden):
            for name in namen[runde % len(namen):] + namen[:runde % len(namen)]:  # each round starts with another
                befehl, mit_beschreibung = programme[name]
                werte = beobachter.start(befehl, breite, hoehe, mit_beschreibung, umgebung)
                print(json.dumps({"name": name, **werte}), flush=True)
        befehl, mit_beschreibung = programme["zorvekdatum"]
        blaetter = {"monatsblatt": umgebung, "monatsblatt_kampagne": {**umgebung, "ZORVEK_KAMPAGNE": str(kampagne)}}
        for runde in range(args.runden):
            for name, mit in blaetter.items():
                blatt = {}
                beobachter.start(befehl, breite, hoehe, mit_beschreibung, mit,
                                 fertig=lambda _pid, fenster, b=blatt: b.update(beobachter.monatsblatt_oeffnen(fenster)))
                print(json.dumps({"name": name, **blatt}), flush=True)
        if args.instruktionen:
            for name, (befehl, mit_beschreibung) in programme.items():
                anzahl = instruktionen_bis_fertig(beobachter, befehl, breite, hoehe, mit_beschreibung, umgebung)
                print(json.dumps({"name": name, "instruktionen": anzahl}), flush=True)


def instruktionen_bis_fertig(beobachter, befehl, breite, hoehe, mit_beschreibung, umgebung):
    """Instructions from exec until the window is complete, counted by callgrind. The count
    is taken then and not at the end: Qt sets up the font system on exit even in a window
    that never showed text."""
    with tempfile.TemporaryDirectory() as ordner:
        ausgabe = Path(ordner) / "callgrind.out"
        stand = {}

        def zaehlen(pid, _fenster):
            subprocess.run(["callgrind_control", "--dump", str(pid)], stdout=subprocess.DEVNULL, check=True)
            teil = Path(f"{ausgabe}.1")  # the first dump callgrind writes
            bis = time.monotonic() + WARTEZEIT
            while not (teil.exists() and "totals:" in teil.read_text(encoding="utf-8")):
                if time.monotonic() > bis:
                    sys.exit("start: callgrind wrote no dump")
                time.sleep(0.1)
            for zeile in teil.read_text(encoding="utf-8").splitlines():
                if zeile.startswith("totals:"):
                    stand["instruktionen"] = int(zeile.split()[1])

        vorsatz = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={ausgabe}"]
        beobachter.start([*vorsatz, *befehl], breite, hoehe, mit_beschreibung, umgebung, fertig=zaehlen)
        return stand["instruktionen"]


def messen(build, runden, mit_instruktionen, log=sys.stderr):
    """Starts the inner part under xvfb-run and dbus-run-session; returns the medians (and
    the instruction counts). What the servers print goes to a file, shown if it fails."""
    befehl = ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 1024x768x24 -nolisten tcp",
              "dbus-run-session", "--", "/usr/bin/python3", str(Path(__file__).resolve()), "--innen",
              "--build", str(build), "--runden", str(runden)] + (["--instruktionen"] if mit_instruktionen else [])
    starts = {}
    instruktionen = {}
    with tempfile.TemporaryFile("w+") as meldungen:
        with subprocess.Popen(befehl, stdout=subprocess.PIPE, stderr=meldungen, text=True) as lauf:
            for zeile in lauf.stdout:
                w = json.loads(zeile)
                name = w.pop("name")
                if "instruktionen" in w:
                    instruktionen[name] = w["instruktionen"]
                    print(f"start: {name:11s} {w['instruktionen']:,} instructions until complete", file=log)
                    continue
                starts.setdefault(name, []).append(w)
                print(f"start: {name:11s} {len(starts[name]):2d}/{runden}  " + "  ".join(
                    f"{k} {v:.0f}" for k, v in w.items()), file=log)
        if lauf.returncode != 0:
            meldungen.seek(0)
            sys.exit(f"{meldungen.read()}start: the measuring ended with {lauf.returncode}")
    ergebnis = {name: {k: statistics.median(s[k] for s in liste) for k in liste[0]} for name, liste in starts.items()}
    for name, anzahl in instruktionen.items():
        ergebnis[name]["instruktionen"] = anzahl
    return {"runden": runden, **ergebnis}


def zeilen_der_tabelle(e):
    """The table rows: figure, measured, reference, ratio, goal. The window is compared with
    the bare window, as the goal says, with the bare window showing one line of text, which
    shows how much of the difference any text costs, and with the main window's form alone
    (bench/nur_formular), which shows how much of it Qt's controls of the form cost and how
    much is the program's own."""
    z, leer, text, form = e["zorvekdatum"], e["leer"], e["text"], e["formular"]
    n = e["runden"]

    def zeit(was, schluessel, vergleich="bild"):
        return [
            (f"start-up: exec to {was}, median of {n}", f"{z[schluessel]:.0f} ms",
             f"bare window: {leer[vergleich]:.0f} ms", f"{z[schluessel] / leer[vergleich]:.2f} x",
             f"at most {ZIEL_ZEIT} x"),
            ("", "", f"bare window with a line of text: {text[schluessel]:.0f} ms",
             f"{z[schluessel] / text[schluessel]:.2f} x", ""),
            ("", "", f"the form alone: {form[schluessel]:.0f} ms", f"{z[schluessel] / form[schluessel]:.2f} x", ""),
        ]

    zeilen = [
        *zeit("window mapped", "gezeigt", "gezeigt"),
        *zeit("first frame painted", "bild"),
        *zeit("the description shown (bare window: its first frame)", "beschreibung"),
        # Memory is held to the window with a line of text: the cost of any text is no part of it.
        (f"peak resident memory, median of {n}", f"{z['speicher'] / 1024:.1f} MiB",
         f"bare window: {leer['speicher'] / 1024:.1f} MiB", f"{z['speicher'] / leer['speicher']:.2f} x", ""),
        ("", "", f"bare window with a line of text: {text['speicher'] / 1024:.1f} MiB",
         f"{z['speicher'] / text['speicher']:.2f} x", f"at most {ZIEL_SPEICHER} x"),
        ("", "", f"the form alone: {form['speicher'] / 1024:.1f} MiB "
                 f"({form['speicher'] / text['speicher']:.2f} x the window with text)",
         f"{z['speicher'] / form['speicher']:.2f} x", ""),
    ]
    if "monatsblatt" in e:
        zeilen.append((f"month sheet: Ctrl+M (from M) to its first frame, median of {n}",
                       f"{e['monatsblatt']['oeffnen']:.1f} ms", "without a campaign file", "", f"under {ZIEL_BLATT} ms"))
    if "monatsblatt_kampagne" in e:
        zeilen.append(("", f"{e['monatsblatt_kampagne']['oeffnen']:.1f} ms",
                       f"with a campaign of {KAMPAGNE_EINTRAEGE:,} entries", "", f"under {ZIEL_BLATT} ms"))
        # The events come once the file is read: the last frame the sheet paints soon after.
        zeilen.append((f"month sheet: Ctrl+M (from M) to its last frame within {NACHBILD * 1000:.0f} ms of the first "
                       f"(its events shown), median of {n}", f"{e['monatsblatt_kampagne']['ruhig']:.1f} ms",
                       f"with a campaign of {KAMPAGNE_EINTRAEGE:,} entries", "", ""))
        zeilen.append(("", f"{e['monatsblatt']['ruhig']:.1f} ms", "without a campaign file", "", ""))
    if "instruktionen" in z:
        zeilen += [
            ("instructions from exec to the window complete (callgrind)", f"{z['instruktionen'] / 1e6:.1f} M",
             f"bare window: {leer['instruktionen'] / 1e6:.1f} M", f"{z['instruktionen'] / leer['instruktionen']:.2f} x", ""),
            ("", "", f"bare window with a line of text: {text['instruktionen'] / 1e6:.1f} M",
             f"{z['instruktionen'] / text['instruktionen']:.2f} x", ""),
            ("", "", f"the form alone: {form['instruktionen'] / 1e6:.1f} M",
             f"{z['instruktionen'] / form['instruktionen']:.2f} x", ""),
        ]
    return zeilen


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", type=Path, default=WURZEL / "build/bench", help="a build folder with the window")
    p.add_argument("--runden", type=int, default=20, help="starts of each program")
    p.add_argument("--ohne-instruktionen", action="store_true", help="skip the callgrind count")
    p.add_argument("--innen", action="store_true", help=argparse.SUPPRESS)
    p.add_argument("--instruktionen", action="store_true", help=argparse.SUPPRESS)
    args = p.parse_args()
    if args.innen:
        innen(args)
        return
    for zeile in zeilen_der_tabelle(messen(args.build, args.runden, not args.ohne_instruktionen)):
        print(" | ".join(zeile))


if __name__ == "__main__":
    main()
