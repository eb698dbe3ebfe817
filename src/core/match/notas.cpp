/*
 * Rates each player after a match from the side's result, team statistics and the player's own
 * events, and archives the ratings. `avalia_partida` runs per match: it rates substituted-off
 * players and then each side's starters, and it fills appearances, per-competition rating sums and
 * the round's candidate list. `monta_time_da_rodada` then takes one candidate per pitch place for
 * each division and marks it used. An `eventos_por_jogador_` built from `m.eventos_do_dia` lets
 * each player's lookup skip to their own events; a stale or missing index falls back to scanning
 * the whole log.
 */
#include "match/notas.h"

#include <algorithm>
#include <array>

#include "match/arquivo_partidas.h"
#include "match/em_campo.h"
#include "match/estatisticas_jogador.h"
#include "world/arredonda.h"
#include "world/mundo.h"

namespace {

bool jogo_valido(const Mundo& m, std::int32_t jogo) {
    return jogo >= 1 && static_cast<std::size_t>(jogo) < m.jogos.size();
}

// Stands in for the slot of substituted-off players, who are rated with slot -1.
std::int32_t slot_padrao(std::int32_t posicao) {
    switch (posicao) {
    case goleiro:
        return 1;
    case lateral:
        return 2;
    case zagueiro:
        return 7;
    case meio_campo:
        return 15;
    default:
        return 23;
    }
}

bool entre(std::int32_t s, std::int32_t a, std::int32_t b) {
    return s >= a && s <= b;
}

// The slot fits the player's position for the rating averages.
bool slot_da_posicao(const jogador_& j, std::int32_t s) {
    switch (j.posicao) {
    case goleiro:
        return s == 1;
    case lateral:
        return j.lado == 0 ? (s == 9 || s == 17) : j.lado == 1 ? (s == 2 || s == 10) : false;
    case zagueiro:
        return entre(s, 3, 8);
    case meio_campo:
        return entre(s, 10, 17);
    case atacante:
        return entre(s, 18, 25);
    default:
        return false;
    }
}

// Example: a midfielder in slot 17 gets 1, then 3. Because the `funcao` test runs first, that 3
// stays even when `funcao` is 0. Slots in no range keep 0.
std::int32_t categoria(const jogador_& j, std::int32_t s) {
    std::int32_t c = 0;
    if (s == 1)
        c = 0;
    else if (s == 9 || s == 17)
        c = 1;
    else if (entre(s, 3, 8))
        c = 2;
    else if (entre(s, 14, 16))
        c = 3;
    else if (entre(s, 18, 25))
        c = 4;
    else if (s == 2 || s == 10)
        c = 5;
    else if (entre(s, 11, 13))
        c = 7;
    if (c == 3 && j.funcao == 0) c = 7;
    if ((c == 5 || c == 1) && j.posicao == meio_campo) c = 3;
    return c;
}

// Calls f on every event of m.eventos_do_dia that may concern `jogador`, in log order: through the
// index when it was taken from this list, else on every event.
template <class F>
void eventos_do_jogador(const Mundo& m, std::int32_t jogador, const eventos_por_jogador_* indice, F f) {
    // An index built when the log was shorter no longer matches, so every event is visited.
    // Callers therefore still check each event's player themselves.
    if (!indice || indice->total != m.eventos_do_dia.size()) {
        for (const evento_& e : m.eventos_do_dia)
            f(e);
        return;
    }
    // Only the player half is compared, so all of one player's pairs are found, in event-index
    // order.
    const auto [de, ate] =
        std::equal_range(indice->pares.begin(), indice->pares.end(), std::pair{jogador, std::int32_t{0}},
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto it = de; it != ate; ++it)
        f(m.eventos_do_dia[static_cast<std::size_t>(it->second)]);
}

} // namespace

// Each event is filed under its player. A substitution is also filed under its `extra` unless that
// equals the player, so the incoming player finds it too. Reserving twice the event count covers
// the worst case, and sorting orders pairs by player, then event index.
eventos_por_jogador_::eventos_por_jogador_(const std::vector<evento_>& eventos) : total(eventos.size()) {
    pares.reserve(2 * eventos.size());
    for (std::size_t i = 0; i < eventos.size(); ++i) {
        const evento_& e = eventos[i];
        const auto indice = static_cast<std::int32_t>(i);
        pares.emplace_back(e.jogador, indice);
        if (e.tipo == evento_substituicao && e.extra != e.jogador) pares.emplace_back(e.extra, indice);
    }
    std::sort(pares.begin(), pares.end());
}

// Only the first decisive substitution sets `passos`. Example: coming on at step 100 gives 182 -
// 100 = 82; being taken off again at 150 gives 150 - 100 = 50; a starter taken off at 120 gives
// 120. Only kind-19 substitutions count, not injury substitutions.
resumo_jogador_ resumo_jogador(const Mundo& m, std::int32_t jogador, const eventos_por_jogador_* indice) {
    resumo_jogador_ r;
    bool entrou = false;
    std::int32_t passo_entrada = 0;
    bool decidido = false;
    // Another player's event counts only when it is the substitution that brings this one on.
    eventos_do_jogador(m, jogador, indice, [&](const evento_& e) {
        const bool dele = e.jogador == jogador;
        if (dele) {
            switch (e.tipo) {
            case evento_gol:
            case evento_gol_falta:
            case evento_gol_penalti:
                ++r.gols;
                break;
            case evento_gol_contra:
                ++r.gols_contra;
                break;
            case evento_penalti_perdido:
                ++r.penaltis_perdidos;
                break;
            case evento_cartao:
                if (e.extra == cartao_amarelo)
                    ++r.amarelos;
                else if (e.extra == cartao_vermelho || e.extra == cartao_segundo_amarelo)
                    ++r.expulsoes;
                break;
            default:
                break;
            }
        }
        if (e.tipo != evento_substituicao || decidido) return;
        if (entrou && dele) { // came on, then taken off
            r.passos = e.passo - passo_entrada;
            decidido = true;
        } else if (!entrou && dele) {
            r.passos = e.passo;
            decidido = true;
        } else if (!entrou && e.extra == jogador) {
            entrou = true;
            passo_entrada = e.passo;
            r.passos = ultimo_passo_normal - e.passo;
        }
    });
    return r;
}

// One mark per player, by priority: a second yellow (3) before a red (2) before a yellow (1).
std::int32_t cartoes_jogador_::marca() const {
    if (segundos_amarelos > 0) return 3;
    if (vermelhos > 0) return 2;
    if (amarelos > 0) return 1;
    return 0;
}

cartoes_jogador_ cartoes_do_jogador(const Mundo& m, std::int32_t jogador,
                                    const eventos_por_jogador_* indice) {
    cartoes_jogador_ c;
    eventos_do_jogador(m, jogador, indice, [&](const evento_& e) {
        if (e.jogador != jogador) return;
        if (e.tipo == evento_cartao) {
            if (e.extra == cartao_amarelo)
                ++c.amarelos;
            else if (e.extra == cartao_vermelho)
                ++c.vermelhos;
            else if (e.extra == cartao_segundo_amarelo)
                ++c.segundos_amarelos;
        } else if (e.tipo == evento_lesao) {
            ++c.lesoes;
        }
    });
    return c;
}

// A club that is not the home club is treated as the away side. The rating starts from the result
// and strength (5.0 for a draw at strength 40, for example), is moved in half points by the team
// statistics and the player's events, and is then lifted by 2.
float nota_partida(Mundo& m, std::int32_t jogador, std::int32_t jogo, std::int32_t clube, std::int32_t s,
                   const eventos_por_jogador_* indice) {
    if (!jogador_existe(m, jogador) || !jogo_valido(m, jogo)) return 0.0F;
    const jogador_& p = m.jogadores[static_cast<std::size_t>(jogador)];
    const jogo_& j = m.jogos[static_cast<std::size_t>(jogo)];
    const std::int32_t eu = j.clube[time_casa] == clube ? time_casa : time_fora;
    const std::int32_t ele = outro_time(eu);
    if (s == -1) s = slot_padrao(p.posicao);

    // Half points are exact in a double; the rating is built in half-point units.
    double n = 5.0;
    const std::int32_t f = p.forca;
    const bool dentro = f >= 1 && f <= 100;
    if (j.gols[eu] > j.gols[ele]) {
        if (dentro) n = f <= 30 ? 5.0 : f <= 60 ? 5.5 : 6.0;
    } else if (j.gols[eu] == j.gols[ele]) {
        if (dentro) n = f <= 60 ? 5.0 : 6.0;
    } else if (dentro) {
        n = f <= 30 ? 4.0 : f <= 60 ? 4.5 : f <= 90 ? 5.0 : 5.5;
    }
    // A goalkeeper starts at 4.5 whatever the result.
    if (p.posicao == goleiro) n = 4.5;
    // A player outside the slot's own position loses 1.5.
    if (!slot_valido(s) || p.posicao != slot_posicao[static_cast<std::size_t>(s)].posicao) n -= 1.5;

    if (entre(s, 10, 17)) {
        if (j.posse[eu] > j.posse[ele]) {
            n += m.Random(3) == 1 ? 0.5 : 1.0;
            if (entre(s, 14, 17)) n += m.Random(3) == 1 ? 1.0 : 0.5;
            if (p.funcao == 0) n += 0.5;
        } else if (j.posse[eu] < j.posse[ele]) {
            n -= m.Random(3) == 1 ? 1.0 : 0.5;
            if (p.funcao == 0) n -= 0.5;
        }
    }
    n += 0.5 * p.gols_partida;

    if (entre(s, 1, 13)) {
        if (j.roubadas[eu] > j.roubadas[ele]) {
            n += m.Random(3) == 1 ? 1.0 : 0.5;
            if (m.Random(4) == 1 && entre(s, 3, 8)) n += 0.5;
            if (m.Random(4) == 1 && entre(s, 11, 13)) n += 0.5;
        } else if (j.roubadas[eu] < j.roubadas[ele]) {
            n -= 0.5;
            if (m.Random(4) == 1 && entre(s, 3, 8)) n -= 0.5;
            if (m.Random(4) == 1 && entre(s, 11, 13)) n -= 0.5;
        }
    }

    const std::int32_t S = j.finalizacoes[ele];
    const std::int32_t G = j.gols[ele];
    if (s == 1) {
        // Example: 8 shots against and 2 goals give 6 saves against a threshold of 4, so +1, then
        // -1 for the two goals.
        n += S - G > arredonda32(S * 0.5) ? 1.0 : -1.0;
        if (G >= 5)
            n -= 3.0;
        else if (G == 4)
            n -= 2.5;
        else if (G == 2 || G == 3)
            n -= 1.0;
        else if (G == 1)
            n -= 0.5;
        else
            n += 1.0;
        if (S < 5) n -= 1.0;
        if (S > 5 && G < 2) n += m.Random(3) == 1 ? 1.0 : 0.5;
    }

    if (entre(s, 14, 25)) {
        const std::int32_t T = j.finalizacoes[eu];
        const std::int32_t F = j.gols[eu];
        // Example: 40 shots and 1 goal miss both the 4-goal (10 %) and 2-goal (5 %) targets,
        // costing 2.
        for (const double fator : {0.1, 0.05}) {
            if (F < arredonda32(T * fator)) {
                n -= 1.0;
                if (m.Random(3) == 1 && entre(s, 18, 25)) n -= 0.5;
            }
        }
    }

    if (entre(s, 1, 13)) {
        if (G == 0) {
            n += 0.5;
            if (m.Random(3) == 1 && entre(s, 3, 8)) n += 0.5;
            if (m.Random(3) == 1 && entre(s, 11, 13)) n += 0.5;
        } else {
            n -= 0.5 * G;
            if (m.Random(3) == 1 && entre(s, 3, 8)) n -= 0.5;
            if (m.Random(3) == 1 && entre(s, 11, 13)) n -= 0.5;
        }
    }

    const resumo_jogador_ r = resumo_jogador(m, jogador, indice);
    n += r.gols - r.gols_contra - r.penaltis_perdidos - r.amarelos - 2 * r.expulsoes;
    n += 2.0;
    // A rating below 6 has a 1-in-11 chance of jumping to 8. A rating still below 5 is redrawn as
    // 3 + Random(2).
    if (n < 6.0 && m.Random(11) == 1) n = 8.0;
    if (n < 5.0) n = 3 + m.Random(2);
    // For a goalkeeper, shots faced can replace the rating outright; the later tests win, so more
    // than 20 shots and a clean sheet give 7 + Random(4).
    if (s == 1) {
        if (S < 3) n = 5 + m.Random(3);
        if (S > 15 && G < 4) n = 6 + m.Random(3);
        if (S > 20 && G < 2) n = 6 + m.Random(4);
        if (S > 20 && G == 0) n = 7 + m.Random(4);
    }
    // A rating of 10 or more stays 10 only 1 time in 8; otherwise it becomes 8 + Random(2).
    if (n >= 10.0) n = m.Random(8) == 1 ? 10.0 : 8 + m.Random(2);
    // Fewer than 30 steps played without a goal gives 0, meaning not rated. Fewer than 60 steps
    // costs one point.
    if (r.passos < 30 && r.gols == 0) return 0.0F;
    if (r.passos < 60) n -= 1.0;
    // The bands above keep the rating within 2.0..10.0.
    return static_cast<float>(std::clamp(n, 2.0, 10.0));
}

// Sums are kept per player and competition, and the lookup key runs over all player indices.
void acumula_nota(Mundo& m, std::int32_t jogador, std::int32_t competicao, std::int32_t s, float nota) {
    if (!jogador_existe(m, jogador)) return;
    const jogador_& p = m.jogadores[static_cast<std::size_t>(jogador)];
    if (!slot_da_posicao(p, s)) return;
    arquivos_partidas_& a = m.arquivo;
    const std::int32_t i = a.chave_notas.procura(
        a.notas_competicao, m.jogadores.size(), jogador, static_cast<std::uint32_t>(competicao),
        [](const nota_competicao_& e) { return std::uint64_t{static_cast<std::uint32_t>(e.competicao)}; });
    // A new record starts with this rating, one game and the category of this slot. `acrescentada`
    // must follow the append so the key finds the record next time.
    if (i < 0) {
        a.notas_competicao.push_back({jogador, p.time, competicao, nota, 1.0F, categoria(p, s)});
        a.chave_notas.acrescentada(jogador);
        return;
    }
    nota_competicao_& e = a.notas_competicao[static_cast<std::size_t>(i)];
    e.soma += nota;
    e.jogos += 1.0F;
}

void avalia_partida(Mundo& m, std::int32_t jogo, std::int32_t arquivada, std::int32_t competicao,
                    const eventos_por_jogador_* indice) {
    if (!jogo_valido(m, jogo)) return;
    arquivos_partidas_& a = m.arquivo;
    for (const evento_ e : m.eventos_do_dia) { // a copy: the rating reads the list, never appends
        if (e.jogo != jogo || (e.tipo != evento_substituicao && e.tipo != evento_substituicao_lesao))
            continue;
        // Players taken off are counted as appearances and rated at their position's default slot.
        registra_estatistica(m, e.jogador, e.clube, competicao, "j");
        const cartoes_jogador_ c = cartoes_do_jogador(m, e.jogador, indice);
        atuacao_substituido_ r;
        r.sai = e.jogador;
        r.entra = e.extra;
        r.passo = e.passo;
        r.nota = nota_partida(m, e.jogador, jogo, e.clube, -1, indice);
        r.partida = arquivada;
        r.clube = e.clube;
        r.cartao = c.marca();
        r.lesoes = c.lesoes;
        a.atuacoes_substituidos.push_back(r);
    }
    // A copy of the match, as with the event list above.
    const jogo_ j = m.jogos[static_cast<std::size_t>(jogo)];
    for (const std::int32_t t : {time_casa, time_fora}) {
        const escalacao_* e = escalacao_em(m, j.escalacao[t]);
        if (!e) continue;
        const std::int32_t clube = j.clube[t];
        for (std::int32_t k = 1; k <= num_titulares; ++k) {
            const std::int32_t p = e->titulares[static_cast<std::size_t>(k)];
            if (!jogador_existe(m, p)) continue;
            const std::int32_t s = e->posicao_campo[static_cast<std::size_t>(k)];
            registra_estatistica(m, p, clube, competicao, "j");
            const float nota = nota_partida(m, p, jogo, clube, s, indice);
            const cartoes_jogador_ c = cartoes_do_jogador(m, p, indice);
            atuacao_ r;
            r.partida = arquivada;
            r.jogador = p;
            // Slot 10 is archived as 14.
            r.slot = s == 10 ? 14 : s;
            r.nota = nota;
            r.escalado = m.jogadores[static_cast<std::size_t>(p)].escalado;
            r.clube = clube;
            r.cartao = c.marca();
            r.lesoes = c.lesoes;
            a.atuacoes.push_back(r);
            // The random number breaks ties between equal ratings in the round's ranking.
            a.candidatos_rodada.push_back({p, nota, j.divisao, competicao, s, m.Random(100), false});
            acumula_nota(m, p, competicao, s, nota);
        }
    }
}

void monta_time_da_rodada(Mundo& m, std::int32_t pais, std::int32_t rodada) {
    if (pais < 0 || static_cast<std::size_t>(pais) >= m.paises.size()) return;
    auto& c = m.arquivo.candidatos_rodada;
    // Division, rating (highest first), the drawn number, then the player: a full order.
    std::sort(c.begin(), c.end(), [](const candidato_rodada_& x, const candidato_rodada_& y) {
        if (x.divisao != y.divisao) return x.divisao < y.divisao;
        if (x.nota != y.nota) return x.nota > y.nota;
        if (x.sorteio != y.sorteio) return x.sorteio < y.sorteio;
        return x.jogador < y.jogador;
    });
    // Eleven places, each with the slot range it accepts. The centre back, central midfield and
    // attack ranges each appear twice, and `usado` keeps one player from filling both places.
    static constexpr std::array<std::array<std::int32_t, 2>, 11> faixas{
        {{1, 1}, {2, 2}, {3, 8}, {3, 8}, {9, 9}, {11, 13}, {11, 13}, {14, 16}, {14, 16}, {18, 25}, {18, 25}}};
    const std::int32_t divisoes =
        std::clamp(m.paises[static_cast<std::size_t>(pais)].num_divisoes, 0, max_divisoes);
    for (std::int32_t d = 1; d <= divisoes; ++d) {
        timerodada_ t;
        t.temporada = m.estado.temporada;
        t.rodada = rodada;
        // A place with no fitting candidate keeps its default. The team's competition is that of
        // the last candidate placed.
        for (std::size_t lugar = 0; lugar < faixas.size(); ++lugar) {
            for (candidato_rodada_& k : c) {
                if (k.usado || k.divisao != d || k.slot < faixas[lugar][0] || k.slot > faixas[lugar][1])
                    continue;
                k.usado = true;
                t.jogadores[lugar] = k.jogador;
                t.clubes[lugar] =
                    jogador_existe(m, k.jogador) ? m.jogadores[static_cast<std::size_t>(k.jogador)].time : -1;
                t.competicao = k.competicao;
                break;
            }
        }
        m.arquivo.times_rodada.push_back(t);
    }
}
