// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "inside/lookinside.h"

#include "inside/insideview.h"
#include "panel/imagewidget.h"
#include "windows/circuitwindow.h"
#include "windows/hiddenvalues.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace {

// Finds the adder pictures in a circuit window and opens an inside view for the one the user
// picks. The constructor sorts the blocks, and a block's place in that list is its number from
// then on, for its label, its view and the calls to open. An event filter on blocks, labels and
// window turns double-clicks and context menus into open calls, and closes the views when the
// window hides. Views are made on first use and then kept for reuse.
QRect placeIn(const QWidget *window, const QWidget *widget) {
    return {widget->mapTo(window, QPoint()), widget->size()};
}

} // namespace

LookInside::LookInside(CircuitWindow *window) : QObject(window), m_window(window) {
    setObjectName(QStringLiteral("lookInside"));
    for (ImageWidget *image : window->pictures())
        if (image->picture().endsWith(QLatin1String("adder4.svg")) ||
            image->picture().endsWith(QLatin1String("halfadder.svg")))
            m_blocks.append(image);
    // The circuit's first adder stands left of the second, or, in one column, below it:
    // it makes the lower product bits.
    std::ranges::sort(m_blocks, [window](const QWidget *a, const QWidget *b) {
        const QRect ra = placeIn(window, a), rb = placeIn(window, b);
        // Of blocks at x 40 and 200, the one at 40 comes first; at equal x, the one at y 300 comes
        // before the one at y 100.
        return ra.x() != rb.x() ? ra.x() < rb.x() : ra.y() > rb.y();
    });
    for (QWidget *block : std::as_const(m_blocks)) {
        block->installEventFilter(this);
        // One entry for each block, null until a label is found, so both lists share their index.
        m_covers.append(nullptr);
    }
    for (QLabel *label : window->labels()) {
        // A label belongs to a block when its centre lies inside, even if its edges reach beyond.
        const QPoint centre = placeIn(window, label).center();
        for (qsizetype b = 0; b < m_blocks.size(); ++b)
            if (placeIn(window, m_blocks[b]).contains(centre)) {
                m_covers[b] = label;
                label->installEventFilter(this);
            }
    }
    window->installEventFilter(this);

    auto *look = new QAction(tr("Look inside"), window);
    look->setObjectName(QStringLiteral("acLookInside"));
    look->setShortcut(QKeySequence(Qt::Key_I));
    connect(look, &QAction::triggered, this, [this] { open(0); });
    window->addAction(look);
    window->hiddenValues()->addCommand(look);
}

// Gives null for a window that has no such child.
LookInside *LookInside::of(const CircuitWindow *window) {
    return window->findChild<LookInside *>(QStringLiteral("lookInside"),
                                           Qt::FindDirectChildrenOnly);
}

InsideView *LookInside::open(int block) {
    // While the window hides its signals no view opens, since one would show them.
    if (block < 0 || block >= m_blocks.size() || m_window->hiddenValues()->signalsHidden())
        return nullptr;
    InsideView *view = nullptr;
    for (InsideView *made : std::as_const(m_views))
        if (made->objectName() == QStringLiteral("insideView%1").arg(block))
            view = made;
    if (!view) {
        view = new InsideView(m_window, block);
        m_views.append(view);
        emit viewMade(view);
        // Over the window's lower edge, each block's a little further on, on the screen.
        view->adjustSize();
        const QRect frame = m_window->frameGeometry();
        const QRect screen = m_window->screen()->availableGeometry();
        const QSize size = view->frameGeometry().size();
        // Each clamp's upper bound is raised to at least the lower one, so a view larger than the
        // screen starts at its left or top edge. For block 1, a frame centre at 900 and a view 600
        // wide give 900 - 300 + 40 = 640.
        view->move(std::clamp(frame.center().x() - size.width() / 2 + 40 * block, screen.left(),
                              std::max(screen.left(), screen.right() - size.width())),
                   std::clamp(frame.bottom() - size.height() + 40 * block, screen.top(),
                              std::max(screen.top(), screen.bottom() - size.height() - 30)));
    } else if (view->path() != InsidePath{block, -1, -1}) {
        // A view left at another level or block returns to its own block's top; one already there
        // is not rebuilt.
        view->setPath({block, -1, -1});
    }
    view->show();
    view->raise();
    view->activateWindow();
    return view;
}

QList<InsideView *> LookInside::views() const {
    return m_views;
}

int LookInside::blockAt(QObject *watched) const {
    for (qsizetype b = 0; b < m_blocks.size(); ++b)
        if (m_blocks[b] == watched || m_covers[b] == watched)
            return static_cast<int>(b);
    return -1;
}

bool LookInside::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window) {
        // Closed views stay in the list, and open shows them again.
        if (event->type() == QEvent::Hide)
            for (InsideView *view : std::as_const(m_views))
                view->close();
        return false;
    }
    const int block = blockAt(watched);
    if (block < 0)
        return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
        open(block);
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        // The window's own menu, with this block's entry first.
        QMenu menu(m_window);
        connect(menu.addAction(tr("Look inside")), &QAction::triggered, this,
                [this, block] { open(block); });
        menu.addSeparator();
        // The window's own entry is left out because it opens the first block, not the one
        // clicked.
        for (QAction *action : m_window->actions())
            if (action->objectName() != QLatin1String("acLookInside"))
                menu.addAction(action);
        menu.exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        // Handled here, so the window does not bring up a second menu.
        return true;
    }
    return false;
}

// The window owns the object as its parent, and LookInside::of finds it again by name.
void attachLookInside(CircuitWindow &window) {
    new LookInside(&window);
}
