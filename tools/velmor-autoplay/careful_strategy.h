#pragma once
// The keeper who builds, stocks and hunts, and the greedy one who only buys and opens.
#include <memory>

#include "strategy.h"

std::unique_ptr<TStrategy> makeCarefulStrategy();
std::unique_ptr<TStrategy> makeGreedyStrategy();
