#pragma once
// Substitutions: the bench search, the computer coach's changes during a match, and the change itself.
#include <array>
#include <cstdint>

#include "world/tipos.h"

struct Mundo;
struct escalacao_;

// Positions tried, in order, when nobody of the required position fits (row = required position).
inline constexpr std::array<std::array<std::int32_t, num_posicoes>, num_posicoes> posicoes_alternativas{{
    {goleiro, zagueiro, lateral, meio_campo, atacante},
    {lateral, meio_campo, zagueiro, atacante, goleiro},
    {zagueiro, lateral, meio_campo, atacante, goleiro},
    {meio_campo, lateral, zagueiro, atacante, goleiro},
    {atacante, meio_campo, lateral, zagueiro, goleiro},
}};

struct troca_ {
    std::int32_t sai = -1;
    std::int32_t entra = -1;
    bool completa() const { return sai > 0 && entra > 0; }
};

// Bench place 1..7 of the player the bench search picks for pitch slot `slot`, trying the first
// `alternativas` positions of the slot's row (5 after an injury, 4 for tactical changes); 0 when nobody
// fits. Looks only: the bench is not touched.
std::int32_t procura_reserva(const Mundo& m, const escalacao_& e, std::int32_t slot,
                             std::int32_t alternativas);

// The bench search for `sai`'s replacement on `slot`: the player found leaves the bench (his place
// becomes -1). `entra` = -1 when nobody fits.
troca_ substituto_para(Mundo& m, std::int32_t escalacao, std::int32_t sai, std::int32_t slot,
                       std::int32_t alternativas);

// The computer coach's change for side `equipe` of match `jogo`, when a substitution is left: a missing
// goalkeeper, a broken back line, tired players. When a pair is found the change is made (the player
// going off leaves the pitch, the newcomer takes his place) and returned; the caller logs it.
troca_ substituicao_computador(Mundo& m, std::int32_t escalacao, std::int32_t jogo, std::int32_t equipe);

// Puts bench player `entra` into starters' entry `entrada` of the line-up (on the pitch, taking part in
// today's match) and takes one substitution of side `equipe` of match `jogo`. The player who stood
// there must already have left the pitch.
void entra_em_campo(Mundo& m, std::int32_t escalacao, std::int32_t entrada, std::int32_t entra,
                    std::int32_t jogo, std::int32_t equipe);
