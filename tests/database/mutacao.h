#pragma once
// Fixed-seed damage for the broken-file tests: copies of a valid file changed the way damaged files
// look (a byte set to garbage or to a boundary value, a bit flipped, an int32 set to an extreme, the
// file cut short or grown with garbage).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

// A number 0..n-1 from the generator (n > 0).
inline std::size_t sorteio(std::mt19937& g, std::size_t n) {
    return static_cast<std::size_t>(g() % n);
}

// The bytes with 1..8 random changes.
inline std::vector<std::byte> muta_bytes(std::vector<std::byte> b, std::mt19937& g) {
    static constexpr std::uint8_t bytes_limite[] = {0x00, 0x01, 0x05, 0x0B, 0x0F,
                                                    0x7F, 0x80, 0xF8, 0xFE, 0xFF};
    static constexpr std::int32_t inteiros_limite[] = {0,
                                                       -1,
                                                       1,
                                                       202,
                                                       0x7FFF,
                                                       1 << 20,
                                                       -(1 << 20),
                                                       120001,
                                                       -120000,
                                                       std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max()};
    const std::size_t mudancas = 1 + sorteio(g, 8);
    for (std::size_t m = 0; m < mudancas; ++m) {
        const std::size_t tipo = sorteio(g, 20);
        if (tipo == 0) { // cut short
            b.resize(b.empty() ? 0 : sorteio(g, b.size()));
            continue;
        }
        if (tipo == 1) { // grown with garbage
            const std::size_t extra = 1 + sorteio(g, 64);
            for (std::size_t i = 0; i < extra; ++i)
                b.push_back(static_cast<std::byte>(g() & 0xFF));
            continue;
        }
        if (b.empty()) continue;
        const std::size_t p = sorteio(g, b.size());
        if (tipo < 8) {
            b[p] = static_cast<std::byte>(g() & 0xFF);
        } else if (tipo < 13) {
            b[p] = static_cast<std::byte>(bytes_limite[sorteio(g, std::size(bytes_limite))]);
        } else if (tipo < 16) {
            b[p] ^= static_cast<std::byte>(1u << sorteio(g, 8));
        } else if (b.size() >= 4) {
            const std::int32_t v = inteiros_limite[sorteio(g, std::size(inteiros_limite))];
            std::memcpy(b.data() + sorteio(g, b.size() - 3), &v, sizeof v);
        }
    }
    return b;
}
