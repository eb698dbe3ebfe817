#pragma once
// Pairing tables of the round robins. They give positions in a list of clubs, never clubs: the
// pair (h, a) means that the club at position h of the list plays at home against the one at a.
#include <cstdint>
#include <vector>

struct par_ {
    int32_t mandante = -1; // home position, 1-based; -1 when the request named no pair
    int32_t visitante = -1;
    bool valido() const { return mandante > 0 && visitante > 0; }
    bool operator==(const par_&) const = default;
};

// Berger tables of 20 clubs (rounds 1..19, matches 1..10) and 10 clubs (rounds 1..9, matches
// 1..5). Turn 1 as the table reads, turn 2 the same rounds with home and away swapped. A round,
// turn or match outside the table gives an invalid pair.
par_ par_berger20(int32_t rodada, int32_t turno, int32_t jogo);
par_ par_berger10(int32_t rodada, int32_t turno, int32_t jogo);

// Groups of four: rounds 1..3, matches 1..2, turns 1..2.
par_ par_grupo4(int32_t rodada, int32_t turno, int32_t jogo);

// One round of a pairing table: its pairs in playing order.
using rodada_ = std::vector<par_>;

// Largest number of clubs the circle method accepts (499 rounds of 250 pairs).
inline constexpr int32_t max_clubes_circular = 500;

// Circle-method round robin of n clubs, first turn: n - 1 rounds of n / 2 pairs. An odd n, an n
// below 2 or above max_clubes_circular gives an empty table.
std::vector<rodada_> tabela_circular(int32_t n);
