#pragma once
// National teams: for a country with a league, its best players of its own nationality; elsewhere a
// squad of its own. Always 25 players in the call-up shape (3 goalkeepers, 4 laterals, 4 zagueiros,
// 8 midfielders, 6 forwards), with level, reputation, colours and a coach.
#include <cstdint>
#include <string>
#include <vector>

#include "modelo.h"
#include "tabela_paises.h"

// Three letters of a country for its emblem ("BRA", "ALG", "IRN").
std::string sigla_selecao(int pais);

selecao_gerada gera_selecao(const pais_base& p, const std::vector<clube_gerado>& clubes,
                            std::uint64_t semente);
