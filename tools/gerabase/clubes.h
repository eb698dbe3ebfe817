#pragma once
// The clubs of one country: levels spread so that the divisions differ in strength, believable names in
// the country's language, stadiums and capacities, colours, coaches, reputations and ranking keys, and
// full squads. Brazil's clubs are spread over its states.
#include <cstdint>
#include <vector>

#include "modelo.h"
#include "tabela_paises.h"

// The clubs of country p from the seed; the same seed gives the same clubs whatever else is generated.
std::vector<clube_gerado> gera_clubes_pais(const pais_base& p, std::uint64_t semente);
