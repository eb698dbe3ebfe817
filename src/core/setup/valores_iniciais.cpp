/*
 * Supplies the starting values a new game gives clubs and players, from fixed tables indexed by
 * division (0..4) or by club level (1..25). Division lookups go through `linha`, so any
 * out-of-range division reads row 0. Level lookups go through `nivel_valido`, so an invalid level
 * reads as `nivel_padrao`. `base_forca` builds a club's strength base, and `forca_inicial` turns
 * that base plus random draws into a single player's strength.
 */
#include "setup/valores_iniciais.h"

#include <algorithm>

namespace {

// Rows 0..4 of every per-division table below.
constexpr std::int32_t divisoes_tabela = 5;

// Each row holds the seats of stand sectors 1..4 for one division.
constexpr std::int32_t lugares[divisoes_tabela][4] = {{2000, 9000, 700, 30},
                                                      {10000, 40000, 4000, 400},
                                                      {7000, 30000, 3000, 300},
                                                      {6000, 15000, 1500, 100},
                                                      {2000, 9000, 700, 30}};
// Ticket prices of sectors 1..4, one row per division.
constexpr std::int32_t precos[divisoes_tabela][4] = {
    {3, 12, 15, 25}, {10, 15, 25, 80}, {7, 13, 20, 70}, {5, 12, 17, 40}, {3, 12, 15, 30}};
// Start cash per division when state championships are played. The next table is the same without
// them.
constexpr std::int64_t caixa_com_estaduais[divisoes_tabela] = {2'500'000, 15'000'000, 12'000'000, 10'000'000,
                                                               2'500'000};
constexpr std::int64_t caixa_sem_estaduais[divisoes_tabela] = {2'000'000, 12'000'000, 10'000'000, 7'000'000,
                                                               2'000'000};

// Strength bases by level 1..25 (entry 0 unused).
constexpr std::int32_t base_domestica[26] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                             13, 14, 15, 17, 18, 19, 21, 25, 26, 27, 28, 29, 30};
constexpr std::int32_t base_estrangeira[26] = {0,  7,  7,  7,  7,  7,  12, 12, 12, 12, 12, 15, 17,
                                               19, 22, 25, 27, 30, 35, 39, 43, 48, 53, 58, 63, 68};

// A division outside 0..4 reads row 0 instead of indexing past the tables.
std::size_t linha(std::int32_t divisao) {
    return divisao >= 0 && divisao < divisoes_tabela ? static_cast<std::size_t>(divisao) : 0;
}

// Copies a C-array row so that callers get a `std::array` by value.
std::array<std::int32_t, 4> copia(const std::int32_t (&v)[4]) {
    return {v[0], v[1], v[2], v[3]};
}

} // namespace

const std::array<std::int32_t, num_paises_estrangeiros> paises_estrangeiros = {
    29,  11,  195, 150, 46,  42, 60, 26,  151, 198, 131, 104, 65,  3,   72,  97, 154, 162, 107,
    192, 159, 21,  160, 171, 78, 9,  51,  38,  68,  14,  57,  129, 1,   190, 43, 49,  143, 141,
    62,  193, 85,  15,  52,  31, 88, 179, 76,  142, 180, 27,  152, 54,  157, 59, 148, 44,  25,
    47,  50,  75,  10,  127, 36, 95, 5,   98,  196, 183, 178, 67,  201, 200, 81, 39,  64};

// Positions are 1-based into `paises_estrangeiros`: position 1 sends 14 clubs, 2..11 send 12,
// 12..75 send 10, and anything else sends 0.
std::int32_t cota_estrangeiros(std::int32_t posicao) {
    if (posicao == 1) return 14;
    if (posicao >= 2 && posicao <= 11) return 12;
    if (posicao >= 12 && posicao <= num_paises_estrangeiros) return 10;
    return 0;
}

std::array<std::int32_t, 4> lugares_divisao(std::int32_t divisao) {
    return copia(lugares[linha(divisao)]);
}

// A capacity of 20000 splits into 3000, 15000, 1800 and 200. Capping at `capacidade_maxima` keeps
// `capacidade * 75` within int32.
std::array<std::int32_t, 4> lugares_estadio(std::int32_t capacidade, std::int32_t divisao) {
    if (capacidade <= 0 || capacidade > capacidade_maxima) return lugares_divisao(divisao);
    const std::int32_t s1 = capacidade * 15 / 100;
    const std::int32_t s2 = capacidade * 75 / 100;
    const std::int32_t s3 = capacidade * 9 / 100;
    return {s1, s2, s3, capacidade - s1 - s2 - s3};
}

std::array<std::int32_t, 4> precos_divisao(std::int32_t divisao) {
    return copia(precos[linha(divisao)]);
}

std::int64_t caixa_divisao(std::int32_t divisao, bool estaduais) {
    return (estaduais ? caixa_com_estaduais : caixa_sem_estaduais)[linha(divisao)];
}

// Levels 1..25 pass through unchanged; 0, 26 or a negative level become `nivel_padrao`.
std::int32_t nivel_valido(std::int32_t nivel) {
    return nivel >= 1 && nivel <= 25 ? nivel : nivel_padrao;
}

// Callers pass a valid level. For example, level 17 gives division 2 and level 11 gives division
// 4.
std::int32_t divisao_estrangeiro(std::int32_t nivel) {
    if (nivel < 12) return 4;
    if (nivel <= 16) return 3;
    if (nivel <= 18) return 2;
    return 1;
}

// For example, level 14 as a domestic club in division 2 with mode 4 gives 14 + 15 = 29, while the
// same level as a foreign club gives 22. In the other mode, division 3 earns only +5, and
// divisions 0 and 4 earn +1.
std::int32_t base_forca(std::int32_t nivel, bool nacional, std::int32_t divisao, std::int32_t modo_divisoes) {
    const auto n = static_cast<std::size_t>(nivel_valido(nivel));
    if (!nacional) return base_estrangeira[n];
    std::int32_t bonus = 0;
    if (modo_divisoes == 4)
        bonus = divisao == 1 ? 20 : divisao == 2 ? 15 : divisao == 3 ? 10 : 0;
    else
        bonus = divisao == 1                     ? 20
                : divisao == 2                   ? 15
                : divisao == 3                   ? 5
                : (divisao == 0 || divisao == 4) ? 1
                                                 : 0;
    return base_domestica[n] + bonus;
}

// The cap of 100 is applied before the junior penalty, so a junior never exceeds 77. For example,
// a junior reaching 20 drops to -3 and is then raised to 10.
std::int32_t forca_inicial(std::int32_t base, bool titular, bool estrela, bool junior, aleatorio& rng) {
    std::int32_t forca = base + rng.Random(3);
    if (titular) forca += 8 + rng.Random(2);
    if (estrela) forca += 9 + rng.Random(3);
    forca = std::min(forca, 100);
    if (junior) {
        forca -= 23;
        if (forca < 5) forca = 10;
    }
    return forca;
}
