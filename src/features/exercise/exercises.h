// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "circuits/circuitmodel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CircuitState;

// One exercise: what the window sets and what the student must work out. Operands are
// A (the multiplier) and B (the multiplicand).
struct Exercise {
    enum Kind { Product, Wire, Switches, Delay };
    Kind kind = Product;
    int a = 0, b = 0;
    int slot = -1;  // Wire: the slot whose wire is asked for
    int target = 0; // Switches: the product to make
    int bit = 0;    // Delay: the product bit asked for
    bool operator==(const Exercise &) const = default;
};

// A student's answer: product bits predicted lit (Product), or a number (the rest; for
// Switches nothing, the switches are the answer).
struct Answer {
    QList<bool> bits;
    std::optional<int> number;
};

// How one answer was marked: per product bit right or wrong (Product), and in all.
struct Marking {
    QList<bool> bitRight;
    bool right = false;
};

namespace exercises {

inline constexpr int SetLength = 10;

// Ten exercises from this seed, for this circuit, growing harder: small operands, larger
// ones, a product to make with the switches, internal wires, then delays.
QList<Exercise> generate(const CircuitModel &model, quint32 seed);

// Marks the answer against the circuit as it stands once the exercise's operands are set
// (for Switches: as the student set them; for Delay: as one change from all switches open).
Marking mark(const Exercise &exercise, const Answer &answer, const CircuitState &state);

// The right answer as the summary gives it, from the same state.
QString rightAnswer(const Exercise &exercise, const CircuitState &state);

// A wire's name as a file writes it: "A1·B2" for an AND gate; empty for others.
QString wireName(const CircuitModel &model, int slot);

// An exercise file, one exercise a line; '#' starts a comment, blank lines are skipped:
//   product A B        predict the product of A and B
//   wire A1·B2 A B     is the AND gate of A1 and B2 at 0 or 1 (also A1*B2)
//   switches N         set switches that give the product N
//   delay C5 A B       gate delays until C5 settles after A and B are set at once
struct FileResult {
    QList<Exercise> exercises;
    QStringList problems; // "Line 3: ...", one per bad line; any problem loads nothing
};
inline constexpr int MaxLineLength = 200;
FileResult parse(const QString &text, const CircuitModel &model);
FileResult load(const QString &fileName, const CircuitModel &model);

} // namespace exercises
