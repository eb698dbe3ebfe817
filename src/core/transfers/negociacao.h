#pragma once
// How the other side answers a human coach's move on the market: whether a computer club lets a player
// go for an offer, whether the player wants to come (or asks for a raise), whether a player agrees to a
// loan, what a raised salary comes to, and the replacement a selling computer club buys with the money.
#include <cstdint>

struct Mundo;

enum class resposta_jogador { aceita, recusa, aumento };

struct vontade_ {
    resposta_jogador resposta = resposta_jogador::aceita;
    std::int32_t aumento = 0; // percent, with `aumento`
};

struct aceite_clube_ {
    bool aceita = false;
    bool reposicao = false; // the seller then buys a player of the same position
};

// A computer club's answer to an offer of `oferta` whole units for `jogador`: a listed player goes for
// his value or more; otherwise by his position and how many players the club has there (its only
// goalkeeper costs 2.5 times his value and is replaced).
aceite_clube_ clube_aceita_oferta(const Mundo& m, std::int32_t jogador, std::int64_t oferta);

// Once the club has accepted, a player of a higher national division than the buyer's may refuse to go
// down or ask for a raise, by the division format, his club's level and whether he is listed.
vontade_ vontade_divisao(const Mundo& m, std::int32_t jogador, std::int32_t comprador);

// Whether the player wants to join `comprador`, by the two clubs' reputations (a European club's player
// thinks less of a club outside Europe).
vontade_ vontade_jogador(const Mundo& m, std::int32_t jogador, std::int32_t comprador);

// Whether the player agrees to go on loan to `clube`, by the two divisions and his owner's level.
bool vontade_emprestimo(const Mundo& m, std::int32_t jogador, std::int32_t clube);

// The weekly salary after a raise of `percentual` %, whole units: the salary rounded plus the raise
// rounded.
std::int32_t salario_com_aumento(std::int64_t salario, std::int32_t percentual);

// The selling computer club `clube` spends `dinheiro` whole units on a player of `posicao` near
// strength `forca` from another computer club with players to spare there (failing that, any player of
// the position worth up to three times the money, an academy player among them only while the buyer's
// academy has a free place), bought at his value. Returns the player, or -1.
std::int32_t compra_reposicao(Mundo& m, std::int32_t clube, std::int32_t posicao, std::int32_t forca,
                              std::int64_t dinheiro);

// Chance in 100 that a listed player of a human club is sold today, by how far his asking price lies
// above his value (whole units): always at or below it, never above half again.
std::int32_t chance_venda_diaria(std::int64_t preco, std::int64_t valor);

// The day's sale of the listed professionals of the club at the screen (`clube_atual`): each may be
// bought, at his asking price, by a computer club of the human club's division (or his country's last),
// which pays the price; the rescission fine applies and the coach gets the sale's message. Academy
// players never leave this way. Returns the players sold.
std::int32_t venda_diaria(Mundo& m);
