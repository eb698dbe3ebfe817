/*
 * Decides which human coaches take a turn today. clube_joga_hoje tests one club against the day's
 * competition kind and the fixture list. vezes_do_dia lists the positions that pass, and
 * proxima_vez walks them, setting the current club and coach. The caller passes back the position
 * it returned to get the next turn.
 */
#include "club/vez_tecnico.h"

#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

#include <algorithm>

bool clube_joga_hoje(const Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return false;
    switch (m.estado.tipo_dia) {
    case tipo_amistoso: {
        const double hoje = data_do_dia(m);
        for (const partida_& p : m.partidas)
            if (p.tipo == tipo_amistoso && p.jogada == 0 && p.data == hoje &&
                (p.mandante == clube || p.visitante == clube))
                return true;
        return false;
    }
    case tipo_liga:
        return true;
    case tipo_copa: {
        // A club still in its cup; while the cup is in its first phases, only when its country's cup
        // plays that phase today (a cup that starts at the Oitavas has nothing on those days).
        const time_& t = m.times[static_cast<std::size_t>(clube)];
        if (!t.na_copa_nacional) return false;
        // Past the first phases, every club still in the cup plays, so no fixture search is
        // needed.
        if (m.estado.fase_copa > 1) return true;
        const double hoje = data_do_dia(m);
        const std::int32_t pais = indice_pais(m, t.pais);
        for (const partida_& p : m.partidas)
            if (p.tipo == tipo_copa && p.competicao == pais && p.rodada == m.estado.fase_copa &&
                p.data == hoje)
                return true;
        return false;
    }
    default:
        return false;
    }
}

std::vector<std::int32_t> vezes_do_dia(const Mundo& m) {
    std::vector<std::int32_t> vezes;
    const std::int32_t n = std::clamp(m.estado.num_humanos, 0, max_humanos);
    for (std::int32_t h = 0; h < n; ++h)
        if (clube_joga_hoje(m, m.estado.clubes_humanos[h])) vezes.push_back(h + 1);
    return vezes;
}

std::int32_t proxima_vez(Mundo& m, std::int32_t vez) {
    const std::int32_t n = std::clamp(m.estado.num_humanos, 0, max_humanos);
    // Positions are 1-based, so starting the scan at index `vez` begins just after the last turn.
    // For example, vez 2 starts at slot index 2, which is position 3.
    for (std::int32_t h = std::max(vez, 0); h < n; ++h) {
        const std::int32_t clube = m.estado.clubes_humanos[h];
        if (!clube_joga_hoje(m, clube)) continue;
        m.estado.clube_atual = clube;
        m.estado.tecnico_atual = m.times[static_cast<std::size_t>(clube)].tecnico;
        return h + 1;
    }
    return 0;
}
