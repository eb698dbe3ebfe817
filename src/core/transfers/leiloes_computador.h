#pragma once
// The computer clubs' auctions before a league day: a club with a large squad auctions a listed player
// of a crowded position; the human coaches bid in turn on the auction screen, then the auction is
// resolved as any other.
#include <cstdint>
#include <vector>

#include "match/decisoes.h"

struct Mundo;

// Before a league day: 0, 1 or 2 auctions (one draw) when at least one human club has fewer than
// max_profissionais players; 0 without drawing otherwise.
std::int32_t sorteia_leiloes(Mundo& m);

// The player a computer club auctions: from the first club of a random country onward the first club
// without a human coach with 26 players or more, more than 11 available and other than `anterior` (the
// seller of the previous auction); failing that up to 250 random clubs with more than 15 available. Then
// up to 250 random positions in which it has 3 players or more, taking its first listed player there.
// Returns the player, or -1.
std::int32_t jogador_do_leilao(Mundo& m, std::int32_t anterior);

// `n` computer auctions one after another, through the decisions interface (each human bids in turn,
// the result is shown). An auction without a player is passed over. Returns how each one ended.
std::vector<aviso_leilao_> leiloes_computador(Mundo& m, decisoes& d, std::int32_t n);
