#pragma once
// Integers computed from real products are rounded to the nearest integer, ties to even.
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
