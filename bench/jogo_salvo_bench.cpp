// Saving and loading a game after one and ten whole seasons of Brazil alone and after one of every offered
// country: the time of each and the size of the file (the growth per season is the difference). The database
// folder is $QUINTAVO_BASE, else "base" in the working folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "base_bench.h"
#include "match/decisoes.h"
#include "persistence/jogo_salvo.h"
#include "season/fim_temporada.h"
#include "sim/simulacao.h"

namespace {

// The world after `temporadas` whole seasons (the last one played to its end, not yet turned over), built
// once per case and kept for every benchmark.
const Mundo* mundo_apos_temporadas(bool todos, int temporadas, std::string& erro) {
    static std::map<std::pair<bool, int>, Mundo> prontos;
    if (const auto it = prontos.find({todos, temporadas}); it != prontos.end()) return &it->second;
    config_novo_jogo_ cfg;
    if (!configura_novo_jogo(cfg, todos, erro)) return nullptr;
    cfg.num_humanos = 1;
    Mundo m;
    if (!novo_jogo_simulado(cfg, varre_clubes(cfg.pasta), 2015, m, erro)) return nullptr;
    decisoes_computador tecnicos;
    for (int t = 0; t < temporadas; ++t) {
        if (t > 0) {
            fim_temporada(m);
            inicia_temporada(m, tecnicos);
        }
        andamento_simulacao_ a;
        joga_dias(m, a, -1);
    }
    return &prontos.emplace(std::pair{todos, temporadas}, std::move(m)).first->second;
}

std::filesystem::path arquivo_bench() {
    return std::filesystem::temp_directory_path() / ("quintavo-bench-" + std::to_string(::getpid()) + ".s15");
}

void salva(benchmark::State& state, bool todos, int temporadas) {
    std::string erro;
    const Mundo* m = mundo_apos_temporadas(todos, temporadas, erro);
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

void carrega(benchmark::State& state, bool todos, int temporadas) {
    std::string erro;
    const Mundo* m = mundo_apos_temporadas(todos, temporadas, erro);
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
    salva(state, false, static_cast<int>(state.range(0)));
}
void BM_carrega_jogo_brasil(benchmark::State& state) {
    carrega(state, false, static_cast<int>(state.range(0)));
}
void BM_salva_jogo_todos_paises(benchmark::State& state) {
    salva(state, true, 1);
}
void BM_carrega_jogo_todos_paises(benchmark::State& state) {
    carrega(state, true, 1);
}

} // namespace

// The argument is the number of seasons played.
BENCHMARK(BM_salva_jogo_brasil)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_carrega_jogo_brasil)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_salva_jogo_todos_paises)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_carrega_jogo_todos_paises)->Unit(benchmark::kMillisecond);
