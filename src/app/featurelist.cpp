// SPDX-FileCopyrightText: 2027 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/featurelist.h"

#include "critical/attachcritical.h"
#include "everyinput/everyinput.h"
#include "exercise/exercisemode.h"
#include "facts/facts.h"
#include "inside/lookinside.h"
#include "projector/projectorcolours.h"
#include "readout/readout.h"
#include "reset/reset.h"
#include "timing/timing.h"
#include "working/workingpanel.h"

#include <algorithm>
#include <array>

namespace {

using namespace std::string_view_literals;

// The list's order is the order of the commands in the context menu and in F1's list.
// The exercises keep from the student what the views before them show, so they come
// after those; the critical path outlines the inside views too.
const std::array<Feature, 10> Features = {{
    {"everyinput"sv, {}, attachEveryInput},
    {"timing"sv, {}, attachTiming},
    {"working"sv, {}, attachWorking},
    {"inside"sv, {}, attachLookInside},
    {"reset"sv, {}, attachReset},
    {"readout"sv, {}, attachReadout},
    {"exercise"sv,
     {"everyinput"sv, "timing"sv, "working"sv, "inside"sv, "reset"sv, "readout"sv},
     exercise::attachTo},
    {"critical"sv, {"inside"sv}, attachCriticalPath},
    {"facts"sv, {}, attachFacts},
    {"projector"sv, {}, attachProjectorColours},
}};

QString text(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

std::span<const Feature> features() {
    return Features;
}

QStringList featureOrderProblems(std::span<const Feature> list) {
    QStringList problems;
    for (auto feature = list.begin(); feature != list.end(); ++feature)
        for (std::string_view need : feature->needs) {
            if (need.empty())
                continue;
            const auto named = [need](const Feature &f) { return f.name == need; };
            if (std::none_of(list.begin(), feature, named))
                problems
                    << QStringLiteral("%1 needs %2 before it").arg(text(feature->name), text(need));
        }
    return problems;
}

void attachFeatures(CircuitWindow &window) {
    Q_ASSERT(featureOrderProblems(features()).isEmpty());
    for (const Feature &feature : features())
        feature.attach(window);
}
