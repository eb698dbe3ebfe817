#pragma once
// The market moves of a computer coach standing in for a human one (the simulator's `--mercado`): now and
// then, at his turn, he lists or auctions a player he can spare, buys a listed player or makes an offer,
// borrows a player offered for loan, sends a borrowed player home or buys him, or offers one of his own
// for loan. Every move goes through the same routines and questions as the screens' commands, so a
// simulated season exercises the market whole. The draws come from the world's generator.
#include <cstdint>

struct Mundo;
class decisoes;

struct negocios_substituto_ {
    std::int64_t compras = 0;     // purchases at the asking price and accepted offers
    std::int64_t ofertas = 0;     // offers made
    std::int64_t leiloes = 0;     // auctions held
    std::int64_t vendidos = 0;    // auctions that sold
    std::int64_t listados = 0;    // players listed at a fixed price
    std::int64_t emprestimos = 0; // players borrowed
    std::int64_t devolvidos = 0;  // borrowed players sent home or bought
};

// One turn of the coach at the screen (`clube_atual`): at most one move, none most days.
void negocia_substituto(Mundo& m, decisoes& d, negocios_substituto_& n);
