/*
 * Implements the generator: semeia expands a 64-bit seed into four state words, proximo advances
 * them, and Random and real map each raw word into a range. Random first serves values imposed by
 * a test and logs each bound asked. semente_fixada finds a seed on the command line or in the
 * environment.
 */
#include "world/aleatorio.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

// xoshiro256** seeded through splitmix64: small, fast, and the same sequence everywhere.

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must lie in 1..63, since a shift by 64 is undefined; only 7 and 45 are used here.
std::uint64_t gira(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Only spaces are trimmed; from_chars must take all the rest, so "12x", "-1", an empty text or a
// value beyond 64 bits give nullopt.
std::optional<std::uint64_t> numero(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ')
        texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ')
        texto.remove_suffix(1);
    std::uint64_t v = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (texto.empty() || erro != std::errc{} || fim != texto.data() + texto.size()) return std::nullopt;
    return v;
}

} // namespace

void aleatorio::semeia(std::uint64_t semente) {
    semente_ = semente;
    std::uint64_t x = semente;
    // splitmix64 advances x on each call, so the four words get successive outputs.
    for (auto& palavra : s_)
        palavra = splitmix64(x);
}

bool aleatorio::restaura(std::uint64_t semente, const std::array<std::uint64_t, 4>& estado) {
    // From an all-zero state every step of proximo keeps all four words zero.
    if (estado == std::array<std::uint64_t, 4>{}) return false;
    semente_ = semente;
    s_ = estado;
    return true;
}

std::uint64_t aleatorio::proximo() {
    const std::uint64_t resultado = gira(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = gira(s_[3], 45);
    return resultado;
}

void aleatorio::impoe(std::vector<std::int32_t> valores) {
    impostos_ = std::move(valores);
    proximo_imposto_ = 0;
}

std::int32_t aleatorio::Random(std::int32_t n) {
    if (n <= 0) return 0;
    // The bound is logged before an imposed value is served, so imposed draws appear in the log
    // too.
    if (pedidos_ != nullptr) pedidos_->push_back(n);
    if (proximo_imposto_ < impostos_.size()) {
        const std::int32_t v = impostos_[proximo_imposto_++];
        // Clamped into range, for example with n 10 an imposed 12 gives 9 and -3 gives 0; no raw
        // word is used.
        return v < 0 ? 0 : (v >= n ? n - 1 : v);
    }
    // Multiply-and-shift with rejection (Lemire): exactly uniform, nearly never a second draw.
    const auto limite = static_cast<std::uint32_t>(n);
    std::uint64_t m = (proximo() >> 32) * limite;
    auto baixo = static_cast<std::uint32_t>(m);
    // The high 32 bits of the product are the result. corte is 2^32 mod n, for n 100 it is 96, and
    // a low half under it is redrawn.
    if (baixo < limite) {
        const std::uint32_t corte = (0u - limite) % limite;
        while (baixo < corte) {
            m = (proximo() >> 32) * limite;
            baixo = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::int32_t>(m >> 32);
}

double aleatorio::real() {
    // The top 53 bits times 2^-53 give a multiple of 2^-53 below 1.
    return static_cast<double>(proximo() >> 11) * 0x1.0p-53;
}

std::optional<std::uint64_t> semente_fixada(int argc, char** argv) {
    constexpr std::string_view opcao = "--semente";
    for (int i = 1; argv != nullptr && i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        const std::string_view a = argv[i];
        if (a == opcao && i + 1 < argc && argv[i + 1] != nullptr) {
            // A bad value after the option is skipped and the scan goes on.
            if (auto v = numero(argv[i + 1])) return v;
        } else if (a.size() > opcao.size() && a.starts_with(opcao) && a[opcao.size()] == '=') {
            if (auto v = numero(a.substr(opcao.size() + 1))) return v;
        }
    }
    // The environment is read only when no argument held a valid seed; an invalid value there
    // gives nullopt.
    if (const char* e = std::getenv("QUINTAVO_SEMENTE")) return numero(e);
    return std::nullopt;
}
