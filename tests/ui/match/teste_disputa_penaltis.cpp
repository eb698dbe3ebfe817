// The shootout screens: the takers' order of a human side and the replayed shootout, reached through the
// core's shootout rule.
#include "match/decisoes_qt.h"
#include "match/disputa_penaltis.h"
#include "match/tela_disputa_penaltis.h"
#include "match/tela_ordem_penaltis.h"
#include "mundo_dialogos.h"
#include "widgets/grade_ordenavel.h"

#include <QLabel>
#include <QPushButton>

using namespace dialogos_teste;

namespace {

// Lists one side's takers in kicking order by keeping the kicks whose equipe matches; the tests
// pass 1 for the home side, as the hand-built replay below also does.
std::vector<std::int32_t> batedores_de(const disputa_penaltis_& d, std::int32_t equipe) {
    std::vector<std::int32_t> r;
    for (const cobranca_& c : d.cobrancas)
        if (c.equipe == equipe) r.push_back(c.batedor);
    return r;
}

// Each test gets the two-club world with a human home side, and the Qt decisions as its decisor,
// so the core's shootout rule opens real screens that the script answers.
struct disputas : ::testing::Test {
    Mundo m = mundo_teste();
    recursos_jogo recursos;
    decisoes_qt qt{recursos, {}};
    roteiro_telas telas;

    void SetUp() override {
        qt.define_ritmo(0);
        // The script is hooked up before the world points at qt, so every screen the core opens is
        // both recorded and answered.
        telas.liga(qt);
        m.decisor = &qt;
    }
};

} // namespace

TEST_F(disputas, ordem_escolhida_e_disputa_mostrada) {
    std::vector<std::int32_t> ordem_tela;
    telas.quando(QStringLiteral("tela_ordem_penaltis"), [&](QWidget& w) {
        auto* disponiveis = filho<grade_ordenavel>(w, "lista_disponiveis");
        auto* adicionar = filho<QPushButton>(w, "adicionar");
        auto* automatica = filho<QPushButton>(w, "escolha_automatica");
        auto* iniciar = filho<QPushButton>(w, "iniciar_disputa");
        // All eleven starters are available at first; adding needs a selected row, and starting
        // needs a full order.
        ASSERT_EQ(disponiveis->modelo()->rowCount(), 11);
        EXPECT_FALSE(adicionar->isEnabled());
        EXPECT_FALSE(iniciar->isEnabled());
        // The star forward first, then the goalkeeper (row 0), then the rest from the bottom up.
        int linha = -1;
        for (int r = 0; r < disponiveis->modelo()->rowCount(); ++r)
            if (disponiveis->modelo()->celula(r, u"nxnome")->texto == QStringLiteral("Gabriel Nogueira"))
                linha = r;
        ASSERT_GE(linha, 0);
        disponiveis->selectRow(linha);
        ASSERT_TRUE(adicionar->isEnabled());
        adicionar->click();
        disponiveis->selectRow(0);
        adicionar->click();
        EXPECT_EQ(filho<grade_ordenavel>(w, "lista_ordem")->modelo()->rowCount(), 2);
        EXPECT_FALSE(iniciar->isEnabled());
        // The automatic choice fills the remaining nine, which empties the available grid and
        // enables the start button.
        automatica->click();
        EXPECT_EQ(disponiveis->modelo()->rowCount(), 0);
        EXPECT_TRUE(iniciar->isEnabled());
        // The order is read before "iniciar" is clicked, while the screen still holds it.
        ordem_tela = static_cast<tela_ordem_penaltis&>(w).ordem();
        iniciar->click();
    });
    // With the home side human, the core first opens the order screen and then the replay; both
    // run modally inside this call.
    const disputa_penaltis_ d = decide_disputa(m, clube_casa, clube_fora, jogo_teste);
    // The replay follows the order screen.
    EXPECT_EQ(telas.abertas, (std::vector<QString>{QStringLiteral("tela_ordem_penaltis"),
                                                   QStringLiteral("tela_disputa_penaltis")}));
    ASSERT_EQ(ordem_tela.size(), 11u);
    // jogador_do(0, 8) is 1 + 18·0 + 8 = 9, Gabriel Nogueira, and jogador_do(0, 10) is 11,
    // Anderson Vilela, the goalkeeper.
    EXPECT_EQ(ordem_tela[0], jogador_do(0, 8));
    EXPECT_EQ(ordem_tela[1], jogador_do(0, 10));
    EXPECT_EQ(ordem_tela[2], jogador_do(0, 9)); // the last of the listing: an attacker
    // The home side kicked in the chosen order.
    const std::vector<std::int32_t> casa = batedores_de(d, 1);
    // The modulo checks that a shootout longer than eleven kicks starts again from the top of the
    // chosen order.
    for (std::size_t i = 0; i < casa.size(); ++i)
        EXPECT_EQ(casa[i], ordem_tela[i % ordem_tela.size()]);
}

TEST_F(disputas, sem_ninguem_em_campo_a_tela_se_completa) {
    // Every player of the human side left the pitch: the order screen must still let the shootout start.
    for (std::int32_t n = 0; n < 11; ++n)
        m.jogadores[jogador_do(0, n)].escalado = 0;
    telas.quando(QStringLiteral("tela_ordem_penaltis"), [&](QWidget& w) {
        auto* iniciar = filho<QPushButton>(w, "iniciar_disputa");
        EXPECT_EQ(filho<grade_ordenavel>(w, "lista_disponiveis")->modelo()->rowCount(), 0);
        EXPECT_FALSE(filho<QPushButton>(w, "escolha_automatica")->isEnabled());
        EXPECT_TRUE(iniciar->isEnabled());
        iniciar->click();
    });
    // With nobody on the pitch the home side has no takers, so it scores none and side 2 wins.
    const disputa_penaltis_ d = decide_disputa(m, clube_casa, clube_fora, jogo_teste);
    EXPECT_EQ(telas.vezes(QStringLiteral("tela_ordem_penaltis")), 1);
    EXPECT_EQ(d.vencedor, 2);
    EXPECT_EQ(d.gols_casa, 0);
}

TEST_F(disputas, disputa_entre_computadores_so_com_op_verpenalty) {
    m.times[clube_casa].humano = 0;
    // With op_verpenalty at 0, a shootout between computer clubs is decided without a screen and
    // keeps no list of kicks; with 1, the replay is shown once.
    for (const std::uint8_t ver : {0, 1}) {
        m.estado.op_verpenalty = ver;
        telas.abertas.clear();
        const disputa_penaltis_ d = decide_disputa(m, clube_casa, clube_fora, jogo_teste);
        EXPECT_EQ(telas.vezes(QStringLiteral("tela_disputa_penaltis")), ver);
        EXPECT_EQ(d.cobrancas.empty(), ver == 0);
    }
    // The quick flow never shows one.
    m.fluxo_rapido = true;
    telas.abertas.clear();
    decide_disputa(m, clube_casa, clube_fora, jogo_teste);
    EXPECT_TRUE(telas.abertas.empty());
}

TEST(tela_disputa, replay_passo_a_passo) {
    Mundo m = mundo_teste();
    recursos_jogo recursos;
    disputa_penaltis_ d;
    d.clube_casa = clube_casa;
    d.clube_fora = clube_fora;
    // Each kick is {side, taker, scored}: home scores twice, and away misses the first and scores
    // the second, giving 2 x 1.
    d.cobrancas = {{1, jogador_do(0, 8), true},
                   {2, jogador_do(1, 8), false},
                   {1, jogador_do(0, 9), true},
                   {2, jogador_do(1, 9), true}};
    d.gols_casa = 2;
    d.gols_fora = 1;
    d.vencedor = 1;
    tela_disputa_penaltis t(m, d, recursos, {});
    EXPECT_EQ(t.placar()->text(), QStringLiteral("0 x 0"));
    // Each kick takes two steps, first the taker and then the result, so the score changes only on
    // the second step.
    EXPECT_TRUE(t.avanca()); // the home taker steps up
    EXPECT_EQ(t.lista(1)->modelo()->rowCount(), 1);
    EXPECT_EQ(t.lista(1)->modelo()->celula(0, 0)->texto, QStringLiteral("Gabriel Nogueira"));
    EXPECT_EQ(t.lista(1)->modelo()->celula(0, 1)->texto, QString());
    EXPECT_TRUE(t.avanca()); // his kick
    EXPECT_EQ(t.lista(1)->modelo()->celula(0, 1)->texto, QStringLiteral("Gol"));
    EXPECT_EQ(t.placar()->text(), QStringLiteral("1 x 0"));
    // These two steps are the away taker and then his miss, so the score stays 1 x 0.
    t.avanca();
    t.avanca();
    EXPECT_EQ(t.lista(2)->modelo()->celula(0, 1)->texto, QStringLiteral("Perdeu"));
    EXPECT_EQ(t.placar()->text(), QStringLiteral("1 x 0"));
    // avanca returns false once every kick has been shown, and the winner's line is then filled.
    while (t.avanca()) {
    }
    EXPECT_EQ(t.placar()->text(), QStringLiteral("2 x 1"));
    EXPECT_EQ(t.rotulo_vencedor()->text(), QStringLiteral("Guarani do Vale venceu."));
    // A shootout built inline with side 2 as winner gets the away club's name.
    EXPECT_EQ(tela_disputa_penaltis::texto_vencedor(m, {0, 0, 1, {}, 0, 0, 2}),
              QStringLiteral("Serrano FC venceu."));
}
