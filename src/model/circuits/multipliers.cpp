// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/multipliers.h"

// Plain bool entry points that forward to the templates of the same names. The explicit <bool> is
// needed: without it overload resolution would prefer these non-template functions, and each would
// call itself without end.
void Multiply2x2(bool A0, bool A1, bool B0, bool B1, bool &C0, bool &C1, bool &C2, bool &C3,
                 TSignals2x2 *Signals) {
    Multiply2x2<bool>(A0, A1, B0, B1, C0, C1, C2, C3, Signals);
}

void Multiply4x2(const std::array<bool, 2> &Multiplier, const TFourBits &Multiplicand,
                 TBooleans &Product, TSignals4x2 *Signals) {
    Multiply4x2<bool>(Multiplier, Multiplicand, Product, Signals);
}

void Multiply4x3(const std::array<bool, 3> &Multiplier, const TFourBits &Multiplicand,
                 TBooleans &Product, TSignals4x3 *Signals) {
    Multiply4x3<bool>(Multiplier, Multiplicand, Product, Signals);
}
