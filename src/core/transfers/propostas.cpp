/*
 * Draws the day's purchase and loan offers that computer clubs make for the human club at the
 * screen, and carries them out once the coach agrees. propostas_do_dia runs both in a fixed order.
 * It draws a purchase with sorteia_proposta_compra, asks the decisoes object, and on yes moves the
 * player with aceita_proposta_compra; then it does the same for a loan through
 * sorteia_proposta_emprestimo, divisao_emprestimo and aceita_proposta_emprestimo. The accept
 * functions check the request again against the world as it now stands, and each request's
 * sugestao follows posicao_sobra.
 */
#include "transfers/propostas.h"

#include <algorithm>
#include <vector>

#include "match/em_campo.h"
#include "transfers/mercado_computador.h"
#include "transfers/transferencia.h"
#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

std::int64_t valor_inteiro(const jogador_& j) {
    return rnd_fracao(j.passe, escala_dinheiro);
}

bool divisao_nacional(std::int32_t d) {
    return d >= 1 && d <= max_divisoes;
}

// The stand-in coach lets a player go while the position keeps its minimum.
bool posicao_sobra(const Mundo& m, std::int32_t clube, std::int32_t jogador) {
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    if (j.posicao < 0 || j.posicao >= num_posicoes) return false;
    // Strictly above the minimum: a meio campo with 5 players (minimum 5) is not spare, with 6 it
    // is.
    return m.times[static_cast<std::size_t>(clube)].nposicao[j.posicao] > minimo_posicao[j.posicao];
}

} // namespace

// The most a buyer of each national division may offer for a player, in whole units; any other
// division gets the lowest.
std::int64_t teto_proposta(std::int32_t divisao) {
    switch (divisao) {
    case 1:
        return 15'000'000;
    case 2:
        return 5'000'000;
    case 3:
        return 3'000'000;
    case 4:
        return 800'000;
    default:
        return 200'000;
    }
}

// Percent added to the value by the roll r the caller passes: r 50 gives 35 %, r 99 gives 60 %.
std::int32_t acrescimo_proposta(std::int32_t r) {
    if (r <= 40) return 25;
    if (r <= 70) return 35;
    if (r <= 85) return 45;
    if (r <= 95) return 50;
    return 60;
}

std::optional<pedido_proposta_compra_> sorteia_proposta_compra(Mundo& m) {
    const std::int32_t clube = m.estado.clube_atual;
    if (!clube_humano(m, clube)) return std::nullopt;
    const time_& h = m.times[static_cast<std::size_t>(clube)];
    // A squad of at least 15 and a zero from Random(25) are both needed before any offer is drawn.
    if (h.nelenco < 15 || m.Random(25) != 0) return std::nullopt;
    // 1. The buyer: any club of the game, or a national club (a club of any country in play).
    const std::int32_t fim = fim_clubes(m);
    const std::int32_t nacionais = std::min(m.estado.num_clubes, fim);
    const bool qualquer = m.Random(100) < 31;
    const std::int32_t faixa = qualquer ? fim : nacionais;
    const bool mesma_divisao = m.Random(100) < 49;
    std::int32_t comprador = -1;
    // Up to 200 random picks; when no buyer is found there is no offer today.
    for (std::int32_t k = 0; k < 200 && comprador < 0 && faixa > 0; ++k) {
        const std::int32_t c = m.Random(faixa);
        if (!indice_valido(m.times, c) || c == clube) continue;
        const time_& b = m.times[static_cast<std::size_t>(c)];
        // The buyer must be a computer club with room (under 28) and nivel above 8, in a national
        // division numbered at least the seller's.
        if (b.humano || b.nelenco >= 28 || b.nivel <= 8 || !divisao_nacional(b.divisao)) continue;
        if (!divisao_nacional(h.divisao) || b.divisao < h.divisao) continue;
        if (mesma_divisao && b.divisao != h.divisao) continue;
        comprador = c;
    }
    if (comprador < 0) return std::nullopt;
    // 2. The player.
    std::vector<std::int32_t> elenco;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        const jogador_& j = m.jogadores[p];
        if (j.time == clube && !j.junior && j.emprestimo != 2) elenco.push_back(static_cast<std::int32_t>(p));
    }
    if (elenco.empty()) return std::nullopt;
    const std::int64_t teto = teto_proposta(m.times[static_cast<std::size_t>(comprador)].divisao);
    std::int32_t jogador = -1;
    // 28 draws among professionals not out on loan look for one whose value fits the buyer's
    // ceiling.
    for (std::int32_t k = 0; k < 28 && jogador < 0; ++k) {
        const std::int32_t p =
            elenco[static_cast<std::size_t>(m.Random(static_cast<std::int32_t>(elenco.size())))];
        if (valor_inteiro(m.jogadores[static_cast<std::size_t>(p)]) <= teto) jogador = p;
    }
    if (jogador < 0) return std::nullopt;
    // 3. The amount.
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    const std::int64_t valor = valor_inteiro(j);
    // Example: value 1000000 and a roll worth 45 % give 1450000. A listed player asking that much
    // or less is offered 80 % of his asking price instead.
    std::int64_t oferta = valor + rnd_fracao(valor * acrescimo_proposta(m.Random(100)), 100);
    const std::int64_t pedido = rnd_fracao(j.preco_venda, escala_dinheiro);
    if (j.avenda && pedido <= oferta) oferta = pedido - rnd_fracao(pedido * 20, 100);
    // A zero or negative result falls back to the value.
    if (oferta <= 0) oferta = valor;
    pedido_proposta_compra_ p;
    p.jogador = jogador;
    p.vendedor = clube;
    p.comprador = comprador;
    p.valor = std::clamp<std::int64_t>(oferta, 0, INT32_MAX);
    // Advice to accept only for a profit, on a squad above 18, with the position to spare.
    p.sugestao = oferta > valor && h.nelenco > 18 && posicao_sobra(m, clube, jogador);
    return p;
}

bool aceita_proposta_compra(Mundo& m, const pedido_proposta_compra_& p) {
    if (!indice_valido(m.jogadores, p.jogador) || p.jogador <= 0 || !indice_valido(m.times, p.comprador))
        return false;
    // The player must still be at the seller and the buyer must still have room.
    if (m.jogadores[static_cast<std::size_t>(p.jogador)].time != p.vendedor) return false;
    if (m.times[static_cast<std::size_t>(p.comprador)].nelenco >= max_profissionais) return false;
    const auto preco = static_cast<std::int32_t>(std::clamp<std::int64_t>(p.valor, 0, INT32_MAX));
    if (!transfere(m, p.jogador, p.comprador, preco, true)) return false;
    jogador_& j = m.jogadores[static_cast<std::size_t>(p.jogador)];
    // The sale price becomes the player's new value and asking price, in scaled units.
    j.passe = std::int64_t{preco} * escala_dinheiro;
    j.preco_venda = j.passe;
    return true;
}

std::int32_t divisao_emprestimo(Mundo& m, std::int32_t clube, std::int32_t forca) {
    if (!indice_valido(m.times, clube)) return 0;
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    const std::int32_t i = indice_pais(m, t.pais);
    const std::int32_t divisoes =
        indice_valido(m.paises, i)
            ? std::clamp(m.paises[static_cast<std::size_t>(i)].num_divisoes, 0, max_divisoes)
            : 0;
    // A club outside the national divisions lends to division 3 when no_estadual is set, else to
    // none (0).
    if (!divisao_nacional(t.divisao)) return t.no_estadual ? 3 : 0;
    // The country's last division, or a club numbered beyond it, lends within its own division.
    if (t.divisao >= divisoes) return t.divisao;
    if (t.divisao == 1) {
        // The draw is made in every case; with more than two divisions a player of strength 20 or
        // less goes to the third, so strength 18 with three divisions gives 3.
        const std::int32_t d = 1 + m.Random(2);
        if ((divisoes > 2 && forca <= 20) || (divisoes > 3 && forca <= 15)) return 3;
        return d;
    }
    // A division lends downwards: the first division to itself or the second (the third for the
    // weakest), the last to itself, any other mostly to the next one down the ladder.
    return m.Random(3) < 2 ? t.divisao + 1 : t.divisao;
}

std::optional<pedido_proposta_emprestimo_> sorteia_proposta_emprestimo(Mundo& m) {
    const std::int32_t clube = m.estado.clube_atual;
    if (!clube_humano(m, clube)) return std::nullopt;
    std::int32_t jogador = -1;
    // Only the first loanable professional (emprestimo 1) by index is offered.
    for (std::size_t p = 1; p < m.jogadores.size() && jogador < 0; ++p)
        if (m.jogadores[p].time == clube && m.jogadores[p].emprestimo == 1 && !m.jogadores[p].junior)
            jogador = static_cast<std::int32_t>(p);
    if (jogador < 0) return std::nullopt;
    const std::int32_t d = divisao_emprestimo(m, clube, m.jogadores[static_cast<std::size_t>(jogador)].forca);
    const std::int32_t i = indice_pais(m, m.times[static_cast<std::size_t>(clube)].pais);
    if (!divisao_nacional(d) || !indice_valido(m.paises, i)) return std::nullopt;
    const pais_& pais = m.paises[static_cast<std::size_t>(i)];
    // The target division must exist in the owner's country.
    if (d > pais.num_divisoes) return std::nullopt;
    const std::int32_t primeiros = m.estado.modo_divisoes == 2 ? 20 : 10;
    std::int32_t borrower = -1;
    // Up to 200 draws among the first 20 or 10 slots of that division, for a computer club with
    // room.
    for (std::int32_t k = 0; k < 200 && borrower < 0; ++k) {
        const std::int32_t c = pais.divisoes[d - 1][m.Random(primeiros)];
        if (!indice_valido(m.times, c) || c == clube) continue;
        const time_& b = m.times[static_cast<std::size_t>(c)];
        if (!b.humano && b.nelenco < max_profissionais) borrower = c;
    }
    if (borrower < 0) return std::nullopt;
    pedido_proposta_emprestimo_ p;
    p.jogador = jogador;
    p.dono = clube;
    p.clube = borrower;
    p.divisao = d;
    p.sugestao = posicao_sobra(m, clube, jogador);
    return p;
}

bool aceita_proposta_emprestimo(Mundo& m, const pedido_proposta_emprestimo_& p) {
    if (!indice_valido(m.jogadores, p.jogador) || p.jogador <= 0 || !indice_valido(m.times, p.clube))
        return false;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(p.jogador)];
    // The player must still be the owner's, loanable and not in the academy.
    if (j.time != p.dono || j.emprestimo != 1 || j.junior) return false;
    if (m.times[static_cast<std::size_t>(p.clube)].nelenco >= max_profissionais) return false;
    return empresta(m, p.jogador, p.clube);
}

propostas_do_dia_ propostas_do_dia(Mundo& m, decisoes& d, bool primeira_tela) {
    propostas_do_dia_ r;
    // Nothing is drawn on the first screen, so no random numbers are used there.
    if (primeira_tela) return r;
    r.compra = sorteia_proposta_compra(m);
    if (r.compra && d.aceita_proposta_compra(m, *r.compra)) r.vendido = aceita_proposta_compra(m, *r.compra);
    // The loan is drawn even after a sale on the same day.
    r.emprestimo = sorteia_proposta_emprestimo(m);
    if (r.emprestimo && d.aceita_proposta_emprestimo(m, *r.emprestimo))
        r.emprestado = aceita_proposta_emprestimo(m, *r.emprestimo);
    return r;
}
