#pragma once
// The start values a new game gives every club and player: stadium seats, ticket prices and cash by
// division, the strength base by level, and the countries whose best clubs join as foreign clubs.
#include <array>
#include <cstdint>

#include "world/aleatorio.h"

// Largest stadium a club file may declare (the editor accepts it).
inline constexpr std::int32_t capacidade_maxima = 120000;

// Seats per stand sector 1..4 of a club of division 0..4 (0 = regional pool) without a usable
// capacity in its file; a division outside 0..4 counts as 0.
std::array<std::int32_t, 4> lugares_divisao(std::int32_t divisao);
// Seats of a club: a capacity of 1..120000 is split 15 %, 75 %, 9 % and the rest (integer division);
// any other capacity gives the seats of the division.
std::array<std::int32_t, 4> lugares_estadio(std::int32_t capacidade, std::int32_t divisao);
// Ticket price per sector by division 0..4; the whole table is the world's `precos_sugeridos`.
std::array<std::int32_t, 4> precos_divisao(std::int32_t divisao);
// Start cash in whole units by division, with and without state championships.
std::int64_t caixa_divisao(std::int32_t divisao, bool estaduais);

// A club level outside 1..25 counts as this.
inline constexpr std::int32_t nivel_padrao = 10;
std::int32_t nivel_valido(std::int32_t nivel);

// Division of a foreign club by its (valid) level: below 12 → 4, 12..16 → 3, 17..18 → 2, above → 1.
std::int32_t divisao_estrangeiro(std::int32_t nivel);

// Strength base of the players of a club. A club of the countries in play (`nacional`) takes the
// domestic table plus its division's bonus (10-club mode: +20, +15, +10 for divisions 1..3; 20-club
// mode: +20, +15, +5 for divisions 1..3 and +1 for 0 or 4); a foreign club the foreign table.
std::int32_t base_forca(std::int32_t nivel, bool nacional, std::int32_t divisao, std::int32_t modo_divisoes);

// Strength of one player from the base: base + Random(3); a starter adds 8 + Random(2), a star
// 9 + Random(3); at most 100; a junior then loses 23, and a junior below 5 gets 10.
std::int32_t forca_inicial(std::int32_t base, bool titular, bool estrela, bool junior, aleatorio& rng);

// The 75 countries whose best clubs join a new game as foreign clubs, in order of preference, and the
// number of clubs each may send (position 1..75; 0 outside).
inline constexpr std::int32_t num_paises_estrangeiros = 75;
extern const std::array<std::int32_t, num_paises_estrangeiros> paises_estrangeiros;
std::int32_t cota_estrangeiros(std::int32_t posicao);
