/*
 * Draws its numbers from one process-wide generator with a fixed starting seed, so equal calls in
 * equal order repeat.
 */
#include "platform/Random.h"

#include <random>

namespace eng {
namespace {
constexpr uint64_t kProcessSeed = 0x5eed'd011'1a0ULL;
std::mt19937_64& Gen() {
    static std::mt19937_64 g(kProcessSeed);
    return g;
}
}  // namespace

void Random::Seed(uint64_t seed) { Gen().seed(seed); }
void Random::Reset() { Gen().seed(kProcessSeed); }
int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Both bounds are inclusive: Range(0, 3) draws 0 to 2.
    std::uniform_int_distribution<int64_t> d(a, int64_t(b) - 1);
    return int(d(Gen()));
}
float Random::Value() {
    // 24 random bits over [0, 2^24], both ends reachable.
    return float(Gen()() % ((1u << 24) + 1)) / float(1u << 24);
}
float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace eng
