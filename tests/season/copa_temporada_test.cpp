// A season with the national cup, played day by day through the match-day driver: every tie is played
// on its dates, the counters follow the cup days, a champion is crowned and paid, and the world's check
// holds every day.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "../setup/ajuda_novo_jogo.h"
#include "match/rodada.h"
#include "match/tecnico_computador.h"
#include "season/copa.h"
#include "season/mata_mata.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "sim/simulacao.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

namespace {

class CopaTemporada : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 90);
        grava_nomes_teste(pasta_->caminho());
    }
    static void TearDownTestSuite() { pasta_.reset(); }

    static Mundo constroi(std::int32_t modo, std::vector<std::int32_t> humanos) {
        config_novo_jogo_ cfg = config_brasil(pasta_->caminho(), humanos);
        cfg.modo_divisoes = modo;
        cfg.jogar_copa = true;
        Mundo m;
        m.rng.semeia(5);
        std::string erro;
        EXPECT_TRUE(novo_jogo(cfg, m, erro)) << erro;
        return m;
    }

    // Plays the season as the simulator does (the computer rules stand in for the human coach), checking
    // the world after every day. Returns the cup days.
    static int joga_temporada(Mundo& m) {
        andamento_simulacao_ a;
        int dias_copa = 0;
        joga_dias(m, a, -1, [&](const Mundo& w, const andamento_simulacao_&) {
            if (w.estado.tipo_dia == tipo_copa) ++dias_copa;
            const verificacao_ v = verifica_mundo(w);
            EXPECT_TRUE(v.ok) << v.mensagem;
            return v.ok;
        });
        EXPECT_TRUE(a.fim_temporada);
        return dias_copa;
    }

    static std::unique_ptr<pasta_temporaria> pasta_;
};

std::unique_ptr<pasta_temporaria> CopaTemporada::pasta_;

} // namespace

TEST_F(CopaTemporada, TodasAsFormasChegamAoCampeao) {
    struct caso {
        std::int32_t modo, primeira, dias;
    };
    // 90 clubs: the 64-club form with divisions of 20 (12 cup days), 32 clubs with divisions of 10.
    for (const caso c : {caso{2, fase_preliminar, 12}, caso{4, fase_primeira, 10}}) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo);
        Mundo m = constroi(c.modo, {19}); // the strongest level: division 1 in both modes
        EXPECT_EQ(m.estado.fase_copa, c.primeira);
        EXPECT_EQ(joga_temporada(m), c.dias);
        EXPECT_EQ(m.estado.fase_copa, fase_campeao);
        EXPECT_EQ(m.estado.jogo_copa, 1);
        for (const partida_& p : m.partidas)
            EXPECT_TRUE(p.tipo != tipo_copa || p.jogada) << "rodada " << p.rodada << " tie " << p.auxiliar;
        const std::int32_t campeao = campeao_copa(m, pais_brasil, m.estado.temporada);
        const std::int32_t vice = vice_copa(m, pais_brasil, m.estado.temporada);
        ASSERT_GE(campeao, 0);
        ASSERT_GE(vice, 0);
        const auto final = confrontos_da_fase(m.partidas, tipo_copa, 0, fase_final);
        ASSERT_EQ(final.size(), 1u);
        EXPECT_TRUE((final[0].clube_x == campeao && final[0].clube_y == vice) ||
                    (final[0].clube_x == vice && final[0].clube_y == campeao));
        // The prize is on the champion's ledger, unless a new coach came after it (a new coach starts the
        // season's ledger again from the cash he finds).
        bool novo_tecnico = false;
        for (const contratacao_tecnico_& h : m.contratacoes_tecnicos)
            novo_tecnico = novo_tecnico || (h.clube == campeao && h.temporada == m.estado.temporada);
        if (!novo_tecnico) {
            EXPECT_GE(m.financas[static_cast<std::size_t>(campeao)].premios, premio_campeao_copa);
        }
        // The human's club (division 1) was drawn and its cup ended somewhere.
        const std::int32_t humano = m.estado.clubes_humanos[0];
        ASSERT_TRUE(m.times[static_cast<std::size_t>(humano)].humano);
        EXPECT_FALSE(m.times[static_cast<std::size_t>(humano)].na_copa_nacional);
        bool historia = false;
        for (const resultado_competicao_& r : m.resultados_competicoes)
            historia = historia || (r.clube == humano && r.tipo == tipo_copa);
        EXPECT_TRUE(historia);
    }
}

// The next season's competitions: the cup is built and drawn again from its first phase, the counters
// back at the start, last season's flags and fixtures gone, and the world's check holding.
TEST_F(CopaTemporada, ANovaTemporadaSorteiaACopaDeNovo) {
    Mundo m = constroi(4, {19});
    joga_temporada(m);
    ASSERT_GE(campeao_copa(m, pais_brasil, m.estado.temporada), 0);
    ++m.estado.temporada;
    competicoes_nova_temporada(m);
    EXPECT_EQ(m.estado.fase_copa, fase_primeira);
    EXPECT_EQ(m.estado.jogo_copa, 1);
    std::int32_t sorteados = 0;
    for (const time_& t : m.times)
        sorteados += t.na_copa_nacional;
    EXPECT_EQ(sorteados, 32);
    const auto ties = confrontos_da_fase(m.partidas, tipo_copa, 0, fase_primeira);
    ASSERT_EQ(ties.size(), 16u);
    for (const eliminatoria_& t : ties) {
        EXPECT_GE(t.clube_x, 0);
        EXPECT_GE(t.clube_y, 0);
        EXPECT_FALSE(m.partidas[static_cast<std::size_t>(t.ida)].jogada);
    }
    EXPECT_TRUE(confrontos_da_fase(m.partidas, tipo_copa, 0, fase_oitavas).at(0).clube_x < 0);
    const verificacao_ v = verifica_mundo(m);
    EXPECT_TRUE(v.ok) << v.mensagem;
}
