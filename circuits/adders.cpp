#include "adders.h"

#include <cstddef>

void HalfAdder(bool X, bool Y, bool &Sum, bool &Carry) {
    Sum = X != Y; // XOR gate
    Carry = X && Y;
}

void FullAdder(bool X, bool Y, bool CarryIn, bool &Sum1, bool &Carry1, bool &Sum2, bool &Carry2,
               bool &Sum, bool &CarryOut) {
    HalfAdder(X, Y, Sum1, Carry1);
    // The carry is the second half adder's first input, as the circuit is drawn.
    HalfAdder(CarryIn, Sum1, Sum2, Carry2);
    Sum = Sum2;
    CarryOut = Carry1 || Carry2;
}

void FourBitAdder(const TFourBits &X, const TFourBits &Y, TFourBits &Sum, bool &CarryOut) {
    bool Carry = false;
    for (std::size_t I = 0; I < Sum.size(); ++I) {
        // The half adders' own outputs are of no interest here.
        bool Sum1 = false, Carry1 = false, Sum2 = false, Carry2 = false;
        bool StageCarry = false;
        FullAdder(X[I], Y[I], Carry, Sum1, Carry1, Sum2, Carry2, Sum[I], StageCarry);
        Carry = StageCarry;
    }
    CarryOut = Carry;
}
