// Time to build the main screen of a coach whose squad is full (30 professionals), as the game does for
// every coach on every playing day: the entry steps, the squad list, the panels and the toolbar; then
// the same with the screen shown and drawn once. Over the default database (Brazil), offscreen.
// The database folder is $QUINTAVO_BASE, else "base" in the working folder (the build folder).
#include <benchmark/benchmark.h>

#include "../base_bench.h"
#include "club/elenco_time.h"
#include "club/painel_clube.h"
#include "principal/grade_elenco.h"
#include "principal/tela_principal.h"
#include "season/temporada_nova.h"
#include "setup/recursos_jogo.h"
#include "setup/sessao.h"

#include <QApplication>
#include <memory>

namespace {

// A new game with the human club's squad brought to 30 professionals with players of other clubs.
sessao* sessao_cheia(std::string& erro) {
    static std::unique_ptr<sessao> s;
    static std::string erro_guardado;
    if (s || !erro_guardado.empty()) {
        erro = erro_guardado;
        return s.get();
    }
    config_novo_jogo_ cfg;
    auto nova = std::make_unique<sessao>();
    Mundo& m = nova->mundo;
    m.rng.semeia(2015);
    if (!configura_novo_jogo(cfg, false, erro_guardado) || !novo_jogo(cfg, m, erro_guardado)) {
        erro_guardado = "base padrão indisponível em " + pasta_base().string() + ": " + erro_guardado;
        erro = erro_guardado;
        return nullptr;
    }
    const std::int32_t clube = m.estado.clubes_humanos[0];
    for (std::size_t p = 1; p < m.jogadores.size() && elenco_ordenado(m, clube).size() < 30; ++p) {
        jogador_& j = m.jogadores[p];
        if (j.time >= 0 && j.time != clube && !j.junior) j.time = clube;
    }
    conta_elencos(m, data_do_dia(m));
    m.estado.clube_atual = clube;
    nova->pasta = cfg.pasta;
    carrega_ladrilho(nova->recursos, cfg.pasta);
    s = std::move(nova);
    return s.get();
}

void constroi(benchmark::State& state, bool mostra) {
    std::string erro;
    sessao* s = sessao_cheia(erro);
    if (!s) {
        state.SkipWithError(erro.c_str());
        return;
    }
    std::size_t linhas = 0;
    for (auto _ : state) {
        tela_principal t(*s, false);
        if (mostra) {
            t.show();
            benchmark::DoNotOptimize(t.grab());
        }
        linhas = static_cast<std::size_t>(t.grade()->model()->rowCount());
        t.permite_fechar();
    }
    state.counters["jogadores"] = static_cast<double>(linhas);
}

void BM_tela_principal_constroi(benchmark::State& state) {
    constroi(state, false);
}
void BM_tela_principal_constroi_e_desenha(benchmark::State& state) {
    constroi(state, true);
}

} // namespace

BENCHMARK(BM_tela_principal_constroi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tela_principal_constroi_e_desenha)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
