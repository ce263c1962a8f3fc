// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

#include "circuits/adders.h"

// The bool adders forward to the header's templates. The explicit <bool> is needed: a plain call
// would prefer these non-template overloads and recurse without end.
void HalfAdder(bool X, bool Y, bool &Sum, bool &Carry) {
    HalfAdder<bool>(X, Y, Sum, Carry);
}

void FullAdder(bool X, bool Y, bool CarryIn, bool &Sum1, bool &Carry1, bool &Sum2, bool &Carry2,
               bool &Sum, bool &CarryOut) {
    FullAdder<bool>(X, Y, CarryIn, Sum1, Carry1, Sum2, Carry2, Sum, CarryOut);
}

void FourBitAdder(const TFourBits &X, const TFourBits &Y, TFourBits &Sum, bool &CarryOut) {
    FourBitAdder<bool>(X, Y, Sum, CarryOut);
}
