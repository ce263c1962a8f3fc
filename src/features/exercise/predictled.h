// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

class ShapeWidget;

// Stands over a product LED during an exercise: a grey ring with "?" while the student
// predicts (filled while predicted lit), then transparent over the real LED with the mark
// of the prediction beside it, a green tick or a red cross. A check box, so a screen reader
// reads it as "Predict C3" and Space flips it.
class PredictLed : public QCheckBox {
    Q_OBJECT

public:
    enum Look { Predicting, Marked };
    enum Mark { None, Right, Wrong };

    PredictLed(ShapeWidget *led, const QString &bit);

    void setLook(Look look, Mark mark = None);
    Look look() const { return m_look; }
    Mark mark() const { return m_mark; }
    ShapeWidget *led() const { return m_led; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followLed();

    ShapeWidget *m_led;
    Look m_look = Predicting;
    Mark m_mark = None;
};
