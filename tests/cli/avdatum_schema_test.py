#!/usr/bin/env python3
"""Runs avdatum in every mode that writes JSON and validates each line against
docs/avdatum.schema.json, each against the shape its mode writes."""

import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

import jsonschema

AVDATUM, SCHEMA = sys.argv[1], sys.argv[2]
UMGEBUNG = {"LC_ALL": "C", "PATH": os.environ.get("PATH", "/usr/bin:/bin")}

with open(SCHEMA, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)


def pruefer(form):
    """A validator of one shape of the schema's $defs."""
    return jsonschema.Draft202012Validator({"$schema": schema["$schema"], "$defs": schema["$defs"],
                                            "$ref": f"#/$defs/{form}"})


def zeilen(argumente, eingabe=""):
    ergebnis = subprocess.run([AVDATUM, *argumente], input=eingabe.encode(), capture_output=True, env=UMGEBUNG,
                              check=False)
    text = ergebnis.stdout.decode()
    assert text.endswith("\n"), (argumente, text)
    return [json.loads(z) for z in text.splitlines()]


fehler = []


def pruefe(form, objekte, wie_viele):
    if len(objekte) != wie_viele:
        fehler.append(f"{form}: {len(objekte)} objects, expected {wie_viele}")
    for objekt in objekte:
        for f in pruefer(form).iter_errors(objekt):
            fehler.append(f"{form}: {f.message} in {json.dumps(objekt, ensure_ascii=False)[:200]}")
    # The whole schema accepts it too.
    for objekt in objekte:
        if not jsonschema.Draft202012Validator(schema).is_valid(objekt):
            fehler.append(f"whole schema refuses {json.dumps(objekt, ensure_ascii=False)[:200]}")


# Days of every kind: with and without holiday, before the year 1, past 9999 (values and an
# error), failures before any reckoning, a line too long to keep.
stapel = "\n".join(["2010-12-24", "1 Praios 1031", "1 Travia 1031", "1 Praios 978 vor", "30 Rahja 9999",
                    "5 Tag des Namenlosen 1031", "32.12.2010", "1 Praios abc", "x" * 5000, "9999-12-31"]) + "\n"
pruefe("antwort", zeilen(["--json", "-"], stapel), 10)
pruefe("antwort", zeilen(["--json"]), 1)
pruefe("monat", zeilen(["monat", "--json", "Rahja", "1033"]), 1)
pruefe("monat", zeilen(["monat", "--json", "-"], "Tage des Namenlosen 1031\nPraios 978 vor\n24.12.2010\n"), 3)
pruefe("jahr", zeilen(["jahr", "1031", "--json"]), 1)
pruefe("jahr", zeilen(["jahr", "--json", "-"], "1 vor\n9999\n9022\n"), 3)
pruefe("tag", zeilen(["naechste", "vollmond", "2010-12-24", "-n", "5", "--json"]), 5)
pruefe("tag", zeilen(["naechste", "feiertag", "1 Praios 9999", "--json", "-n", "3"]), 3)
pruefe("spanne", zeilen(["spanne", "30.12.2008", "01.01.2009", "--json"]), 1)
# Every failure of every command: an input, the command line, a search past the calendar's end.
for argumente in (["spanne", "foo", "bar"], ["monat", "13", "1033"], ["jahr", "1033", "foo"], ["nächste", "Tote"],
                  ["--farbe"], ["nächste", "vollmond", "-n", "0"], ["nächste"], ["spanne", "heute"],
                  ["--format", "%Q"], ["jahr", "1033", "--html"], ["kalender"],
                  ["nächste", "vollmond", "5. Tag des Namenlosen 9999"]):
    pruefe("fehler", zeilen(["--json", *argumente]), 1)

# The campaign's commands, and days that carry events, on a file in a temporary folder.
with tempfile.TemporaryDirectory(prefix="avdatum-schema-") as ordner:
    datei = Path(ordner) / "kampagne.txt"
    datei.write_text("Kampagnentag: 3. Rondra 1040 BF\nWindstag: Markt in Gareth\n5. Rondra: <script>alert(1)</script>\n"
                     "6. Rondra: Alrik, \"der Große\"; Sohn\\von Hane\n"
                     "geheim: 7. Rondra 1040 BF: Der Verräter schlägt zu\n", encoding="utf-8")
    k = ["--kampagne", str(datei), "--json"]
    pruefe("antwort", zeilen([*k, "6. Rondra 1040"]), 1)
    pruefe("tag", zeilen([*k, "ereignisse", "-n", "7"]), 5)
    pruefe("tag", zeilen([*k, "nächste", "ereignis", "-n", "2"]), 2)
    pruefe("monat", zeilen([*k, "monat"]), 1)
    pruefe("jahr", zeilen([*k, "jahr"]), 1)
    pruefe("antwort", zeilen([*k, "kampagne"]), 1)
    pruefe("eintrag", zeilen([*k, "ereignis", "liste"]), 4)
    geheime = [t for t in zeilen([*k, "ereignisse", "-n", "7"]) for e in t["ereignisse"] if isinstance(e, dict)]
    if len(geheime) != 1:
        fehler.append(f"the secret entry is not an object in the agenda's JSON: {geheime}")
    pruefe("eintrag", zeilen([*k, "ereignis", "neu", "Rad: Werwolfnacht"]), 1)
    pruefe("eintrag", zeilen([*k, "ereignis", "weg", "5"]), 1)
    weiter = zeilen([*k, "weiter", "3"])
    pruefe("antwort", weiter[:1], 1)
    pruefe("tag", weiter[1:], 2)
    for argumente in (["ereignis", "weg", "1"], ["ereignis", "neu", "kein Eintrag"], ["weiter", "drei"],
                      ["nächste", "ereignis", "Drachen"]):
        pruefe("fehler", zeilen([*k, *argumente]), 1)

# A shape the schema must refuse: a day missing one of its names.
falsch = zeilen(["--json", "2010-12-24"])[0]
del falsch["madaphase"]
if pruefer("antwort").is_valid(falsch):
    fehler.append("the schema accepts a day without madaphase")
# An event object that does not say it is secret.
falsch = zeilen(["--json", "2010-12-24"])[0]
falsch["ereignisse"] = [{"text": "Verrat", "geheim": False}]
if pruefer("antwort").is_valid(falsch):
    fehler.append("the schema accepts an event object that is not secret")

for f in fehler:
    print(f)
sys.exit(1 if fehler else 0)
