// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Faults of the Qt the program is built with, each worked around only where that
// version has it.
namespace qtworkarounds {

// Qt 6.4 connects a window's focusObjectChanged to the application once more on every
// activation after the window was hidden while active, and never disconnects: memory
// grows with every showing, and each focus change fans out to all the copies. Dropped
// as the window hides.
void dropFocusConnectionsOnHide(QWidget *window);

} // namespace qtworkarounds
