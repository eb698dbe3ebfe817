/*
 * Holds the day's matches in m.jogos, with entry 0 as filler so that match indices start at 1. The
 * calls run in order: novo_grupo clears the group, acrescenta_jogo adds each match, and
 * inicia_partida copies the starters and has the result model draw the score. Then passo_grupo
 * runs once per clock tick, advancing every match and awarding the goals scheduled for that tick.
 */
#include "match/grupo.h"

#include <vector>

#include "match/em_campo.h"
#include "match/modelo_resultado.h"
#include "match/partida.h"

void novo_grupo(Mundo& m) {
    // The single empty record keeps index 0 unused.
    m.jogos.assign(1, jogo_{});
    m.eventos_do_dia.clear();
    m.amarelados_do_dia.clear();
    m.gols_agendados.clear();
}

std::int32_t acrescenta_jogo(Mundo& m, std::int32_t mandante, std::int32_t visitante, std::int32_t partida,
                             std::int32_t competicao) {
    const auto valido = [&](std::int32_t c) {
        return c >= 0 && static_cast<std::size_t>(c) < m.times.size();
    };
    if (!valido(mandante) || !valido(visitante)) return -1;
    // This keeps index 0 reserved even when novo_grupo was never called.
    if (m.jogos.empty()) m.jogos.emplace_back();
    jogo_ j;
    j.competicao = competicao;
    j.divisao = m.times[mandante].divisao;
    // Entry 0 is filler; the home and visiting entries follow it.
    j.clube = {0, mandante, visitante};
    j.escalacao = {0, m.times[mandante].escalacao, m.times[visitante].escalacao};
    j.partida = partida;
    m.jogos.push_back(std::move(j));
    return static_cast<std::int32_t>(m.jogos.size() - 1);
}

void inicia_partida(Mundo& m, std::int32_t jogo) {
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= m.jogos.size()) return;
    jogo_& j = m.jogos[jogo];
    for (std::int32_t t : {time_casa, time_fora}) {
        if (const escalacao_* e = escalacao_em(m, j.escalacao[t])) {
            // A missing line-up leaves that side's kick-off copies as they were.
            j.titulares_inicio[t] = e->titulares;
            j.posicoes_inicio[t] = e->posicao_campo;
        }
    }
    prepara_placar(m, jogo);
}

void passo_grupo(Mundo& m, std::int32_t relogio, bool exibe) {
    // The matches with a goal scheduled for this step, found in one pass over the scheduled goals instead
    // of one pass per match: the others have nothing to award. Should the list grow meanwhile, every
    // match looks again.
    std::vector<std::uint8_t> com_gol(m.jogos.size(), 0);
    // Only goals at this tick for an existing match mark it.
    for (const gol_agendado_& g : m.gols_agendados)
        if (g.passo == relogio && g.jogo >= 1 && static_cast<std::size_t>(g.jogo) < com_gol.size())
            com_gol[static_cast<std::size_t>(g.jogo)] = 1;
    // A size change later in the loop means goals were scheduled during this tick.
    const std::size_t agendados = m.gols_agendados.size();
    for (std::size_t i = 1; i < m.jogos.size(); ++i) {
        const auto jogo = static_cast<std::int32_t>(i);
        // The step is skipped only when the tick is both past ultimo_passo_normal and past this
        // match's own last step.
        if (!(relogio > ultimo_passo_normal && relogio > m.jogos[i].ultimo_passo)) passo_partida(m, jogo);
        // Matches appended during the tick lie beyond com_gol and are always checked.
        if (i >= com_gol.size() || com_gol[i] || m.gols_agendados.size() != agendados)
            aplica_gols_agendados(m, relogio, jogo, exibe);
    }
}
