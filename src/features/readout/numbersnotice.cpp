// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout/numbersnotice.h"

#include "scale/notice.h"
#include "windows/circuitwindow.h"

namespace {

// Where the window shows its numbers: the result grid, or the number edits.
QRect numberDisplays(const CircuitWindow *window) {
    QRect area;
    for (const QWidget *display : window->displays())
        area |= display->geometry();
    return area;
}

} // namespace

void showNumbersOnN(CircuitWindow *window) {
    QObject::connect(
        window, &CircuitWindow::numbersRead, window, [window](const QString &sentence) {
            const QRect displays = numberDisplays(window);
            // Just above the numbers, so they stay readable beside it.
            Notice::showIn(window, sentence, {displays.center().x(), displays.top() - 30});
        });
}
