#pragma once
// The first transfer list of a new game: computer clubs with a large squad put a spare player of each
// crowded position up for sale, and may offer him for loan.
#include <cstdint>
#include <vector>

#include "world/aleatorio.h"

struct Mundo;

// Shuffles a list in place: for each place k in order, its entry changes places with the entry at
// Random(size - 1). A list of fewer than two entries is left as it is and draws nothing.
void embaralha_lista(std::vector<std::int32_t>& lista, aleatorio& rng);

// The initial market listing of club `clube`, whose players all lie in the index range
// [primeiro, fim) of the player array (a new game appends each club's squad in one piece). The players
// not on loan, juniors included, are shuffled; then for goalkeepers (more than 2), laterals (more than 3),
// zagueiros (more than 3), meio-campistas (more than 5) and atacantes (more than 3) the first listed player
// of the position who is neither a star nor a starter is put up for sale at his value; for the outfield
// positions Random(100) above 30 (40 for meio-campistas) then also offers him for loan when his strength
// is below 40 (45). The position counts are the club's `nposicao`. A club managed by a human, or an
// index outside the arrays, is left alone.
void mercado_inicial(Mundo& m, std::int32_t clube, std::int32_t primeiro, std::int32_t fim);

// The same listing for a club whose players (not on loan, in player order) are `lista`: at a new game
// from the club's range, at every season start from the whole player array.
void lista_excedentes(Mundo& m, std::int32_t clube, std::vector<std::int32_t> lista);
