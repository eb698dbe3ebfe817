#pragma once
// The fixture builder: appends the matches of one competition to the season's fixture list, each on
// a date of the calendar slots of its kind.
#include "season/calendario.h"
#include "season/partidas.h"

#include <cstdint>
#include <vector>

struct pais_;
struct Mundo;

// Builds competition `tipo` number `indice` and returns how many fixtures it appended. Kind 1 is the
// league of country in play `indice`: every division, both turns, all on the league dates. Other kinds
// append nothing here. A round without a calendar date is not built, so a short calendar gives a
// shorter league rather than fixtures with no date. Kind 2 is the skeleton of the national cup of
// country in play `indice` (`gera_copa`).
int32_t gera_partidas(std::vector<partida_>& partidas, const calendario_& cal,
                      const std::vector<pais_>& paises, int32_t modo_divisoes, int32_t tipo, int32_t indice);

// The same on the world: its fixture list, calendar, countries in play and division size.
int32_t gera_partidas(Mundo& m, int32_t tipo, int32_t indice);
