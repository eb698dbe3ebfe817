#pragma once
// Penalty shootouts after a drawn knockout tie.
#include <cstdint>
#include <vector>

#include "match/decisoes.h"

struct Mundo;

// The shootout between two clubs, by their line-ups of the day. With a human club (and a person to ask)
// its coach orders the takers and the shootout is shown; between computer clubs it is computed in two
// draws, or played kick by kick and shown when `op_verpenalty` is on outside the quick flow.
// `jogo` (0 = none) only names the match for the screens. The winner is in `vencedor` (1 home, 2 away).
disputa_penaltis_ decide_disputa(Mundo& m, std::int32_t clube_casa, std::int32_t clube_fora,
                                 std::int32_t jogo = 0);

// The shootout of match `jogo` of the day's group: decided as above, stored in the match record and in
// its fixture. Returns the winner (1 home, 2 away), or 0 for an index outside the group.
std::int32_t disputa_penaltis(Mundo& m, std::int32_t jogo);

// The computed result: the side with the higher of two draws 0..6 wins by one (the home side on equal
// draws), scoring the draw plus 2.
disputa_penaltis_ disputa_calculada(Mundo& m, std::int32_t clube_casa, std::int32_t clube_fora);

// Kick by kick with the given takers' lists (each wraps around; an empty list misses every kick), home
// first in each turn, each kick scored 2 times in 3, until one side cannot be caught in the first five
// turns or leads after a pair of kicks from the sixth on.
disputa_penaltis_ disputa_cobrada(Mundo& m, std::int32_t clube_casa, std::int32_t clube_fora,
                                  const std::vector<std::int32_t>& batedores_casa,
                                  const std::vector<std::int32_t>& batedores_fora);

// Takers of a computer side: its starters on the pitch by pitch slot, from 25 down to 1.
std::vector<std::int32_t> batedores_computador(const Mundo& m, std::int32_t clube);
