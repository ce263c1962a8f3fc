# SPDX-FileCopyrightText: 2026 Pelmora
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh: installs from Debian's archive whatever this project
# needs and the machine lacks, and nothing when everything is in place.
# shellcheck shell=bash

BINMULT_PACKAGES=(
    g++ make cmake pkgconf                     # compiler and build
    ninja-build                                 # the multi-configuration generator check
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev   # Qt 6 Widgets, uic, moc, SVG
    libfontconfig-dev                           # the start reads the font configuration early
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n   # lupdate, lrelease; Qt's own texts
    poppler-utils                               # the picture tests render PDF pages
    qt6-base-private-dev libxcb1-dev            # the tests' window-system events; X focus modes
    libx11-dev                                  # the start-up timer of tools/figures.sh
    libgtest-dev libbenchmark-dev               # tests and benchmarks
    fonts-dejavu-core fonts-inconsolata         # the fonts the layouts fall back to
    xvfb xauth x11-utils xdotool imagemagick openbox   # the real program under X
    qt6ct                                       # a dark desktop scheme for the classroom check
    libxml2-utils                               # xmllint: the scripts read the layouts
    valgrind                                    # the memcheck run
    python3 python3-gi gir1.2-atspi-2.0 at-spi2-core dbus-daemon   # the AT-SPI smoke test
    orca python3-pyatspi speech-dispatcher speech-dispatcher-espeak-ng espeak-ng   # the Orca test
    desktop-file-utils appstream dpkg-dev file  # validating and building the package (file: CPack's shlibdeps)
    lintian reuse git                           # package and licence checks (reuse lists files through git)
    gcc-mingw-w64-x86-64 icoutils               # compiling and reading the Windows resources
)

binmult_setup() {
    local missing=()
    for package in "${BINMULT_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Configures and builds one tree: binmult_build <dir> [cmake options...]
binmult_build() {
    local dir=$1
    shift
    cmake -S "$BINMULT_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}
