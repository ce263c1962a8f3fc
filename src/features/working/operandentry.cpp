// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/operandentry.h"

#include "circuits/circuitstate.h"
#include "panel/imagewidget.h"
#include "screenreader/announcer.h"
#include "windows/circuitsession.h"
#include "windows/circuitwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>

// Turns a typed number into switch positions. Enter reaches submit() through keyPressEvent();
// submit() has parseOperand() check the text, then either shows a refusal or replaces this
// operand's bits in the session's inputs.
std::optional<int> parseOperand(const QString &text, int bits) {
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,9}$"));
    static const QRegularExpression hex(QStringLiteral("^0[xX]([0-9a-fA-F]{1,7})$"));
    const QString typed = text.trimmed();
    // Stays -1 when neither pattern matches. The patterns' digit limits keep both conversions
    // inside an int: at most 999999999 in decimal and 268435455 in hexadecimal.
    int value = -1;
    if (decimal.match(typed).hasMatch())
        value = typed.toInt();
    else if (const QRegularExpressionMatch match = hex.match(typed); match.hasMatch())
        value = match.captured(1).toInt(nullptr, 16);
    // With 3 bits the limit is 8, so 7 passes and 8 is refused.
    if (value < 0 || value >= 1 << bits)
        return std::nullopt;
    return value;
}

// The message label is a child of the same parent as the field, not of the field itself, so it can
// be laid out beside it.
OperandEntry::OperandEntry(CircuitWindow *window, int unit, QWidget *parent)
    : QLineEdit(parent), m_window(window), m_unit(unit), m_message(new QLabel(parent)) {
    const QString name = unit == 0 ? tr("A") : tr("B");
    setObjectName(unit == 0 ? QStringLiteral("operandA") : QStringLiteral("operandB"));
    setAccessibleName(tr("Operand %1").arg(name));
    setPlaceholderText(tr("0 to %1").arg((1 << bits()) - 1));
    setLayoutDirection(Qt::LeftToRight);
    m_message->setObjectName(objectName() + QStringLiteral("Message"));
    m_message->setWordWrap(true);
    // It wraps in the room beside the field rather than widen the panel.
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_message->setStyleSheet(QStringLiteral("color: #b00020"));
    m_message->hide();
}

int OperandEntry::bits() const {
    const CircuitModel &model = m_window->state().model();
    return m_unit == 0 ? model.multiplierBits() : model.multiplicandBits();
}

// The inputs hold A's bits before B's: with 3 multiplier bits, B starts at switch 3.
int OperandEntry::firstSwitch() const {
    return m_unit == 0 ? 0 : m_window->state().model().multiplierBits();
}

// A refusal leaves the switches untouched and goes to the label, the accessible description and
// the announcer.
bool OperandEntry::submit() {
    const std::optional<int> value = parseOperand(text(), bits());
    if (!value) {
        const int top = (1 << bits()) - 1;
        const QString refusal =
            tr("Type a whole number from 0 to %1, or 0x0 to 0x%2 in hexadecimal.")
                .arg(top)
                .arg(QString::number(top, 16).toUpper());
        m_message->setText(refusal);
        m_message->show();
        setAccessibleDescription(refusal);
        m_window->announcer()->announce(refusal);
        return false;
    }
    m_message->hide();
    m_message->clear();
    setAccessibleDescription({});
    CircuitSession &session = m_window->session();
    // Starts from the present inputs so that the other operand keeps its bits.
    std::vector<bool> inputs = session.inputs();
    // Lowest bit first: 6 in three bits sets 0, 1, 1.
    for (int bit = 0; bit < bits(); ++bit)
        inputs[static_cast<std::size_t>(firstSwitch() + bit)] = (*value >> bit & 1) != 0;
    session.setInputs(inputs);
    return true;
}

void OperandEntry::keyPressEvent(QKeyEvent *event) {
    // Enter is the field's own: in a dialog it would otherwise press the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The base class never sees this key, so returnPressed is not emitted.
        submit();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
