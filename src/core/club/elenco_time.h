#pragma once
// A club's squad counts: professionals, professionals per position, academy players, and the
// professionals available for the next match.
#include <cstdint>

struct Mundo;

// Recounts `nelenco`, `nposicao`, `njuniores` and `disponiveis` of every club in one pass over the
// players. Available: a professional not suspended for the kind of the current day (`tipo_dia`: a
// suspension to serve or three yellow cards) and not injured on `data_atual` (his injury date is not
// later).
void conta_elencos(Mundo& m, double data_atual);

// The same for one club; an index outside the club array changes nothing.
void conta_elenco_time(Mundo& m, std::int32_t clube, double data_atual);

// A player moving from `origem` to `destino` (either may be outside the club array: nothing counted
// there): his share of the counts leaves one club and joins the other, as a recount would count him on
// `data_atual`. The market moves thousands of players in a season's turn; recounting both clubs from the
// whole player array at each move would cost a pass over the world per move.
void move_no_elenco(Mundo& m, std::int32_t jogador, std::int32_t origem, std::int32_t destino,
                    double data_atual);
