// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/circuitview.h"

#include <QObject>

class CircuitWindow;

// Each product LED's accessible description says what its tooltip says: its value, when
// it settled in the last change and how long the slowest output can take.
// It lives as long as its window, which holds it among its views.
class LedDescriptions : public QObject, public CircuitView {
public:
    explicit LedDescriptions(CircuitWindow *window);

    void follow(const CircuitState &state) override;

private:
    CircuitWindow *m_window;
};
