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
