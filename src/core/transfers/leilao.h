#pragma once
// Auctions. A human coach auctions one of his players from the sale dialog (and the computer clubs'
// auctions of listed players use the same resolution): the human coaches bid once each, in turn order;
// then the best human bid may win outright, or a computer club outbids it, or nobody buys.
#include "match/decisoes.h"

#include <cstdint>
#include <vector>

struct Mundo;

struct leilao_ {
    std::int32_t jogador = -1;
    std::int32_t vendedor = -1;
    bool proprio = false;           // started by the human seller from the sale dialog
    float humor_mercado = 0;        // the mood of the seller's screen (0 reads as 0.12)
    std::int64_t preco_inicial = 0; // whole units
    std::int64_t preco_atual = 0;
    std::int64_t melhor_lance = 0; // best human bid, whole units
    std::int32_t clube_lance = -1; // the club that made it
};

// An auction of `jogador` from his club at `preco_inicial` whole units. `proprio`: the seller is the
// human coach who started it from the sale dialog.
leilao_ abre_leilao(const Mundo& m, std::int32_t jogador, std::int64_t preco_inicial, bool proprio,
                    float humor_mercado);

// The start price of a computer club's auction: half the value plus 0..999 (one draw).
std::int64_t preco_inicial_computador(Mundo& m, std::int32_t jogador);

// The human clubs that may bid, in turn order: never the seller; the cash must reach the current price;
// the first bidder needs fewer than max_profissionais players, each later one at most 28.
std::vector<std::int32_t> licitantes(const Mundo& m, const leilao_& l);

// A bid of `clube` in whole units. A bid above a positive cash is refused (false: the coach may type
// again); with a negative cash the bid counts as 0. The best bid and its club are remembered.
bool registra_lance(const Mundo& m, leilao_& l, std::int32_t clube, std::int64_t lance);

// The resolution once every human has bid: the best human bid may win outright; for an own auction a
// start price far above the value finds no buyer; otherwise a computer club is sought that pays more;
// failing that the best human bid, if it reaches the price. The sale is a transfer at the final price.
aviso_leilao_ encerra_leilao(Mundo& m, leilao_& l);

// The whole auction through the decisions interface: each bidder's turn, the resolution, the result
// shown.
aviso_leilao_ conduz_leilao(Mundo& m, decisoes& d, leilao_& l);
