#pragma once
// Promotion and relegation between the national divisions of a country, and the exchange of the
// lowest division's bottom clubs with two clubs of the country's regional pool, at the start of a new
// season (before the new fixtures are built, on the standings of the season just ended).
#include <array>
#include <cstdint>

struct Mundo;

// The two regional clubs promoted this season, R1 and R2 (-1 when the pool has no such club): every
// club of the country (`pais` id, clubs of the countries in play only) in division 0 draws Random(100)
// in club order; the best ten by level, then draw, then club index, fill a list of ten places; for each
// place p = 1..10 a place r = 1..10 is drawn and the two are exchanged when both hold a club. R1 and R2
// are places 1 and 2.
std::array<std::int32_t, 2> sorteia_regionais(Mundo& m, std::int32_t pais);

// Promotion and relegation of country-in-play record `indice_pais`. Divisions of 20: four up and four
// down between consecutive divisions; divisions of 10: two. The bottom two of the lowest division go to
// the regional pool (division 0) and R1 and R2 take their places; a missing regional club leaves its
// place to the club that held it. R1 and R2 get full confidence and their new division's reference
// ticket prices. Every club placed gets its division number and each standings list becomes its new
// division list; the league round and turn go back to 1. For country 29 with the state-based fourth
// division, positions 5..8 of division 4 become the four extra entrants of the national cup, division
// 4 returns to the regional pool and the country plays three divisions; otherwise country 29 has no
// extra entrants. An index outside the countries in play or an unknown division size changes nothing.
void sobe_e_desce(Mundo& m, std::int32_t indice_pais);
