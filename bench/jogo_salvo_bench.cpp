// Saving and loading a game after a whole season of Brazil alone and of every offered country: the time of
// each and the size of the file. The database folder is $QUINTAVO_BASE, else "base" in the working folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "base_bench.h"
#include "persistence/jogo_salvo.h"
#include "sim/simulacao.h"

namespace {

// The world after its first season, built once per country set and kept for every benchmark.
const Mundo* mundo_apos_temporada(bool todos, std::string& erro) {
    static std::map<bool, Mundo> prontos;
    if (const auto it = prontos.find(todos); it != prontos.end()) return &it->second;
    config_novo_jogo_ cfg;
    if (!configura_novo_jogo(cfg, todos, erro)) return nullptr;
    cfg.num_humanos = 1;
    Mundo m;
    if (!novo_jogo_simulado(cfg, varre_clubes(cfg.pasta), 2015, m, erro)) return nullptr;
    andamento_simulacao_ a;
    joga_dias(m, a, -1);
    return &prontos.emplace(todos, std::move(m)).first->second;
}

std::filesystem::path arquivo_bench() {
    return std::filesystem::temp_directory_path() / ("quintavo-bench-" + std::to_string(::getpid()) + ".s15");
}

void salva(benchmark::State& state, bool todos) {
    std::string erro;
    const Mundo* m = mundo_apos_temporada(todos, erro);
    if (!m) {
        state.SkipWithError(("base padrão indisponível em " + pasta_base().string() + ": " + erro).c_str());
        return;
    }
    const std::filesystem::path arquivo = arquivo_bench();
    for (auto _ : state)
        if (!grava_arquivo_jogo(*m, arquivo, erro)) state.SkipWithError(erro.c_str());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(arquivo));
    state.counters["jogadores"] = static_cast<double>(m->jogadores.size());
    std::filesystem::remove(arquivo);
}

void carrega(benchmark::State& state, bool todos) {
    std::string erro;
    const Mundo* m = mundo_apos_temporada(todos, erro);
    if (!m) {
        state.SkipWithError(("base padrão indisponível em " + pasta_base().string() + ": " + erro).c_str());
        return;
    }
    const std::filesystem::path arquivo = arquivo_bench();
    if (!grava_arquivo_jogo(*m, arquivo, erro)) {
        state.SkipWithError(erro.c_str());
        return;
    }
    Mundo lido;
    for (auto _ : state)
        if (!le_arquivo_jogo(arquivo, pasta_base(), lido, erro)) state.SkipWithError(erro.c_str());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(arquivo));
    std::filesystem::remove(arquivo);
}

void BM_salva_jogo_brasil(benchmark::State& state) {
    salva(state, false);
}
void BM_carrega_jogo_brasil(benchmark::State& state) {
    carrega(state, false);
}
void BM_salva_jogo_todos_paises(benchmark::State& state) {
    salva(state, true);
}
void BM_carrega_jogo_todos_paises(benchmark::State& state) {
    carrega(state, true);
}

} // namespace

BENCHMARK(BM_salva_jogo_brasil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_carrega_jogo_brasil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_salva_jogo_todos_paises)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_carrega_jogo_todos_paises)->Unit(benchmark::kMillisecond);
