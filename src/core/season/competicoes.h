#pragma once
// Building the competition registry at a new game, and looking competitions up in it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "season/registros_temporada.h"

struct Mundo;

// Builds `m.competicoes` from the settings of the new game: the friendly record 0, the divisions of
// every country in play, then the national cups, state championships, continental cups and
// national-team tournaments that are switched on. `subdivisoes_estaduais` gives, per state 0..26, the
// number of sub-divisions its championship plays (0 = none); it is read only when state championships
// are on, and an empty span means no state plays.
void monta_registro(Mundo& m, std::span<const std::int32_t> subdivisoes_estaduais = {});

// Registry index of a competition, 0 (the friendly record) when the registry holds no match, so a
// lookup never fails. Kind 1 is looked up by country id and division, kind 2 by country id, kind 3 by
// state and sub-division, kinds 4, 6 and 10 by the continent of the country id given (`dono`), kinds
// 5, 7, 8 and 9 by kind alone.
std::int32_t numero_competicao(const std::vector<competicao_>& competicoes, std::int32_t tipo,
                               std::int32_t dono, std::int32_t subcodigo);
std::int32_t numero_competicao(const Mundo& m, std::int32_t tipo, std::int32_t dono, std::int32_t subcodigo);

// Display name of a registry record ("Camp. Brasil - 2ª divisão", "Libertadores", ...); "" for an
// index outside the registry.
std::string nome_competicao(const competicao_& c);
std::string nome_competicao(const Mundo& m, std::int32_t indice);
