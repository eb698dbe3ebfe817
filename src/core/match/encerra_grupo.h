#pragma once
// Closing a group of matches: the results go into the fixtures, the clubs' all-time figures, the
// tables, the result history and the ledgers; the shown statistics are adjusted, energy recovers, and
// the matches with their events, statistics and ratings are archived.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Mundo;
struct jogo_;

// What the archive records of the group besides its matches.
struct dados_grupo_ {
    std::int32_t contador = 0; // country in play for a league, state, continental slot; else 0
    std::string titulo;        // kept for the results screen
};

// The players of every club in player order, taken in one pass over the players. A day of many groups
// (one league per country) then finds the players of each group's clubs without going through every
// player again. It stays right while no player changes club and none is added, as during the groups
// of one day.
struct elencos_do_dia_ {
    std::vector<std::int32_t> inicio;    // club c's players are jogadores[inicio[c] .. inicio[c + 1])
    std::vector<std::int32_t> jogadores; // player indices
    std::size_t total_jogadores = 0;     // size of the players' array when taken
};
elencos_do_dia_ monta_elencos(const Mundo& m);

// Closes the group in m.jogos (entries 1..n). Every record is checked first (clubs inside the club
// array, fixture index inside the fixtures or -1); a group with a bad record changes nothing and
// returns false. Match by match, in the group's order, the results and money are booked and then the
// players of both clubs recover energy, in player order, so the draws of the recovery come where the
// rules put them. The archive is built aside and appended only when complete. `elencos`, when given,
// must have been taken since the last change of club of any player; without it the group's squads are
// taken in one pass over the players.
bool encerra_grupo(Mundo& m, const dados_grupo_& dados, const elencos_do_dia_* elencos = nullptr);

// After-match energy of one player (by age, whether he played, star, computer club, friendly), kept
// within 0..100 (below 0 becomes 5); a professional's count of matches without playing restarts or
// grows. `jogou` stays for the day's development, which rewards the players who played, and is cleared
// when the day closes (`encerra_dia`). An index outside the players does nothing.
void recupera_energia(Mundo& m, std::int32_t jogador);

// Possession as the reports and the in-match statistics show it, indexed by side (1 home, 2 away): the
// loser's count times 0.9, then a counter-attacking side's times 0.7, each rounded to even.
std::array<std::int32_t, 3> posse_exibida(const Mundo& m, const jogo_& j);

// The heavy-defeat class of a human side beaten at home by 4 or more, or away by 5 or more (0 none).
std::int32_t classe_goleada(std::int32_t gols_mandante, std::int32_t gols_visitante, bool mandante);

// Round number of the archive for the day's kind (league: round, + 19 or + 9 in the second turn).
std::int32_t rodada_arquivo(const Mundo& m);
