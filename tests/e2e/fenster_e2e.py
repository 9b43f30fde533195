#!/usr/bin/python3
"""The built window program in a real X server, read and driven through the
accessibility bus (AT-SPI) the way a screen reader sees it.

    fenster_e2e.py ZORVEKDATUM AVDATUM

Starts Xvfb, a D-Bus session bus, the AT-SPI bus and the program, and stops all of
them again whatever happens; fails when anything it started is still running then.
AVDATUM, the command-line calendar, says which description today must show, and
finds the event the window wrote into the campaign file on its day.
"""

import datetime
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

TITEL = "Zorvek Datums- und Madaphasen-Rechner"
ANWENDUNG = "zorvekdatum"  # the application title: caption of the message boxes
MONATE = ["Praios", "Rondra", "Efferd", "Travia", "Boron", "Hesinde", "Firun", "Tsa",
          "Phex", "Peraine", "Ingerimm", "Rahja", "Tage des Namenlosen"]
MADAPHASEN = ["Tote Mada", "Kelch", "Rad", "Helm"]
KAMPAGNE_ANFANG = "# Kampagne des Tests\n"  # the campaign file the run starts with
EREIGNIS = "Drachenflug über Gareth"  # the event added through the sheet's dialog
GEHEIM = "Der Verräter schlägt zu"  # a secret entry, written into the file from outside
GESAMTZEIT = 150  # seconds for the whole run, below ctest's limit so that we clean up
WARTEZEIT = 15  # seconds for any one thing to happen

# Marks every process of this run, also those the buses start on their own.
MARKE = "ZORVEK_E2E_LAUF=" + uuid.uuid4().hex


class Fehlschlag(Exception):
    pass


def warte(was, bedingung, zeit=WARTEZEIT):
    """Polls until bedingung() returns something true, and returns it."""
    ende = time.monotonic() + zeit
    letzter_fehler = None
    while time.monotonic() < ende:
        try:
            ergebnis = bedingung()
            if ergebnis:
                return ergebnis
        except Fehlschlag:
            raise
        except Exception as fehler:  # objects come and go on the bus while we look
            letzter_fehler = fehler
        time.sleep(0.1)
    raise Fehlschlag(f"nach {zeit} s nicht eingetreten: {was}"
                     + (f" (zuletzt: {letzter_fehler})" if letzter_fehler else ""))


def gleich(was, ist, soll):
    if ist != soll:
        raise Fehlschlag(f"{was}: {ist!r}, erwartet {soll!r}")
    print(f"ok: {was} = {soll!r}")


def zeile_lesen(fd, zeit=WARTEZEIT):
    """One line a starting server writes to a pipe (display number, bus address)."""
    daten = b""
    ende = time.monotonic() + zeit
    while not daten.endswith(b"\n"):
        rest = ende - time.monotonic()
        if rest <= 0 or not select.select([fd], [], [], rest)[0]:
            raise Fehlschlag("ein Server hat sich nicht gemeldet")
        stueck = os.read(fd, 4096)
        if not stueck:
            raise Fehlschlag("ein Server hat sich beendet, bevor er sich meldete")
        daten += stueck
    os.close(fd)
    return daten.decode().strip()


class Prozesse:
    """What this run starts: each in its own process group, all carrying MARKE."""

    def __init__(self, umgebung, protokolle):
        self.umgebung = umgebung
        self.protokolle = protokolle
        self.laufend = []

    def starten(self, befehl, mit_fd=None, **umgebung):
        env = dict(self.umgebung, **umgebung)
        protokoll = os.path.join(self.protokolle, f"{len(self.laufend)}-{os.path.basename(befehl[0])}.log")
        with open(protokoll, "wb") as ausgabe:
            prozess = subprocess.Popen(befehl, env=env, start_new_session=True,
                                       stdin=subprocess.DEVNULL, stdout=ausgabe, stderr=subprocess.STDOUT,
                                       pass_fds=[mit_fd] if mit_fd is not None else [])
        self.laufend.append(prozess)
        return prozess

    def protokolle_zeigen(self):
        for name in sorted(os.listdir(self.protokolle)):
            with open(os.path.join(self.protokolle, name), encoding="utf-8", errors="replace") as datei:
                inhalt = datei.read()[-4000:]
            print(f"--- {name}\n{inhalt}", file=sys.stderr)

    def mit_zeile(self, befehl_mit_fd):
        """Starts a server that reports one line to the file descriptor in its arguments."""
        lesen, schreiben = os.pipe()
        prozess = self.starten([teil.format(fd=schreiben) for teil in befehl_mit_fd], mit_fd=schreiben)
        os.close(schreiben)
        return prozess, zeile_lesen(lesen)

    @staticmethod
    def markierte():
        """Processes still running with this run's mark."""
        gefunden = []
        marke = MARKE.encode()
        for eintrag in os.listdir("/proc"):
            if not eintrag.isdigit() or int(eintrag) == os.getpid():
                continue
            try:
                with open(f"/proc/{eintrag}/environ", "rb") as datei:
                    if marke not in datei.read().split(b"\0"):
                        continue
                with open(f"/proc/{eintrag}/stat", "rb") as datei:
                    if datei.read().rsplit(b")", 1)[1].split()[0] == b"Z":
                        continue  # already ended, not yet reaped by its parent
            except OSError:
                continue
            gefunden.append(int(eintrag))
        return gefunden

    def alle_beenden(self):
        """Stops everything, last started first; returns the pids that would not end."""
        for prozess in reversed(self.laufend):
            for sig, frist in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
                if prozess.poll() is not None:
                    break
                try:
                    os.killpg(prozess.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    prozess.wait(frist)
                except subprocess.TimeoutExpired:
                    pass
            # the rest of its group (the buses' own helpers)
            try:
                os.killpg(prozess.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        for pid in self.markierte():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        ende = time.monotonic() + 5
        while self.markierte() and time.monotonic() < ende:
            time.sleep(0.1)
        verwaiste_ernten()
        return self.markierte()


def a11y_bus_bereit():
    """The launcher owns its name on the session bus (asked without starting another one)."""
    antwort = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                              "string:org.a11y.Bus"],
                             capture_output=True, text=True, timeout=5, check=False)
    return antwort.returncode == 0 and "boolean true" in antwort.stdout


def als_sammelstelle():
    """Orphans of this run (helpers the buses start) become our children, so we reap them."""
    import ctypes  # pylint: disable=import-outside-toplevel

    pr_set_child_subreaper = 36
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_child_subreaper, 1, 0, 0, 0)


def verwaiste_ernten():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def fenster_schliessen(anzeige):
    """Asks the window to close, as a window manager does when its close button is clicked."""
    from Xlib import X, display, protocol  # pylint: disable=import-outside-toplevel

    verbindung = display.Display(anzeige)
    try:
        wurzel = verbindung.screen().root
        name = verbindung.intern_atom("_NET_WM_NAME")
        utf8 = verbindung.intern_atom("UTF8_STRING")
        protokolle = verbindung.intern_atom("WM_PROTOCOLS")
        loeschen = verbindung.intern_atom("WM_DELETE_WINDOW")
        for fenster in wurzel.query_tree().children:
            titel = fenster.get_full_property(name, utf8)
            if titel is not None and titel.value.decode("utf-8", "replace") == TITEL:
                nachricht = protocol.event.ClientMessage(window=fenster, client_type=protokolle,
                                                         data=(32, [loeschen, X.CurrentTime, 0, 0, 0]))
                fenster.send_event(nachricht, event_mask=X.NoEventMask)
                verbindung.sync()  # the server has handled it before we hang up
                return True
        return False
    finally:
        verbindung.close()


def tasten_an_fenster(anzeige, tasten, titel=TITEL):
    """Gives the window of that title the keyboard focus, as a window manager does when it is
    clicked, and types the keys through the XTEST extension, as a keyboard would:
    ["Control_L", "m"] is Ctrl+M."""
    from Xlib import X, XK, display  # pylint: disable=import-outside-toplevel
    from Xlib.ext import xtest  # pylint: disable=import-outside-toplevel

    verbindung = display.Display(anzeige)
    try:
        wurzel = verbindung.screen().root
        name = verbindung.intern_atom("_NET_WM_NAME")
        utf8 = verbindung.intern_atom("UTF8_STRING")
        for fenster in wurzel.query_tree().children:
            name_des_fensters = fenster.get_full_property(name, utf8)
            if name_des_fensters is not None and name_des_fensters.value.decode("utf-8", "replace") == titel:
                fenster.set_input_focus(X.RevertToParent, X.CurrentTime)
                verbindung.sync()
                time.sleep(0.3)  # the program takes the focus before the keys come
                codes = [verbindung.keysym_to_keycode(XK.string_to_keysym(t)) for t in tasten]
                for code in codes:
                    xtest.fake_input(verbindung, X.KeyPress, code)
                for code in reversed(codes):
                    xtest.fake_input(verbindung, X.KeyRelease, code)
                verbindung.sync()
                return True
        return False
    finally:
        verbindung.close()


class Fokusprotokoll:
    """The objects that gain the focus, as the accessibility bus announces them to a screen
    reader ("object:state-changed:focused"), while what is given runs and a moment after."""

    def __init__(self, pyatspi):
        from gi.repository import GLib  # pylint: disable=import-outside-toplevel

        self.pyatspi, self.glib = pyatspi, GLib
        self.namen = []
        pyatspi.Registry.registerEventListener(self.gesehen, "object:state-changed:focused")

    def gesehen(self, ereignis):
        if ereignis.detail1 == 1:
            try:
                self.namen.append(ereignis.source.name)
            except Exception:  # pylint: disable=broad-except  (gone again)
                self.namen.append("(verschwunden)")

    def bei(self, was, nachlauf=1.0):
        """The names announced while was() runs and nachlauf seconds after it."""
        self.pumpen(0.2)
        self.namen = []
        was()
        self.pumpen(nachlauf)
        return list(self.namen)

    def pumpen(self, sekunden):
        ende = time.monotonic() + sekunden
        kontext = self.glib.MainContext.default()
        while time.monotonic() < ende:
            while kontext.iteration(False):
                pass
            time.sleep(0.02)

    def ende(self):
        self.pyatspi.Registry.deregisterEventListener(self.gesehen, "object:state-changed:focused")


def avdatum_zeilen(avdatum, datum, umgebung):
    antwort = subprocess.run([avdatum, "--json", datum], env=umgebung, capture_output=True,
                             text=True, timeout=10, check=True)
    return json.loads(antwort.stdout)


def avdatum_ereignisse(avdatum, datum, umgebung):
    """The events avdatum finds on a day of the run's campaign file, and the file's entries
    as `avdatum ereignis liste` numbers them."""
    def json_zeilen(*argumente):
        antwort = subprocess.run([avdatum, "--json", *argumente], env=umgebung, capture_output=True,
                                 text=True, timeout=10, check=True)
        return [json.loads(z) for z in antwort.stdout.splitlines()]
    tage = json_zeilen("ereignisse", datum, "-n", "1")
    eintraege = json_zeilen("ereignis", "liste")
    return [t["ereignisse"] for t in tage], [(e["zeile"], f"{e['wann']}: {e['text']}") for e in eintraege]


def pruefen(programm, avdatum, prozesse, umgebung):
    import pyatspi  # pylint: disable=import-outside-toplevel  (needs the bus in the environment)

    pyatspi.setTimeout(5000, 15000)

    heute_vorher = datetime.date.today()
    app_prozess = prozesse.starten([programm], QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def anwendung():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            kind = desktop.getChildAtIndex(i)
            if kind is not None and kind.name == ANWENDUNG:
                for j in range(kind.childCount):
                    fenster = kind.getChildAtIndex(j)
                    if fenster is not None and fenster.name == TITEL:
                        return kind, fenster
        if app_prozess.poll() is not None:
            raise Fehlschlag(f"das Programm endete mit {app_prozess.returncode}")
        return None

    app, fenster = warte("das Fenster erscheint auf dem Bus", anwendung, zeit=30)
    print(f"ok: Fenster {TITEL!r} gefunden")
    gleich("Rolle des Hauptfensters", fenster.getRoleName(), "frame")

    def element(rolle, name=None, beschreibung=None):
        def passt(acc):
            return (acc is not None and acc.getRoleName() == rolle
                    and (name is None or acc.name == name)
                    and (beschreibung is None or acc.description == beschreibung))
        return warte(f"{rolle} {name or beschreibung!r}", lambda: pyatspi.findDescendant(fenster, passt))

    def text(acc):
        return acc.queryText().getText(0, -1)

    def eintragen(acc, inhalt):
        if not acc.queryEditableText().setTextContents(inhalt):
            raise Fehlschlag(f"{acc.name}: Text nicht gesetzt")

    def druecken(knopf):
        aktion = knopf.queryAction()
        namen = [aktion.getName(i) for i in range(aktion.nActions)]
        aktion.doAction(namen.index("Press"))

    idatE = element("text", "Irdisches Datum")
    tagCB = element("text", "Aventurischer Tag")
    monCB = element("text", "Aventurischer Monat")
    jahrE = element("text", "Aventurisches Jahr")
    vorCB = element("text", "Vor oder nach Bosparans Fall")
    adatL = element("label", beschreibung="Beschreibung des Tages")
    berechnenB = element("push button", "Berechnen aus irdischem Datum")
    plusB = element("push button", "Einen Tag weiter")
    berechnen2B = element("push button", "Berechnen aus aventurischem Datum")

    def zweite_zeile():
        return [text(tagCB), text(monCB), text(jahrE), text(vorCB)]

    # Right after the start: today, and today's description.
    heute = warte("heute steht im Datumsfeld", lambda: text(idatE))
    moeglich = {heute_vorher.strftime("%d.%m.%Y"), datetime.date.today().strftime("%d.%m.%Y")}
    if heute not in moeglich:
        raise Fehlschlag(f"Datumsfeld nach dem Start: {heute!r}, erwartet eines von {sorted(moeglich)}")
    print(f"ok: heute = {heute!r}")
    tag = avdatum_zeilen(avdatum, heute, umgebung)
    gleich("Beschreibung von heute", adatL.name, "\r\n".join(tag["zeilen"]))
    gleich("zweite Zeile von heute", zweite_zeile(),
           [f"{tag['tag']}.", MONATE[tag["mon"]], str(tag["jahr"]), tag["vor"]])

    # A date typed, the upper "Berechnen" pressed.
    eintragen(idatE, "24.12.2010")
    druecken(berechnenB)
    rahja28 = "Windstag, 28. Rahja 1033 nach Bosparans Fall\r\n\r\n(Aves, Kor, Marbo, Kelch)"
    warte("die Beschreibung des 24.12.2010", lambda: adatL.name == rahja28)
    gleich("Beschreibung des 24.12.2010", adatL.name, rahja28)
    gleich("zweite Zeile des 24.12.2010", zweite_zeile(), ["28.", "Rahja", "1033", "nach"])

    # "+" steps one day.
    druecken(plusB)
    warte("der nächste Tag", lambda: text(idatE) == "25.12.2010")
    gleich("Datum nach +", text(idatE), "25.12.2010")
    gleich("Beschreibung nach +", adatL.name,
           "Erdtag, 29. Rahja 1033 nach Bosparans Fall\r\n\r\n(Simia, Ucuri, Marbo, Kelch)")
    gleich("zweite Zeile nach +", zweite_zeile(), ["29.", "Rahja", "1033", "nach"])

    # The month set as a screen reader sets it, beside the 30th: the day falls back to the
    # fifth Nameless Day, and the lower "Berechnen" reckons that day.
    eintragen(tagCB, "30.")
    eintragen(jahrE, "1031")
    eintragen(monCB, "Tage des Namenlosen")
    warte("der Tag fällt auf den fünften", lambda: text(tagCB) == "5.")
    druecken(berechnen2B)
    namenlos5 = ("Feuertag, 5. Tag des Namenlosen 1031 nach Bosparans Fall\r\n"
                 "Shihayazad\r\n(Kor, Ucuri, Simia, Rad)")
    warte("die Beschreibung des fünften Namenlosen Tages", lambda: adatL.name == namenlos5)
    gleich("Beschreibung nach dem gesetzten Monat", adatL.name, namenlos5)
    gleich("Datum des fünften Namenlosen Tages", text(idatE), "30.12.2008")
    gleich("zweite Zeile nach dem gesetzten Monat", zweite_zeile(), ["5.", "Tage des Namenlosen", "1031", "nach"])

    # Year 0 and the lower "Berechnen": the program's own message box.
    eintragen(jahrE, "0")
    druecken(berechnen2B)

    def meldung():
        for i in range(app.childCount):
            kind = app.getChildAtIndex(i)
            if kind is not None and kind.getRoleName() in ("alert", "dialog") and kind.name == ANWENDUNG:
                return kind
        return None

    box = warte("das Meldungsfenster", meldung)
    texte = warte("der Text der Meldung", lambda: [
        acc.name for acc in pyatspi.findAllDescendants(box, lambda a: a.getRoleName() == "label") if acc.name])
    gleich("Text der Meldung", texte, ["Das Aventurische Jahr ist nicht korrekt!"])
    knoepfe = pyatspi.findAllDescendants(box, lambda a: a.getRoleName() == "push button")
    gleich("Knöpfe der Meldung", [k.name for k in knoepfe], ["OK"])
    druecken(knoepfe[0])
    warte("das Meldungsfenster schließt", lambda: meldung() is None)
    gleich("Jahr nach der Meldung", text(jahrE), "")

    anzeige = umgebung["DISPLAY"]
    fokus = Fokusprotokoll(pyatspi)

    # The description's menu from the keyboard, twice: each time its first entry announces
    # itself as it gains the focus. (Menus are not in the tree: a screen reader meets them
    # by these announcements alone.)
    for mal in (1, 2):
        tasten_an_fenster(anzeige, [])  # the window active, as after a click on it
        adatL.queryComponent().grabFocus()
        warte("die Beschreibung hat den Fokus", lambda: adatL.getState().contains(pyatspi.STATE_FOCUSED))

        def menue_und_erster_eintrag():
            tasten_an_fenster(anzeige, ["Menu"])
            fokus.pumpen(0.5)
            tasten_an_fenster(anzeige, ["Down"])

        angesagt = fokus.bei(menue_und_erster_eintrag)
        gleich(f"angesagter Menüeintrag ({mal}. Mal)", angesagt[-1:], ["Beschreibung kopieren"])
        tasten_an_fenster(anzeige, ["Escape"])
        warte("das Menü schließt und der Fokus kehrt zurück",
              lambda: adatL.getState().contains(pyatspi.STATE_FOCUSED))

    # Ctrl+M opens the month sheet of the described day; a day chosen there through its
    # accessible action is shown as the lower "Berechnen" shows it.
    if not tasten_an_fenster(umgebung["DISPLAY"], ["Control_L", "m"]):
        raise Fehlschlag("das X-Fenster mit dem Titel wurde nicht gefunden")
    blatt_titel = "Monatsblatt – Tage des Namenlosen 1031 nach Bosparans Fall – kampagne.txt"

    def monatsblatt():
        for i in range(app.childCount):
            kind = app.getChildAtIndex(i)
            if kind is not None and kind.name == blatt_titel:
                return kind
        return None

    blatt = warte("das Monatsblatt", monatsblatt)
    print(f"ok: Fenster {blatt_titel!r} gefunden")
    gleich("Rolle des Monatsblatts", blatt.getRoleName(), "frame")
    def knoepfe_im_blatt(wann):
        """Every button of the sheet shown whole within it: none pushed past its edge."""
        rahmen = blatt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for knopf in pyatspi.findAllDescendants(blatt, lambda a: a is not None and a.getRoleName() in (
                "push button", "toggle button") and a.getState().contains(pyatspi.STATE_SHOWING)):
            k = knopf.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            innen = (k.x >= rahmen.x and k.y >= rahmen.y and k.x + k.width <= rahmen.x + rahmen.width
                     and k.y + k.height <= rahmen.y + rahmen.height)
            gleich(f"Knopf {knopf.name!r} im Monatsblatt, {wann} ({k.x},{k.y} {k.width}x{k.height} in "
                   f"{rahmen.x},{rahmen.y} {rahmen.width}x{rahmen.height})", innen, True)

    knoepfe_im_blatt("wie es öffnet")

    def monatsblatt_titel_jetzt():
        return blatt.name

    # The described day is the selected one.
    gewaehlt = warte("der beschriebene Tag ist ausgewählt", lambda: [
        a.name for a in pyatspi.findAllDescendants(blatt, lambda a: a.getState().contains(pyatspi.STATE_SELECTED))])
    gleich("ausgewählter Tag", gewaehlt, [namenlos5.split("\r\n")[0]])

    # A page forward and back: the focus is announced once for each, on the day it moves to.
    for taste, tag, titel in (("Next", "1. Praios 1032 BF",
                               "Monatsblatt – Praios 1032 nach Bosparans Fall – kampagne.txt"),
                              ("Prior", "1. Tag des Namenlosen 1031 BF", blatt_titel)):
        vorher = monatsblatt_titel_jetzt()
        angesagt = fokus.bei(lambda: tasten_an_fenster(anzeige, [taste], vorher))
        gleich(f"Fokus nach {taste}", angesagt, [avdatum_zeilen(avdatum, tag, umgebung)["zeilen"][0]])
        warte(f"das Blatt zeigt {titel}", lambda: monatsblatt_titel_jetzt() == titel)
    fokus.ende()

    # Ctrl+P on the sheet loads the print module, which the program finds beside itself, and
    # opens Qt's print dialog for its year; Escape cancels it. Until then neither the module
    # nor Qt's print support is in the program.
    def geladen():
        with open(f"/proc/{app_prozess.pid}/maps", encoding="utf-8") as karte:
            return {name for zeile in karte for name in ("/druck.so", "libQt6PrintSupport") if name in zeile}

    gleich("vor dem ersten Druck geladen", sorted(geladen()), [])
    tasten_an_fenster(anzeige, ["Control_L", "p"], blatt_titel)

    def druckdialog():
        for i in range(app.childCount):
            kind = app.getChildAtIndex(i)
            if kind is not None and kind.getRoleName() == "dialog" and kind.name == "Jahr drucken":
                return kind
        return None

    warte("der Druckdialog", druckdialog)
    print("ok: Druckdialog „Jahr drucken“ offen")
    gleich("beim ersten Druck geladen", sorted(geladen()), ["/druck.so", "libQt6PrintSupport"])
    tasten_an_fenster(anzeige, ["Escape"], "Jahr drucken")
    warte("der Druckdialog schließt", lambda: druckdialog() is None)
    dritter = avdatum_zeilen(avdatum, "28.12.2008", umgebung)
    tag3 = warte("der dritte Namenlose Tag auf dem Blatt", lambda: pyatspi.findDescendant(
        blatt, lambda a: a is not None and a.name == dritter["zeilen"][0]))
    gleich("Beschreibung des Tages auf dem Blatt", tag3.description.replace(" (beginnt)", ""),
           f"Feiertag: {dritter['zeilen'][1]}\nMadaphase: {MADAPHASEN[dritter['phase']]}")

    # An event added from the keyboard: two days on from the first, Insert opens the dialog
    # of a new event on that day; its text set, "Hinzufügen" pressed. The cell's
    # description names it after the holiday, each behind its label, and avdatum finds it in
    # the file on that day.
    for _ in range(2):
        tasten_an_fenster(anzeige, ["Right"], blatt_titel)
    warte("der dritte Namenlose Tag hat den Fokus", lambda: tag3.getState().contains(pyatspi.STATE_FOCUSED))
    tasten_an_fenster(anzeige, ["Insert"], blatt_titel)

    def ereignisdialog():
        for i in range(app.childCount):
            kind = app.getChildAtIndex(i)
            if kind is not None and kind.getRoleName() == "dialog" and kind.name == "Ereignis hinzufügen":
                return kind
        return None

    dialog = warte("der Dialog „Ereignis hinzufügen“", ereignisdialog)

    def im_dialog(rolle, name):
        return warte(f"{rolle} {name!r} im Dialog", lambda: pyatspi.findDescendant(
            dialog, lambda a: a is not None and a.getRoleName() == rolle and a.name == name))

    textfeld = im_dialog("text", "Text des Ereignisses")
    warte("das Textfeld hat den Fokus", lambda: textfeld.getState().contains(pyatspi.STATE_FOCUSED))
    eintragen(textfeld, EREIGNIS)
    einmal = im_dialog("radio button", "einmal, am 3. Tag des Namenlosen 1031 BF")
    gleich("„einmal“ gewählt", einmal.getState().contains(pyatspi.STATE_CHECKED), True)
    neue_zeile = f"3. Tag des Namenlosen 1031 BF: {EREIGNIS}"
    vorschau = im_dialog("label", "Zeile in der Kampagne")
    warte("der Dialog zeigt die Zeile", lambda: vorschau.description == neue_zeile)
    gleich("Zeile im Dialog", vorschau.description, neue_zeile)
    druecken(im_dialog("push button", "Hinzufügen"))
    warte("der Dialog schließt", lambda: ereignisdialog() is None)
    mit_ereignis = (f"Feiertag: {dritter['zeilen'][1]}\nEreignisse: {EREIGNIS}\n"
                    f"Madaphase: {MADAPHASEN[dritter['phase']]}")
    warte("das Ereignis in der Beschreibung des Tages",
          lambda: tag3.description.replace(" (beginnt)", "") == mit_ereignis)
    gleich("Beschreibung des Tages mit dem Ereignis", tag3.description.replace(" (beginnt)", ""), mit_ereignis)
    with open(umgebung["ZORVEK_KAMPAGNE"], encoding="utf-8") as datei:
        gleich("Kampagnendatei nach dem Hinzufügen", datei.read(), KAMPAGNE_ANFANG + neue_zeile + "\n")
    gleich("avdatum ereignisse und ereignis liste auf derselben Datei",
           avdatum_ereignisse(avdatum, "3. Tag des Namenlosen 1031", umgebung), ([[EREIGNIS]], [(2, neue_zeile)]))

    ohne_ereignis = f"Feiertag: {dritter['zeilen'][1]}\nMadaphase: {MADAPHASEN[dritter['phase']]}"

    # The menu key on the day: its menu opens with its first entry chosen, which a screen
    # reader announces as it gains the focus.
    tasten_an_fenster(anzeige, [], blatt_titel)  # the sheet active again, as after a click on it
    tag3.queryComponent().grabFocus()
    warte("der dritte Namenlose Tag hat wieder den Fokus", lambda: tag3.getState().contains(pyatspi.STATE_FOCUSED))
    fokus = Fokusprotokoll(pyatspi)
    angesagt = fokus.bei(lambda: tasten_an_fenster(anzeige, ["Menu"], blatt_titel))
    gleich("angesagter Eintrag des Tagesmenüs", angesagt[-1:], ["Ereignis hinzufügen…"])
    tasten_an_fenster(anzeige, ["Escape"], blatt_titel)
    warte("das Tagesmenü schließt", lambda: tag3.getState().contains(pyatspi.STATE_FOCUSED))
    fokus.ende()

    # Ctrl+Z undoes the entry: the cell and the file as before.
    tasten_an_fenster(anzeige, ["Control_L", "z"], blatt_titel)
    warte("das Ereignis ist wieder fort", lambda: tag3.description.replace(" (beginnt)", "") == ohne_ereignis)
    with open(umgebung["ZORVEK_KAMPAGNE"], encoding="utf-8") as datei:
        gleich("Kampagnendatei nach dem Rückgängigmachen", datei.read(), KAMPAGNE_ANFANG)

    # A secret entry written into the file elsewhere: the sheet shows it and says that the
    # file changed; in the players' view (F8, named in the title) it is gone from the cell
    # and from the whole accessible tree.
    geheime_zeile = f"geheim: 3. Tag des Namenlosen 1031 BF: {GEHEIM}\n"
    neu = umgebung["ZORVEK_KAMPAGNE"] + ".neu"
    with open(neu, "w", encoding="utf-8") as datei:
        datei.write(KAMPAGNE_ANFANG + geheime_zeile)
    os.rename(neu, umgebung["ZORVEK_KAMPAGNE"])
    warte("der geheime Eintrag auf dem Blatt", lambda: GEHEIM in tag3.description)
    knoepfe_im_blatt("mit dem Geheimen in der Legende")
    gleich("Beschreibung des Tages mit dem geheimen Eintrag", tag3.description.replace(" (beginnt)", ""),
           f"Feiertag: {dritter['zeilen'][1]}\nGeheim: {GEHEIM}\nMadaphase: {MADAPHASEN[dritter['phase']]}")
    warte("die Meldung der Änderung von außen", lambda: pyatspi.findDescendant(
        blatt, lambda a: a is not None and a.name.startswith("Die Kampagne wurde außerhalb dieses Fensters geändert")))

    def verraten():
        return pyatspi.findDescendant(blatt, lambda a: a is not None and (GEHEIM in a.name or GEHEIM in a.description))

    spieler_titel = blatt_titel + " (Spieleransicht)"
    tasten_an_fenster(anzeige, ["F8"], blatt_titel)
    warte("das Blatt in der Spieleransicht", lambda: monatsblatt_titel_jetzt() == spieler_titel)
    warte("der geheime Eintrag ist fort", lambda: GEHEIM not in tag3.description)
    gleich("Beschreibung des Tages in der Spieleransicht", tag3.description.replace(" (beginnt)", ""), ohne_ereignis)
    gleich("ein Geheimnis im Baum der Spieleransicht", verraten(), None)
    tasten_an_fenster(anzeige, ["F8"], spieler_titel)
    warte("das Blatt wieder mit allem", lambda: monatsblatt_titel_jetzt() == blatt_titel)
    warte("der geheime Eintrag ist wieder da", lambda: GEHEIM in tag3.description)

    aktion = tag3.queryAction()
    namen = [aktion.getName(i) for i in range(aktion.nActions)]
    print(f"ok: Aktionen des Tages: {namen}")
    aktion.doAction(namen.index("Press"))
    warte("der gewählte Tag im Hauptfenster", lambda: adatL.name == "\r\n".join(dritter["zeilen"]))
    gleich("Beschreibung des gewählten Tages", adatL.name, "\r\n".join(dritter["zeilen"]))
    gleich("Datum des gewählten Tages", text(idatE), "28.12.2008")
    gleich("zweite Zeile des gewählten Tages", zweite_zeile(), ["3.", "Tage des Namenlosen", "1031", "nach"])

    # Closing the window ends the program, the month sheet still open.
    if not fenster_schliessen(umgebung["DISPLAY"]):
        raise Fehlschlag("das X-Fenster mit dem Titel wurde nicht gefunden")
    try:
        code = app_prozess.wait(WARTEZEIT)
    except subprocess.TimeoutExpired as fehler:
        raise Fehlschlag("das Programm läuft nach dem Schließen weiter") from fehler
    gleich("Exit-Status nach dem Schließen", code, 0)


def abbrechen(signum, _frame):
    raise Fehlschlag(f"abgebrochen durch Signal {signum}")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    programm, avdatum = (os.path.abspath(p) for p in sys.argv[1:])
    signal.signal(signal.SIGALRM, abbrechen)
    signal.signal(signal.SIGTERM, abbrechen)
    signal.signal(signal.SIGINT, abbrechen)
    signal.alarm(GESAMTZEIT)

    laufzeit = tempfile.mkdtemp(prefix="zorvek-e2e-")
    os.chmod(laufzeit, 0o700)
    umgebung = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
    name, wert = MARKE.split("=", 1)
    # The German short date format, whatever the machine's locale.
    umgebung.update({name: wert, "XDG_RUNTIME_DIR": laufzeit, "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"})
    # The campaign and the window's setting of this run, never the user's own.
    kampagne = os.path.join(laufzeit, "kampagne.txt")
    with open(kampagne, "w", encoding="utf-8") as datei:
        datei.write(KAMPAGNE_ANFANG)
    umgebung.update({"ZORVEK_KAMPAGNE": kampagne, "XDG_CONFIG_HOME": os.path.join(laufzeit, "config"),
                     "XDG_DATA_HOME": os.path.join(laufzeit, "data")})
    als_sammelstelle()
    protokolle = os.path.join(laufzeit, "protokolle")
    os.mkdir(protokolle)
    prozesse = Prozesse(umgebung, protokolle)
    ergebnis = 1
    try:
        _, nummer = prozesse.mit_zeile(["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24",
                                        "-nolisten", "tcp", "-noreset"])
        umgebung["DISPLAY"] = ":" + nummer
        _, adresse = prozesse.mit_zeile(["dbus-daemon", "--session", "--nofork", "--print-address={fd}"])
        umgebung["DBUS_SESSION_BUS_ADDRESS"] = adresse
        os.environ.update(umgebung)  # for the AT-SPI client in this process
        prozesse.starten(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"])
        warte("der Accessibility-Bus", a11y_bus_bereit)
        print(f"ok: Xvfb auf {umgebung['DISPLAY']}, Sitzungsbus und Accessibility-Bus laufen")
        pruefen(programm, avdatum, prozesse, umgebung)
        ergebnis = 0
    except Fehlschlag as fehler:
        print(f"FEHLER: {fehler}", file=sys.stderr)
        prozesse.protokolle_zeigen()
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        uebrig = prozesse.alle_beenden()
        shutil.rmtree(laufzeit, ignore_errors=True)
        if uebrig:
            print(f"FEHLER: noch laufend: {uebrig}", file=sys.stderr)
            ergebnis = 1
        else:
            print("ok: nichts läuft mehr")
    print("e2e: bestanden" if ergebnis == 0 else "e2e: fehlgeschlagen")
    return ergebnis


if __name__ == "__main__":
    sys.exit(main())
