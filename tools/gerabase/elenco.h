#pragma once
// Squads: the 25 professionals of a club (sensible positions, sides and characteristics, eleven starters
// marked, a few stars in strong clubs), its academy players, and the players of a national team.
#include <vector>

#include "modelo.h"
#include "sorteio.h"
#include "tabela_paises.h"

// Language of a name of country `pais` (its second language by its share).
idioma lingua_do_pais(int pais, sorteio& s);

// One player of a position; `pais` is his nationality.
jogador_gerado gera_jogador(int posicao, int pais, int nivel, int idade_min, int idade_max, sorteio& s);

// Fills c.profissionais and c.juniores of a club of country p.
void gera_elenco(clube_gerado& c, const pais_base& p, sorteio& s);

// Positions of a national team's 25 players (3 goalkeepers, 4 laterals, 4 zagueiros, 8 midfielders,
// 6 forwards), the call-up quota of the national-team tournaments.
const std::vector<int>& posicoes_selecao();
// Marks eleven starters in a 4-4-2 among players already ordered by preference within each position.
void marca_titulares(std::vector<jogador_gerado>& jogadores);
