#pragma once
// The competition registry: one record per competition of the game, built once at a new game and
// saved with it. A record's position is the competition number that title and placing records and the
// history screens store, so the order of the records never changes during a game.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "world/layout.h"

struct Mundo;

#pragma pack(push, 1)
struct competicao_ {
    std::int32_t tipo = 0;       // competition kind (0 friendly, 1 league, 2 national cup, 3 state, ...)
    std::int32_t dono = -1;      // country id for kinds 1 and 2, state for kind 3, -1 otherwise
    std::int32_t subcodigo = -1; // division for kind 1; sub-division for kind 3; continent code for 4, 6, 10
};
#pragma pack(pop)

QV_REGISTRO(competicao_, 12);
QV_CAMPO_EM(competicao_, tipo, 0);
QV_CAMPO_EM(competicao_, dono, 4);
QV_CAMPO_EM(competicao_, subcodigo, 8);

// Sub-codes of the continental kinds.
inline constexpr std::int32_t sub_liga_campeoes = 0;
inline constexpr std::int32_t sub_libertadores = 1;
inline constexpr std::int32_t sub_liga_africana = 2;
inline constexpr std::int32_t sub_liga_asiatica = 3;
inline constexpr std::int32_t sub_europa = 0;        // Liga Europa, Recopa Europeia
inline constexpr std::int32_t sub_america_sul = 1;   // Sul-Americana, Recopa Sul-Americana
inline constexpr std::int32_t sub_liga_regional = 5; // a league record of a regional pool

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
