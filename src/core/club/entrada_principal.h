#pragma once
// The steps that run when a human coach's turn at the main screen begins, for `clube_atual`, and the
// ones that follow a moment after the screen is shown.
#include "club/moral_elenco.h"

#include <cstdint>
#include <vector>

struct Mundo;

// Market mood for a draw r of Random(10): 0 for 0..3, 0.1 for 4..7, -0.1 for 8..9.
float humor_mercado_sorteado(std::int32_t r);

struct entrada_principal_ {
    float humor_mercado = 0;            // drawn at every creation of the screen
    std::vector<evento_moral_> eventos; // the squad's morale events of this turn
    std::int32_t avisos_contrato = 0;   // contract notices sent
    std::int32_t vendidos = 0;          // listed players sold by the day's sale
};

// Entering the screen for `clube_atual`, in order: the market mood is drawn (Random(10)), except on the
// screen that resumes a loaded game (`retomada`: the game was saved after that draw, so a loaded game
// goes on exactly as the one that never stopped); except on the
// first screen after a new game, a new season or a load, the day's sale of listed players and the squad
// morale events run and the club
// morale is recomputed (a club morale never computed yet is computed on the first screen too, without
// drawing); then `disponiveis` and the squad counts are recounted for today, and the contract notices
// go out (ended contracts renewed first when the automatic renewal is on).
entrada_principal_ entra_tela_principal(Mundo& m, bool primeira_tela, bool retomada = false);

// The events of a moment after the screen is shown, once per turn and not on the first screen: on
// league days the death check. Returns the player who died, or -1.
std::int32_t eventos_apos_entrada(Mundo& m, bool primeira_tela);
