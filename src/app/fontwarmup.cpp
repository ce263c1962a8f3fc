// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/fontwarmup.h"

#ifdef BINMULT_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigurationWarmUp::FontConfigurationWarmUp() {
#ifdef BINMULT_HAVE_FONTCONFIG
    // Fontconfig keeps one configuration for the process, and Qt asks for that same one.
    m_reader = std::thread([] { FcInit(); });
#endif
}

FontConfigurationWarmUp::~FontConfigurationWarmUp() {
    wait();
}

void FontConfigurationWarmUp::wait() {
    if (m_reader.joinable())
        m_reader.join();
}
