// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class CircuitWindow;
class CriticalPathView;
class InsideView;
class PartOutline;

// The critical path inside an adder block: in each inside view of the window, opened now
// or later, the parts and wires of the level shown that carry a chain, outlined in the
// chain's style.
class InsideOutline : public QObject {
    Q_OBJECT

public:
    InsideOutline(CriticalPathView *path, InsideView *view);

    static InsideOutline *of(const InsideView *view);
    // From now on every inside view of the window gets its outline as it first shows.
    static void watch(CircuitWindow *window, CriticalPathView *path);

    PartOutline *longest() const { return m_longest; }
    PartOutline *lastChange() const { return m_lastChange; }

private:
    void follow();

    CriticalPathView *m_path;
    InsideView *m_view;
    PartOutline *m_longest, *m_lastChange;
};
