#!/usr/bin/env bash
# Validates the desktop entry and AppStream metadata, builds the Debian package from a
# build tree, checks that its dependencies resolve and that the packaged program starts:
#   tools/check-package.sh <build dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
desktop-file-validate "$root/app/org.pelmora.BinaryMultipliers.desktop"
appstreamcli validate --no-net "$root/app/org.pelmora.BinaryMultipliers.metainfo.xml"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/binmult_*.deb)
apt-get install --simulate -qq "$deb" >/dev/null
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
# Started headless, the program must still be running after two seconds.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$unpacked/usr/bin/binmult" || status=$?
if [ "$status" -ne 124 ]; then
    echo "the packaged program exited with status $status" >&2
    exit 1
fi
echo "package $(basename "$deb") validated, resolves and starts"
