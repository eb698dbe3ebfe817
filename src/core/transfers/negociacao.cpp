/*
 * Answers a human coach's market moves and runs the day's sale of his listed players.
 * clube_aceita_oferta gives the club's side. vontade_divisao and vontade_jogador give the player's
 * side (accept, refuse, or a percent raise that salario_com_aumento turns into a salary), and
 * vontade_emprestimo decides loans. The reposicao flag of an accepted offer marks the case that
 * compra_reposicao serves: it draws a candidate from other computer clubs and moves him through
 * transfere. venda_diaria walks the current human club's listed professionals, rolls
 * chance_venda_diaria for each and sells to a computer buyer found by comprador_da_venda.
 */
#include "transfers/negociacao.h"

#include "careers/emails.h"
#include "club/financas.h"
#include "match/em_campo.h"
#include "transfers/transferencia.h"
#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

#include <algorithm>
#include <vector>

namespace {

// Null when the index names no player or his club index lies outside m.times, so every caller
// answers with its default result.
const time_* clube_do(const Mundo& m, std::int32_t jogador) {
    if (!jogador_existe(m, jogador)) return nullptr;
    const std::int32_t c = m.jogadores[static_cast<std::size_t>(jogador)].time;
    return indice_valido(m.times, c) ? &m.times[static_cast<std::size_t>(c)] : nullptr;
}

// A club in no national division ranks below the last one.
std::int32_t divisao_ordem(std::int32_t divisao) {
    return divisao >= 1 && divisao <= max_divisoes ? divisao : max_divisoes + 1;
}

// passe is held in units of escala_dinheiro; this rounds it to whole units, the unit every offer
// and price here is compared in.
std::int64_t valor_inteiro(const jogador_& j) {
    return rnd_fracao(j.passe, escala_dinheiro);
}

// A fixed set of country codes, used only by vontade_jogador to lower a buyer's reputation by one.
bool pais_europeu_forte(std::int32_t pais) {
    return pais == 3 || pais == 65 || pais == 97 || pais == 104 || pais == 154;
}

vontade_ recusa() {
    return {resposta_jogador::recusa, 0};
}
vontade_ aumento(std::int32_t percentual) {
    return {resposta_jogador::aumento, percentual};
}

} // namespace

aceite_clube_ clube_aceita_oferta(const Mundo& m, std::int32_t jogador, std::int64_t oferta) {
    const time_* t = clube_do(m, jogador);
    if (!t) return {};
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    const std::int64_t valor = valor_inteiro(j);
    // A listed player goes for his value or more and never asks for a replacement.
    if (j.avenda) return {oferta >= valor, false};
    // Tenths of the value asked, by position and by how many players the club has there (1..5 or more).
    static constexpr std::int32_t fatores[num_posicoes][5] = {
        {25, 20, 15, 15, 15}, // goleiro
        {22, 20, 20, 12, 12}, // lateral
        {22, 20, 20, 12, 12}, // zagueiro
        {22, 22, 12, 20, 12}, // meio campo
        {22, 20, 13, 13, 13}, // atacante
    };
    const std::int32_t pos = std::clamp(j.posicao, 0, num_posicoes - 1);
    // A count above five uses the last column and a count of zero the first. Example: a lateral at
    // a club with 4 laterals has fator 12, so for a value of 1000 an offer of 1000 fails (10000 <
    // 12000) and 1200 passes.
    const std::int32_t n = std::clamp(t->nposicao[pos], 1, 5);
    const std::int32_t fator = fatores[pos][n - 1];
    // reposicao is set only when the club has one player (or none) in the position and accepts; a
    // sole goalkeeper worth 1000 needs 2500.
    return {oferta * 10 >= valor * fator, n == 1 && oferta * 10 >= valor * fator};
}

vontade_ vontade_divisao(const Mundo& m, std::int32_t jogador, std::int32_t comprador) {
    const time_* vendedor = clube_do(m, jogador);
    if (!vendedor || !indice_valido(m.times, comprador)) return {};
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    const std::int32_t ds = divisao_ordem(vendedor->divisao);
    const std::int32_t db = divisao_ordem(m.times[static_cast<std::size_t>(comprador)].divisao);
    // Only a move to a lower division (a larger ordem) can raise objections; equal or upward moves
    // are accepted.
    if (ds >= db) return {};
    // A weak seller (nivel below the limit) or a listing makes the player go for a raise;
    // otherwise he refuses.
    const auto nivel_ou_lista = [&](std::int32_t limite) { return vendedor->nivel < limite || j.avenda; };
    // In modo_divisoes 2 only a first-division player objects, always at 300 %; every other drop
    // is accepted.
    if (m.estado.modo_divisoes == 2) {
        if (ds == 1) return nivel_ou_lista(20) ? aumento(300) : recusa();
        return {};
    }
    // Example: a first-division player of strength 60 at a club of nivel 15, bought by a
    // second-division club, asks for 400 %.
    if (ds == 1 && db == 2) return nivel_ou_lista(20) ? aumento(j.forca <= 50 ? 300 : 400) : recusa();
    if (ds == 1 && db == 3) return nivel_ou_lista(20) ? aumento(j.forca <= 40 ? 300 : 500) : recusa();
    // A first-division player refuses any drop below the third division; from the second division
    // only drops to the third and fourth are weighed, and all else is accepted.
    if (ds == 1) return recusa();
    if (ds == 2 && db == 3) return nivel_ou_lista(20) ? aumento(200) : recusa();
    if (ds == 2 && db == 4) return nivel_ou_lista(18) ? aumento(300) : recusa();
    return {};
}

vontade_ vontade_jogador(const Mundo& m, std::int32_t jogador, std::int32_t comprador) {
    const time_* vendedor = clube_do(m, jogador);
    if (!vendedor || !indice_valido(m.times, comprador)) return {};
    const time_& b = m.times[static_cast<std::size_t>(comprador)];
    const std::int32_t rs = vendedor->reputacao;
    std::int32_t rb = b.reputacao;
    // rb may go to -1 here, which the lower rows of the switch handle.
    if (pais_europeu_forte(vendedor->pais) && continente_de(b.pais) != continente_europa) --rb;
    // A buyer of equal or higher adjusted reputation is always accepted; below that the seller's
    // reputation picks the row.
    if (rb >= rs) return {};
    const std::int32_t idade = m.jogadores[static_cast<std::size_t>(jogador)].idade;
    // Example: a 27-year-old at a reputation-5 club wants 70 % from a reputation-4 buyer and 200 %
    // from reputation 3, and refuses reputation 2.
    switch (rs) {
    case 5:
        if (rb < 3) return recusa();
        if (rb == 3) return aumento(idade >= 30 ? 100 : 200);
        return aumento(idade < 25 ? 90 : idade < 30 ? 70 : 100);
    case 4:
        if (rb <= 0) return recusa();
        if (rb <= 2) return aumento(50);
        return {};
    case 3:
        if (rb <= -1) return recusa();
        if (rb <= 1) return aumento(20);
        return {};
    case 2:
        if (rb <= -1) return aumento(20);
        return {};
    default:
        return {};
    }
}

bool vontade_emprestimo(const Mundo& m, std::int32_t jogador, std::int32_t clube) {
    const time_* dono = clube_do(m, jogador);
    if (!dono || !indice_valido(m.times, clube)) return false;
    const std::int32_t d_dono = divisao_ordem(dono->divisao);
    const std::int32_t d_humano = divisao_ordem(m.times[static_cast<std::size_t>(clube)].divisao);
    const std::int32_t nivel = dono->nivel;
    // In modo_divisoes 2 the only refusal is a first-division player of a club above level 20
    // going down.
    if (m.estado.modo_divisoes == 2) return !(d_dono == 1 && d_humano > 1 && nivel > 20);
    // A loan to the same or a higher division is always accepted.
    if (d_dono >= d_humano) return true;
    if (d_dono == 1) {
        if (d_humano == 2) return nivel < 20;
        // A level of exactly 20 is refused for the second division but accepted for the third.
        if (d_humano == 3) return nivel <= 20;
        return false;
    }
    if (d_dono == 2 && d_humano == 3) return nivel < 21;
    if (d_dono == 2 && d_humano == 4) return nivel < 19;
    return true;
}

std::int32_t salario_com_aumento(std::int64_t salario, std::int32_t percentual) {
    // Salary and raise are rounded separately from the scaled salary; with 50 % a salary of 1000
    // whole units becomes 1000 + 500. The clamp keeps the result in int32.
    const std::int64_t w = rnd_fracao(salario, escala_dinheiro) +
                           rnd_fracao(salario * percentual, std::int64_t{100} * escala_dinheiro);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(w, 0, INT32_MAX));
}

std::int32_t compra_reposicao(Mundo& m, std::int32_t clube, std::int32_t posicao, std::int32_t forca,
                              std::int64_t dinheiro) {
    if (!indice_valido(m.times, clube) || posicao < 0 || posicao >= num_posicoes) return -1;
    // A seller must keep more than this many in the position: three goalkeepers, or two of any
    // other position.
    const std::int32_t sobra = posicao == goleiro ? 2 : 1;
    // The wider scan may take an academy player, who needs a place in the buyer's academy.
    const bool com_vaga_academia = m.times[static_cast<std::size_t>(clube)].njuniores < max_juniores;
    const auto busca = [&](bool rigorosa, std::int64_t teto, std::size_t limite) {
        std::vector<std::int32_t> r;
        // Index 0 is skipped, and the scan stops once limite candidates are found, so lower
        // indices are favoured.
        for (std::size_t p = 1; p < m.jogadores.size() && r.size() < limite; ++p) {
            const jogador_& j = m.jogadores[p];
            if (j.posicao != posicao || j.time == clube || !indice_valido(m.times, j.time)) continue;
            const time_& t = m.times[static_cast<std::size_t>(j.time)];
            // Human clubs, players priced over the ceiling and players with emprestimo 2 are left
            // out.
            if (t.humano || t.nposicao[posicao] <= sobra || valor_inteiro(j) > teto || j.emprestimo == 2)
                continue;
            if (j.junior && !com_vaga_academia) continue;
            if (rigorosa) {
                if (j.junior) continue;
                // Strict band of 10 either way with a floor of 5: forca 8 takes 5..18, forca 40
                // takes 30..50.
                const std::int32_t minimo = forca <= 10 ? 5 : forca - 10;
                if (j.forca < minimo || j.forca > forca + 10) continue;
            }
            r.push_back(static_cast<std::int32_t>(p));
        }
        return r;
    };
    // A strict scan of up to 50 at the money given, then a loose one of up to 30 at three times
    // the money.
    std::vector<std::int32_t> candidatos = busca(true, dinheiro, 50);
    if (candidatos.empty()) candidatos = busca(false, dinheiro * 3, 30);
    if (candidatos.empty()) return -1;
    const std::int32_t escolhido =
        candidatos[static_cast<std::size_t>(m.Random(static_cast<std::int32_t>(candidatos.size())))];
    // The replacement is paid his value, which the loose scan lets exceed dinheiro; the cap fits
    // transfere's int32 price.
    const auto preco = static_cast<std::int32_t>(
        std::min<std::int64_t>(valor_inteiro(m.jogadores[static_cast<std::size_t>(escolhido)]), INT32_MAX));
    // -1 also when transfere refuses the move.
    return transfere(m, escolhido, clube, preco) ? escolhido : -1;
}

// The odds as the market has always had them: a markup of 10 to 20 % sells more often (39) than one of
// 5 to 10 % (29). It may be meant as a sweet spot, so it is kept.
std::int32_t chance_venda_diaria(std::int64_t preco, std::int64_t valor) {
    const std::int64_t delta = preco - valor;
    // At or below the value the player always sells. The 999 band is tested first, so it wins over
    // the percent bands for small values.
    if (delta < 1) return 100;
    if (delta <= 999) return 89;
    const auto parte = [valor](std::int32_t percentual) { return rnd_fracao(valor * percentual, 100); };
    // Example: value 100000, price 108000: the delta of 8000 is above 5000 (5 %) but within 10000
    // (10 %), so the chance is 29.
    if (delta <= parte(5)) return 69;
    if (delta <= parte(10)) return 29;
    // Strict less-than here, so a markup of exactly 20 % falls into the 14 band.
    if (delta < parte(20)) return 39;
    if (delta <= parte(30)) return 14;
    if (delta <= parte(40)) return 9;
    if (delta <= parte(50)) return 4;
    return 0;
}

namespace {

// A computer club of the human club's division (or his country's last) with room for the player.
std::int32_t comprador_da_venda(Mundo& m, std::int32_t clube) {
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    const std::int32_t i = indice_pais(m, t.pais);
    if (!indice_valido(m.paises, i)) return -1;
    const pais_& p = m.paises[static_cast<std::size_t>(i)];
    if (p.num_divisoes < 1) return -1;
    // A club outside the country's divisions draws from its last division.
    const std::int32_t divisao = t.divisao >= 1 && t.divisao <= p.num_divisoes ? t.divisao : p.num_divisoes;
    // Draws only among the first 20 (modo_divisoes 2) or 10 slots of the division.
    const std::int32_t primeiros = m.estado.modo_divisoes == 2 ? 20 : 10;
    // Thirty draws, which may repeat; -1 when none is a computer club under 28 players.
    for (std::int32_t tentativa = 0; tentativa < 30; ++tentativa) {
        const std::int32_t c = p.divisoes[divisao - 1][m.Random(primeiros)];
        if (!indice_valido(m.times, c) || c == clube) continue;
        const time_& b = m.times[static_cast<std::size_t>(c)];
        if (!b.humano && b.nelenco < 28) return c;
    }
    return -1;
}

} // namespace

std::int32_t venda_diaria(Mundo& m) {
    // Only the club at the screen is handled, and only when it is human.
    const std::int32_t clube = m.estado.clube_atual;
    if (!clube_humano(m, clube)) return 0;
    std::vector<std::int32_t> listados;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        // Academy players leave a human club only by its coach's hand (promotion, release).
        if (m.jogadores[p].time == clube && m.jogadores[p].avenda && !m.jogadores[p].junior)
            listados.push_back(static_cast<std::int32_t>(p));
    // The list is built before any sale, so sales inside the loop do not change it.
    std::int32_t vendidos = 0;
    for (std::int32_t p : listados) {
        const jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
        const std::int64_t preco = rnd_fracao(j.preco_venda, escala_dinheiro);
        // The roll is set against the chance in 100: a chance of 100 always passes and 0 never
        // does.
        if (m.Random(100) >= chance_venda_diaria(preco, valor_inteiro(j))) continue;
        // A fresh buyer is drawn for each player; when none is found the player stays for today.
        const std::int32_t comprador = comprador_da_venda(m, clube);
        if (comprador < 0) continue;
        const auto preco32 = static_cast<std::int32_t>(std::clamp<std::int64_t>(preco, 0, INT32_MAX));
        // The buyer pays the price: both ledgers book the sale (no money is made from nothing).
        if (!transfere(m, p, comprador, preco32)) continue;
        envia_email(m, clube, email_venda, 0, preco32, comprador, p);
        ++vendidos;
    }
    return vendidos;
}
