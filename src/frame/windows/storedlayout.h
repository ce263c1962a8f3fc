// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Applies what a window's stored layout keeps in dynamic properties because uic has no
// place for it: font heights in pixels ("pixelSize"), font fallback lists
// ("fontFamilies"), grid column widths ("columnWidths"), the window's screen position
// ("screenPosition") and, for a window with a menu bar, the client area below it
// ("clientSize"). The window gets the light palette the layouts were drawn with, whatever
// the desktop's scheme. Labels the present font cannot fit grow instead of clipping; memo
// lines, grid cells and controls with a "fitText" sample shrink their font a little
// instead. Call it right after setupUi.
void applyStoredLayout(QWidget *window);

// Whether the control shows its whole text at its present geometry and font, judged as
// applyStoredLayout fits it: a label inside its window, a memo's every line unwrapped,
// every grid cell, a button's caption and a "fitText" sample within its control.
bool textFits(QWidget *widget);
