#pragma once
// Integers computed from real products are rounded to the nearest integer, ties to even. Rules whose
// factors are decimal fractions (0.15, 0.5 × ct, 3 %) compute on whole numbers with rnd_fracao or
// rnd_produto, so that an exact half rounds as written; arredonda serves the products of real values.
#include <cstdint>
#include <limits>

constexpr std::int64_t arredonda(double x) {
    if (x != x) return 0; // not a number
    constexpr double limite = 9223372036854775807.0;
    if (x >= limite) return std::numeric_limits<std::int64_t>::max();
    if (x <= -limite) return std::numeric_limits<std::int64_t>::min();
    // From 2^52 on every double is already a whole number.
    if (x >= 4503599627370496.0 || x <= -4503599627370496.0) return static_cast<std::int64_t>(x);
    std::int64_t base = static_cast<std::int64_t>(x); // toward zero
    if (static_cast<double>(base) > x) --base;        // now the floor
    const double resto = x - static_cast<double>(base);
    if (resto > 0.5) return base + 1;
    if (resto < 0.5) return base;
    return (base % 2 == 0) ? base : base + 1;
}

// The same, clamped to the int32 range of most record fields.
constexpr std::int32_t arredonda32(double x) {
    const std::int64_t v = arredonda(x);
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

static_assert(arredonda(0.5) == 0 && arredonda(1.5) == 2 && arredonda(2.5) == 2);
static_assert(arredonda(-0.5) == 0 && arredonda(-1.5) == -2 && arredonda(-2.4) == -2);

namespace arredonda_detalhe {
// num / den to the nearest whole number, ties to even, for a positive den.
template <class T> constexpr T divide_par(T num, T den) {
    T q = num / den;
    T r = num % den;
    if (r < 0) { // floor division
        q -= 1;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0)) q += 1;
    return q;
}
} // namespace arredonda_detalhe

// rnd(num / den) on whole numbers; 0 when den is 0.
constexpr std::int64_t rnd_fracao(std::int64_t num, std::int64_t den) {
    if (den == 0) return 0;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return arredonda_detalhe::divide_par(num, den);
}

// rnd(a × b / den) on whole numbers, for factors whose product may leave the int64 range (a crowd times
// a price difference, a percentage of a big stadium): the product is taken in 128 bits, which the
// x86-64 target has, and a quotient outside int64 saturates. 0 when den is 0.
constexpr std::int64_t rnd_produto(std::int64_t a, std::int64_t b, std::int64_t den) {
    __extension__ using largo = __int128;
    if (den == 0) return 0;
    largo num = static_cast<largo>(a) * b;
    largo d = den;
    if (d < 0) {
        num = -num;
        d = -d;
    }
    const largo q = arredonda_detalhe::divide_par(num, d);
    if (q > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (q < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(q);
}

static_assert(rnd_fracao(5, 10) == 0 && rnd_fracao(15, 10) == 2 && rnd_fracao(25, 10) == 2);
static_assert(rnd_fracao(-5, 10) == 0 && rnd_fracao(-15, 10) == -2 && rnd_fracao(-7, 3) == -2);
static_assert(rnd_fracao(7200, 100) == 72 && rnd_fracao(5040, 100) == 50);
static_assert(rnd_produto(58, 6175, 100) == 3582 && rnd_produto(21170, 35, 100) == 7410);
static_assert(rnd_produto(578, 250, 1000) == 144 && rnd_produto(-3, 5, 10) == -2);
static_assert(rnd_produto(std::numeric_limits<std::int64_t>::max(), 3, 1) ==
              std::numeric_limits<std::int64_t>::max());
