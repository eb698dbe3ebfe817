// Players over the seasons on a small Brazilian world: the daily growth and decline by the tables, the
// division caps, the retirement odds by age, the retirement itself (the player leaves everything of his
// club, a newcomer takes his place) and the new season's ageing; the academy's youngsters.
#include "../setup/ajuda_novo_jogo.h"
#include "careers/desenvolvimento.h"
#include "club/elenco_time.h"
#include "club/juniores.h"
#include "database/varre_clubes.h"
#include "match/em_campo.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "sim/simulacao.h"
#include "transfers/transferencia.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Desenvolvimento : public ::testing::Test {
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
        cfg.num_humanos = 1;
        std::string erro;
        ASSERT_TRUE(novo_jogo_simulado(cfg, varre_clubes(pasta_->caminho()), 9, m, erro)) << erro;
        humano = m.estado.clubes_humanos[0];
        computador =
            m.paises[0].divisoes[0][0] == humano ? m.paises[0].divisoes[0][1] : m.paises[0].divisoes[0][0];
    }
    std::int32_t jogador_de(std::int32_t clube, std::int32_t pular = 0) const {
        for (std::size_t p = 1; p < m.jogadores.size(); ++p)
            if (m.jogadores[p].time == clube && !m.jogadores[p].junior && pular-- == 0)
                return static_cast<std::int32_t>(p);
        return -1;
    }
    jogador_& j(std::int32_t p) { return m.jogadores[static_cast<std::size_t>(p)]; }
    time_& t(std::int32_t c) { return m.times[static_cast<std::size_t>(c)]; }
    void confere() const {
        const verificacao_ v = verifica_mundo(m);
        EXPECT_TRUE(v.ok) << v.mensagem;
    }

    static std::unique_ptr<pasta_temporaria> pasta_;
    Mundo m;
    std::int32_t humano = -1, computador = -1;
};

std::unique_ptr<pasta_temporaria> Desenvolvimento::pasta_;

} // namespace

TEST(Aposentadoria, LimiarPelaIdadeEPelaPosicao) {
    const struct {
        std::int32_t idade, linha, goleiro;
    } casos[] = {{32, 100, 100}, {33, 90, 84}, {34, 90, 84}, {35, 55, 84}, {36, 30, 84}, {37, 15, 40},
                 {38, 15, 40},   {39, 5, 30},  {40, 5, 30},  {41, 3, 10},  {42, 3, 10},  {43, 2, 3},
                 {44, 2, 3},     {45, 1, 1},   {48, 1, 1},   {49, -1, -1}, {70, -1, -1}};
    for (const auto& c : casos) {
        EXPECT_EQ(limiar_aposentadoria(c.idade, false), c.linha) << c.idade;
        EXPECT_EQ(limiar_aposentadoria(c.idade, true), c.goleiro) << c.idade;
    }
}

TEST_F(Desenvolvimento, DeclinioDoVeteranoPelaTabela) {
    // 35 years old at a level-20 club, strength 75, divisions of 20 without state championships: d = 2,
    // e = 3.0, 0.05 a league day: about two points over a 38-day league.
    m.estado.modo_divisoes = 2;
    m.estado.jogar_estaduais = 0;
    t(computador).nivel = 20;
    t(computador).divisao = 1;
    const std::int32_t p = jogador_de(computador);
    j(p).idade = 35;
    j(p).forca = 75;
    j(p).evolucao = 0;
    EXPECT_NEAR(perda_diaria(m, p), 0.05, 1e-9);
    for (std::int32_t d = 0; d < 38; ++d)
        evolui_jogadores(m, tipo_liga);
    EXPECT_LE(j(p).forca, 74);
    EXPECT_GE(j(p).forca, 73);
    // Cups and other kinds change nothing; the first division keeps a weak veteran as he is.
    const std::int32_t antes = j(p).forca;
    evolui_jogadores(m, 2);
    EXPECT_EQ(j(p).forca, antes);
    j(p).forca = 35;
    EXPECT_EQ(perda_diaria(m, p), 0);
    // Below one point of decline (e < 1) nothing happens: 32 at a level-20 club.
    j(p).forca = 75;
    j(p).idade = 33;
    EXPECT_EQ(perda_diaria(m, p), 0);
}

TEST_F(Desenvolvimento, CrescimentoETetoDaDivisao) {
    m.estado.modo_divisoes = 4;
    m.estado.jogar_estaduais = 0;
    // A 20-year-old of strength 100 never grows.
    const std::int32_t p = jogador_de(computador);
    j(p).idade = 20;
    j(p).forca = 100;
    j(p).evolucao = 0.99f;
    evolui_jogadores(m, tipo_liga);
    EXPECT_EQ(j(p).forca, 100);
    // Strength 81 in the second division stops growing; the accumulator keeps rising.
    std::int32_t segunda = m.paises[0].divisoes[1][0];
    if (segunda == humano) segunda = m.paises[0].divisoes[1][1];
    const std::int32_t q = jogador_de(segunda);
    j(q).idade = 22;
    j(q).forca = 81;
    j(q).evolucao = 0;
    for (std::int32_t d = 0; d < 60; ++d)
        evolui_jogadores(m, tipo_liga);
    EXPECT_EQ(j(q).forca, 81);
    EXPECT_GT(j(q).evolucao, 1.0f);

    // The gain by the tables: a human club of level 15, a 20-year-old of strength 45 who played, morale
    // 3, divisions of 10 without states: 6/22 + 0.05 + 0.01 - 0.04.
    t(humano).nivel = 15;
    const std::int32_t h = jogador_de(humano);
    j(h).idade = 20;
    j(h).forca = 45;
    j(h).jogou = 1;
    j(h).moral = 3;
    j(h).desenvolvimento = 0;
    EXPECT_NEAR(ganho_diario(m, h), 6.0 / 22 + 0.02, 1e-9);
    // A former academy player of poor development loses 0.1; a tiny gain becomes 0.01.
    j(h).desenvolvimento = 40;
    j(h).forca = 90;
    j(h).jogou = 0;
    j(h).moral = 1;
    t(humano).nivel = 5;
    j(h).idade = 29;
    EXPECT_NEAR(ganho_diario(m, h), 0.01, 1e-9);
}

TEST_F(Desenvolvimento, AposentadoSaiDeTudoEUmNovatoChega) {
    const std::int32_t p = jogador_de(computador);
    t(computador).capitao = p;
    ASSERT_TRUE(empresta(m, p, humano));
    ASSERT_GE(emprestimo_do_jogador(m, p), 0);
    const std::size_t registros = m.jogadores.size();
    const aposentadoria_ r = aposenta(m, p);
    EXPECT_EQ(r.jogador, p);
    EXPECT_EQ(r.clube, humano);
    EXPECT_EQ(j(p).time, -1);
    EXPECT_EQ(emprestimo_do_jogador(m, p), -1);
    EXPECT_NE(t(humano).capitao, p);
    // The human club gets an academy youngster in his position.
    ASSERT_GT(r.novato, 0);
    EXPECT_EQ(m.jogadores.size(), registros + 1);
    EXPECT_EQ(j(r.novato).time, humano);
    EXPECT_EQ(j(r.novato).junior, 1);
    confere();

    // The human's retirement screen names the newcomer and his position.
    const std::int32_t q = jogador_de(humano);
    const aposentadoria_ r2 = aposenta(m, q, "Zico Novo", atacante);
    ASSERT_GT(r2.novato, 0);
    EXPECT_EQ(j(r2.novato).nome.utf8(), "Zico Novo");
    EXPECT_EQ(j(r2.novato).posicao, atacante);
    EXPECT_GE(j(r2.novato).idade, 16);
    EXPECT_LE(j(r2.novato).idade, 19);

    // A computer club short of players in the position gets a professional copy of him.
    const std::int32_t g = jogador_de(computador, 2);
    t(computador).nposicao[j(g).posicao] = 2;
    const aposentadoria_ r3 = aposenta(m, g);
    ASSERT_GT(r3.novato, 0);
    EXPECT_EQ(j(r3.novato).junior, 0);
    EXPECT_EQ(j(r3.novato).posicao, j(g).posicao);
    EXPECT_EQ(j(r3.novato).pais, j(g).pais);
    EXPECT_GE(j(r3.novato).idade, 18);
    EXPECT_LE(j(r3.novato).idade, 20);
    confere();
    // Nothing for a player without a club.
    EXPECT_EQ(aposenta(m, p).jogador, -1);
}

TEST_F(Desenvolvimento, EnvelhecerUmaTemporada) {
    const std::int32_t velho = jogador_de(computador);
    const std::int32_t listado = jogador_de(computador, 1);
    const std::int32_t do_humano = jogador_de(humano);
    j(velho).idade = 48;     // 49 after ageing: always retires
    j(do_humano).idade = 60; // a human club's player never retires on his own
    j(listado).avenda = 1;
    j(listado).emprestimo = 1;
    const std::int32_t idade_listado = j(listado).idade;
    const std::vector<aposentadoria_> r = envelhece_e_aposenta(m);
    EXPECT_EQ(j(velho).time, -1);
    EXPECT_EQ(j(do_humano).time, humano);
    EXPECT_EQ(j(do_humano).idade, 61);
    EXPECT_EQ(j(listado).idade, idade_listado + 1);
    EXPECT_EQ(j(listado).avenda, 0);
    EXPECT_EQ(j(listado).emprestimo, 0);
    bool achou = false;
    for (const aposentadoria_& a : r)
        achou = achou || a.jogador == velho;
    EXPECT_TRUE(achou);
    confere();
}

TEST_F(Desenvolvimento, AcademiaCriaAteDezoito) {
    conta_elencos(m, data_do_dia(m));
    std::int32_t criados = 0;
    while (cria_junior(m, computador) > 0)
        ++criados;
    std::int32_t na_academia = 0;
    for (const jogador_& x : m.jogadores)
        if (x.time == computador && x.junior) {
            ++na_academia;
            EXPECT_GE(x.idade, 16);
            EXPECT_LE(x.idade, 19);
            EXPECT_GE(x.talento, 1);
            EXPECT_LE(x.talento, 10);
            EXPECT_GE(x.forca, 11);
            EXPECT_LE(x.forca, 31);
            EXPECT_FALSE(x.nome.utf8().empty());
        }
    EXPECT_EQ(na_academia, 18);
    EXPECT_GT(criados, 0);
    // A record index overwrites that record; a price cap lowers the value.
    const std::int32_t alvo = jogador_de(computador);
    ASSERT_EQ(cria_junior(m, computador, goleiro, alvo, "Novo", 1), alvo);
    EXPECT_EQ(j(alvo).junior, 1);
    EXPECT_EQ(j(alvo).posicao, goleiro);
    EXPECT_EQ(j(alvo).passe, 1 * escala_dinheiro);
    EXPECT_EQ(cria_junior(m, 100000), -1);
}
