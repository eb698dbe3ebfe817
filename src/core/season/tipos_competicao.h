#pragma once
// Competition kinds: they mark calendar slots, fixtures, the current day, the registry and the
// title records, and index the per-kind counters of players and clubs.
#include <cstdint>

inline constexpr int32_t tipo_desligado = -2; // slot of a competition switched off this season
inline constexpr int32_t tipo_livre = -1;     // nothing is played
inline constexpr int32_t tipo_amistoso = 0;   // only friendlies may be played
inline constexpr int32_t tipo_liga = 1;       // national league round, every division of every country
inline constexpr int32_t tipo_copa = 2;       // national cup leg
inline constexpr int32_t tipo_estadual = 3;   // state championship round
inline constexpr int32_t tipo_continental1 =
    4;                                     // Libertadores, Liga dos Campeões, Liga Africana, Liga Asiática
inline constexpr int32_t tipo_mundial = 5; // Mundial de Clubes
inline constexpr int32_t tipo_continental2 = 6; // Sul-Americana, Liga Europa
inline constexpr int32_t tipo_copa_mundo = 7;   // Copa do Mundo
inline constexpr int32_t tipo_copa_america = 8; // Copa América
inline constexpr int32_t tipo_eurocopa = 9;     // Eurocopa
inline constexpr int32_t tipo_recopa = 10;      // Recopa Sul-Americana and Recopa Europeia
inline constexpr int32_t tipo_descanso = 1001;  // Thursday rest before a national-team tournament
