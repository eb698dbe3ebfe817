/*
 * Keeps each club's squad counters in `time_`: professionals, professionals per position, academy
 * players and professionals available for the current match kind. The two recounts zero the
 * counters and run every matching player through the same `conta`. `move_no_elenco` instead counts
 * one player into a scratch `time_` and subtracts that share from one club and adds it to the
 * other. Because both paths use `conta` with the same `tipo_dia` and date, an incremental move
 * gives what a recount on that date would give.
 */
#include "club/elenco_time.h"

#include <algorithm>

#include "world/indice.h"
#include "world/mundo.h"

namespace {

// Only these counters are reset, and they are the only fields of the scratch record that
// `move_no_elenco` reads.
void zera(time_& t) {
    t.nelenco = 0;
    t.njuniores = 0;
    t.disponiveis = 0;
    for (auto& n : t.nposicao)
        n = 0;
}

void conta(time_& t, const jogador_& j, std::int32_t tipo_dia, double data_atual) {
    // Academy players count only in `njuniores`, never in the squad, position or availability
    // counts.
    if (j.junior) {
        ++t.njuniores;
        return;
    }
    ++t.nelenco;
    if (j.posicao >= 0 && j.posicao < num_posicoes) ++t.nposicao[j.posicao];
    // Three yellow cards of the kind suspend the player for its next match as a suspension does.
    const bool suspenso = tipo_dia >= 0 && tipo_dia < num_tipos_jogador &&
                          (j.suspensao[tipo_dia] > 0 || j.amarelos[tipo_dia] >= 3);
    // A player is injured only while `lesionado_ate` is later than the date, so an injury ending
    // today leaves him available; a `tipo_dia` out of range never suspends him.
    if (!suspenso && j.lesionado_ate <= data_atual) ++t.disponiveis;
}

} // namespace

void conta_elencos(Mundo& m, double data_atual) {
    for (time_& t : m.times)
        zera(t);
    for (const jogador_& j : m.jogadores)
        if (indice_valido(m.times, j.time))
            conta(m.times[static_cast<std::size_t>(j.time)], j, m.estado.tipo_dia, data_atual);
}

void conta_elenco_time(Mundo& m, std::int32_t clube, double data_atual) {
    if (!indice_valido(m.times, clube)) return;
    time_& t = m.times[static_cast<std::size_t>(clube)];
    zera(t);
    for (const jogador_& j : m.jogadores)
        if (j.time == clube) conta(t, j, m.estado.tipo_dia, data_atual);
}

void move_no_elenco(Mundo& m, std::int32_t jogador, std::int32_t origem, std::int32_t destino,
                    double data_atual) {
    if (!indice_valido(m.jogadores, jogador)) return;
    time_ parte;
    zera(parte);
    conta(parte, m.jogadores[static_cast<std::size_t>(jogador)], m.estado.tipo_dia, data_atual);
    const auto aplica = [&](std::int32_t clube, std::int32_t sinal) {
        if (!indice_valido(m.times, clube)) return;
        time_& t = m.times[static_cast<std::size_t>(clube)];
        // The floor at 0 keeps a club's counters from going negative when the removal takes away
        // more than was counted. When origin and destination are the same, the subtraction and
        // addition cancel unless that floor cut in.
        t.nelenco = std::max(t.nelenco + sinal * parte.nelenco, 0);
        t.njuniores = std::max(t.njuniores + sinal * parte.njuniores, 0);
        t.disponiveis = std::max(t.disponiveis + sinal * parte.disponiveis, 0);
        for (std::int32_t q = 0; q < num_posicoes; ++q)
            t.nposicao[q] = std::max(t.nposicao[q] + sinal * parte.nposicao[q], 0);
    };
    aplica(origem, -1);
    aplica(destino, 1);
}
