// Time to open the line-up screen as a coach does twice a day ("Escalar Time"): the squad list, the
// pitch with the default line-up loaded, the tactics, captain and taker, the opponent, the shirts; built
// alone, then built, shown and drawn once (what the coach waits for). Brazil on the default database
// (every offered country for the second world), offscreen; the database folder is $QUINTAVO_BASE, else
// "base" in the working folder (the build folder).
#include <benchmark/benchmark.h>

#include "../base_bench.h"
#include "escalacao/tela_escalacao.h"
#include "match/escalacao_humana.h"
#include "setup/recursos_jogo.h"
#include "setup/sessao.h"

#include <memory>

namespace {

sessao* sessao_escalacao(bool todos, std::string& erro) {
    static std::unique_ptr<sessao> guardadas[2];
    static std::string erros[2];
    std::unique_ptr<sessao>& s = guardadas[todos ? 1 : 0];
    std::string& e = erros[todos ? 1 : 0];
    if (!s && e.empty()) {
        config_novo_jogo_ cfg;
        auto nova = std::make_unique<sessao>();
        Mundo& m = nova->mundo;
        m.rng.semeia(2015);
        if (!configura_novo_jogo(cfg, todos, e) || !novo_jogo(cfg, m, e)) {
            e = "base padrão indisponível em " + pasta_base().string() + ": " + e;
        } else {
            const std::int32_t clube = m.estado.clubes_humanos[0];
            m.estado.clube_atual = clube;
            m.estado.tecnico_atual = m.times[static_cast<std::size_t>(clube)].tecnico;
            // The coach plays with "Escalação padrão": the screen loads the line-up he left.
            m.estado.opescalacao = 1;
            escalacao_humana_ padrao = abre_escalacao_humana(m, clube);
            selecao_automatica(m, padrao, 4);
            nova->pasta = cfg.pasta;
            carrega_ladrilho(nova->recursos, cfg.pasta);
            s = std::move(nova);
        }
    }
    erro = e;
    return s.get();
}

void abre(benchmark::State& state, bool todos, bool mostra) {
    std::string erro;
    sessao* s = sessao_escalacao(todos, erro);
    if (!s) {
        state.SkipWithError(erro.c_str());
        return;
    }
    const std::int32_t clube = s->mundo.estado.clube_atual;
    std::size_t vazios = 0;
    for (auto _ : state) {
        tela_escalacao t(*s, clube);
        if (mostra) {
            t.show();
            benchmark::DoNotOptimize(t.grab());
        }
        vazios = lugares_vazios(t.estado()).size();
    }
    state.counters["vazios"] = static_cast<double>(vazios);
    state.counters["jogadores_mundo"] = static_cast<double>(s->mundo.jogadores.size());
}

void BM_tela_escalacao_constroi(benchmark::State& state) {
    abre(state, false, false);
}
void BM_tela_escalacao_abre_e_desenha(benchmark::State& state) {
    abre(state, false, true);
}
void BM_tela_escalacao_abre_e_desenha_todos_paises(benchmark::State& state) {
    abre(state, true, true);
}

} // namespace

BENCHMARK(BM_tela_escalacao_constroi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tela_escalacao_abre_e_desenha)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tela_escalacao_abre_e_desenha_todos_paises)->Unit(benchmark::kMillisecond);
