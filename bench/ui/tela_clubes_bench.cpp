// The club browser over the world of every offered country: the list of clubs by country and division,
// one club's squad put into the grid, and the whole screen built (tree, club page and squad), as the
// coach opens it with F8. Offscreen, under the QApplication of the screens' benchmark main; the database
// folder is $QUINTAVO_BASE, else "base" in the working folder (the build folder).
#include <benchmark/benchmark.h>

#include "../base_bench.h"
#include "match/decisoes.h"
#include "setup/recursos_jogo.h"
#include "setup/sessao.h"
#include "transfers/arvore_clubes.h"
#include "transfers/grade_clube.h"
#include "transfers/tela_clubes.h"

#include <QTreeWidget>
#include <memory>

namespace {

sessao* sessao_guardada(std::string& erro) {
    static std::unique_ptr<sessao> s;
    static std::string e;
    if (!s && e.empty()) {
        config_novo_jogo_ cfg;
        auto nova = std::make_unique<sessao>();
        nova->mundo.rng.semeia(2015);
        if (!configura_novo_jogo(cfg, true, e) || !novo_jogo(cfg, nova->mundo, e)) {
            e = "base padrão indisponível em " + pasta_base().string() + ": " + e;
        } else {
            nova->pasta = cfg.pasta;
            carrega_ladrilho(nova->recursos, cfg.pasta);
            s = std::move(nova);
        }
    }
    erro = e;
    return s.get();
}

void BM_arvore_clubes(benchmark::State& state) {
    std::string erro;
    sessao* s = sessao_guardada(erro);
    if (!s) {
        state.SkipWithError(erro.c_str());
        return;
    }
    std::size_t clubes = 0;
    for (auto _ : state) {
        const auto a = arvore_clubes(s->mundo);
        clubes = 0;
        for (const auto& p : a)
            for (const auto& g : p.grupos)
                clubes += g.clubes.size();
        benchmark::DoNotOptimize(a.data());
    }
    state.counters["paises"] = static_cast<double>(s->mundo.paises.size());
    state.counters["clubes"] = static_cast<double>(clubes);
}

void BM_grade_clube_preenche(benchmark::State& state) {
    std::string erro;
    sessao* s = sessao_guardada(erro);
    if (!s) {
        state.SkipWithError(erro.c_str());
        return;
    }
    grade_clube g;
    const std::int32_t clube = s->mundo.estado.clubes_humanos[0];
    for (auto _ : state)
        g.preenche(s->mundo, clube);
    state.counters["jogadores"] = static_cast<double>(g.model()->rowCount());
}

void BM_tela_clubes_constroi(benchmark::State& state) {
    std::string erro;
    sessao* s = sessao_guardada(erro);
    if (!s) {
        state.SkipWithError(erro.c_str());
        return;
    }
    decisoes_computador d;
    int itens = 0;
    for (auto _ : state) {
        tela_clubes t(s->mundo, s->mundo.estado.clubes_humanos[0], d, s->recursos, s->pasta);
        itens = t.arvore()->topLevelItemCount();
        benchmark::DoNotOptimize(itens);
    }
    state.counters["paises"] = itens;
}

} // namespace

BENCHMARK(BM_arvore_clubes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grade_clube_preenche)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tela_clubes_constroi)->Unit(benchmark::kMillisecond);
