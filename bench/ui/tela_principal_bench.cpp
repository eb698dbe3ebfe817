// Time to build the main screen of a coach whose squad is full (30 professionals), as the game does for
// every coach on every playing day: the entry steps, the squad list, the panels and the toolbar; then
// the same with the screen shown and drawn once; then built again in a world of 20 000 messages (the
// news line counts the club's unread ones). Over the default database (Brazil), offscreen.
// The database folder is $QUINTAVO_BASE, else "base" in the working folder (the build folder).
#include <benchmark/benchmark.h>

#include "../base_bench.h"
#include "careers/emails.h"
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
std::unique_ptr<sessao> monta_sessao(std::string& erro) {
    config_novo_jogo_ cfg;
    auto nova = std::make_unique<sessao>();
    Mundo& m = nova->mundo;
    m.rng.semeia(2015);
    if (!configura_novo_jogo(cfg, false, erro) || !novo_jogo(cfg, m, erro)) {
        erro = "base padrão indisponível em " + pasta_base().string() + ": " + erro;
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
    return nova;
}

// The same game after a long career: 20 000 messages, 3 000 of them for the human club and the rest
// spread over the other clubs, sent over the last two months (those older than two weeks are marked
// read by the first count).
void enche_caixas(Mundo& m) {
    const std::int32_t clube = m.estado.clubes_humanos[0];
    const std::vector<std::int32_t> elenco = elenco_ordenado(m, clube);
    const double hoje = data_do_dia(m);
    const auto clubes = static_cast<std::int32_t>(m.times.size());
    const std::int32_t tipos[][2] = {{email_lesao, 2},     {email_jogador, email_reclamacao},
                                     {email_goleada, 0},   {email_contrato, 0},
                                     {email_suspensao, 2}, {email_jogador, email_briga}};
    for (std::int32_t i = 0; i < 20000; ++i) {
        const std::int32_t para = i < 3000 ? clube : i % clubes;
        const auto& t = tipos[i % 6];
        const std::int32_t p = elenco[static_cast<std::size_t>(i) % elenco.size()];
        const std::int32_t e = envia_email(m, para, t[0], t[1], 0, p, p);
        if (e >= 0) m.emails[static_cast<std::size_t>(e)].data = hoje - (i % 60);
    }
}

sessao* sessao_guardada(bool com_emails, std::string& erro) {
    static std::unique_ptr<sessao> guardadas[2];
    static std::string erros[2];
    std::unique_ptr<sessao>& s = guardadas[com_emails ? 1 : 0];
    std::string& e = erros[com_emails ? 1 : 0];
    if (!s && e.empty()) {
        s = monta_sessao(e);
        if (s && com_emails) enche_caixas(s->mundo);
    }
    erro = e;
    return s.get();
}

void constroi(benchmark::State& state, bool mostra, bool com_emails = false) {
    std::string erro;
    sessao* s = sessao_guardada(com_emails, erro);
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
    if (com_emails) {
        state.counters["emails"] = static_cast<double>(s->mundo.emails.size());
        state.counters["emails_clube"] =
            static_cast<double>(emails_do_clube(s->mundo, s->mundo.estado.clube_atual).size());
    }
}

void BM_tela_principal_constroi(benchmark::State& state) {
    constroi(state, false);
}
void BM_tela_principal_constroi_e_desenha(benchmark::State& state) {
    constroi(state, true);
}
void BM_tela_principal_constroi_20000_emails(benchmark::State& state) {
    constroi(state, false, true);
}

} // namespace

BENCHMARK(BM_tela_principal_constroi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tela_principal_constroi_e_desenha)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tela_principal_constroi_20000_emails)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
