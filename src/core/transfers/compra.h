#pragma once
// A human coach's moves in another club's squad: buying a listed player at his asking price, making an
// offer, borrowing a player offered for loan. Each move asks the selling club (a human seller through the
// decisions interface, a computer seller by its rules), then the player, and ends in one transfer; the
// result carries the sentence the screen shows.
#include <cstdint>
#include <string>

struct Mundo;
class decisoes;

enum class desfecho_compra {
    comprado,
    emprestado,
    recusa_clube,      // "Sua proposta não foi aceita"
    recusa_vendedor,   // the human seller said no: the dialogs close without a message
    recusa_jogador,    // the player does not want to come
    recusa_divisao,    // "... não demonstrou interesse em jogar no seu modesto time."
    salario_recusado,  // the buying coach refused the raise: nothing more is said
    recusa_emprestimo, // the player does not want to come on loan
    elenco_cheio,
    limite_emprestados,
    sem_dinheiro,
    invalido, // a player of the buyer's own club, on loan there, or an index outside the arrays
};

struct resultado_compra_ {
    desfecho_compra desfecho = desfecho_compra::invalido;
    std::string texto;           // what the screen shows; empty when nothing is said
    std::int32_t reposicao = -1; // the player the selling computer club bought in his place
};

// Which buttons of the club browser a player of another club enables for the human club `comprador`:
// buying needs the player listed and the cash at his asking price; an offer needs room in the squad;
// borrowing needs the player offered for loan. Nothing for the buyer's own players or a player on loan
// at the club that holds him.
struct botoes_navegador_ {
    bool comprar = false;
    bool oferta = false;
    bool emprestimo = false;
};
botoes_navegador_ botoes_navegador(const Mundo& m, std::int32_t comprador, std::int32_t jogador);

// Shown when the buyer's squad is full.
extern const char* const texto_elenco_cheio;

// The squad of `clube` has reached max_profissionais professionals.
bool elenco_lotado(const Mundo& m, std::int32_t clube);

// "Comprar": the player's willingness decides (a raise demand goes to the buying coach); the price is
// the asking price.
resultado_compra_ compra_pelo_preco(Mundo& m, decisoes& d, std::int32_t comprador, std::int32_t jogador);

// "Propor compra" for `oferta` whole units: a human seller is asked through `d`, a computer seller
// answers by its rules (and may buy a replacement with the money); then the division gap and the
// player's willingness, and a raise demand goes to the buying coach. Refused when the cash does not
// cover the offer.
resultado_compra_ faz_oferta(Mundo& m, decisoes& d, std::int32_t comprador, std::int32_t jogador,
                             std::int64_t oferta);

// "Pegar por empréstimo": at most max_emprestados borrowed players; the player's loan willingness
// decides; on yes the loan starts and he joins the club.
resultado_compra_ pega_emprestado(Mundo& m, std::int32_t comprador, std::int32_t jogador);
