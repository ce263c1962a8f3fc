#include "multipliers.h"

#include <cstddef>

namespace {

// One AND gate of the array: the multiplier bit of its level and the multiplicand bit
// of its column.
struct TAndGate {
    bool MultiplierBit;
    bool MultiplicandBit;
};

template <std::size_t Levels> using TGates = std::array<std::array<TAndGate, 4>, Levels>;
template <std::size_t Levels> using TPartials = std::array<std::array<bool, 4>, Levels>;

// Wires every gate (i, j) to Ai and Bj and evaluates it: P(i, j) = Ai and Bj,
// of weight 2^(i+j).
template <std::size_t Levels>
void EvaluateAndGates(const std::array<bool, Levels> &Multiplier, const TFourBits &Multiplicand,
                      TGates<Levels> &Gates, TPartials<Levels> &P) {
    for (std::size_t I = 0; I < Levels; ++I) {
        for (std::size_t J = 0; J < 4; ++J) {
            Gates[I][J] = TAndGate{Multiplier[I], Multiplicand[J]};
            P[I][J] = Gates[I][J].MultiplierBit && Gates[I][J].MultiplicandBit;
        }
    }
}

} // namespace

void Multiply2x2(bool A0, bool A1, bool B0, bool B1, bool &C0, bool &C1, bool &C2, bool &C3,
                 TSignals2x2 *Signals) {
    const bool P00 = A0 && B0;
    const bool P01 = A0 && B1;
    const bool P10 = A1 && B0;
    const bool P11 = A1 && B1;

    C0 = P00;
    // Level 0 without its lowest bit has a 0 on top, so two half adders make the
    // 2-bit adder.
    bool Carry = false;
    HalfAdder(P01, P10, C1, Carry);
    HalfAdder(P11, Carry, C2, C3);

    if (Signals)
        *Signals = {{{{P00, P01}, {P10, P11}}}, {{{P01, P10, C1, Carry}, {P11, Carry, C2, C3}}}};
}

void Multiply4x2(const std::array<bool, 2> &Multiplier, const TFourBits &Multiplicand,
                 TBooleans &Product, TSignals4x2 *Signals) {
    Product.assign(6, false);

    TGates<2> Gates{};
    TPartials<2> P{};
    EvaluateAndGates(Multiplier, Multiplicand, Gates, P);

    // Level 0 moved down one place (its lowest bit is already the product's bit 0),
    // with the top input tied to 0V; level 1 as it is.
    const TFourBits X{P[0][1], P[0][2], P[0][3], false};
    const TFourBits Y{P[1][0], P[1][1], P[1][2], P[1][3]};
    TFourBits S{};
    bool C = false;
    FourBitAdder(X, Y, S, C);

    Product[0] = P[0][0];
    Product[1] = S[0];
    Product[2] = S[1];
    Product[3] = S[2];
    Product[4] = S[3];
    Product[5] = C;

    if (Signals)
        *Signals = {P, {X, Y, S, C}};
}

void Multiply4x3(const std::array<bool, 3> &Multiplier, const TFourBits &Multiplicand,
                 TBooleans &Product, TSignals4x3 *Signals) {
    Product.assign(7, false);

    TGates<3> Gates{};
    TPartials<3> P{};
    EvaluateAndGates(Multiplier, Multiplicand, Gates, P);

    // First adder: levels 0 and 1, exactly as in the 4 x 2 multiplier.
    const TFourBits X1{P[0][1], P[0][2], P[0][3], false};
    const TFourBits Y1{P[1][0], P[1][1], P[1][2], P[1][3]};
    TFourBits S1{};
    bool C1 = false;
    FourBitAdder(X1, Y1, S1, C1);

    // Second adder: the first adder's five-bit result moved down one place (its
    // lowest bit is final) plus level 2. No input is constant here.
    const TFourBits X2{S1[1], S1[2], S1[3], C1};
    const TFourBits Y2{P[2][0], P[2][1], P[2][2], P[2][3]};
    TFourBits S2{};
    bool C2 = false;
    FourBitAdder(X2, Y2, S2, C2);

    Product[0] = P[0][0];
    Product[1] = S1[0];
    Product[2] = S2[0];
    Product[3] = S2[1];
    Product[4] = S2[2];
    Product[5] = S2[3];
    Product[6] = C2;

    if (Signals)
        *Signals = {P, {{{X1, Y1, S1, C1}, {X2, Y2, S2, C2}}}};
}
