#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// Measured values by name.
using Figures = std::map<std::string, double>;

/// One run of the game. The game launches only once in a process, so each takes a process of its own.
struct Measurement {
    std::string name;
    /// `startedAt` is the `wallSeconds` at which the process was asked for. A run that goes wrong ends the process.
    std::function<Figures(double startedAt)> take;
};

const std::vector<Measurement>& measurements();

/// A steady clock that all processes share.
double wallSeconds();

}  // namespace bench
