/*
 * Runs an auction of one player, with one leilao_ value carrying the state from start to end.
 * abre_leilao sets the seller and the start price. licitantes picks the human clubs that may bid,
 * and registra_lance keeps the best of their bids. encerra_leilao then turns the auction into a
 * transfer or a no-sale notice, raising preco_atual to the best bid before it looks for a computer
 * buyer. conduz_leilao chains these steps through the decisions interface. Every price and cash
 * figure is compared in whole units, meaning the stored money divided by escala_dinheiro.
 */
#include "transfers/leilao.h"

#include "careers/emails.h"
#include "match/em_campo.h"
#include "transfers/mercado_computador.h"
#include "transfers/transferencia.h"
#include "world/arredonda.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

#include <algorithm>

namespace {

std::int64_t valor_inteiro(const jogador_& j) {
    // The player's value (passe) in whole units, converted by rnd_fracao at the escala_dinheiro
    // scale.
    return rnd_fracao(j.passe, escala_dinheiro);
}

std::int64_t caixa_inteira(const time_& t) {
    // Integer division truncates toward zero, so a negative cash smaller in size than one unit
    // reads here as 0.
    return t.caixa / escala_dinheiro;
}

// What a computer buyer adds to the current price, by the price (one draw).
std::int64_t incremento(Mundo& m, std::int64_t preco) {
    // Bands by price. For example, a price of 80,000 adds 1,000 plus 0..9,999. A price of 0 or
    // below fails every band and falls to the last line, adding 50,000 plus 0..299,999.
    if (preco > 0 && preco <= 100'000) return 1'000 + m.Random(10'000);
    if (preco > 0 && preco <= 500'000) return 10'000 + m.Random(50'000);
    if (preco > 0 && preco <= 1'000'000) return 30'000 + m.Random(100'000);
    if (preco > 0 && preco <= 2'000'000) return 50'000 + m.Random(200'000);
    return 50'000 + m.Random(300'000);
}

// Up to 500 random clubs of the countries in play, from the first club of a country drawn at random to
// the last national club (regional pools included): not the seller, not human, with fewer than 28
// available players, of a level near the seller's (a player of strength 25 or more goes to a national
// division; a weaker one stays on the seller's continent).
std::int32_t comprador_computador(Mundo& m, const leilao_& l) {
    // Only national clubs are candidates. The start is a random country's first club, so clubs
    // before it are never drawn.
    const std::int32_t fim = std::min(m.estado.num_clubes, fim_clubes(m));
    const std::int32_t primeiro = primeiro_clube_sorteado(m);
    // This check keeps fim - primeiro positive for the Random calls below.
    if (primeiro < 0 || primeiro >= fim) return -1;
    const time_& s = m.times[static_cast<std::size_t>(l.vendedor)];
    const jogador_& j = m.jogadores[static_cast<std::size_t>(l.jogador)];
    // 500 independent draws that may repeat a club. The first club that passes every test is the
    // buyer, and -1 means none passed.
    for (std::int32_t tentativa = 0; tentativa < 500; ++tentativa) {
        const std::int32_t c = primeiro + m.Random(fim - primeiro);
        if (c == l.vendedor) continue;
        const time_& b = m.times[static_cast<std::size_t>(c)];
        if (b.humano || b.disponiveis >= 28) continue;
        if (j.forca >= 25) {
            if (b.divisao < 1 || b.nivel < s.nivel - 2 || b.nivel > s.nivel + 3) continue;
        } else {
            if (b.nivel < s.nivel - 2 || b.nivel > s.nivel + 2) continue;
            if (continente_de(b.pais) != continente_de(s.pais)) continue;
        }
        return c;
    }
    return -1;
}

// Builds the notice, moves the player and, for a human seller, sends the sale mail. When transfere
// fails the notice reads like an auction without buyers, and comprador and preco keep their
// defaults.
aviso_leilao_ vende(Mundo& m, const leilao_& l, std::int32_t comprador, std::int64_t preco) {
    aviso_leilao_ a;
    a.jogador = l.jogador;
    a.vendedor = l.vendedor;
    a.preco_inicial = l.preco_inicial;
    // transfere takes a 32-bit price. A bid of 3,000,000,000 is therefore clamped to
    // 2,147,483,647, both in the move and in the notice.
    const auto preco32 = static_cast<std::int32_t>(std::clamp<std::int64_t>(preco, 0, INT32_MAX));
    if (!transfere(m, l.jogador, comprador, preco32)) {
        a.texto = "Não houve compradores";
        return a;
    }
    a.comprador = comprador;
    a.preco = preco32;
    // A human seller keeps word of the sale in his inbox, as for a sale from the list.
    if (clube_humano(m, l.vendedor))
        envia_email(m, l.vendedor, email_venda, 0, preco32, comprador, l.jogador);
    a.texto = "Vendido ao " + m.times[static_cast<std::size_t>(comprador)].nome.utf8() + " por $" +
              agrupa_digitos(preco32);
    return a;
}

aviso_leilao_ sem_compradores(const leilao_& l) {
    aviso_leilao_ a;
    a.jogador = l.jogador;
    a.vendedor = l.vendedor;
    a.preco_inicial = l.preco_inicial;
    a.texto = "Não houve compradores";
    return a;
}

// Index 0 is never an auction's player. The player must still belong to the seller recorded at the
// opening; if he has moved since, the auction ends without buyers.
bool valido(const Mundo& m, const leilao_& l) {
    return l.jogador > 0 && indice_valido(m.jogadores, l.jogador) && indice_valido(m.times, l.vendedor) &&
           m.jogadores[static_cast<std::size_t>(l.jogador)].time == l.vendedor;
}

} // namespace

// An invalid player returns the default leilao_ (jogador -1), which valido later rejects. A
// negative start price is stored as 0.
leilao_ abre_leilao(const Mundo& m, std::int32_t jogador, std::int64_t preco_inicial, bool proprio,
                    float humor_mercado) {
    leilao_ l;
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador)) return l;
    l.jogador = jogador;
    l.vendedor = m.jogadores[static_cast<std::size_t>(jogador)].time;
    l.proprio = proprio;
    l.humor_mercado = humor_mercado;
    l.preco_inicial = std::max<std::int64_t>(preco_inicial, 0);
    l.preco_atual = l.preco_inicial;
    return l;
}

std::int64_t preco_inicial_computador(Mundo& m, std::int32_t jogador) {
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador)) return 0;
    // For example, a value of 400,000 gives a start price of 200,000 plus 0..999.
    return valor_inteiro(m.jogadores[static_cast<std::size_t>(jogador)]) / 2 + m.Random(1000);
}

std::vector<std::int32_t> licitantes(const Mundo& m, const leilao_& l) {
    std::vector<std::int32_t> r;
    // The clamp keeps the index into clubes_humanos inside max_humanos.
    const std::int32_t n = std::clamp(m.estado.num_humanos, 0, max_humanos);
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t c = m.estado.clubes_humanos[i];
        if (!indice_valido(m.times, c) || c == l.vendedor) continue;
        const time_& t = m.times[static_cast<std::size_t>(c)];
        if (caixa_inteira(t) < l.preco_atual) continue;
        // Only the first club to pass the checks is held to max_profissionais. Every later club is
        // skipped only with more than 28 players.
        if (r.empty() ? t.nelenco >= max_profissionais : t.nelenco > 28) continue;
        r.push_back(c);
    }
    return r;
}

bool registra_lance(const Mundo& m, leilao_& l, std::int32_t clube, std::int64_t lance) {
    if (!indice_valido(m.times, clube)) return false;
    const std::int64_t caixa = caixa_inteira(m.times[static_cast<std::size_t>(clube)]);
    // With a negative cash the bid becomes 0 and still returns true. A 0 bid never replaces
    // melhor_lance, because the comparison is strict and the best bid starts at 0.
    if (caixa < 0)
        lance = 0;
    else if (lance > caixa)
        return false;
    lance = std::max<std::int64_t>(lance, 0);
    // Strict greater-than: on equal bids the earlier club in turn order keeps the lead.
    if (lance > l.melhor_lance) {
        l.melhor_lance = lance;
        l.clube_lance = clube;
    }
    return true;
}

aviso_leilao_ encerra_leilao(Mundo& m, leilao_& l) {
    if (!valido(m, l)) return sem_compradores(l);
    const jogador_& j = m.jogadores[static_cast<std::size_t>(l.jogador)];
    const std::int64_t valor = valor_inteiro(j);
    // A human bid counts only when it reaches the current price.
    const bool ha_lance = l.clube_lance >= 0 && l.melhor_lance >= l.preco_atual;
    if (ha_lance) {
        // The bid wins outright one time in four. Otherwise it must beat both the value and k
        // times the start price. For example, with start 100,000, value 250,000 and bid 260,000,
        // it wins when k is 2 but not when k is 3.
        bool leva = m.Random(4) == 0;
        if (!leva) {
            const std::int64_t k = m.Random(3) == 0 ? 2 : 3;
            leva = l.melhor_lance > valor && l.melhor_lance > k * l.preco_inicial;
        }
        if (leva) return vende(m, l, l.clube_lance, l.melhor_lance);
    }
    // For an own auction whose price is too high, no sale follows even if a human bid exists. For
    // example, with value 100,000 and mood 0 (read as 0.12), a start of 113,000 exceeds 112,000,
    // so nobody buys.
    if (l.proprio && clube_humano(m, l.vendedor)) {
        const double humor = l.humor_mercado == 0 ? 0.12 : l.humor_mercado;
        if (static_cast<double>(l.preco_inicial) > static_cast<double>(valor) * (1 + humor))
            return sem_compradores(l);
    }
    // The computer buyer outbids the higher of the price and the best human bid, by one incremento
    // draw.
    l.preco_atual = std::max(l.preco_atual, l.melhor_lance);
    const std::int32_t c = comprador_computador(m, l);
    if (c >= 0) return vende(m, l, c, l.preco_atual + incremento(m, l.preco_atual));
    // This is reached only when no computer club qualified. The human bid then sells at its own
    // amount.
    if (ha_lance) return vende(m, l, l.clube_lance, l.melhor_lance);
    return sem_compradores(l);
}

// Each eligible club bids once, in licitantes order, with its cash taken at its turn. The false
// return of registra_lance is not acted on here.
aviso_leilao_ conduz_leilao(Mundo& m, decisoes& d, leilao_& l) {
    if (!valido(m, l)) return sem_compradores(l);
    for (const std::int32_t c : licitantes(m, l)) {
        pedido_lance_ p;
        p.jogador = l.jogador;
        p.vendedor = l.vendedor;
        p.clube = c;
        p.preco_inicial = l.preco_inicial;
        p.preco_atual = l.preco_atual;
        p.caixa = caixa_inteira(m.times[static_cast<std::size_t>(c)]);
        registra_lance(m, l, c, d.lance_leilao(m, p)); // a bid above the cash counts as none
    }
    aviso_leilao_ a = encerra_leilao(m, l);
    d.mostra_leilao(m, a);
    return a;
}
