#!/usr/bin/python3
"""The sheet's dialogs of a day's events under real window managers, read and driven
through the accessibility bus (AT-SPI).

    fenster_wm_e2e.py ZORVEKDATUM

For each window manager installed (xfwm4, openbox): starts Xvfb, a D-Bus session bus, the
AT-SPI bus, the window manager and the program; opens the sheet of 24.12.2010, its list of
the day's events, "Ändern…" on an entry, and closes the change dialog, once cancelled and
once changed. The list must then be the active window with the focus in it, and keys typed
(no window given the focus by hand) must reach it: Escape closes it. A window manager that
activates no window when a dialog goes (xfwm4) left the list inactive, the sheet blocked.
Stops everything it started whatever happens. A window manager not installed is skipped,
saying so; none installed skips the test (exit status 77).
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fenster_e2e as e2e  # noqa: E402  (its processes, buses and waits)

KAMPAGNE = "# Kampagne des Tests\n28. Rahja: Alriks Tsatag\nWindstag: Markt\n"
BLATT = "Monatsblatt – Rahja 1033 nach Bosparans Fall – kampagne.txt"
LISTE = "Ereignisse – Windstag, 28. Rahja 1033 nach Bosparans Fall"
AENDERUNG = "Ereignis ändern"
FENSTERMANAGER = {
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "openbox": ["openbox", "--sm-disable"],
}
GESAMTZEIT = 200  # seconds for all window managers, below ctest's limit
UEBERSPRUNGEN = 77  # ctest's SKIP_RETURN_CODE


def tippen(anzeige, tasten):
    """Types the keys through XTEST into whatever window has the focus now: no window is
    given the focus first, so that the keys go where the window manager left it."""
    from Xlib import X, XK, display  # pylint: disable=import-outside-toplevel
    from Xlib.ext import xtest  # pylint: disable=import-outside-toplevel

    verbindung = display.Display(anzeige)
    try:
        codes = [verbindung.keysym_to_keycode(XK.string_to_keysym(t)) for t in tasten]
        for code in codes:
            xtest.fake_input(verbindung, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(verbindung, X.KeyRelease, code)
        verbindung.sync()
    finally:
        verbindung.close()


def x_fenster(verbindung, titel):
    """The client window of that title, below the window manager's frames."""
    name = verbindung.intern_atom("_NET_WM_NAME")
    utf8 = verbindung.intern_atom("UTF8_STRING")
    offen = [verbindung.screen().root]
    while offen:
        fenster = offen.pop()
        wert = fenster.get_full_property(name, utf8)
        if wert is not None and wert.value.decode("utf-8", "replace") == titel:
            return fenster
        offen.extend(fenster.query_tree().children)
    return None


def fokus_titel(anzeige):
    """The title of the window the keyboard goes to now, as far as it has one."""
    from Xlib import display  # pylint: disable=import-outside-toplevel

    verbindung = display.Display(anzeige)
    try:
        name = verbindung.intern_atom("_NET_WM_NAME")
        utf8 = verbindung.intern_atom("UTF8_STRING")
        fenster = verbindung.get_input_focus().focus
        while fenster and not isinstance(fenster, int):
            wert = fenster.get_full_property(name, utf8)
            if wert is not None:
                return wert.value.decode("utf-8", "replace")
            fenster = fenster.query_tree().parent
        return None
    finally:
        verbindung.close()


def schliessen(anzeige, titel):
    """Asks the window to close, as a window manager does when its close button is clicked."""
    from Xlib import X, display, protocol  # pylint: disable=import-outside-toplevel

    verbindung = display.Display(anzeige)
    try:
        fenster = x_fenster(verbindung, titel)
        if fenster is None:
            return False
        protokolle = verbindung.intern_atom("WM_PROTOCOLS")
        loeschen = verbindung.intern_atom("WM_DELETE_WINDOW")
        fenster.send_event(protocol.event.ClientMessage(window=fenster, client_type=protokolle,
                                                        data=(32, [loeschen, X.CurrentTime, 0, 0, 0])),
                           event_mask=X.NoEventMask)
        verbindung.sync()
        return True
    finally:
        verbindung.close()


def klicken(anzeige, acc):
    """Clicks the middle of the object through XTEST, as a mouse would: the window manager
    activates its window as a user's click does."""
    import pyatspi  # pylint: disable=import-outside-toplevel
    from Xlib import X, display  # pylint: disable=import-outside-toplevel
    from Xlib.ext import xtest  # pylint: disable=import-outside-toplevel

    rahmen = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    verbindung = display.Display(anzeige)
    try:
        xtest.fake_input(verbindung, X.MotionNotify, x=rahmen.x + rahmen.width // 2, y=rahmen.y + rahmen.height // 2)
        xtest.fake_input(verbindung, X.ButtonPress, 1)
        xtest.fake_input(verbindung, X.ButtonRelease, 1)
        verbindung.sync()
    finally:
        verbindung.close()


def pruefen(programm, prozesse, umgebung, wm):
    import pyatspi  # pylint: disable=import-outside-toplevel  (needs the bus in the environment)

    pyatspi.setTimeout(5000, 15000)
    app_prozess = prozesse.starten([programm], QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    anzeige = umgebung["DISPLAY"]

    def anwendung():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            kind = desktop.getChildAtIndex(i)
            if kind is not None and kind.name == e2e.ANWENDUNG:
                return kind
        if app_prozess.poll() is not None:
            raise e2e.Fehlschlag(f"das Programm endete mit {app_prozess.returncode}")
        return None

    app = e2e.warte("das Programm auf dem Bus", anwendung, zeit=30)

    def fenster(titel):
        for i in range(app.childCount):
            kind = app.getChildAtIndex(i)
            if kind is not None and kind.name == titel:
                return kind
        return None

    def darin(wurzel, rolle, name):
        return e2e.warte(f"{rolle} {name!r}", lambda: pyatspi.findDescendant(
            wurzel, lambda a: a is not None and a.getRoleName() == rolle and a.name == name))

    def druecken(knopf):
        aktion = knopf.queryAction()
        namen = [aktion.getName(i) for i in range(aktion.nActions)]
        aktion.doAction(namen.index("Press"))

    def aktiv(acc):
        zustand = acc.getState()
        if not zustand.contains(pyatspi.STATE_ACTIVE):
            raise RuntimeError(f"{acc.name}: {[pyatspi.stateToString(z) for z in zustand.getStates()]}")
        return True

    haupt = e2e.warte("das Hauptfenster", lambda: fenster(e2e.TITEL))
    datum = darin(haupt, "text", "Irdisches Datum")
    if not datum.queryEditableText().setTextContents("24.12.2010"):
        raise e2e.Fehlschlag("das Datum ist nicht gesetzt")
    berechnen = darin(haupt, "push button", "Berechnen aus irdischem Datum")
    klicken(anzeige, berechnen)  # as a user does: the window manager activates the window
    e2e.warte("das Hauptfenster ist aktiv", lambda: aktiv(haupt))
    tippen(anzeige, ["Control_L", "m"])
    blatt = e2e.warte("das Monatsblatt", lambda: fenster(BLATT))
    e2e.warte("das Monatsblatt ist aktiv", lambda: aktiv(blatt))
    # The day's menu on the described day, its entry "Ereignisse &dieses Tages…" by its letter.
    tippen(anzeige, ["Menu"])
    time.sleep(0.5)
    tippen(anzeige, ["d"])
    liste = e2e.warte("die Liste der Ereignisse des Tages", lambda: fenster(LISTE))
    e2e.warte("die Liste ist aktiv", lambda: aktiv(liste))
    eintraege = darin(liste, "list", "Ereignisse dieses Tages")

    # Keys typed where the window manager left the focus, all the way: Alt+N is "Ändern…",
    # Escape cancels the change, Enter makes it.
    for mal, mit_aenderung in ((1, False), (2, True)):
        tippen(anzeige, ["Alt_L", "n"])
        aenderung = e2e.warte(f"der Dialog „{AENDERUNG}“ ({mal}. Mal)", lambda: fenster(AENDERUNG)
                              and fenster(AENDERUNG).getState().contains(pyatspi.STATE_SHOWING)
                              and fenster(AENDERUNG))
        e2e.warte("der Dialog ist aktiv", lambda: aktiv(aenderung))
        if mit_aenderung:
            text = darin(aenderung, "text", "Text des Ereignisses")
            e2e.warte("das Textfeld hat den Fokus", lambda: text.getState().contains(pyatspi.STATE_FOCUSED))
            if not text.queryEditableText().setTextContents("Alriks Geburtstag"):
                raise e2e.Fehlschlag("der Text ist nicht gesetzt")
            tippen(anzeige, ["Return"])
        else:
            # The phase box is labelled by its label, which a screen reader reads with it (Qt
            # names a combo box by its value on Linux).
            phase = e2e.warte("die Madaphase im Dialog", lambda: pyatspi.findDescendant(
                aenderung, lambda a: a is not None and a.getRoleName() == "combo box"))
            beschriftungen = [b.getTarget(i).name for b in phase.getRelationSet()
                              if b.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(b.getNTargets())]
            e2e.gleich("Beschriftung der Madaphase", beschriftungen, ["Phase:"])
            tippen(anzeige, ["Escape"])
        e2e.warte("der Dialog schließt", lambda: fenster(AENDERUNG) is None
                  or not fenster(AENDERUNG).getState().contains(pyatspi.STATE_SHOWING))
        e2e.warte(f"die Liste ist wieder aktiv ({wm}, {mal}. Mal)", lambda: aktiv(liste), zeit=5)
        e2e.warte(f"die Tastatur geht an die Liste ({wm}, {mal}. Mal)", lambda: fokus_titel(anzeige) == LISTE
                  or (_ for _ in ()).throw(RuntimeError(f"Tastatur bei {fokus_titel(anzeige)!r}")), zeit=5)
        e2e.warte("der Fokus ist in der Liste",
                  lambda: pyatspi.findDescendant(eintraege, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
                  or eintraege.getState().contains(pyatspi.STATE_FOCUSED), zeit=5)
        print(f"ok: {wm}: die Liste ist nach dem Schließen der Änderung aktiv, der Fokus in ihr ({mal}. Mal)")

    with open(umgebung["ZORVEK_KAMPAGNE"], encoding="utf-8") as datei:
        e2e.gleich("Kampagnendatei nach der Änderung", datei.read(),
                   KAMPAGNE.replace("Alriks Tsatag", "Alriks Geburtstag"))
    # Escape typed where the window manager left the focus: it closes the list.
    tippen(anzeige, ["Escape"])
    e2e.warte(f"Escape schließt die Liste ({wm})", lambda: fenster(LISTE) is None, zeit=5)
    e2e.warte("das Monatsblatt ist wieder aktiv", lambda: aktiv(blatt), zeit=5)
    print(f"ok: {wm}: Escape erreicht die Liste")

    if not schliessen(anzeige, e2e.TITEL):
        raise e2e.Fehlschlag("das X-Fenster mit dem Titel wurde nicht gefunden")
    try:
        code = app_prozess.wait(e2e.WARTEZEIT)
    except Exception as fehler:  # pylint: disable=broad-except
        raise e2e.Fehlschlag("das Programm läuft nach dem Schließen weiter") from fehler
    e2e.gleich("Exit-Status nach dem Schließen", code, 0)


def unter(programm, wm, befehl):
    """One run under the window manager: 0 passed, 1 failed."""
    laufzeit = tempfile.mkdtemp(prefix=f"zorvek-e2e-{wm}-")
    os.chmod(laufzeit, 0o700)
    umgebung = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
    name, wert = e2e.MARKE.split("=", 1)
    umgebung.update({name: wert, "XDG_RUNTIME_DIR": laufzeit, "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8",
                     "HOME": laufzeit})
    kampagne = os.path.join(laufzeit, "kampagne.txt")
    with open(kampagne, "w", encoding="utf-8") as datei:
        datei.write(KAMPAGNE)
    umgebung.update({"ZORVEK_KAMPAGNE": kampagne, "XDG_CONFIG_HOME": os.path.join(laufzeit, "config"),
                     "XDG_DATA_HOME": os.path.join(laufzeit, "data")})
    protokolle = os.path.join(laufzeit, "protokolle")
    os.mkdir(protokolle)
    prozesse = e2e.Prozesse(umgebung, protokolle)
    ergebnis = 1
    try:
        _, nummer = prozesse.mit_zeile(["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24",
                                        "-nolisten", "tcp", "-noreset"])
        umgebung["DISPLAY"] = ":" + nummer
        _, adresse = prozesse.mit_zeile(["dbus-daemon", "--session", "--nofork", "--print-address={fd}"])
        umgebung["DBUS_SESSION_BUS_ADDRESS"] = adresse
        os.environ.update(umgebung)  # for the AT-SPI client in this process
        prozesse.starten(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"])
        e2e.warte("der Accessibility-Bus", e2e.a11y_bus_bereit)
        prozesse.starten(befehl)
        time.sleep(1.0)  # the window manager takes the screen before the first window maps
        print(f"ok: Xvfb auf {umgebung['DISPLAY']}, Busse und {wm} laufen")
        pruefen(programm, prozesse, umgebung, wm)
        ergebnis = 0
    except e2e.Fehlschlag as fehler:
        print(f"FEHLER ({wm}): {fehler}", file=sys.stderr)
        prozesse.protokolle_zeigen()
    finally:
        uebrig = prozesse.alle_beenden()
        shutil.rmtree(laufzeit, ignore_errors=True)
        if uebrig:
            print(f"FEHLER: noch laufend: {uebrig}", file=sys.stderr)
            ergebnis = 1
    return ergebnis


def main():
    if len(sys.argv) == 4 and sys.argv[2] == "--unter":
        # One window manager's run in a process of its own: the AT-SPI client holds on to the
        # first bus it meets.
        programm, wm = os.path.abspath(sys.argv[1]), sys.argv[3]
        signal.signal(signal.SIGALRM, e2e.abbrechen)
        signal.signal(signal.SIGTERM, e2e.abbrechen)
        signal.signal(signal.SIGINT, e2e.abbrechen)
        signal.alarm(GESAMTZEIT // len(FENSTERMANAGER))
        e2e.als_sammelstelle()
        try:
            return unter(programm, wm, FENSTERMANAGER[wm])
        except e2e.Fehlschlag as fehler:
            print(f"FEHLER ({wm}): {fehler}", file=sys.stderr)
            return 1
        finally:
            signal.alarm(0)
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    ergebnisse = {}
    for wm, befehl in FENSTERMANAGER.items():
        if not shutil.which(befehl[0]):
            print(f"übersprungen: {wm} ist nicht installiert (scripts/install-deps --test)")
            continue
        try:
            lauf = subprocess.run([sys.executable, os.path.abspath(__file__), sys.argv[1], "--unter", wm],
                                  timeout=GESAMTZEIT // len(FENSTERMANAGER) + 15, check=False)
            ergebnisse[wm] = lauf.returncode
        except subprocess.TimeoutExpired:
            ergebnisse[wm] = 1
        print(f"e2e unter {wm}: {'bestanden' if ergebnisse[wm] == 0 else 'fehlgeschlagen'}", flush=True)
    if not ergebnisse:
        return UEBERSPRUNGEN
    return 1 if any(ergebnisse.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
