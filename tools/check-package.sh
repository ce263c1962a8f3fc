#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop entry and AppStream metadata, builds the Debian package from a
# build tree, checks it with lintian, that its dependencies resolve and that the packaged
# program starts, and checks the licensing of every file (reuse lint):
#   tools/check-package.sh <build dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
desktop-file-validate "$root/src/app/org.pelmora.BinaryMultipliers.desktop"
appstreamcli validate --no-net "$root/src/app/org.pelmora.BinaryMultipliers.metainfo.xml"

rm -f "$build"/binmult_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/binmult_*.deb)
# Errors and warnings fail. Nothing is overridden today; a tag the package could not
# avoid would go, with its reason, to usr/share/lintian/overrides/binmult.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked" "$unpacked.lintian"' EXIT
status=0
lintian --fail-on error,warning --display-info "$deb" >"$unpacked.lintian" 2>&1 || status=$?
grep -v 'running with root privileges' "$unpacked.lintian" || true
[ "$status" -eq 0 ] || { echo "lintian rejects $(basename "$deb")" >&2; exit 1; }
apt-get install --simulate -qq "$deb" >/dev/null
dpkg-deb -x "$deb" "$unpacked"
# Started headless, the program must still be running after two seconds.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$unpacked/usr/bin/binmult" || status=$?
if [ "$status" -ne 124 ]; then
    echo "the packaged program exited with status $status" >&2
    exit 1
fi
echo "package $(basename "$deb") validated, lintian-clean, resolves and starts"

# Every file carries its licence: an SPDX header, or an entry in .reuse/dep5.
reuse --root "$root" lint --quiet || { reuse --root "$root" lint | tail -n 25 >&2; exit 1; }
echo "reuse lint: every file is licensed"
