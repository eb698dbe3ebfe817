// Players over the seasons on a small Brazilian world: the daily growth and decline by the tables, the
// division caps, the retirement odds by age, the retirement itself (the player leaves everything of his
// club, a newcomer takes his place) and the new season's ageing; the academy's youngsters.
#include "../setup/ajuda_novo_jogo.h"
#include "careers/desenvolvimento.h"
#include "club/contratos.h"
#include "club/elenco_time.h"
#include "club/juniores.h"
#include "database/varre_clubes.h"
#include "match/em_campo.h"
#include "match/rodada.h"
#include "season/fim_temporada.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "sim/simulacao.h"
#include "transfers/transferencia.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/verifica_mundo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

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

    // Each division's cap is the last strength that still grows one point.
    const struct {
        std::int32_t divisao, forca, depois;
    } tetos[] = {{2, 80, 81}, {2, 81, 81}, {3, 60, 61}, {3, 61, 61}, {4, 40, 41},
                 {4, 41, 41}, {1, 99, 100}, {1, 100, 100}, {0, 99, 100}};
    for (const auto& c : tetos) {
        SCOPED_TRACE(testing::Message() << "divisao " << c.divisao << ", forca " << c.forca);
        t(segunda).divisao = c.divisao;
        j(q).forca = c.forca;
        j(q).evolucao = 0.995f;
        evolui_jogadores(m, tipo_estadual); // state days develop every club, the regional pool too
        EXPECT_EQ(j(q).forca, c.depois);
    }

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

    // Gains by the tables, exact to the hundredth: a human club below level 11, a 19-year-old (2 points
    // a season), divisions of 20 with state championships (a = 40): 2/40 = 0.05 before the adjustments.
    m.estado.modo_divisoes = 2;
    m.estado.jogar_estaduais = 1;
    j(h).idade = 19;
    j(h).desenvolvimento = 0;
    const struct {
        std::int32_t forca, moral;
        bool jogou;
        double ganho;
    } ganhos[] = {
        {75, 3, false, 0.01}, // 0.05 + 0.01 - 0.06 is exactly 0: the least gain
        {60, 1, false, 0.01}, // 0.05 - 0.05
        {60, 3, false, 0.01}, // 0.05 + 0.01 - 0.05
        {75, 3, true, 0.05},  // 0.05 + 0.05 + 0.01 - 0.06
        {20, 1, true, 0.10},  // no strength adjustment below 30
        {45, 1, false, 0.01}, // 0.05 - 0.04
    };
    for (const auto& c : ganhos) {
        j(h).forca = c.forca;
        j(h).moral = c.moral;
        j(h).jogou = c.jogou ? 1 : 0;
        EXPECT_EQ(ganho_diario(m, h), c.ganho) << c.forca << ' ' << c.moral << ' ' << c.jogou;
    }
}

// A league day really played: the development runs while the day's players are still marked, so each
// starter gets the gain of a player who played (0.05 more than on the bench); the marks go afterwards.
TEST_F(Desenvolvimento, QuemJogouODiaCresceComoQuemJogou) {
    andamento_simulacao_ a;
    for (std::int32_t guarda = 0; guarda < 60 && m.estado.tipo_dia != tipo_liga; ++guarda) {
        joga_dia_simulado(m, a);
        avanca_dia_simulado(m, a);
    }
    ASSERT_EQ(m.estado.tipo_dia, tipo_liga);
    if (!a.dia_preparado) {
        vezes_simuladas(m, a.primeira_tela, &a);
        prepara_dia_simulado(m);
    }
    struct antes_ {
        std::int32_t jogador, forca;
        float evolucao;
        double ganho, no_banco, lesionado_ate;
    };
    std::vector<antes_> titulares;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        jogador_& x = m.jogadores[p];
        if (!x.jogou || x.junior || x.idade > 31 || x.forca >= 90 || x.time < 0 || t(x.time).divisao <= 0)
            continue;
        const auto i = static_cast<std::int32_t>(p);
        x.jogou = 0;
        const double no_banco = ganho_diario(m, i);
        x.jogou = 1;
        titulares.push_back({i, x.forca, x.evolucao, ganho_diario(m, i), no_banco, x.lesionado_ate});
    }
    ASSERT_GT(titulares.size(), 100u);
    joga_dia_rapido(m);
    for (const antes_& b : titulares) {
        const jogador_& x = j(b.jogador);
        if (x.lesionado_ate != b.lesionado_ate) continue; // an injury costs strength of its own
        EXPECT_NEAR(b.ganho - b.no_banco, 0.05, 1e-9);
        EXPECT_NEAR(x.evolucao + static_cast<float>(x.forca - b.forca), b.evolucao + b.ganho, 1e-5)
            << "jogador " << b.jogador;
    }
    for (const jogador_& x : m.jogadores)
        EXPECT_EQ(x.jogou, 0);
}

// The new season starts every player's fraction of strength afresh: a capped player carries nothing over.
TEST_F(Desenvolvimento, ANovaTemporadaZeraAEvolucao) {
    for (jogador_& x : m.jogadores)
        if (x.time >= 0) x.evolucao = 3.5f;
    nova_temporada(m);
    for (const jogador_& x : m.jogadores) {
        if (x.time >= 0) {
            EXPECT_EQ(x.evolucao, 0.0f);
        }
    }
}

TEST(Aposentadoria, TalentoDoNovatoPelaForca) {
    const struct {
        std::int32_t forca, talento;
    } casos[] = {{1, 1}, {9, 1}, {10, 2}, {24, 4}, {25, 5}, {49, 9}, {50, 10}, {100, 10}};
    for (const auto& c : casos)
        EXPECT_EQ(talento_do_novato(c.forca), c.talento) << c.forca;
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

    // A computer club short of players in the position gets a professional of the same nationality,
    // position and side, with a characteristic pair of the position, a talent grade from his strength
    // and a value from his first day. Every position once.
    const std::vector<std::pair<std::int32_t, std::int32_t>> pares[num_posicoes] = {
        {{0, 2}, {2, 3}, {3, 0}},
        {{6, 10}, {6, 13}, {10, 11}},
        {{7, 10}, {7, 12}, {7, 5}},
        {{7, 10}, {7, 11}, {4, 11}, {4, 9}},
        {{9, 5}, {13, 9}, {8, 9}},
    };
    for (std::int32_t pos = 0; pos < num_posicoes; ++pos) {
        SCOPED_TRACE(testing::Message() << "posicao " << pos);
        std::int32_t g = -1;
        for (std::int32_t k = 0; g < 0 && k < 30; ++k)
            if (const std::int32_t x = jogador_de(computador, k); x > 0 && j(x).posicao == pos) g = x;
        ASSERT_GT(g, 0);
        t(computador).nposicao[pos] = 2;
        const aposentadoria_ r3 = aposenta(m, g);
        ASSERT_GT(r3.novato, 0);
        const jogador_& n = j(r3.novato);
        EXPECT_EQ(n.junior, 0);
        EXPECT_EQ(n.posicao, pos);
        EXPECT_EQ(n.pais, j(g).pais);
        EXPECT_EQ(n.lado, j(g).lado);
        EXPECT_GE(n.idade, 18);
        EXPECT_LE(n.idade, 20);
        const std::pair<std::int32_t, std::int32_t> par{n.habilidade1, n.habilidade2};
        EXPECT_NE(std::find(pares[pos].begin(), pares[pos].end(), par), pares[pos].end())
            << par.first << '/' << par.second;
        EXPECT_EQ(n.funcao, calcula_funcao(n.posicao, n.habilidade1, n.habilidade2));
        EXPECT_EQ(n.talento, talento_do_novato(n.forca));
        EXPECT_GT(n.passe, 0);
        EXPECT_EQ(n.passe, std::int64_t{valor_mercado(m, r3.novato)} * escala_dinheiro);
        confere();
    }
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
