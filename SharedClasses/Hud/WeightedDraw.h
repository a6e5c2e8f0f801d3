#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>

#include "engine/core/Random.h"

/// Draws one element of a table by its weight; null, without using up a random number, when no weight is positive.
template <class Table, class Weight>
auto* drawByWeight(Table& table, Weight weight) {
    const auto weightOf = [&](const auto& entry) { return std::max<std::int64_t>(std::invoke(weight, entry), 0); };
    decltype(&*std::begin(table)) winner = nullptr;

    std::int64_t total = 0;
    for (const auto& entry : table) {
        total += weightOf(entry);
    }
    if (total == 0) return winner;

    std::int64_t ticket = engine::random48() % total;
    for (auto& entry : table) {
        ticket -= weightOf(entry);
        if (ticket < 0) return &entry;
    }
    return winner;
}
