#pragma once
// Closing a group of matches: the results go into the fixtures, the clubs' all-time figures, the
// tables, the result history and the ledgers; the shown statistics are adjusted, energy recovers, and
// the matches with their events, statistics and ratings are archived.
#include <cstdint>
#include <string>

struct Mundo;

// What the archive records of the group besides its matches.
struct dados_grupo_ {
    std::int32_t contador = 0; // country in play for a league, state, continental slot; else 0
    std::string titulo;        // kept for the results screen
};

// Closes the group in m.jogos (entries 1..n). Every record is checked first (clubs inside the club
// array, fixture index inside the fixtures or -1); a group with a bad record changes nothing and
// returns false. The archive is built aside and appended only when complete.
bool encerra_grupo(Mundo& m, const dados_grupo_& dados);

// After-match energy of one player (by age, whether he played, star, computer club, friendly), kept
// within 0..100 (below 0 becomes 5); `jogou` cleared. An index outside the players does nothing.
void recupera_energia(Mundo& m, std::int32_t jogador);

// The heavy-defeat class of a human side beaten at home by 4 or more, or away by 5 or more (0 none).
std::int32_t classe_goleada(std::int32_t gols_mandante, std::int32_t gols_visitante, bool mandante);

// Round number of the archive for the day's kind (league: round, + 19 or + 9 in the second turn).
std::int32_t rodada_arquivo(const Mundo& m);
