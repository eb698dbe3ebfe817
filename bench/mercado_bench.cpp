// The computer clubs' market on the default world (fixed seed) after its first season: the season
// transfer window with the season listing before it, for Brazil alone and every offered country, and one
// league day's trades of every offered country. The database folder is $QUINTAVO_BASE, else "base" in the working folder.
#include <benchmark/benchmark.h>

#include <string>

#include "base_bench.h"
#include "club/elenco_time.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "setup/novo_jogo.h"
#include "sim/simulacao.h"
#include "transfers/mercado_computador.h"
#include "world/mundo.h"

namespace {

bool novo_mundo(Mundo& m, bool todos, std::string& erro) {
    if (!monta_mundo(m, todos, erro)) return false;
    // The window runs at the turn of a season: the squads as a season of matches, trades and auctions
    // left them, counted by position.
    andamento_simulacao_ a;
    joga_dias(m, a, -1);
    conta_elencos(m, data_do_dia(m));
    return true;
}

void janela(benchmark::State& state, bool todos) {
    Mundo base;
    std::string erro;
    if (!novo_mundo(base, todos, erro)) {
        state.SkipWithError(("base padrão indisponível em " + pasta_base().string() + ": " + erro).c_str());
        return;
    }
    double compras = 0, janelas = 0, mercado = 0, compradores = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Mundo m = base;
        state.ResumeTiming();
        lista_excedentes_temporada(m);
        const resumo_janela_ r = janela_transferencias(m);
        compras += r.compras_rodada1 + r.compras_rodada2;
        mercado += r.mercado;
        compradores += r.compradores;
        janelas += 1;
        state.PauseTiming();
        m = Mundo{};
        state.ResumeTiming();
    }
    state.counters["compras_por_janela"] = janelas > 0 ? compras / janelas : 0;
    state.counters["mercado"] = janelas > 0 ? mercado / janelas : 0;
    state.counters["compradores"] = janelas > 0 ? compradores / janelas : 0;
    state.counters["clubes"] = static_cast<double>(base.times.size());
    state.counters["jogadores"] = static_cast<double>(base.jogadores.size());
}

void BM_janela_brasil(benchmark::State& state) {
    janela(state, false);
}
void BM_janela_todos(benchmark::State& state) {
    janela(state, true);
}

// The trades after one league day of day slot 40 (three trades asked; the world moves on with them).
void BM_trocas_dia_todos(benchmark::State& state) {
    Mundo m;
    std::string erro;
    if (!novo_mundo(m, true, erro)) {
        state.SkipWithError(("base padrão indisponível em " + pasta_base().string() + ": " + erro).c_str());
        return;
    }
    m.estado.tipo_dia = tipo_liga;
    m.estado.dia_atual = 40;
    double trocas = 0, dias = 0;
    for (auto _ : state) {
        trocas += transferencias_do_dia(m);
        dias += 1;
    }
    state.counters["trocas_por_dia"] = dias > 0 ? trocas / dias : 0;
}

} // namespace

BENCHMARK(BM_janela_brasil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_janela_todos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_trocas_dia_todos)->Unit(benchmark::kMicrosecond);
