#!/usr/bin/env python3
"""Checks the quoted includes of every tracked C++ source against the layers of the tree.

Every quoted include names its header from the top of the tree ("app/archivio/ArchivioEstr.h"), and the header
must be a tracked file. A folder is a layer; a layer includes only its own layer and lower ones:

    platform/core < platform/finestre < skin < app/archivio < app/archivio/vista < forecasts/core
    < forecasts/finestre < app/finestre < app (the shell, app/'s top)

and further:
  - the core layers (platform/core, app/archivio, forecasts/core) link no widgets, so they include only core layers;
  - the draw windows (app/finestre) include nothing of forecasts/: only the shell joins the two;
  - platform/contratto is the contract between the program and its control libraries (identifiers, the plugin
    interfaces, key codes, colours): headers only, it includes only itself, and every layer and the library may
    include it;
  - progressbar/ is the control library: it includes only itself and the contract, and the program includes of it
    only its side of the contract (the class identifiers), header only, nothing to link;
  - tests/ and bench/ may include any layer; no layer includes them.

Prints one line per fault, "file:line: what is wrong", and exits with 1 when there is any, 0 otherwise.
Run from anywhere: python3 scripts/controlla_strati.py [--root DIR]
"""

import argparse
import pathlib
import re
import subprocess
import sys

# Lowest first.
STRATI = [
    "platform/core",
    "platform/finestre",
    "skin",
    "app/archivio",
    "app/archivio/vista",
    "forecasts/core",
    "forecasts/finestre",
    "app/finestre",
    "app",
]
NUCLEO = {"platform/core", "app/archivio", "forecasts/core"}
LIBRERIA = "progressbar"
# The contract between the program and its control libraries: a folder of headers, below every layer.
CONTRATTO = "platform/contratto"
# The control library's headers that the program may include: the library's side of the contract.
CONTRATTO_LIBRERIA = {"progressbar/IdentitaBrivo.h"}
# Folders outside the layers whose code may include any layer.
LIBERI = ("tests", "bench")
# Layers that may not include a given subsystem even where the order would allow it.
VIETATI = {"app/finestre": ("forecasts",)}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]*)"')
ESTENSIONI = (".h", ".hpp", ".cpp", ".cc")


def sotto(percorso, cartella):
    return percorso == cartella or percorso.startswith(cartella + "/")


def strato(percorso):
    """The layer (or the library, or a free folder) a file belongs to; None for a folder that is none of them."""
    cartella = str(pathlib.PurePosixPath(percorso).parent)
    if sotto(cartella, LIBRERIA):
        return LIBRERIA
    if cartella == CONTRATTO:
        return CONTRATTO
    for libero in LIBERI:
        if sotto(cartella, libero):
            return libero
    # A layer is its folder, not the folders below it: a new folder is declared before its code may include
    # anything. Only skin/ has a helper folder, art/, for its art generator.
    if cartella == "skin/art":
        return "skin"
    return cartella if cartella in STRATI else None


def difetto(da, verso):
    """Why the file of layer da may not include the header verso; None when it may."""
    if da in LIBERI:
        return None
    if verso.split("/")[0] in LIBERI:
        return f"{da} includes {verso.split('/')[0]}/, which only tests and benchmarks use"
    s = strato(verso)
    if da == CONTRATTO:
        return None if s == CONTRATTO else "the contract includes only itself (and Qt)"
    if s == CONTRATTO:
        return None
    if da == LIBRERIA:
        return None if s == LIBRERIA else "the control library includes only itself and the contract"
    if s == LIBRERIA:
        return (
            None
            if verso in CONTRATTO_LIBRERIA
            else "the program includes of the control library only its side of the contract"
        )
    if s is None:
        return f"{verso} lies in a folder that is no layer"
    if STRATI.index(s) > STRATI.index(da):
        return f"layer {da} includes the higher layer {s}"
    if da in NUCLEO and s not in NUCLEO:
        return f"core layer {da} includes {s}, which is not core"
    for vietato in VIETATI.get(da, ()):
        if sotto(s, vietato):
            return f"layer {da} includes {s}: only the shell joins app/ and {vietato}/"
    return None


def sorgenti(radice):
    uscita = subprocess.run(["git", "-C", str(radice), "ls-files", "-z"], check=True, capture_output=True).stdout
    return sorted(f for f in uscita.decode().split("\0") if f.endswith(ESTENSIONI))


def controlla(radice):
    tracciati = set(sorgenti(radice))
    errori = []
    for f in sorted(tracciati):
        da = strato(f)
        with open(radice / f, encoding="utf-8") as testo:
            for n, riga in enumerate(testo, 1):
                m = INCLUDE.match(riga)
                if not m:
                    continue
                verso = m.group(1)
                if "/" not in verso:
                    errori.append(f'{f}:{n}: bare include "{verso}": name its folder from the top of the tree')
                    continue
                if verso not in tracciati:
                    errori.append(f'{f}:{n}: "{verso}" is no tracked file under the top of the tree')
                    continue
                if da is None:
                    errori.append(f"{f}:{n}: {f} lies in a folder that is no layer")
                    continue
                perche = difetto(da, verso)
                if perche:
                    errori.append(f'{f}:{n}: "{verso}": {perche}')
    return errori


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    radice = parser.parse_args().root
    errori = controlla(radice)
    for e in errori:
        print(e)
    if errori:
        print(f"{len(errori)} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
