#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the code keeps to its layers: every program header included as
"module/file.h", no module including a module of a higher layer, no feature searching
another module's objects with findChild, and no lookup by a layout's object name outside
the windows. Prints each breach and exits 1 if there is any.

Usage: check.py <source root>   (the folder that holds src/)"""

import re
import sys
from pathlib import Path

LAYERS = ["model", "drawing", "frame", "features", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
FIND = re.compile(r'findChild(?:ren)?\s*<\s*(?:const\s+)?(\w+)\s*\*\s*>\s*\(\s*(?:QStringLiteral\(|QLatin1String\()?\s*("[^"]*")?')
DECLARED = re.compile(r"^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?:[:{]|$)", re.M)
UI_NAME = re.compile(r'name="(\w+)"')


def modules(src):
    """Each module's folder, layer and headers; the app layer is a module of its own."""
    found = {}
    for layer in LAYERS:
        base = src / layer
        if not base.is_dir():
            continue
        if layer == "app":
            found["app"] = (base, layer)
            continue
        for folder in sorted(p for p in base.iterdir() if p.is_dir()):
            found[folder.name] = (folder, layer)
    return found


def main(root):
    src = root / "src"
    found = modules(src)
    header_module = {}
    declared = {}
    for name, (folder, _) in found.items():
        for header in folder.glob("*.h"):
            header_module[header.name] = name
            for cls in DECLARED.findall(header.read_text(encoding="utf-8")):
                declared[cls] = name
    designed = set()
    windows = found.get("windows")
    if windows:
        for layout in windows[0].glob("*.ui"):
            designed.update(UI_NAME.findall(layout.read_text(encoding="utf-8")))

    problems = []
    for name, (folder, layer) in found.items():
        for path in sorted(folder.glob("*.[ch]*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8")
            where = path.relative_to(root)
            for included in INCLUDE.findall(text):
                if "/" not in included:
                    if included in header_module:
                        problems.append(f'{where}: includes "{included}" by its bare name, '
                                        f'not as "{header_module[included]}/{included}"')
                    continue
                module = included.split("/")[0]
                if module in found and LAYERS.index(found[module][1]) > LAYERS.index(layer):
                    problems.append(f"{where}: {layer} includes {included}, of the higher "
                                    f"{found[module][1]} layer")
            for cls, literal in FIND.findall(text):
                owner = declared.get(cls)
                if layer == "features" and owner and owner != name:
                    problems.append(f"{where}: finds {cls} of {owner} among its children; "
                                    f"ask {owner} for it")
                if literal and literal.strip('"') in designed and name != "windows":
                    problems.append(f"{where}: finds the layout's {literal} by its name "
                                    f"outside the windows")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
