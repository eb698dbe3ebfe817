// Penalty shootouts.
#include "match/disputa_penaltis.h"

#include <algorithm>

#include "match/contexto_partida.h"
#include "match/em_campo.h"
#include "match/jogo.h"
#include "match/penaltis.h"

namespace {

// Returns null when either the club index or its line-up index is out of range; callers treat that
// as a side with no takers.
const escalacao_* escalacao_do_clube(const Mundo& m, std::int32_t clube) {
    if (clube < 0 || static_cast<std::size_t>(clube) >= m.times.size()) return nullptr;
    return escalacao_em(m, m.times[clube].escalacao);
}

// An answer made of the offered players, each exactly once.
bool ordem_valida(const std::vector<std::int32_t>& disponiveis, std::vector<std::int32_t> ordem) {
    // `ordem` is taken by value so it can be sorted here. Sorting both and comparing accepts only
    // a reordering of the offered players, so duplicates, strangers or a wrong length fail.
    if (ordem.size() != disponiveis.size()) return false;
    std::vector<std::int32_t> esperado = disponiveis;
    std::sort(esperado.begin(), esperado.end());
    std::sort(ordem.begin(), ordem.end());
    return ordem == esperado;
}

// The human coach's order of takers. With nobody left on the pitch the list is empty and the screen is
// completed with an empty order: every kick of that side is then missed.
std::vector<std::int32_t> ordem_humana(Mundo& m, std::int32_t jogo, std::int32_t equipe, std::int32_t clube,
                                       std::int32_t adversario) {
    pedido_ordem_penaltis_ pedido;
    pedido.jogo = jogo;
    pedido.equipe = equipe;
    pedido.clube = clube;
    pedido.adversario = adversario;
    if (const escalacao_* e = escalacao_do_clube(m, clube)) pedido.disponiveis = jogadores_listados(m, *e);
    // The suggestion is the listed players in reverse, and it is also the fallback below.
    pedido.sugestao.assign(pedido.disponiveis.rbegin(), pedido.disponiveis.rend());
    std::vector<std::int32_t> ordem = decisoes_do_dia(m).ordem_penaltis(m, pedido);
    // An answer that is not a reordering of the offered players is replaced by the suggestion.
    // With nobody offered, the empty answer already matches.
    if (!ordem_valida(pedido.disponiveis, ordem)) ordem = pedido.sugestao;
    return ordem;
}

} // namespace

std::vector<std::int32_t> batedores_computador(const Mundo& m, std::int32_t clube) {
    std::vector<std::int32_t> lista;
    const escalacao_* e = escalacao_do_clube(m, clube);
    if (!e) return lista;
    // Within one slot the starters keep entry order, and only players still on the pitch are
    // listed.
    for (std::int32_t s = num_slots; s >= 1; --s)
        for (std::int32_t j = 1; j <= num_titulares; ++j)
            if (e->posicao_campo[j] == s && em_campo(m, e->titulares[j])) lista.push_back(e->titulares[j]);
    return lista;
}

disputa_penaltis_ disputa_calculada(Mundo& m, std::int32_t clube_casa, std::int32_t clube_fora) {
    disputa_penaltis_ d;
    d.clube_casa = clube_casa;
    d.clube_fora = clube_fora;
    // For example, c = 3 and f = 3 give a home win by 5 to 4, while c = 1 and f = 5 give an away
    // win by 7 to 6.
    const std::int32_t c = m.Random(7);
    const std::int32_t f = m.Random(7);
    if (c >= f) {
        d.gols_casa = c + 2;
        d.gols_fora = c + 1;
        d.vencedor = time_casa;
    } else {
        d.gols_fora = f + 2;
        d.gols_casa = f + 1;
        d.vencedor = time_fora;
    }
    return d;
}

disputa_penaltis_ disputa_cobrada(Mundo& m, std::int32_t clube_casa, std::int32_t clube_fora,
                                  const std::vector<std::int32_t>& batedores_casa,
                                  const std::vector<std::int32_t>& batedores_fora) {
    // Nobody to kick on either side would never end.
    if (batedores_casa.empty() && batedores_fora.empty()) return disputa_calculada(m, clube_casa, clube_fora);
    disputa_penaltis_ d;
    d.clube_casa = clube_casa;
    d.clube_fora = clube_fora;
    // H and A alias the result's goals, so the loop scores straight into `d`.
    std::int32_t& H = d.gols_casa;
    std::int32_t& A = d.gols_fora;
    // Each list wraps: with four takers, turn 5 (`vez` 4) goes back to the first. With an empty
    // list there is no taker and the kick keeps the record's default.
    auto cobra = [&](std::int32_t equipe, const std::vector<std::int32_t>& lista, std::size_t vez) {
        cobranca_ c;
        c.equipe = equipe;
        if (!lista.empty()) {
            c.batedor = lista[vez % lista.size()];
            c.gol = m.Random(3) < 2;
        }
        d.cobrancas.push_back(c);
        return c.gol;
    };
    // The loop only ends at one of the breaks below.
    for (std::int32_t r = 1;; ++r) {
        const std::size_t vez = static_cast<std::size_t>(r - 1);
        const bool gol_casa = cobra(time_casa, batedores_casa, vez);
        if (gol_casa) ++H;
        if (r <= 5) {
            // After the home kick of turn r, away still has 6 - r kicks (this turn's and 5 - r
            // more). For example, r = 4, H = 4, A = 1: 4 > 3, so home is out of reach. Only a
            // scoring kick can create this lead.
            if (gol_casa && H > A + 6 - r) {
                d.vencedor = time_casa;
                break;
            }
            // Home has 5 - r kicks left after this one. For example, r = 4, H = 0, A = 3: 3 > 1,
            // so away wins before kicking.
            if (A > H + 5 - r) {
                d.vencedor = time_fora;
                break;
            }
        }
        const bool gol_fora = cobra(time_fora, batedores_fora, vez);
        if (gol_fora) ++A;
        if (r <= 5) {
            // After the away kick both sides have 5 - r kicks left, so a lead bigger than that
            // cannot be caught.
            if (gol_fora && A > H + 5 - r) {
                d.vencedor = time_fora;
                break;
            }
            if (H > A + 5 - r) {
                d.vencedor = time_casa;
                break;
            }
        } else if (H != A) {
            d.vencedor = H > A ? time_casa : time_fora;
            break;
        }
    }
    return d;
}

disputa_penaltis_ decide_disputa(Mundo& m, std::int32_t clube_casa, std::int32_t clube_fora,
                                 std::int32_t jogo) {
    // A human club only counts when a person can be asked.
    const bool pessoa = pessoa_pode_decidir(m);
    const bool humano_casa = pessoa && clube_humano(m, clube_casa);
    const bool humano_fora = pessoa && clube_humano(m, clube_fora);
    disputa_penaltis_ d;
    // Once either side is human, the whole shootout is kicked and shown, and the computer side, if
    // any, gets its starters by slot.
    if (humano_casa || humano_fora) {
        const std::vector<std::int32_t> casa = humano_casa
                                                   ? ordem_humana(m, jogo, time_casa, clube_casa, clube_fora)
                                                   : batedores_computador(m, clube_casa);
        const std::vector<std::int32_t> fora = humano_fora
                                                   ? ordem_humana(m, jogo, time_fora, clube_fora, clube_casa)
                                                   : batedores_computador(m, clube_fora);
        d = disputa_cobrada(m, clube_casa, clube_fora, casa, fora);
        d.jogo = jogo;
        decisoes_do_dia(m).mostra_disputa(m, d);
    } else if (!m.estado.op_verpenalty || !pessoa) {
        d = disputa_calculada(m, clube_casa, clube_fora);
        d.jogo = jogo;
    } else {
        d = disputa_cobrada(m, clube_casa, clube_fora, batedores_computador(m, clube_casa),
                            batedores_computador(m, clube_fora));
        d.jogo = jogo;
        decisoes_do_dia(m).mostra_disputa(m, d);
    }
    return d;
}

std::int32_t disputa_penaltis(Mundo& m, std::int32_t jogo) {
    // Index 0 and indices past the group return 0 with nothing stored.
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= m.jogos.size()) return 0;
    jogo_& j = m.jogos[jogo];
    const disputa_penaltis_ d = decide_disputa(m, j.clube[time_casa], j.clube[time_fora], jogo);
    j.disputa_penaltis = 1;
    j.gols_disputa[time_casa] = d.gols_casa;
    j.gols_disputa[time_fora] = d.gols_fora;
    // The fixture is written only when `partida` is a valid index; -1 means the match has none.
    if (j.partida >= 0 && static_cast<std::size_t>(j.partida) < m.partidas.size()) {
        m.partidas[j.partida].penaltis_mandante = d.gols_casa;
        m.partidas[j.partida].penaltis_visitante = d.gols_fora;
    }
    return d.vencedor;
}
