#!/usr/bin/env python3
"""avdatum jahr --html in a real browser: headless Chromium prints the page to PDF; the PDF
has three A4 pages, and each month's title, earthly span and last holiday stand on one page
(so no month is cut across a page break)."""

import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

AVDATUM = sys.argv[1]
UMGEBUNG = {"LC_ALL": "C", "PATH": os.environ.get("PATH", "/usr/bin:/bin")}
MONATE = ["Praios", "Rondra", "Efferd", "Travia", "Boron", "Hesinde", "Firun", "Tsa", "Phex", "Peraine",
          "Ingerimm", "Rahja", "Tage des Namenlosen"]

with tempfile.TemporaryDirectory() as ordner:
    ordner = Path(ordner)
    seite = ordner / "jahr.html"
    pdf = ordner / "jahr.pdf"
    html = subprocess.run([AVDATUM, "jahr", "1031", "--html"], capture_output=True, env=UMGEBUNG, check=True).stdout
    seite.write_bytes(html)
    text = html.decode()
    # Self-contained: nothing loaded from elsewhere.
    assert not re.search(r"<(script|link|img)\b|url\(|@import", text), "the page loads something"
    subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update", "--disable-sync",
                    f"--user-data-dir={ordner / 'profil'}", f"--print-to-pdf={pdf}", "--no-pdf-header-footer",
                    seite.as_uri()], capture_output=True, check=True, timeout=120)
    info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True).stdout
    seiten = int(re.search(r"Pages:\s+(\d+)", info).group(1))
    groesse = re.search(r"Page size:\s+([\d.]+) x ([\d.]+)", info)
    fehler = []
    if seiten != 3:
        fehler.append(f"{seiten} pages, expected 3")
    if not groesse or not float(groesse.group(1)) > float(groesse.group(2)):
        fehler.append(f"not landscape: {groesse and groesse.group(0)}")
    texte = [subprocess.run(["pdftotext", "-layout", "-f", str(s), "-l", str(s), str(pdf), "-"], capture_output=True,
                            text=True, check=True).stdout for s in range(1, seiten + 1)]

    # Each month's span and its holidays in the page's own order, as the HTML has them.
    bloecke = re.findall(r'<section class="monat"><h2>([^<]*)</h2><p class="irdisch">([^<]*)</p>.*?</section>',
                         text, re.S)
    letzte = [re.findall(r"</span> ([^<]*)</li>", b) for b in
              re.findall(r'<section class="monat">.*?</section>', text, re.S)]
    if [b[0] for b in bloecke] != MONATE:
        fehler.append(f"months in the page: {[b[0] for b in bloecke]}")
    for (name, spanne), feste in zip(bloecke, letzte):
        auf = [i for i, t in enumerate(texte) if re.search(rf"(^\s*|\s\s){re.escape(name)}(\s\s|\s*$)", t, re.M)
               and spanne in t and feste and feste[-1] in t]
        if len(auf) != 1:
            fehler.append(f"{name}: title, span and last holiday not together on one page")
    for f in fehler:
        print(f)
    sys.exit(1 if fehler else 0)
