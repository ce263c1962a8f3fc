// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scale/notice.h"

#include "scale/layoutscale.h"

#include <QGraphicsOpacityEffect>
#include <QToolTip>

#include <algorithm>

// Shows one passing message per window, which holds, fades and hides without being clicked away. A
// message comes in through showIn, which finds the window's label by its object name or builds it,
// then resets, sizes and places it and starts the hold timer. The timer's end starts the opacity
// animation, and the animation's end hides the label, so it can be used again.
Notice::Notice(QWidget *window) : QLabel(window) {
    setObjectName(QStringLiteral("notice"));
    // Scaling the layout leaves it where it was put, and it takes no clicks.
    keepOutOfLayout(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The look of a tooltip, which every desktop user knows as passing information.
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(8);
    setAlignment(Qt::AlignCenter);
    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    m_fade = new QPropertyAnimation(effect, "opacity", this);
    m_fade->setDuration(600);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, &QWidget::hide);
    m_hold.setSingleShot(true);
    m_hold.setInterval(ShownMilliseconds);
    connect(&m_hold, &QTimer::timeout, this, &Notice::fadeOut);
    hide();
}

Notice *Notice::of(const QWidget *window) {
    return window->findChild<Notice *>(QStringLiteral("notice"), Qt::FindDirectChildrenOnly);
}

Notice *Notice::showIn(QWidget *window, const QString &message, QPoint at) {
    Notice *notice = of(window);
    if (!notice)
        notice = new Notice(window);
    // A message can arrive in mid-fade: without this stop and the opacity reset, the old animation
    // would go on to fade the new text and hide it.
    notice->m_fade->stop();
    static_cast<QGraphicsOpacityEffect *>(notice->graphicsEffect())->setOpacity(1.0);
    notice->setText(message);
    notice->adjustSize();
    // Bounding the size by the window keeps both clamp ranges below valid, as their upper limit
    // can't fall under 0.
    const QSize size = notice->size().boundedTo(window->size());
    const int x = std::clamp(at.x() - size.width() / 2, 0, window->width() - size.width());
    const int y = std::clamp(at.y() - size.height() / 2, 0, window->height() - size.height());
    notice->setGeometry(QRect(QPoint(x, y), size));
    notice->raise();
    notice->show();
    notice->m_hold.start();
    return notice;
}

void Notice::fadeOut() {
    m_fade->start();
}
