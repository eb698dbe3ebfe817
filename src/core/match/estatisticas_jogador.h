#pragma once
// The player statistics lists (goals and matches per competition, a season per club) and the award of a
// competition's top scorer.
#include <cstdint>
#include <string_view>

struct Mundo;

// Counts one event of player `jogador` of club `clube` in competition `competicao` (registry index).
// Tags: "gol" (the match's and career goals, the competition's goal list), "j" (a match: career count and
// the competition's match list), "ca", "cv", "ct" (a yellow card, a sending-off, an injury). The card's
// and injury's consequences for the player (counters, bans, weeks out) are applied by the match's event
// log when it happens; here they go into the season's statistics. Every tag counts in the
// (player, season, club) entry. An unknown tag or an index outside the players does nothing.
void registra_estatistica(Mundo& m, std::int32_t jogador, std::int32_t clube, std::int32_t competicao,
                          std::string_view tag);

// The top scorer of the competition of kind `tipo` and registry keys (owner, sub-code): the player with
// most goals in it, fewer matches first, then the lower player index. Recorded in the top-scorer
// register; a league pays his club 1,500,000 and makes him a star, the national cup pays 1,000,000, a
// state championship 500,000. Returns the player, or -1 when nobody scored.
std::int32_t premia_artilheiro(Mundo& m, std::int32_t tipo, std::int32_t dono, std::int32_t subcodigo);
