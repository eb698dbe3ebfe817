#pragma once
// The national league tables: the round and turn counters, the ranking of every division after each
// league day, and the titles and prizes when the last round of the second turn has been played.
#include <cstdint>

struct Mundo;

// Last round of a turn: 19 with divisions of 20 clubs, 9 with divisions of 10; 0 for an unknown mode.
std::int32_t ultima_rodada_liga(std::int32_t modo_divisoes);

// Counts one league day: the round goes up; past the last round of the first turn the second turn
// starts at round 1; past the last round of the second turn the league is finished (the round stays
// past the last one) and the titles are left pending for `atualiza_tabelas`. Returns true on the day the
// league finishes; a finished league counts nothing more.
bool avanca_rodada_liga(Mundo& m);

// The league of this season has played its last round.
bool liga_encerrada(const Mundo& m);

// Prize of a league position (1 champion, 2 runner-up) in a division: division 1 7,000,000 (divisions
// of 20) or 5,000,000 (divisions of 10) and 3,500,000; division 2 2,500,000 and 2,000,000; division 3
// 1,500,000 and 1,000,000; division 4 750,000 and 500,000; 0 otherwise.
std::int32_t premio_liga(std::int32_t divisao, std::int32_t colocacao, std::int32_t modo_divisoes);

// After each league day: every division of every country in play is ranked with `compara_times`; each
// club's league position and the standings lists are written. When the league has just finished, each
// division then registers and pays its champion and runner-up, credits the champion's coach with the
// league title, gives the placement points of division 1 (12, 10, 8, 7, 6, 5, 4, 3, 2, 1 to positions
// 1..10) and records every club's final position.
void atualiza_tabelas(Mundo& m);
