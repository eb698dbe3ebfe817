// The match engine's cost and its figures. Timings: one step, one whole match (kick-off, 190 ticks,
// strength recomputed after every step), a 40-match group stepped once. Figures over 10 000 matches
// between equal line-ups and between a strong and a weak one, with the result model's own expectations
// beside them. Everything on a fixed seed; nothing here passes or fails.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

#include "../tests/match/mundo_partida.h"
#include "match/disputa_penaltis.h"
#include "match/modelo_resultado.h"
#include "match/partida.h"

using namespace teste_partida;

namespace {

// Fixed seed for every two-club world built here, so timings and figures repeat from run to run.
constexpr std::uint64_t semente = 20260101;

// A fresh copy of the day for every match: energy, injuries and bans do not carry over.
struct dia_ {
    // Untouched world from which players and teams are restored before each match.
    Mundo base;
    // Working copy that matches are played in; it starts as a copy of base.
    Mundo m;
    // Builds base once from the fixed seed with the given home and away strengths (60 against 60
    // by default) and starts m as its copy.
    explicit dia_(std::int32_t forca_casa = 60, std::int32_t forca_fora = 60)
        : base(mundo_dois_clubes(semente, forca_casa, forca_fora)), m(base) {}
    // Restores only players and teams from base and clears the line-ups, so prepara_jogo builds
    // them afresh; the returned index is the new match in m.jogos.
    std::int32_t nova_partida() {
        m.jogadores = base.jogadores;
        m.times = base.times;
        m.escalacoes.clear();
        return prepara_jogo(m);
    }
};

// Times a single passo_partida call; once the match has run passos_partida steps a fresh one is
// prepared with the clock paused, so only live steps are measured.
void BM_passo_partida(benchmark::State& state) {
    dia_ d;
    std::int32_t jogo = d.nova_partida();
    for (auto _ : state) {
        if (d.m.jogos[jogo].passo >= passos_partida) {
            state.PauseTiming();
            jogo = d.nova_partida();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(passo_partida(d.m, jogo));
    }
}
BENCHMARK(BM_passo_partida);

// Each iteration resets the day and adds one match, clubs 0 against 1, with timing paused; only
// kick-off and playing to the end are timed.
void BM_partida_inteira(benchmark::State& state) {
    dia_ d;
    std::int64_t gols = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.m.jogadores = d.base.jogadores;
        d.m.times = d.base.times;
        d.m.escalacoes.clear();
        prepara_dia(d.m, {0, 1});
        novo_grupo(d.m);
        const std::int32_t jogo = acrescenta_jogo(d.m, 0, 1);
        state.ResumeTiming();
        inicia_partida(d.m, jogo);
        joga_ate_o_fim(d.m);
        gols += d.m.jogos[jogo].gols[time_casa] + d.m.jogos[jogo].gols[time_fora];
    }
    // kAvgIterations divides the summed goals by the iteration count, giving mean goals per match.
    state.counters["gols/partida"] =
        benchmark::Counter(static_cast<double>(gols), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_partida_inteira)->Unit(benchmark::kMicrosecond);

// 80 clubs, 40 matches kicked off; each iteration is one tick of the clock for all of them.
void BM_grupo_40(benchmark::State& state) {
    // Clubs 0 and 1 come from the two-club world; clubs 2..79 get strength 50 + c % 30, e.g. club
    // 2 is 52, club 29 is 79, club 30 is 50.
    Mundo base = mundo_dois_clubes(semente);
    for (std::int32_t c = 2; c < 80; ++c)
        acrescenta_clube(base, "Clube " + std::to_string(c), 50 + c % 30);
    std::vector<std::int32_t> clubes(80);
    for (std::int32_t c = 0; c < 80; ++c)
        clubes[c] = c;
    Mundo m = base;
    // Pairs club 2i at home against 2i+1 for i in 0..39, and kicks off all 40 matches on a freshly
    // restored day.
    auto prepara = [&] {
        m.jogadores = base.jogadores;
        m.times = base.times;
        m.escalacoes.clear();
        prepara_dia(m, clubes);
        novo_grupo(m);
        for (std::int32_t i = 0; i < 40; ++i)
            inicia_partida(m, acrescenta_jogo(m, 2 * i, 2 * i + 1));
    };
    prepara();
    std::int32_t relogio = 0;
    for (auto _ : state) {
        // After passos_partida ticks every match has ended, so the group is rebuilt untimed and
        // the clock restarts; passo_grupo thus always receives ticks 1..passos_partida.
        if (relogio == passos_partida) {
            state.PauseTiming();
            prepara();
            relogio = 0;
            state.ResumeTiming();
        }
        passo_grupo(m, ++relogio, false);
    }
}
BENCHMARK(BM_grupo_40)->Unit(benchmark::kMicrosecond);

// ---- figures ----

struct totais_ {
    std::int64_t partidas = 0, vitorias_casa = 0, empates = 0, vitorias_fora = 0;
    std::int64_t gols = 0, finalizacoes = 0, escanteios = 0, faltas = 0, amarelos = 0, vermelhos = 0;
    std::int64_t lesoes = 0, penaltis = 0, gols_penalti = 0, gols_falta = 0, substituicoes = 0;
    std::int64_t disputas = 0, disputas_casa = 0, gols_disputa = 0;
    std::int64_t cobradas = 0, cobradas_casa = 0, gols_cobradas = 0, cobrancas = 0;
    // The p_* fields add each match's model percentage (0..100) and gols_modelo its expected
    // goals; imprime divides both by the match count to get means.
    double p_casa = 0, p_empate = 0, p_fora = 0, gols_modelo = 0;
};

// Open-play goals the result model gives on average for index e: every roll of its tables weighed.
double gols_esperados(std::int32_t e, bool neutro) {
    const probabilidades_resultado_ p = probabilidades_resultado(e, neutro);
    // The goal tables look at the size of the index only, so -12 and 12 both give a = 12.
    const std::int32_t a = e < 0 ? -e : e;
    const std::int32_t classe = classe_indice(e);
    double empate = 0;
    for (std::int32_t r4 = 1; r4 <= 800; ++r4) {
        std::int32_t g = gols_empate(r4);
        if (a >= 15 && g >= 4) g = 1; // Random(3) on average
        empate += 2.0 * g;
    }
    empate /= 800;
    auto vitoria = [&](bool favorito) {
        double soma = 0;
        for (std::int32_t r2 = 1; r2 <= 100; ++r2) {
            const std::int32_t v = gols_vencedor(classe, favorito, r2);
            for (std::int32_t r3 = 1; r3 <= 100; ++r3) {
                const std::int32_t l = gols_perdedor(a, r3);
                // A loser's roll counts only when below the winner's goals, otherwise the loser
                // scores none: v = 2 with l = 3 adds 2, with l = 1 adds 3.
                soma += v + (l < v ? l : 0);
            }
        }
        return soma / 10000;
    };
    // At e = 0 the home side is taken as the favourite.
    const bool casa_favorita = e >= 0;
    return (p.vitoria_casa * vitoria(casa_favorita) + p.empate * empate +
            p.vitoria_fora * vitoria(!casa_favorita)) /
           100.0;
}

// Plays n matches of the given strengths, each on a fresh copy of the day, and adds up the
// engine's counts beside the model's expectations for the same index and venue.
totais_ joga_muitas(std::int32_t forca_casa, std::int32_t forca_fora, std::int32_t n) {
    dia_ d(forca_casa, forca_fora);
    totais_ t;
    for (std::int32_t i = 0; i < n; ++i) {
        Mundo& m = d.m;
        const std::int32_t jogo = d.nova_partida();
        // Ticks run 1..passos_partida, the same sequence passo_grupo receives in BM_grupo_40.
        for (std::int32_t relogio = 1; relogio <= passos_partida; ++relogio) {
            passo_grupo(m, relogio, false);
            // An ordinary event leaves its code pending: 7 is a corner.
            if (m.jogos[jogo].codigo_pendente == 7 && m.jogos[jogo].passo == relogio) ++t.escanteios;
        }
        const jogo_& j = m.jogos[jogo];
        ++t.partidas;
        // Each match lands in exactly one of home win, draw or away win, by its final goals.
        const std::int32_t gc = j.gols[time_casa], gf = j.gols[time_fora];
        if (gc > gf)
            ++t.vitorias_casa;
        else if (gc == gf)
            ++t.empates;
        else
            ++t.vitorias_fora;
        t.gols += gc + gf;
        for (std::int32_t s : {time_casa, time_fora}) {
            t.finalizacoes += j.finalizacoes[s];
            t.faltas += j.faltas[s];
            t.amarelos += j.amarelos[s];
            t.vermelhos += j.vermelhos[s];
            t.lesoes += j.lesoes[s];
            t.penaltis += j.penaltis_batidos[s];
        }
        for (const evento_& e : m.eventos_do_dia) {
            t.gols_penalti += e.tipo == evento_gol_penalti;
            t.gols_falta += e.tipo == evento_gol_falta;
            t.substituicoes += e.tipo == evento_substituicao || e.tipo == evento_substituicao_lesao;
        }
        // Uses the match's own difference index and venue, so engine and model are compared on the
        // same input.
        const probabilidades_resultado_ p = probabilidades_resultado(j.indice_diferenca, j.neutro != 0);
        t.p_casa += p.vitoria_casa;
        t.p_empate += p.empate;
        t.p_fora += p.vitoria_fora;
        t.gols_modelo += gols_esperados(j.indice_diferenca, j.neutro != 0);
        // Every drawn match is also decided on penalties twice: the computed shootout and a kicked
        // one with the computer's takers for clubs 0 and 1.
        if (gc == gf) {
            // A drawn knockout tie: the computed shootout, and one kicked by the same line-ups.
            ++t.disputas;
            // The returned side is the winner; a home win here is compared in imprime with the
            // expected 4/7.
            const std::int32_t v = disputa_penaltis(m, jogo);
            t.disputas_casa += v == time_casa;
            t.gols_disputa += j.gols_disputa[time_casa] + j.gols_disputa[time_fora];
            const disputa_penaltis_ dc =
                disputa_cobrada(m, 0, 1, batedores_computador(m, 0), batedores_computador(m, 1));
            ++t.cobradas;
            t.cobradas_casa += dc.vencedor == time_casa;
            t.gols_cobradas += dc.gols_casa + dc.gols_fora;
            t.cobrancas += static_cast<std::int64_t>(dc.cobrancas.size());
        }
    }
    return t;
}

// Engine columns are shares of the match count; the model columns divide summed percentages by the
// count, so they are already in percent.
void imprime(const char* titulo, const totais_& t) {
    const double n = static_cast<double>(t.partidas);
    auto por = [&](std::int64_t v) { return static_cast<double>(v) / n; };
    auto pct = [&](std::int64_t v) { return 100.0 * static_cast<double>(v) / n; };
    std::printf("\n%s: %lld partidas\n", titulo, static_cast<long long>(t.partidas));
    std::printf("  %-34s %9s %9s\n", "", "motor", "modelo");
    std::printf("  %-34s %8.1f%% %8.1f%%\n", "vitórias do mandante", pct(t.vitorias_casa), t.p_casa / n);
    std::printf("  %-34s %8.1f%% %8.1f%%\n", "empates", pct(t.empates), t.p_empate / n);
    std::printf("  %-34s %8.1f%% %8.1f%%\n", "vitórias do visitante", pct(t.vitorias_fora), t.p_fora / n);
    std::printf("  %-34s %9.2f %9.2f\n", "gols (modelo: só bola rolando)", por(t.gols), t.gols_modelo / n);
    std::printf("  %-34s %9.3f\n", "  gols de falta", por(t.gols_falta));
    std::printf("  %-34s %9.3f\n", "  gols de pênalti", por(t.gols_penalti));
    std::printf("  %-34s %9.2f\n", "finalizações", por(t.finalizacoes));
    std::printf("  %-34s %9.2f\n", "escanteios", por(t.escanteios));
    std::printf("  %-34s %9.2f\n", "faltas", por(t.faltas));
    std::printf("  %-34s %9.3f\n", "cartões amarelos", por(t.amarelos));
    std::printf("  %-34s %9.3f\n", "cartões vermelhos", por(t.vermelhos));
    std::printf("  %-34s %9.3f\n", "lesões", por(t.lesoes));
    std::printf("  %-34s %9.3f\n", "pênaltis", por(t.penaltis));
    std::printf("  %-34s %9.3f\n", "substituições", por(t.substituicoes));
    // With no draws the shootout lines divide by 1 instead of zero and print zeros.
    const double d = t.disputas > 0 ? static_cast<double>(t.disputas) : 1.0;
    std::printf("  disputas de pênaltis após empate: %lld\n", static_cast<long long>(t.disputas));
    std::printf("    calculada: mandante vence %5.1f%% (modelo 4/7 = 57.1%%), %.2f gols\n",
                100.0 * static_cast<double>(t.disputas_casa) / d, static_cast<double>(t.gols_disputa) / d);
    std::printf("    cobrada:   mandante vence %5.1f%%, %.2f gols, %.2f cobranças\n",
                100.0 * static_cast<double>(t.cobradas_casa) / d, static_cast<double>(t.gols_cobradas) / d,
                static_cast<double>(t.cobrancas) / d);
}

// Runs a single iteration of 20 000 matches, equal strengths and then 80 against 45, printing both
// tables to standard output; the counters keep the mean goals of each.
void BM_numeros_10000(benchmark::State& state) {
    for (auto _ : state) {
        const totais_ iguais = joga_muitas(60, 60, 10000);
        const totais_ desiguais = joga_muitas(80, 45, 10000);
        imprime("Iguais (60 x 60)", iguais);
        imprime("Forte x fraco (80 x 45)", desiguais);
        state.counters["iguais_gols"] =
            static_cast<double>(iguais.gols) / static_cast<double>(iguais.partidas);
        state.counters["desiguais_gols"] =
            static_cast<double>(desiguais.gols) / static_cast<double>(desiguais.partidas);
    }
}
BENCHMARK(BM_numeros_10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
