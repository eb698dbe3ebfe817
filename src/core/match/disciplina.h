#pragma once
// Cards and injuries after a foul, what they cost the player afterwards, and the suspensions served
// when a competition's match day is prepared.
#include <cstdint>

struct Mundo;
struct jogador_;

struct cartao_ {
    std::int32_t jogador = -1; // -1: no card
    std::int32_t tipo = 0;     // 1 yellow, 2 straight red, 3 second yellow
};

// The step after a foul: maybe a card for a player of line-up `escalacao` (the side that fouled). A
// second booking in the day's group, or a straight red, sends the player off: he leaves the pitch and
// the line-up's strength is recomputed.
cartao_ cartao_apos_falta(Mundo& m, std::int32_t escalacao, std::int32_t passo);

// What a logged card costs: a yellow counts towards the ban of today's competition kind; a red adds a
// drawn number of matches of that kind to the suspension. Every card adds to the career count.
void consequencias_cartao(Mundo& m, std::int32_t jogador, std::int32_t tipo);

// Suspensions served when the matches of competition kind `tipo` are prepared: one match less of
// suspension, and three yellows wiped after the match they cost.
void cumpre_suspensoes(Mundo& m, std::int32_t tipo);
// The same for one player (of a club); the day's preparation calls it inside its own pass over the players.
void cumpre_suspensao(jogador_& j, std::int32_t tipo);

// The player may be picked for a match of kind `tipo`: fewer than three yellows and no suspension.
bool pode_jogar_tipo(const Mundo& m, std::int32_t jogador, std::int32_t tipo);

struct lesao_ {
    std::int32_t lesionado = -1; // -1: nobody hurt
    std::int32_t substituto = -1;
};

// After a booked foul: maybe an injury to the fouled side's player in zone `zona` (the ball zone as the
// match holds it). The injured player leaves the pitch; while a substitution is left a substitute comes
// on, chosen by the bench search for a computer club (or in the quick flow) and through the injury
// dialog for a human club.
lesao_ lesao_apos_falta(Mundo& m, std::int32_t escalacao, std::int32_t zona, std::int32_t jogo);

// What a logged injury costs: weeks out by energy and age (sometimes a serious injury), strength lost by
// age, and the date until which the player is unavailable.
void consequencias_lesao(Mundo& m, std::int32_t jogador);

// Matches of suspension for a red card, from a draw r of Random(35).
std::int32_t jogos_suspensao(std::int32_t r);
