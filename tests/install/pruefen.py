#!/usr/bin/env python3
"""The installed program as a desktop, a software centre and Debian see it.

One check per call, named by the first argument; tests/install/CMakeLists.txt runs each as
its own ctest test:

  desktop  DESKTOP                 desktop-file-validate finds nothing
  metainfo METAINFO                appstreamcli validate --no-net passes, no warning
  man      SEITE...                man --warnings renders each page without a word on stderr
  ikonen   ORDNER                  the PNGs are of their sizes and made from today's SVG
  prefix   CMAKE BAUORDNER MODUL...  cmake --install into a temporary prefix: every file at
                                   its place (MODUL: the window's print module, relative
                                   to the prefix), and the installed programs run from there
  paket    CPACK BAUORDNER MODUL...  cpack builds the .deb from the built tree: lintian shows
                                   no error, the dependencies and the files are there
"""

import hashlib
import os
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

ID = "de.zorvek.Datumsrechner"
GROESSEN = (16, 24, 32, 48, 64, 128, 256)

# Every file an install puts down, relative to the prefix, but the window's print module,
# whose library folder the build chose (dateien() adds it).
DATEIEN = sorted(
    [
        "bin/avdatum",
        "bin/zorvekdatum",
        f"share/applications/{ID}.desktop",
        f"share/metainfo/{ID}.metainfo.xml",
        f"share/icons/hicolor/scalable/apps/{ID}.svg",
        *(f"share/icons/hicolor/{g}x{g}/apps/{ID}.png" for g in GROESSEN),
        "share/man/man1/avdatum.1.gz",
        "share/man/man1/zorvekdatum.1.gz",
        "share/bash-completion/completions/avdatum",
        "share/doc/zorvek/copyright",
        "share/doc/zorvek/changelog.gz",
    ]
)

def dateien(module):
    return sorted([*DATEIEN, *module])


# The day every check describes, and the first line avdatum gives for it.
TAG = "24.12.2010"
ERSTE_ZEILE = "Aventurisch:  Windstag, 28. Rahja 1033 nach Bosparans Fall"


def fehlschlag(text):
    print(f"FEHLER: {text}", file=sys.stderr)
    sys.exit(1)


def lauf(befehl, **kwargs):
    print("$", " ".join(str(t) for t in befehl))
    return subprocess.run(befehl, capture_output=True, text=True, timeout=120, **kwargs)


def umgebung(**mehr):
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.update(mehr)
    return env


def sauber(ergebnis, was):
    """The command succeeded and wrote nothing to standard error."""
    if ergebnis.returncode != 0 or ergebnis.stderr.strip():
        fehlschlag(f"{was}: exit {ergebnis.returncode}\n{ergebnis.stdout}{ergebnis.stderr}")


def pruefe_desktop(datei):
    ergebnis = lauf(["desktop-file-validate", datei])
    sauber(ergebnis, "desktop-file-validate")
    # It prints hints on stdout with exit 0: none is expected either.
    if ergebnis.stdout.strip():
        fehlschlag(f"desktop-file-validate:\n{ergebnis.stdout}")


def pruefe_metainfo(datei):
    # Pedantic notes are not shown without --pedantic; the one that stays is named in the
    # metainfo's own comment (cid-contains-uppercase-letter).
    ergebnis = lauf(["appstreamcli", "validate", "--no-net", "--explain", datei])
    print(ergebnis.stdout)
    if ergebnis.returncode != 0:
        fehlschlag(f"appstreamcli validate: exit {ergebnis.returncode}\n{ergebnis.stderr}")
    if any(zeile.startswith(("E:", "W:")) for zeile in ergebnis.stdout.splitlines()):
        fehlschlag("appstreamcli validate: errors or warnings")


def pruefe_man(seiten):
    for seite in seiten:
        for locale in ("C.UTF-8", "de_DE.UTF-8"):
            ergebnis = lauf(["man", "--warnings", "-l", seite], env=umgebung(LC_ALL=locale, MANWIDTH="80"))
            sauber(ergebnis, f"man --warnings -l {seite} ({locale})")
            if "BEZEICHNUNG" not in ergebnis.stdout:
                fehlschlag(f"{seite}: no section BEZEICHNUNG in\n{ergebnis.stdout}")


def png_groesse(datei):
    kopf = Path(datei).read_bytes()[:24]
    if kopf[:8] != b"\x89PNG\r\n\x1a\n" or kopf[12:16] != b"IHDR":
        fehlschlag(f"{datei}: not a PNG")
    return struct.unpack(">II", kopf[16:24])


def pruefe_ikonen(ordner):
    ordner = Path(ordner)
    svg = ordner / f"{ID}.svg"
    erwartet = (ordner / "png" / "quelle.sha256").read_text().split()[0]
    if hashlib.sha256(svg.read_bytes()).hexdigest() != erwartet:
        fehlschlag(f"{svg} changed since its PNGs were made: run data/icons/erzeugen and commit them")
    for g in GROESSEN:
        if png_groesse(ordner / "png" / f"{g}.png") != (g, g):
            fehlschlag(f"png/{g}.png is not {g} x {g}")


def dateien_unter(wurzel):
    wurzel = Path(wurzel)
    return sorted(str(p.relative_to(wurzel)) for p in wurzel.rglob("*") if p.is_file() or p.is_symlink())


def pruefe_prefix(cmake, bauordner, *module):
    with tempfile.TemporaryDirectory(prefix="zorvek-prefix-") as prefix:
        sauber(lauf([cmake, "--install", bauordner, "--prefix", prefix]), "cmake --install")
        da = dateien_unter(prefix)
        erwartet = dateien(module)
        if da != erwartet:
            fehlschlag(
                "installed files differ\n  missing: "
                + ", ".join(sorted(set(erwartet) - set(da)))
                + "\n  unexpected: "
                + ", ".join(sorted(set(da) - set(erwartet)))
            )
        # The window looks for its modules from its own folder (Qt string literals, stored
        # as UTF-16): that is where they lie.
        for modul in module:
            ort = os.path.relpath(Path(prefix, modul), Path(prefix, "bin"))
            if ort.encode("utf-16-le") not in Path(prefix, "bin/zorvekdatum").read_bytes():
                fehlschlag(f"bin/zorvekdatum does not look for its module at {ort}")
        for programm in ("bin/avdatum", "bin/zorvekdatum"):
            if not os.access(Path(prefix, programm), os.X_OK):
                fehlschlag(f"{programm} is not executable")

        avdatum = str(Path(prefix, "bin/avdatum"))
        zorvekdatum = str(Path(prefix, "bin/zorvekdatum"))
        env = umgebung()

        ergebnis = lauf([avdatum, TAG], env=env)
        sauber(ergebnis, f"avdatum {TAG}")
        if ergebnis.stdout.splitlines()[:1] != [ERSTE_ZEILE]:
            fehlschlag(f"avdatum {TAG} said\n{ergebnis.stdout}")

        version = Path(bauordner, "generated", "zorvek", "version.hpp").read_text()
        nummer = version.split('version = "', 1)[1].split('"', 1)[0]
        for programm, name in ((avdatum, "avdatum"), (zorvekdatum, "zorvekdatum")):
            ergebnis = lauf([programm, "--version"], env=env)
            sauber(ergebnis, f"{name} --version")
            if ergebnis.stdout != f"{name} {nummer}\n":
                fehlschlag(f"{name} --version said {ergebnis.stdout!r}")

        ergebnis = lauf([zorvekdatum, "--help"], env=env)
        sauber(ergebnis, "zorvekdatum --help")
        if not ergebnis.stdout.startswith("Aufruf: zorvekdatum"):
            fehlschlag(f"zorvekdatum --help said\n{ergebnis.stdout}")

        # Refused without a window: no display and no offscreen platform to open one on.
        ohne = umgebung()
        ohne.pop("QT_QPA_PLATFORM")
        for argument, meldung in (("--bla", "unbekannte Option „--bla“"), (TAG, f"unerwartetes Argument „{TAG}“")):
            ergebnis = lauf([zorvekdatum, argument], env=ohne)
            if ergebnis.returncode != 2 or meldung not in ergebnis.stderr or ergebnis.stdout:
                fehlschlag(f"zorvekdatum {argument}: exit {ergebnis.returncode}\n{ergebnis.stdout}{ergebnis.stderr}")

        # The man pages installed are the ones man finds there.
        ergebnis = lauf(["man", "--warnings", "-M", str(Path(prefix, "share/man")), "avdatum"], env=env)
        sauber(ergebnis, "man avdatum from the prefix")


def pruefe_paket(cpack, bauordner, *module):
    with tempfile.TemporaryDirectory(prefix="zorvek-paket-") as ziel:
        konfiguration = str(Path(bauordner, "CPackConfig.cmake"))
        ergebnis = lauf([cpack, "-G", "DEB", "--config", konfiguration, "-B", ziel])
        if ergebnis.returncode != 0:
            fehlschlag(f"cpack: exit {ergebnis.returncode}\n{ergebnis.stdout}{ergebnis.stderr}")
        debs = sorted(Path(ziel).glob("zorvek_*.deb"))
        if len(debs) != 1:
            fehlschlag(f"cpack made {debs}")
        deb = str(debs[0])

        # Warnings and notes may stay: tests/install/CMakeLists.txt names those known.
        ergebnis = lauf(["lintian", "--display-info", deb])
        print(ergebnis.stdout)
        fehler = [z for z in ergebnis.stdout.splitlines() if z.startswith("E:")]
        if ergebnis.returncode not in (0, 1) or fehler:  # lintian exits 1 when it found anything
            fehlschlag(f"lintian: exit {ergebnis.returncode}\n{ergebnis.stderr}\n" + "\n".join(fehler))

        felder = {}
        for feld in ("Package", "Depends", "Recommends"):
            felder[feld] = lauf(["dpkg-deb", "--field", deb, feld]).stdout.strip()
        if felder["Package"] != "zorvek":
            fehlschlag(f"package name {felder['Package']!r}")
        # Qt's print support comes through the print module alone; libuuid is linked from its
        # archive (ics/CMakeLists.txt).
        for paket in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6"):
            if paket not in felder["Depends"]:
                fehlschlag(f"Depends lacks {paket}: {felder['Depends']}")
        for paket in ("qt6-translations-l10n", "fonts-wine"):
            if paket not in felder["Recommends"]:
                fehlschlag(f"Recommends lacks {paket}: {felder['Recommends']}")

        with tempfile.TemporaryDirectory(prefix="zorvek-inhalt-") as inhalt:
            sauber(lauf(["dpkg-deb", "--extract", deb, inhalt]), "dpkg-deb --extract")
            da = dateien_unter(inhalt)
            erwartet = [f"usr/{d}" for d in dateien(module)]
            if da != erwartet:
                fehlschlag(f"the package holds\n{da}\nexpected\n{erwartet}")


def main():
    pruefungen = {
        "desktop": lambda a: pruefe_desktop(*a),
        "metainfo": lambda a: pruefe_metainfo(*a),
        "man": pruefe_man,
        "ikonen": lambda a: pruefe_ikonen(*a),
        "prefix": lambda a: pruefe_prefix(*a),
        "paket": lambda a: pruefe_paket(*a),
    }
    if len(sys.argv) < 3 or sys.argv[1] not in pruefungen:
        print(__doc__, file=sys.stderr)
        return 2
    pruefungen[sys.argv[1]](sys.argv[2:])
    print(f"{sys.argv[1]}: in Ordnung")
    return 0


if __name__ == "__main__":
    sys.exit(main())
