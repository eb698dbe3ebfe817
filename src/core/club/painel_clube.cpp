/*
 * Gathers what the main club screen shows apart from squad management. This covers the ordered
 * squad list, the division line, the next fixture with its competition and stage texts, and the
 * head-to-head record from the result archive. It also gives per-player season numbers and the
 * referee of today's match. Each function reads the world without changing it. They rely on the
 * fixture list, the day's match groups and the archive being current.
 */
#include "club/painel_clube.h"

#include "match/rodada.h"
#include "season/copa.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <algorithm>
#include <map>

std::int32_t ordem_posicao(const jogador_& j) {
    switch (j.posicao) {
    case goleiro:
        return 0;
    case lateral:
        // Role is clamped per position, so codes never spill into the next position's range.
        // Out-of-range positions sort last at 11.
        return 2 + std::clamp(j.funcao, 0, 1);
    case zagueiro:
        return 4 + std::clamp(j.funcao, 0, 1);
    case meio_campo:
        return 6 + std::clamp(j.funcao, 0, 2);
    case atacante:
        return 9 + std::clamp(j.funcao, 0, 2);
    default:
        return 11;
    }
}

std::vector<std::int32_t> elenco_ordenado(const Mundo& m, std::int32_t clube) {
    std::vector<std::int32_t> r;
    if (!indice_valido(m.times, clube)) return r;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        if (m.jogadores[p].time == clube && !m.jogadores[p].junior) r.push_back(static_cast<std::int32_t>(p));
    // A stable sort keeps player-array order among players equal on all three keys.
    std::stable_sort(r.begin(), r.end(), [&m](std::int32_t a, std::int32_t b) {
        const jogador_& x = m.jogadores[static_cast<std::size_t>(a)];
        const jogador_& y = m.jogadores[static_cast<std::size_t>(b)];
        const std::int32_t ox = ordem_posicao(x), oy = ordem_posicao(y);
        if (ox != oy) return ox < oy;
        if (x.forca != y.forca) return x.forca < y.forca;
        return x.energia < y.energia;
    });
    return r;
}

std::string linha_divisao(const Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return {};
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    if (t.divisao <= 0) return {};
    std::string r = std::to_string(t.divisao) + "ª divisão";
    const std::int32_t tipo = m.estado.tipo_dia;
    // The placing shown is the one for today's competition kind. It is added only when positive
    // and when the kind is a valid index.
    if (tipo >= 0 && tipo < num_tipos_time && t.colocacao[tipo] > 0)
        r += " - " + std::to_string(t.colocacao[tipo]) + "º colocado";
    return r;
}

proximo_jogo_ proximo_jogo(const Mundo& m, std::int32_t clube) {
    proximo_jogo_ r;
    if (!indice_valido(m.times, clube)) return r;
    const double hoje = data_do_dia(m);
    for (std::size_t i = 0; i < m.partidas.size(); ++i) {
        const partida_& p = m.partidas[i];
        // Played fixtures and those dated before today are skipped. The strict comparison below
        // keeps the lowest index among fixtures on the same earliest date.
        if (p.jogada || p.data < hoje || (p.mandante != clube && p.visitante != clube)) continue;
        if (r.partida < 0 || p.data < m.partidas[static_cast<std::size_t>(r.partida)].data)
            r.partida = static_cast<std::int32_t>(i);
    }
    if (r.partida < 0) return r;
    const partida_& p = m.partidas[static_cast<std::size_t>(r.partida)];
    r.em_casa = p.mandante == clube;
    r.adversario = r.em_casa ? p.visitante : p.mandante;
    r.tipo = p.tipo;
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    const bool adversario_valido = indice_valido(m.times, r.adversario);
    // The opponent's league position stays 0 until the league has moved past round 1 of turn 1.
    // Negative placings are also shown as 0.
    const bool liga_comecou = !(m.estado.rodada_liga <= 1 && m.estado.turno_liga <= 1);
    if (adversario_valido && liga_comecou)
        r.colocacao_adversario =
            std::max(0, m.times[static_cast<std::size_t>(r.adversario)].colocacao[tipo_liga]);
    const std::string local = r.em_casa ? "Casa" : "Fora";
    switch (p.tipo) {
    case tipo_amistoso:
        r.competicao = adversario_valido && m.times[static_cast<std::size_t>(r.adversario)].pais != t.pais
                           ? "Amistoso Internacional"
                           : "Amistoso";
        r.local_fase = local;
        break;
    case tipo_liga:
        r.competicao = "Campeonato " + adjetivo_liga(t.pais);
        r.local_fase =
            local + " - " + std::to_string(p.rodada) + "ª rodada/" + std::to_string(p.turno) + "º turno";
        break;
    case tipo_copa: {
        static constexpr std::string_view fases[] = {"Fase preliminar", "1ª fase",          "Oitavas de final",
                                                     "Quartas de final", "Semi-final",      "Final"};
        // `competicao` on a cup fixture indexes the countries array. An invalid index falls back
        // to the club's own country for the cup name.
        const std::int32_t pais = indice_valido(m.paises, p.competicao)
                                      ? m.paises[static_cast<std::size_t>(p.competicao)].pais
                                      : t.pais;
        r.competicao = nome_copa(pais);
        r.local_fase = local;
        // The stage text is added only for rounds within the known phases; other rounds show just
        // the venue.
        if (p.rodada >= fase_preliminar && p.rodada <= fase_final)
            r.local_fase += " - " + std::string(fases[p.rodada]) + " - " + std::to_string(p.turno) + "º jogo";
        break;
    }
    default:
        // The other competitions bring their texts with them.
        r.local_fase = local;
        break;
    }
    return r;
}

historico_confrontos_ historico_confrontos(const Mundo& m, std::int32_t clube, std::int32_t adversario,
                                           std::size_t max_temporadas) {
    historico_confrontos_ h;
    if (clube < 0 || adversario < 0 || clube == adversario) return h;
    // std::greater<> orders seasons latest first, so the loop below keeps the newest
    // `max_temporadas` seasons.
    std::map<std::int32_t, std::vector<confronto_>, std::greater<>> por_temporada;
    for (const confronto_& c : m.arquivo.confrontos) {
        const bool ida = c.mandante == clube && c.visitante == adversario;
        const bool volta = c.mandante == adversario && c.visitante == clube;
        if (!ida && !volta) continue;
        ++h.jogos;
        // Each meeting is counted from both sides at once, so [1] mirrors [0]. Example: meetings
        // 2-1, 0-0 and 1-3 from the club's view give 3 games, one win, one loss and one draw, 3
        // goals for and 4 against.
        const std::int32_t meus = ida ? c.gols_mandante : c.gols_visitante;
        const std::int32_t deles = ida ? c.gols_visitante : c.gols_mandante;
        h.gols_pro[0] += meus;
        h.gols_contra[0] += deles;
        h.gols_pro[1] += deles;
        h.gols_contra[1] += meus;
        if (meus > deles) {
            ++h.vitorias[0];
            ++h.derrotas[1];
        } else if (deles > meus) {
            ++h.vitorias[1];
            ++h.derrotas[0];
        } else {
            ++h.empates;
        }
        h.tem_ultimo = true;
        // `ultimo` is overwritten on each match, ending with the last meeting in archive order.
        h.ultimo = c;
        por_temporada[c.temporada].push_back(c);
    }
    for (auto& [temporada, jogos] : por_temporada) {
        if (h.temporadas.size() >= max_temporadas) break;
        h.temporadas.emplace_back(temporada, std::move(jogos));
    }
    return h;
}

std::string titulo_confrontos(const historico_confrontos_& h) {
    return "Histórico de Confrontos  " + std::to_string(h.jogos) + (h.jogos == 1 ? " jogo" : " jogos") +
           " (" + std::to_string(h.empates) + (h.empates == 1 ? " empate)" : " empates)");
}

std::unordered_map<std::int32_t, numeros_temporada_> numeros_da_temporada(const Mundo& m,
                                                                          std::int32_t clube) {
    std::unordered_map<std::int32_t, numeros_temporada_> r;
    for (const estatistica_temporada_& e : m.arquivo.estatisticas_temporada) {
        if (e.clube != clube || e.temporada != m.estado.temporada) continue;
        // A player may have several statistic rows for the club in the season; they are summed.
        numeros_temporada_& n = r[e.jogador];
        n.gols += e.gols;
        n.jogos += e.jogos;
        n.amarelos += e.amarelos;
    }
    return r;
}

std::int32_t arbitro_do_jogo(const Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return 0;
    for (const grupo_do_dia_& g : grupos_do_dia(m)) {
        std::int32_t i = 0;
        for (const std::int32_t indice : g.partidas) {
            if (!indice_valido(m.partidas, indice)) continue;
            const partida_& p = m.partidas[static_cast<std::size_t>(indice)];
            if (!indice_valido(m.times, p.mandante) || !indice_valido(m.times, p.visitante)) continue;
            // `i` counts only the group's matches with valid clubs, and restarts for each group.
            // The referee list is indexed modulo 12, and any entry outside 1..42 counts as none.
            ++i;
            if (p.mandante == clube || p.visitante == clube) {
                const std::int32_t n = m.estado.arbitros_dia[static_cast<std::size_t>((i - 1) % 12)];
                return n >= 1 && n <= 42 ? n : 0;
            }
        }
    }
    return 0;
}
