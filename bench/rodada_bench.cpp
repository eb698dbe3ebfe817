// Match days of the default world: one league day in the quick flow with Brazil alone and with every
// offered country, one live tick of a 40-match group, and how much the archives and statistics grow per
// match day and per season. The database folder is $QUINTAVO_BASE, else "base" in the working folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base_bench.h"
#include "database/varre_clubes.h"
#include "match/rodada.h"
#include "match/tecnico_computador.h"
#include "season/tipos_competicao.h"
#include "setup/novo_jogo.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

template <class V> double bytes_de(const V& v) {
    return static_cast<double>(v.size() * sizeof(typename V::value_type));
}

// What the saved lists of the archive hold (records, not capacity).
double bytes_arquivo(const Mundo& m) {
    const arquivos_partidas_& a = m.arquivo;
    return bytes_de(a.partidas_arquivadas) + bytes_de(a.eventos_arquivados) + bytes_de(a.confrontos) +
           bytes_de(a.gols_por_competicao) + bytes_de(a.jogos_por_competicao) +
           bytes_de(a.estatisticas_temporada) + bytes_de(a.atuacoes) + bytes_de(a.atuacoes_substituidos) +
           bytes_de(a.notas_competicao) + bytes_de(a.times_rodada);
}

// A new game of Brazil alone or every offered country, every club run by the computer coach, standing on
// its first league day with the day prepared.
bool novo_mundo(Mundo& m, bool todos, std::string& erro) {
    if (!monta_mundo(m, todos, erro)) return false;
    for (time_& t : m.times)
        t.humano = 0;
    while (m.estado.tipo_dia != tipo_liga || grupos_do_dia(m).empty())
        if (avanca_dia(m).tela == proxima_tela::fim_temporada) {
            erro = "nenhum dia de liga";
            return false;
        }
    prepara_dia(m);
    return true;
}

void dia_de_liga(benchmark::State& state, bool todos) {
    Mundo m;
    std::string erro;
    if (!novo_mundo(m, todos, erro)) {
        state.SkipWithError(("base padrão indisponível em " + pasta_base().string() + ": " + erro).c_str());
        return;
    }
    double partidas = 0, dias = 0;
    for (auto _ : state) {
        partidas += joga_dia_rapido(m);
        dias += 1;
        state.PauseTiming();
        // On to the next league day; a new season's world once this one is over.
        for (;;) {
            const avanco_dia_ a = avanca_dia(m);
            if (a.tela == proxima_tela::fim_temporada) {
                if (!novo_mundo(m, todos, erro)) {
                    state.SkipWithError(erro.c_str());
                    return;
                }
                break;
            }
            if (a.tela == proxima_tela::principal) prepara_dia(m);
            if (m.estado.tipo_dia == tipo_liga && !grupos_do_dia(m).empty()) break;
        }
        state.ResumeTiming();
    }
    state.counters["partidas_por_dia"] = dias > 0 ? partidas / dias : 0;
    state.counters["clubes"] = static_cast<double>(m.times.size());
}

void BM_dia_liga_brasil(benchmark::State& state) {
    dia_de_liga(state, false);
}
void BM_dia_liga_todos_paises(benchmark::State& state) {
    dia_de_liga(state, true);
}

// One tick of the displayed flow for a group of 40 league matches (two rounds of Brazil's fixtures).
void BM_passo_relogio_40_jogos(benchmark::State& state) {
    Mundo m;
    std::string erro;
    if (!novo_mundo(m, false, erro)) {
        state.SkipWithError(("base padrão indisponível em " + pasta_base().string() + ": " + erro).c_str());
        return;
    }
    grupo_do_dia_ g;
    g.tipo = tipo_liga;
    const double hoje = m.calendario.data(m.estado.dia_atual);
    // Today's fixtures and as many of the next round's, whose clubs have line-ups too (a club plays once a
    // round, so each line-up then serves two matches).
    for (std::size_t i = 0; i < m.partidas.size() && g.partidas.size() < 40; ++i)
        if (m.partidas[i].tipo == tipo_liga && m.partidas[i].data == hoje)
            g.partidas.push_back(static_cast<std::int32_t>(i));
    for (std::size_t i = 0; i < m.partidas.size() && g.partidas.size() < 40; ++i)
        if (m.partidas[i].tipo == tipo_liga && m.partidas[i].data > hoje && m.partidas[i].rodada == 2)
            g.partidas.push_back(static_cast<std::int32_t>(i));
    inicia_dia(m);
    inicia_grupo(m, g);
    relogio_rodada_ r;
    for (auto _ : state) {
        if (passo_relogio(m, g, r) == marco_relogio::fim) {
            state.PauseTiming();
            inicia_grupo(m, g);
            state.ResumeTiming();
        }
    }
    state.counters["jogos"] = static_cast<double>(g.partidas.size());
}

// A whole league season of Brazil alone: the archives' growth per match day and per season.
void BM_memoria_temporada_brasil(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Mundo m;
        std::string erro;
        if (!novo_mundo(m, false, erro)) {
            state.SkipWithError(
                ("base padrão indisponível em " + pasta_base().string() + ": " + erro).c_str());
            return;
        }
        const double antes = bytes_arquivo(m);
        state.ResumeTiming();
        double dias = 0, partidas = 0;
        for (int guarda = 0; guarda < 400; ++guarda) {
            partidas += joga_dia_rapido(m);
            dias += 1;
            const avanco_dia_ a = avanca_dia(m);
            if (a.tela == proxima_tela::fim_temporada) break;
            if (a.tela == proxima_tela::principal) prepara_dia(m);
        }
        const double crescimento = bytes_arquivo(m) - antes;
        state.counters["dias"] = dias;
        state.counters["partidas"] = partidas;
        state.counters["bytes_por_dia"] = dias > 0 ? crescimento / dias : 0;
        state.counters["bytes_por_temporada"] = crescimento;
        state.counters["bytes_por_partida"] = partidas > 0 ? crescimento / partidas : 0;
    }
}

} // namespace

BENCHMARK(BM_dia_liga_brasil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dia_liga_todos_paises)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_passo_relogio_40_jogos)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_memoria_temporada_brasil)->Unit(benchmark::kMillisecond)->Iterations(1);
