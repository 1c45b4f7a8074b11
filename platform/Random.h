#pragma once
// The game's random source; seedable so runs and tests repeat.
#include <cstdint>

namespace eng {

class Random {
public:
    static void Seed(uint64_t seed);
    // Back to the seed a process starts with.
    static void Reset();
    // Integer in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Float in [a, b], both ends included.
    static float Range(float a, float b);
    static float Value();  // [0, 1]
};

}  // namespace eng
