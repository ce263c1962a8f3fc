#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the README's test command from a fresh clone on a minimal Debian 12, as a new
# machine would: debootstraps a bookworm minbase chroot from the Debian mirror apt uses,
# clones this repository's committed HEAD into it and runs tools/test.sh inside.
# Needs root and debootstrap. Usage: tools/check-pristine.sh [work directory]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-/var/tmp/binmult-pristine}
# The mirror apt already uses, since it may be the only one reachable.
mirror=$(grep -rhoE '^(URIs:|deb) +https?://[^ ]+' /etc/apt/sources.list /etc/apt/sources.list.d/ \
    2>/dev/null | awk '{print $2}' | grep -m1 -E '/debian/?$' || true)
mirror=${mirror:-http://deb.debian.org/debian}
command -v debootstrap >/dev/null || {
    echo "needs debootstrap (apt-get install debootstrap)" >&2
    exit 1
}

chroot_dir=$work/chroot
mounts=()
cleanup() {
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT

# Mounts a run that was killed left behind come off before anything is deleted, and
# rm never crosses into another file system.
awk -v dir="$chroot_dir/" 'index($2 "/", dir) == 1 {print $2}' /proc/mounts | sort -r |
    while read -r mount; do umount -l "$mount"; done
if [ ! -x "$chroot_dir/usr/bin/apt-get" ]; then
    rm -rf --one-file-system "$chroot_dir"
    mkdir -p "$work"
    echo "== debootstrap bookworm minbase from $mirror"
    debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror"
fi
for dir in proc sys dev dev/pts; do
    mkdir -p "$chroot_dir/$dir"
    mount --bind "/$dir" "$chroot_dir/$dir"
    mounts+=("$chroot_dir/$dir")
done
mkdir -p "$chroot_dir/dev/shm"
mount -t tmpfs shm "$chroot_dir/dev/shm"
mounts+=("$chroot_dir/dev/shm")
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"

echo "== fresh clone of $(git -C "$root" rev-parse --short HEAD)"
rm -rf --one-file-system "$chroot_dir/root/binmult"
git clone -q --no-hardlinks "$root" "$chroot_dir/root/binmult"

echo "== bash tools/test.sh in the chroot"
# test.sh builds with one job per processor it may use; BINMULT_PRISTINE_CPUS caps that
# on a shared machine.
cpus=${BINMULT_PRISTINE_CPUS:-$(nproc)}
# A PID namespace of its own: the run's Orca stops every other Orca it can see, and
# must see none of the host's.
taskset -c "0-$((cpus - 1))" unshare --pid --fork --mount --mount-proc="$chroot_dir/proc" \
    chroot "$chroot_dir" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    bash -c 'cd /root/binmult && bash tools/test.sh'
echo "pristine Debian 12: tools/test.sh passed"
