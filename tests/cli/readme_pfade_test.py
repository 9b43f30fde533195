#!/usr/bin/env python3
"""The players' part of the README names the built program where the ./zorvek commands
beside it build it: each path build/PRESET/... in a paragraph is built by one of the
./zorvek commands that paragraph names (read from the functions of ./zorvek).

    readme_pfade_test.py README.md ZORVEK"""

import re
import sys


def presets_der_befehle(skript: str) -> dict:
    """What each ./zorvek command builds: its preset_build calls, and a loop's presets."""
    befehle = {}
    for name, rumpf in re.findall(r"^cmd_(\w+)\(\) \{\n(.*?)^\}", skript, re.M | re.S):
        presets = set(re.findall(r"preset_build (\w+)", rumpf))
        for liste in re.findall(r"for preset in ([\w ]+); do", rumpf):
            presets.update(liste.split())
        befehle[name] = presets
    return befehle


def spielerteil(readme: str) -> str:
    anfang = readme.index("## Für Spielerinnen und Spieler")
    ende = readme.index("\n## ", anfang + 1)
    return readme[anfang:ende]


def main() -> int:
    readme = open(sys.argv[1], encoding="utf-8").read()
    befehle = presets_der_befehle(open(sys.argv[2], encoding="utf-8").read())
    assert befehle.get("avdatum") and befehle.get("run"), f"no commands read from {sys.argv[2]}: {befehle}"
    fehler = []
    for absatz in spielerteil(readme).split("\n\n"):
        genannt = set(re.findall(r"\./zorvek (\w+)", absatz))
        gebaut = set().union(*(befehle.get(b, set()) for b in genannt)) if genannt else set()
        for preset in re.findall(r"build/(\w+)/", absatz):
            if preset not in gebaut:
                fehler.append(f"build/{preset}/ is built by none of ./zorvek {sorted(genannt)} beside it: "
                              f"{absatz.strip()[:200]!r}")
    for f in fehler:
        print(f, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
