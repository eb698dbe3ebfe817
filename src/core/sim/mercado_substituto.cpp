#include "sim/mercado_substituto.h"

#include "club/regras_elenco.h"
#include "match/decisoes.h"
#include "match/em_campo.h"
#include "transfers/compra.h"
#include "transfers/leilao.h"
#include "transfers/transferencia.h"
#include "transfers/venda.h"
#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

#include <algorithm>
#include <vector>

namespace {

std::int64_t valor_inteiro(const jogador_& j) {
    return rnd_fracao(j.passe, escala_dinheiro);
}

std::int64_t caixa_inteira(const Mundo& m, std::int32_t clube) {
    return m.times[static_cast<std::size_t>(clube)].caixa / escala_dinheiro;
}

// The weakest professional of the club that may be sold (not a star, not borrowed, not listed), -1 when
// the squad cannot spare anybody.
std::int32_t dispensavel(const Mundo& m, std::int32_t clube) {
    std::vector<std::int32_t> candidatos;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        const jogador_& j = m.jogadores[p];
        if (j.time == clube && !j.junior && !j.estrela && !j.avenda && j.emprestimo == 0)
            candidatos.push_back(static_cast<std::int32_t>(p));
    }
    std::stable_sort(candidatos.begin(), candidatos.end(), [&](std::int32_t a, std::int32_t b) {
        return m.jogadores[static_cast<std::size_t>(a)].forca < m.jogadores[static_cast<std::size_t>(b)].forca;
    });
    for (const std::int32_t p : candidatos)
        if (regras_do_jogador(m, p).vender) return p;
    return -1;
}

// A random club of the coach's country, other than his own, -1 after a few misses.
std::int32_t clube_do_pais(Mundo& m, std::int32_t clube) {
    const std::int32_t i = indice_pais(m, m.times[static_cast<std::size_t>(clube)].pais);
    if (!indice_valido(m.paises, i)) return -1;
    const pais_& p = m.paises[static_cast<std::size_t>(i)];
    if (p.num_divisoes < 1) return -1;
    const std::int32_t por_divisao = m.estado.modo_divisoes == 2 ? 20 : 10;
    for (std::int32_t tentativa = 0; tentativa < 10; ++tentativa) {
        const std::int32_t c =
            p.divisoes[m.Random(std::min(p.num_divisoes, max_divisoes))][m.Random(por_divisao)];
        if (indice_valido(m.times, c) && c != clube) return c;
    }
    return -1;
}

// A player of club `c` the coach might want: the first one, from a random start, that `aceita` takes.
template <class F> std::int32_t escolhe_em(Mundo& m, std::int32_t c, F aceita) {
    std::vector<std::int32_t> elenco;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        if (m.jogadores[p].time == c && !m.jogadores[p].junior)
            elenco.push_back(static_cast<std::int32_t>(p));
    if (elenco.empty()) return -1;
    const auto n = static_cast<std::int32_t>(elenco.size());
    const std::int32_t inicio = m.Random(n);
    for (std::int32_t k = 0; k < n; ++k) {
        const std::int32_t p = elenco[static_cast<std::size_t>((inicio + k) % n)];
        if (aceita(m.jogadores[static_cast<std::size_t>(p)], p)) return p;
    }
    return -1;
}

} // namespace

void negocia_substituto(Mundo& m, decisoes& d, negocios_substituto_& n) {
    const std::int32_t clube = m.estado.clube_atual;
    if (!clube_humano(m, clube)) return;
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    const std::int64_t caixa = caixa_inteira(m, clube);
    switch (m.Random(16)) {
    case 0: { // lists a player he can spare, at a little above his value
        if (t.nelenco <= 22) return;
        const std::int32_t p = dispensavel(m, clube);
        if (p < 0) return;
        const std::int64_t valor = valor_inteiro(m.jogadores[static_cast<std::size_t>(p)]);
        if (coloca_a_venda(m, p, std::max<std::int64_t>(1, valor / 1000 + valor / 20000) * 1000))
            ++n.listados;
        return;
    }
    case 1: { // auctions one at most of his value
        if (t.nelenco <= 20) return;
        const std::int32_t p = dispensavel(m, clube);
        if (p < 0) return;
        const std::int64_t valor = valor_inteiro(m.jogadores[static_cast<std::size_t>(p)]);
        leilao_ l = abre_leilao(m, p, std::max<std::int64_t>(1000, valor * 9 / 10), true, 0);
        ++n.leiloes;
        if (conduz_leilao(m, d, l).comprador >= 0) ++n.vendidos;
        return;
    }
    case 2:
    case 3: { // buys a listed player, or makes an offer, for a tenth of the cash at most
        if (t.nelenco >= 26 || caixa <= 0) return;
        const std::int32_t c = clube_do_pais(m, clube);
        if (c < 0) return;
        const std::int32_t p = escolhe_em(m, c, [&](const jogador_& j, std::int32_t q) {
            return botoes_navegador(m, clube, q).oferta && valor_inteiro(j) * 2 <= caixa / 10;
        });
        if (p < 0) return;
        const jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
        resultado_compra_ r;
        if (botoes_navegador(m, clube, p).comprar) {
            r = compra_pelo_preco(m, d, clube, p);
        } else {
            ++n.ofertas;
            r = faz_oferta(m, d, clube, p, valor_inteiro(j) * 2);
        }
        if (r.desfecho == desfecho_compra::comprado) ++n.compras;
        return;
    }
    case 4: { // borrows a player offered for loan
        if (t.nelenco >= 26) return;
        const std::int32_t c = clube_do_pais(m, clube);
        if (c < 0) return;
        const std::int32_t p = escolhe_em(
            m, c, [&](const jogador_&, std::int32_t q) { return botoes_navegador(m, clube, q).emprestimo; });
        if (p >= 0 && pega_emprestado(m, clube, p).desfecho == desfecho_compra::emprestado) ++n.emprestimos;
        return;
    }
    case 5: { // sends a borrowed player home, or buys him when the cash is ample
        const std::int32_t p = escolhe_em(
            m, clube, [](const jogador_& j, std::int32_t) { return j.emprestimo == emprestimo_aqui; });
        if (p < 0) return;
        const regras_jogador_ r = regras_do_jogador(m, p);
        const bool compra = r.menu_comprar && caixa > 4 * std::int64_t{preco_compra_emprestado(m, p)};
        if (compra ? compra_emprestado(m, p) : cancela_emprestimo(m, p)) ++n.devolvidos;
        return;
    }
    case 6: { // offers one of his spare players for loan
        const std::int32_t p = dispensavel(m, clube);
        if (p >= 0 && regras_do_jogador(m, p).menu_emprestimo)
            m.jogadores[static_cast<std::size_t>(p)].emprestimo = emprestimo_oferecido;
        return;
    }
    default:
        return;
    }
}
