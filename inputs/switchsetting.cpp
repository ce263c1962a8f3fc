// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "switchsetting.h"

#include "circuitwindow.h"
#include "imagewidget.h"

int setSwitches(CircuitWindow *window, const std::vector<bool> &inputs) {
    int toggled = 0;
    for (qsizetype i = 0; i < window->Switches.size() && i < static_cast<qsizetype>(inputs.size());
         ++i) {
        if (window->SwitchStates[i] == inputs[static_cast<std::size_t>(i)])
            continue;
        // The image's click runs the window's own handler, as a person's click would.
        emit window->Switches[i].Image->clicked();
        ++toggled;
    }
    return toggled;
}
