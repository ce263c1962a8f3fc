// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells a window's activation that brings the user back from another application apart
// from the ones that do not: moving between the program's own windows, dialogs, menus and
// tooltips, and a window manager's grab (dragging a window, resizing it by its frame, its
// window menu), which X reports as the keyboard focus leaving and coming back.

// Starts watching the application's state; once is enough, later calls do nothing.
void watchApplicationReturns();

// True while the application is becoming active again after the user was in another
// application, until the event loop next runs: a window activated in that moment is the
// one the user returned to.
bool returningFromAnotherApplication();
