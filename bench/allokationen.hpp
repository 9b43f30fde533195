#pragma once

// How many heap allocations this process has made so far. Linking allokationen.cpp
// replaces the global operator new with one that counts.
long allokationenBisher();
