#pragma once
// Turns a line-up into zone strengths: players out of position count 70 %, energy scales everybody,
// and broken shapes (no centre back, too many attackers, ...) are punished.
#include <cstdint>

struct Mundo;

// Recomputes ataque, defesa, forca_goleiro, the two totals and possibly formacao_irregular of
// m.escalacoes[indice]. An index outside the array, or a line-up without any starter of a club, leaves
// everything unchanged.
void calcula_forca(Mundo& m, std::int32_t indice);
