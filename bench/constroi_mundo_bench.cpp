// Time of the whole construction of a new game over the default database (the folder scan, the leagues
// and the world), with Brazil alone and with every offered country, and the memory of the built world.
// The database folder is $QUINTAVO_BASE, else "base" in the working folder (the build folder, where
// quintavo-gerabase writes it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base_bench.h"
#include "database/varre_clubes.h"
#include "setup/novo_jogo.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

template <class V> double bytes_de(const V& v) {
    return static_cast<double>(v.capacity() * sizeof(typename V::value_type));
}

double bytes_textos(const std::vector<std::string>& v) {
    double total = bytes_de(v);
    for (const std::string& s : v)
        if (s.capacity() > 15) // beyond the short-string buffer
            total += static_cast<double>(s.capacity() + 1);
    return total;
}

// The world's records as held in memory: every array by its capacity, plus the fixed part.
double memoria_mundo(const Mundo& m) {
    return static_cast<double>(sizeof(Mundo)) + bytes_de(m.jogadores) + bytes_de(m.times) +
           bytes_de(m.tecnicos) + bytes_de(m.paises) + bytes_de(m.selecoes) + bytes_de(m.arbitros) +
           bytes_de(m.partidas) + bytes_de(m.competicoes) + bytes_textos(m.arquivos_clubes) +
           bytes_textos(m.nomes_jogadores);
}

void constroi(benchmark::State& state, bool todos) {
    config_novo_jogo_ cfg;
    std::string erro;
    if (!configura_novo_jogo(cfg, todos, erro)) {
        state.SkipWithError(("base padrão indisponível em " + pasta_base().string() + ": " + erro).c_str());
        return;
    }
    Mundo m;
    for (auto _ : state) {
        Mundo novo;
        novo.rng.semeia(2015);
        if (!novo_jogo(cfg, novo, erro)) {
            state.SkipWithError(erro.c_str());
            return;
        }
        m = std::move(novo);
        benchmark::DoNotOptimize(m.jogadores.data());
    }
    state.counters["paises"] = static_cast<double>(m.paises.size());
    state.counters["clubes"] = static_cast<double>(m.times.size());
    state.counters["jogadores"] = static_cast<double>(m.jogadores.size());
    state.counters["partidas"] = static_cast<double>(m.partidas.size());
    state.counters["memoria_MiB"] = memoria_mundo(m) / (1024.0 * 1024.0);
}

void BM_constroi_mundo_brasil(benchmark::State& state) {
    constroi(state, false);
}
void BM_constroi_mundo_todos_paises(benchmark::State& state) {
    constroi(state, true);
}

} // namespace

BENCHMARK(BM_constroi_mundo_brasil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_constroi_mundo_todos_paises)->Unit(benchmark::kMillisecond);
