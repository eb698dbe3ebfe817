// The turn of the season on a small Brazilian world: a whole season, the end-of-season routine, and the
// next season played to its end with the world's invariants checked every day.
#include "../setup/ajuda_novo_jogo.h"
#include "careers/desenvolvimento.h"
#include "club/financas.h"
#include "database/varre_clubes.h"
#include "match/decisoes_roteiro.h"
#include "match/em_campo.h"
#include "season/competicoes.h"
#include "season/fim_temporada.h"
#include "season/tabelas_liga.h"
#include "season/temporada_nova.h"
#include "sim/simulacao.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

class FimTemporada : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 42);
        grava_nomes_teste(pasta_->caminho());
    }
    static void TearDownTestSuite() { pasta_.reset(); }

    void SetUp() override {
        config_novo_jogo_ cfg = config_brasil(pasta_->caminho(), {});
        cfg.modo_divisoes = 4;
        cfg.num_humanos = 2;
        std::string erro;
        ASSERT_TRUE(novo_jogo_simulado(cfg, varre_clubes(pasta_->caminho()), 13, m, erro)) << erro;
    }

    // Plays to the season's end checking the world after every day.
    void joga_temporada() {
        andamento_simulacao_ a;
        std::string falha;
        const bool ok = joga_dias(m, a, -1, [&](const Mundo& w, const andamento_simulacao_&) {
            const verificacao_ v = verifica_mundo(w);
            falha = v.mensagem;
            return v.ok;
        });
        ASSERT_TRUE(ok) << falha;
        ASSERT_TRUE(a.fim_temporada);
    }

    static std::unique_ptr<pasta_temporaria> pasta_;
    Mundo m;
};

std::unique_ptr<pasta_temporaria> FimTemporada::pasta_;

} // namespace

TEST_F(FimTemporada, DuasTemporadasSeguidas) {
    joga_temporada();
    ASSERT_TRUE(liga_encerrada(m));
    const std::int32_t temporada = m.estado.temporada;
    std::map<std::int32_t, std::int32_t> idades, divisoes;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        if (m.jogadores[p].time >= 0) idades[static_cast<std::int32_t>(p)] = m.jogadores[p].idade;
    const pais_& br = m.paises[0];
    const std::int32_t campeao_d2 = br.classificacao[1][0];
    const std::int32_t lanterna_d1 = br.classificacao[0][9];
    const std::size_t registros = m.jogadores.size();

    fim_temporada(m);
    decisoes_roteiro d;
    inicia_temporada(m, d);
    // The stand-in coaches booked pre-season friendlies, and the season opens on the first of them.
    ASSERT_FALSE(d.pedidos_amistosos.empty());
    EXPECT_TRUE(d.pedidos_amistosos[0].pre_temporada);
    ASSERT_FALSE(m.amistosos.empty());
    EXPECT_EQ(m.estado.tipo_dia, tipo_amistoso);
    EXPECT_EQ(m.calendario.data(m.estado.dia_atual), m.amistosos[0].data);
    {
        const verificacao_ v = verifica_mundo(m);
        ASSERT_TRUE(v.ok) << v.mensagem;
    }
    EXPECT_EQ(m.estado.temporada, temporada + 1);
    EXPECT_FALSE(liga_encerrada(m));
    EXPECT_EQ(m.estado.rodada_liga, 1);
    // Promotion and relegation on the last standings.
    EXPECT_EQ(m.times[static_cast<std::size_t>(campeao_d2)].divisao, 1);
    EXPECT_EQ(m.times[static_cast<std::size_t>(lanterna_d1)].divisao, 2);
    // One team of the year per division, eleven places of the season's players.
    ASSERT_EQ(m.times_do_ano.size(), 4u);
    for (const timeano_& t : m.times_do_ano) {
        EXPECT_EQ(t.temporada, temporada);
        EXPECT_GT(t.melhor, 0);
    }
    // Everybody still at a club is a year older; the arrays never shrink.
    std::int32_t envelhecidos = 0;
    for (const auto& [p, idade] : idades)
        if (m.jogadores[static_cast<std::size_t>(p)].time >= 0) {
            EXPECT_EQ(m.jogadores[static_cast<std::size_t>(p)].idade, std::min(idade + 1, 70));
            ++envelhecidos;
        }
    EXPECT_GT(envelhecidos, 0);
    EXPECT_GE(m.jogadores.size(), registros);
    // The season lists start empty; every club's statistics are zero; fixtures of the new season.
    EXPECT_TRUE(m.arquivo.gols_por_competicao.empty());
    EXPECT_TRUE(m.arquivo.notas_competicao.empty());
    EXPECT_FALSE(m.arquivo.partidas_arquivadas.empty());
    EXPECT_FALSE(m.partidas.empty());
    for (const time_& t : m.times)
        EXPECT_EQ(t.pontos[tipo_liga], 0);
    // A computer club of the second division starts with 12 000 000 plus its sponsorship.
    for (std::int32_t k = 0; k < 10; ++k) {
        const std::int32_t c = m.paises[0].divisoes[1][k];
        // (A club paid a friendly's fee since has that money too.)
        if (c < 0 || clube_humano(m, c) || m.financas[static_cast<std::size_t>(c)].ingressos != 0) continue;
        EXPECT_EQ(m.times[static_cast<std::size_t>(c)].caixa / escala_dinheiro, 13'500'000);
        break;
    }
    // The summary names the champions with the money they were paid.
    const std::vector<linha_resumo_> resumo = resumo_nacional(m, 29);
    ASSERT_FALSE(resumo.empty());
    EXPECT_EQ(resumo.front().titulo, "1ª Divisão");
    EXPECT_EQ(resumo[1].texto.rfind("Campeão: ", 0), 0u);
    EXPECT_NE(resumo[1].texto.find("($5 milhões)"), std::string::npos) << resumo[1].texto;

    // The second season plays to its end, friendlies first; every friendly was played and paid for.
    joga_temporada();
    EXPECT_TRUE(liga_encerrada(m));
    for (const amistoso_& a : m.amistosos)
        EXPECT_EQ(a.feito, 1);
    std::int32_t amistosos_jogados = 0;
    for (const partida_& p : m.partidas)
        if (p.tipo == tipo_amistoso) amistosos_jogados += p.jogada;
    EXPECT_EQ(amistosos_jogados, static_cast<std::int32_t>(m.amistosos.size()));
}
