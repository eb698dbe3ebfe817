#pragma once
// rnd(num / den) rounded to the nearest whole number, ties to even, computed on whole numbers: the
// factors of the strength and result rules are fractions of 10 or 100, so their exact products round
// without any floating-point error.
#include <cstdint>

constexpr std::int64_t rnd_fracao(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (den == 0) return 0;
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    if (r < 0) { // floor division
        q -= 1;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0)) q += 1;
    return q;
}

static_assert(rnd_fracao(5, 10) == 0 && rnd_fracao(15, 10) == 2 && rnd_fracao(25, 10) == 2);
static_assert(rnd_fracao(-5, 10) == 0 && rnd_fracao(-15, 10) == -2 && rnd_fracao(-7, 3) == -2);
static_assert(rnd_fracao(7200, 100) == 72 && rnd_fracao(5040, 100) == 50);
