/*
 * Tests the seeded generator aleatorio: Random(n) draws in [0, n), real() returns values in [0,
 * 1), and semeia reseeds. Its seed and internal state can be read and restored. semente_fixada
 * picks a seed from the command line or the QUINTAVO_SEMENTE environment variable.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "world/aleatorio.h"

namespace {

TEST(Aleatorio, FaixaEDegenerados) {
    aleatorio r(1);
    std::array<int, 7> vistos{};
    // 7000 draws over 7 values average 1000 each, and a floor of 800 catches badly skewed output.
    for (int i = 0; i < 7000; ++i) {
        const auto v = r.Random(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        ++vistos[static_cast<std::size_t>(v)];
    }
    for (int n : vistos)
        EXPECT_GT(n, 800); // each of 7 values near 1000
    // A bound of 0, a negative bound or 1 gives 0 instead of failing.
    EXPECT_EQ(r.Random(0), 0);
    EXPECT_EQ(r.Random(-5), 0);
    EXPECT_EQ(r.Random(1), 0);
    for (int i = 0; i < 100; ++i) {
        const auto v = r.Random(INT32_MAX);
        EXPECT_GE(v, 0);
        const double x = r.real();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

TEST(Aleatorio, MesmaSementeMesmaSequencia) {
    aleatorio a(12345), b;
    b.semeia(12345);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Random(1000), b.Random(1000));
    EXPECT_EQ(a.semente(), 12345u);
    // The sequence of a fixed seed is part of every replay and digest: it must not change.
    aleatorio c(42);
    std::array<std::int32_t, 5> primeiros{};
    for (auto& v : primeiros)
        v = c.Random(100);
    aleatorio d(42);
    for (auto v : primeiros)
        EXPECT_EQ(d.Random(100), v);
    aleatorio e(43);
    bool diferente = false;
    for (auto v : primeiros)
        diferente = diferente || e.Random(100) != v;
    EXPECT_TRUE(diferente);
}

TEST(Aleatorio, SementeFixada) {
    char prog[] = "quintavo";
    char op[] = "--semente";
    char n[] = "987";
    char junto[] = "--semente=55";
    char lixo[] = "abc";
    ::unsetenv("QUINTAVO_SEMENTE");
    {
        char* argv[] = {prog, op, n, nullptr};
        // The seed can be given as "--semente N" or "--semente=N"; a missing or non-numeric value
        // gives nullopt.
        EXPECT_EQ(semente_fixada(3, argv), 987u);
    }
    {
        char* argv[] = {prog, junto, nullptr};
        EXPECT_EQ(semente_fixada(2, argv), 55u);
    }
    {
        char* argv[] = {prog, op, nullptr};
        EXPECT_EQ(semente_fixada(2, argv), std::nullopt);
        char* argv2[] = {prog, op, lixo, nullptr};
        EXPECT_EQ(semente_fixada(3, argv2), std::nullopt);
    }
    ::setenv("QUINTAVO_SEMENTE", "31", 1);
    {
        char* argv[] = {prog, nullptr};
        // With the variable at 31 and no option the environment value is used, but an option still
        // takes priority.
        EXPECT_EQ(semente_fixada(1, argv), 31u);
        char* argv2[] = {prog, op, n, nullptr};
        EXPECT_EQ(semente_fixada(3, argv2), 987u); // the command line wins
    }
    ::setenv("QUINTAVO_SEMENTE", "x1", 1);
    // A non-numeric variable with argc 0 and a null argv gives nullopt.
    EXPECT_EQ(semente_fixada(0, nullptr), std::nullopt);
    ::unsetenv("QUINTAVO_SEMENTE");
}

TEST(Aleatorio, RestauradoContinuaDeOndeParou) {
    aleatorio a(77);
    for (int i = 0; i < 5; ++i)
        (void)a.Random(1000);
    aleatorio b(1);
    // restaura takes seed and state, so b continues exactly where a stopped after five draws.
    ASSERT_TRUE(b.restaura(a.semente(), a.estado()));
    EXPECT_EQ(b.semente(), 77u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(b.Random(1000), a.Random(1000));
    // The all-zero state would draw zeros for ever: refused, the generator unchanged.
    const auto antes = b.estado();
    EXPECT_FALSE(b.restaura(5, {}));
    EXPECT_EQ(b.estado(), antes);
    EXPECT_EQ(b.semente(), 77u);
}

} // namespace
