// One player search over the world of every offered country (about 100 000 players): the broadest one
// (every professional), one by a name's first letters, and a narrow one by position, strength and age.
// The database folder is $QUINTAVO_BASE, else "base" in the working folder.
#include <benchmark/benchmark.h>

#include <string>

#include "base_bench.h"
#include "transfers/busca_jogador.h"
#include "world/mundo.h"

namespace {

void BM_procura_jogadores(benchmark::State& state) {
    config_novo_jogo_ cfg;
    std::string erro;
    if (!configura_novo_jogo(cfg, true, erro)) {
        state.SkipWithError(erro.c_str());
        return;
    }
    Mundo m;
    m.rng.semeia(2015);
    if (!novo_jogo(cfg, m, erro)) {
        state.SkipWithError(erro.c_str());
        return;
    }
    criterios_ c;
    if (state.range(0) == 1) c.nome = "Ma";
    if (state.range(0) == 2) {
        c.posicao = atacante;
        c.forca = 3;
        c.idade = 0;
    }
    std::size_t achados = 0;
    for (auto _ : state) {
        const auto r = procura_jogadores(m, c);
        achados = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["jogadores"] = static_cast<double>(m.jogadores.size());
    state.counters["achados"] = static_cast<double>(achados);
}

} // namespace

BENCHMARK(BM_procura_jogadores)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgNames({"criterio"})
    ->Unit(benchmark::kMillisecond);
