#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints "name x y width height" for the widgets of a Qt Designer layout whose names
match a regular expression, in window coordinates, so scripts take geometry from the
layouts: uigeometry.py <file.ui> <regex>"""
import re
import sys
import xml.etree.ElementTree as ET


def walk(widget, dx, dy, pattern, top):
    rect = widget.find("./property[@name='geometry']/rect")
    x = y = 0
    if rect is not None and not top:
        x, y = int(rect.findtext("x")), int(rect.findtext("y"))
        if pattern.fullmatch(widget.get("name", "")):
            print(widget.get("name"), dx + x, dy + y, rect.findtext("width"), rect.findtext("height"))
    for child in widget.findall("./widget"):
        walk(child, dx + x, dy + y, pattern, False)


walk(ET.parse(sys.argv[1]).getroot().find("widget"), 0, 0, re.compile(sys.argv[2]), True)
