/*
 * Forwards the world's draws to its own generator.
 */
#include "world/mundo.h"

std::int32_t Mundo::Random(std::int32_t n) {
    return rng.Random(n);
}
