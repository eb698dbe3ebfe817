#pragma once
// The national leagues of a new game: the clubs of a country in play are taken from the club-file scan,
// ranked by level and dealt into its divisions; the rest form the country's regional pool.
#include <cstdint>

struct Mundo;
struct lista_clubes_;

// A custom world plays with at most this many clubs: the strongest, by the league ranking.
inline constexpr std::int32_t limite_clubes_personalizado = 1000;

// Clubs of a division in a division size mode (2: 20 clubs, 4: 10 clubs); 0 for an unknown mode.
std::int32_t clubes_por_divisao(std::int32_t modo_divisoes);

// Number of divisions a country with `clubes` playable clubs plays in a division size mode. Mode 2:
// 4 from 82 clubs, 3 from 62, 2 from 42, else 1. Mode 4: 4 from 42, 3 from 32, else 2. Never more
// divisions than the clubs fill completely (a country with fewer clubs than one division gets 0).
std::int32_t numero_divisoes(std::int32_t clubes, std::int32_t modo_divisoes);

// Builds the divisions of country-in-play record `indice_pais` (its id is the record's `pais`) from the
// scan: every playable club of that country is appended to the club array (name, picture, level,
// state, country, id) and its file to `arquivos_clubes`; each draws Random(50) in scan order; ranked by
// level, highest first, ties by the draw, the clubs fill division 1, then 2, ... in ranking order, and
// the standings lists start equal to the divisions. Placed clubs get their division number, the others
// 0 (the regional pool). In a custom world (id 202) only the strongest `limite_clubes_personalizado`
// clubs enter. `num_clubes` becomes the size of the club array. An index outside the countries in play
// or an unknown division size changes nothing.
void monta_ligas(Mundo& m, const lista_clubes_& lista, std::int32_t indice_pais);
