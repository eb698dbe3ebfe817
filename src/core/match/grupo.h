#pragma once
// The group of matches being played: its records, kick-off and one tick of the clock for all of them.
// The match-day driver adds what a match needs besides (venue, attendance, income, referee).
#include <cstdint>

struct Mundo;

// Empties the group's match records, events, booked players and scheduled goals.
void novo_grupo(Mundo& m);

// Appends a match between two clubs whose line-ups of the day exist: clubs, line-ups, three
// substitutions each, fixture, competition and the home club's division. Returns its index (from 1), or
// -1 when a club index is outside the array.
std::int32_t acrescenta_jogo(Mundo& m, std::int32_t mandante, std::int32_t visitante,
                             std::int32_t partida = -1, std::int32_t competicao = -1);

// Kick-off of match `jogo`: the starters and their pitch slots are copied into the record, then the
// result model draws the score and schedules its goals.
void inicia_partida(Mundo& m, std::int32_t jogo);

// One tick of the clock (1..190) for every match of the group: its step, except after step 182 for a
// match already past its last step; then the goals scheduled for that tick. `exibe`: the displayed flow.
void passo_grupo(Mundo& m, std::int32_t relogio, bool exibe);
