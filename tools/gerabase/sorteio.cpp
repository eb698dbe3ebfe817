/*
 * Hashes the seed, label and number into one generator state, and draws weighted indices by
 * walking the running sums of the weights.
 */
#include "sorteio.h"

namespace {

// FNV-1a over the label, mixed with the seed and the number.
std::uint64_t mistura(std::uint64_t semente, std::string_view rotulo, std::int64_t numero) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (unsigned char c : rotulo) {
        h ^= c;
        h *= 0x100000001B3ULL;
    }
    h ^= static_cast<std::uint64_t>(numero) * 0x9E3779B97F4A7C15ULL;
    h *= 0x100000001B3ULL;
    return h ^ (semente * 0xD6E8FEB86659FD93ULL) ^ (semente >> 17);
}

} // namespace

sorteio::sorteio(std::uint64_t semente, std::string_view rotulo, std::int64_t numero)
    : rng_(mistura(semente, rotulo, numero)) {}

int sorteio::ponderado(const std::vector<int>& pesos) {
    int total = 0;
    for (int p : pesos)
        total += p > 0 ? p : 0;
    if (total <= 0) return 0;
    // r lies in 0..total-1, and each weight is subtracted until one exceeds it: weights {2, 0, 3}
    // give total 5, so r of 0 or 1 picks 0 and r of 2..4 picks 2.
    int r = n(total);
    for (std::size_t i = 0; i < pesos.size(); ++i) {
        const int p = pesos[i] > 0 ? pesos[i] : 0;
        if (r < p) return static_cast<int>(i);
        r -= p;
    }
    return 0;
}
