#pragma once
// What reaches a human coach a moment after his main screen is shown: a computer club's offer for one
// of his players ("Proposta de compra") and a computer club's request to borrow the player he offered
// for loan ("Proposta de empréstimo"). The core draws the offer; the person answers through the
// decisions interface.
#include <cstdint>
#include <optional>

#include "match/decisoes.h"

struct Mundo;

// Highest value of a player a buyer of national division `divisao` offers for (0: none).
std::int64_t teto_proposta(std::int32_t divisao);

// The offer's markup in percent for a draw r of Random(100): 25, 35, 45, 50 or 60.
std::int32_t acrescimo_proposta(std::int32_t r);

// The purchase offer for a player of the club at the screen (`clube_atual`), drawn with probability
// 1/25 when the club has 15 players or more: the buyer, the player, the amount. nullopt when there is
// none today.
std::optional<pedido_proposta_compra_> sorteia_proposta_compra(Mundo& m);

// "Sim": the sale at the offer, the buyer paying, without rescission fine; the player's value becomes
// the offer. False when the offer no longer holds (the player moved, the buyer is full).
bool aceita_proposta_compra(Mundo& m, const pedido_proposta_compra_& p);

// The division whose clubs may ask to borrow a player of strength `forca` from club `clube` (draws as
// the rule needs them); 0 for none. Loans go down the ladder: a middle division's players are asked
// for by the next division down (a larger number) two times in three, else by their own.
std::int32_t divisao_emprestimo(Mundo& m, std::int32_t clube, std::int32_t forca);

// The loan request for the first professional the club at the screen offers for loan, or nullopt (an
// academy player is never lent by a request).
std::optional<pedido_proposta_emprestimo_> sorteia_proposta_emprestimo(Mundo& m);

// "Sim": a loan of dias_emprestimo days to the asking club.
bool aceita_proposta_emprestimo(Mundo& m, const pedido_proposta_emprestimo_& p);

struct propostas_do_dia_ {
    std::optional<pedido_proposta_compra_> compra;
    bool vendido = false;
    std::optional<pedido_proposta_emprestimo_> emprestimo;
    bool emprestado = false;
};

// The offer events of a coach's turn (not on the first screen after a new game, a new season or a
// load): the purchase offer, then the loan request, each asked through `d` and carried out on "Sim".
propostas_do_dia_ propostas_do_dia(Mundo& m, decisoes& d, bool primeira_tela);
