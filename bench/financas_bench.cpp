// The money of one week: every club of the world pays its weekly salary bill and its loan's interest,
// with Brazil alone and with every offered country. The database folder is $QUINTAVO_BASE, else "base"
// in the working folder.
#include <benchmark/benchmark.h>

#include <string>

#include "base_bench.h"
#include "club/financas.h"
#include "world/mundo.h"

namespace {

void BM_cobranca_semanal(benchmark::State& state) {
    config_novo_jogo_ cfg;
    std::string erro;
    if (!configura_novo_jogo(cfg, state.range(0) != 0, erro)) {
        state.SkipWithError(erro.c_str());
        return;
    }
    Mundo m;
    m.rng.semeia(2015);
    if (!novo_jogo(cfg, m, erro)) {
        state.SkipWithError(erro.c_str());
        return;
    }
    // Every third club owes the bank, so the interest is charged too.
    for (std::size_t c = 0; c < m.financas.size(); c += 3)
        lanca(m, static_cast<std::int32_t>(c), &financas_::emprestimo, 1000000);
    const auto clubes = static_cast<std::int32_t>(m.times.size());
    for (auto _ : state) {
        for (std::int32_t c = 0; c < clubes; ++c)
            cobra_semana(m, c, true);
        benchmark::DoNotOptimize(m.times.data());
    }
    state.counters["clubes"] = clubes;
    state.counters["por_clube"] =
        benchmark::Counter(static_cast<double>(clubes),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_cobranca_semanal)->Arg(0)->Arg(1)->ArgNames({"todos"})->Unit(benchmark::kMicrosecond);
