#pragma once
// Who answers a person's questions and who watches, for the group being played. The world only points
// at them (the screens or a test own them); without one, the computer rules answer and nobody watches.
#include "match/decisoes.h"
#include "match/observador.h"

struct Mundo;

decisoes& decisoes_do_dia(Mundo& m);
observador_partida& observador_do_dia(Mundo& m);

// A person can be asked: the group is not played in the quick flow. In the quick flow the human-only
// interactions (injury dialog, penalty and shootout screens) give way to the computer rules.
bool pessoa_pode_decidir(const Mundo& m);
