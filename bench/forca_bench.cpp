// Cost of the strength recomputation and of the result model on a fixed seed, and the result model's
// figures: the percentages and goals its tables imply beside those of 10 000 drawn results.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "match/calcula_forca.h"
#include "match/grupo.h"
#include "match/modelo_resultado.h"
#include "world/mundo.h"

namespace {

constexpr std::int32_t slots_442[] = {1, 22, 24, 11, 13, 14, 16, 2, 9, 6, 8};
constexpr std::int32_t posicoes_442[] = {goleiro,    atacante, atacante, meio_campo, meio_campo, meio_campo,
                                         meio_campo, lateral,  lateral,  zagueiro,   zagueiro};

// A world of `clubes` computer clubs with a 4-4-2 each, strengths drawn 30..89 from a fixed seed.
Mundo mundo_de_teste(std::int32_t clubes) {
    Mundo m;
    m.rng.semeia(2024);
    m.jogadores.resize(1);
    m.jogadores[0].time = -1;
    m.estado.tipo_dia = 1;
    for (std::int32_t c = 0; c < clubes; ++c) {
        time_ t;
        t.pais = pais_brasil;
        t.nivel = 1 + m.Random(25);
        m.times.push_back(t);
        escalacao_ e;
        for (std::int32_t i = 0; i < 11; ++i) {
            jogador_ j;
            j.time = c;
            j.posicao = posicoes_442[i];
            j.forca = 30 + m.Random(60);
            j.energia = 70 + m.Random(31);
            j.escalado = 1;
            m.jogadores.push_back(j);
            const std::int32_t entrada = i == 0 ? entrada_goleiro : i;
            e.titulares[entrada] = static_cast<std::int32_t>(m.jogadores.size() - 1);
            e.posicao_campo[entrada] = slots_442[i];
        }
        m.escalacoes.push_back(e);
        m.times[c].escalacao = c;
        calcula_forca(m, c);
    }
    return m;
}

void BM_calcula_forca(benchmark::State& state) {
    Mundo m = mundo_de_teste(1);
    for (auto _ : state) {
        calcula_forca(m, 0);
        benchmark::DoNotOptimize(m.escalacoes[0].total_ataque);
    }
}
BENCHMARK(BM_calcula_forca);

// Both line-ups of every match of a full group of 40, as after each step.
void BM_calcula_forca_grupo_40(benchmark::State& state) {
    Mundo m = mundo_de_teste(80);
    for (auto _ : state) {
        for (std::int32_t i = 0; i < 80; ++i)
            calcula_forca(m, i);
        benchmark::DoNotOptimize(m.escalacoes[79].total_ataque);
    }
}
BENCHMARK(BM_calcula_forca_grupo_40)->Unit(benchmark::kMicrosecond);

void BM_sorteia_resultado(benchmark::State& state) {
    Mundo m = mundo_de_teste(0);
    std::int32_t e = -30;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sorteia_resultado(m, e, false));
        e = e == 30 ? -30 : e + 1;
    }
}
BENCHMARK(BM_sorteia_resultado);

// Kick-off of a group of 40 matches: index, result and goal schedule of each.
void BM_prepara_placar_grupo_40(benchmark::State& state) {
    Mundo m = mundo_de_teste(80);
    novo_grupo(m);
    for (std::int32_t i = 0; i < 40; ++i)
        acrescenta_jogo(m, 2 * i, 2 * i + 1);
    for (auto _ : state) {
        m.gols_agendados.clear();
        for (std::int32_t jogo = 1; jogo <= 40; ++jogo)
            prepara_placar(m, jogo);
        benchmark::DoNotOptimize(m.gols_agendados.data());
    }
}
BENCHMARK(BM_prepara_placar_grupo_40)->Unit(benchmark::kMicrosecond);

// The figures of index e (argument 0) at a home (argument 1 = 0) or neutral venue: "prev_*" are what the
// tables imply, "sort_*" the share of 10 000 drawn results (seed 1).
void BM_modelo_resultado(benchmark::State& state) {
    const auto e = static_cast<std::int32_t>(state.range(0));
    const bool neutro = state.range(1) != 0;
    constexpr int n = 10000;
    double vc = 0, emp = 0, vf = 0, gc = 0, gf = 0;
    for (auto _ : state) {
        Mundo m;
        m.rng.semeia(1);
        vc = emp = vf = gc = gf = 0;
        for (int i = 0; i < n; ++i) {
            const resultado_sorteado_ r = sorteia_resultado(m, e, neutro);
            vc += r.desfecho == resultado_vitoria_casa;
            emp += r.desfecho == resultado_empate;
            vf += r.desfecho == resultado_vitoria_fora;
            gc += r.gols_casa;
            gf += r.gols_fora;
        }
    }
    const previsao_resultado_ p = previsao_resultado(e, neutro);
    state.counters["prev_casa%"] = p.vitoria_casa;
    state.counters["sort_casa%"] = 100 * vc / n;
    state.counters["prev_emp%"] = p.empate;
    state.counters["sort_emp%"] = 100 * emp / n;
    state.counters["prev_fora%"] = p.vitoria_fora;
    state.counters["sort_fora%"] = 100 * vf / n;
    state.counters["prev_gols"] = p.gols_casa + p.gols_fora;
    state.counters["sort_gols"] = (gc + gf) / n;
    state.counters["prev_gc"] = p.gols_casa;
    state.counters["prev_gf"] = p.gols_fora;
}
BENCHMARK(BM_modelo_resultado)
    ->ArgsProduct({{-30, -20, -10, -5, 0, 5, 10, 20, 30}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
