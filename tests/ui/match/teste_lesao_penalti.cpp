// The injury dialog and the penalty screen, opened through the decisions interface (directly and from
// the core's penalty rules) and driven by their widgets' names.
#include "match/decisoes_qt.h"
#include "match/dialogo_lesao.h"
#include "match/disciplina.h"
#include "match/penaltis.h"
#include "match/tela_penalti.h"
#include "mundo_dialogos.h"
#include "widgets/grade_ordenavel.h"
#include "widgets/rotulo_html.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace dialogos_teste;

namespace {

// The decision maker gets rhythm 0, and the screen script is hooked onto it so handlers registered
// with quando() run on each screen it opens by name. The world's decisor and observer point at it
// and at the sound recorder, so core calls reach both.
struct dialogos : ::testing::Test {
    Mundo m = mundo_teste();
    recursos_jogo recursos;
    decisoes_qt qt{recursos, {}};
    observador_gravador gravador;
    roteiro_telas telas;

    void SetUp() override {
        qt.define_ritmo(0);
        telas.liga(qt);
        m.decisor = &qt;
        m.observador = &gravador;
    }

    // Builds an injury request for the home side's current lineup. The suggestion is the first
    // candidate, or -1 when the list is empty.
    pedido_lesao_ pedido_lesao(std::int32_t lesionado, std::vector<std::int32_t> candidatos) const {
        pedido_lesao_ p;
        p.jogo = jogo_teste;
        p.equipe = 1;
        p.clube = clube_casa;
        p.escalacao = m.times[clube_casa].escalacao;
        p.lesionado = lesionado;
        p.candidatos = std::move(candidatos);
        p.sugestao = p.candidatos.empty() ? -1 : p.candidatos.front();
        return p;
    }
};

} // namespace

TEST_F(dialogos, lesao_substituir_so_com_linha_escolhida) {
    const std::vector<std::int32_t> banco{jogador_do(0, 12), jogador_do(0, 13), jogador_do(0, 14)};
    const pedido_lesao_ p = pedido_lesao(jogador_do(0, 1), banco);
    telas.quando(QStringLiteral("dialogo_lesao"), [&](QWidget& w) {
        EXPECT_EQ(filho<QLabel>(w, "titulo_lesao")->text(),
                  QStringLiteral("Diego Amaral - Z - Guarani do Vale"));
        EXPECT_EQ(filho<QLabel>(w, "rotulo_pedido")->text(),
                  QStringLiteral("Selecione o jogador para substituí-lo:"));
        auto* lista = filho<grade_ordenavel>(w, "lista_reservas");
        auto* botao = filho<QPushButton>(w, "substituir");
        EXPECT_EQ(botao->text(), QStringLiteral("Substituir"));
        ASSERT_EQ(lista->modelo()->rowCount(), 3);
        EXPECT_EQ(lista->modelo()->celula(0, u"nxnome")->texto, QStringLiteral("Felipe Arruda"));
        EXPECT_EQ(lista->modelo()->celula(0, u"posicao")->texto, QStringLiteral("L"));
        EXPECT_TRUE(lista->modelo()->celula(0, u"energia")->texto.endsWith(u'%'));
        // With no row selected, the substitute button stays disabled.
        EXPECT_FALSE(botao->isEnabled());
        // Keys do nothing: Escape leaves the dialog open.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Neither Escape nor close() hides the dialog, so the only way out is the button.
        QApplication::sendEvent(&w, &esc);
        w.close();
        EXPECT_TRUE(w.isVisible());
        lista->selectRow(1);
        EXPECT_TRUE(botao->isEnabled());
        botao->click();
    });
    // The returned player is the one on row 1, the second bench entry, jogador_do(0, 13).
    EXPECT_EQ(qt.substituto_lesao(m, p), jogador_do(0, 13));
    EXPECT_EQ(telas.vezes(QStringLiteral("dialogo_lesao")), 1);
}

TEST_F(dialogos, lesao_de_goleiro_sem_reserva_e_lista_vazia) {
    pedido_lesao_ p = pedido_lesao(jogador_do(0, 10), {jogador_do(0, 13)});
    p.improvisar_goleiro = true;
    telas.quando(QStringLiteral("dialogo_lesao"), [&](QWidget& w) {
        EXPECT_EQ(filho<QLabel>(w, "titulo_lesao")->text(),
                  QStringLiteral("Anderson Vilela - G - Guarani do Vale"));
        // With improvisar_goleiro set, the prompt asks for an outfield player to play in goal.
        EXPECT_EQ(filho<QLabel>(w, "rotulo_pedido")->text(), QStringLiteral("Improvisar como goleiro:"));
        filho<grade_ordenavel>(w, "lista_reservas")->selectRow(0);
        filho<QPushButton>(w, "substituir")->click();
    });
    EXPECT_EQ(qt.substituto_lesao(m, p), jogador_do(0, 13));

    // Nobody to bring on: the button reads "Fechar" and nobody comes on.
    const pedido_lesao_ vazio = pedido_lesao(jogador_do(0, 4), {});
    telas.quando(QStringLiteral("dialogo_lesao"), [&](QWidget& w) {
        auto* botao = filho<QPushButton>(w, "substituir");
        EXPECT_EQ(botao->text(), QStringLiteral("Fechar"));
        EXPECT_TRUE(botao->isEnabled());
        botao->click();
    });
    // With nobody on the list, clicking "Fechar" gives -1 as the substitute.
    EXPECT_EQ(qt.substituto_lesao(m, vazio), -1);
}

TEST_F(dialogos, lesao_pelo_nucleo) {
    // A foul in zone 2 hurts the home side's player found there (draws imposed: where to look, no
    // keeper, the injury itself); the human club's coach picks the substitute on the dialog.
    m.rng.impoe({1, 0, 1});
    QString titulo;
    telas.quando(QStringLiteral("dialogo_lesao"), [&](QWidget& w) {
        titulo = filho<QLabel>(w, "titulo_lesao")->text();
        auto* lista = filho<grade_ordenavel>(w, "lista_reservas");
        ASSERT_GE(lista->modelo()->rowCount(), 2);
        lista->selectRow(1);
        filho<QPushButton>(w, "substituir")->click();
    });
    // Zone 2 together with the three imposed draws makes the core pick a home player to injure and
    // then ask the decision maker for a substitute.
    const lesao_ r = lesao_apos_falta(m, m.times[clube_casa].escalacao, 2, jogo_teste);
    ASSERT_GT(r.lesionado, 0);
    // The title shown must be the one dialogo_lesao::linha_titulo builds for the injured player
    // and club.
    EXPECT_EQ(titulo, dialogo_lesao::linha_titulo(m, r.lesionado, clube_casa));
    // Injured outfield player: the bench in position order lateral, zagueiro, meio-campo, atacante;
    // row 1 is the bench's zagueiro.
    EXPECT_EQ(r.substituto, jogador_do(0, 13));
    // The choice is applied to the world: the substitute is now in the lineup and the injured
    // player is out.
    EXPECT_TRUE(m.jogadores[r.substituto].escalado);
    EXPECT_FALSE(m.jogadores[r.lesionado].escalado);
    // The injury asks for exactly one sound.
    EXPECT_EQ(gravador.sons, std::vector<std::string>{"contusao"});
}

TEST_F(dialogos, penalti_humano_pelo_nucleo) {
    // The taker is chosen on the screen; the core decides the kick and the screen shows it, with the
    // outcome's sound requested as its line appears.
    for (const std::uint64_t semente : {1u, 2u, 3u, 4u, 5u, 6u}) {
        m.rng.semeia(semente);
        gravador.sons.clear();
        telas.abertas.clear();
        const std::int32_t escolhido = jogador_do(0, 9);
        telas.quando(QStringLiteral("tela_penalti"), [&](QWidget& w) {
            auto* lista = filho<grade_ordenavel>(w, "lista_batedores");
            auto* bater = filho<QPushButton>(w, "bater");
            // Listing order: goalkeeper, back line right to left, midfield, attack.
            ASSERT_EQ(lista->modelo()->rowCount(), 11);
            EXPECT_EQ(lista->modelo()->celula(0, u"nxnome")->texto, QStringLiteral("Anderson Vilela"));
            EXPECT_EQ(lista->modelo()->celula(0, u"posicao")->texto, QStringLiteral("G"));
            EXPECT_EQ(lista->modelo()->celula(1, u"nxnome")->texto, QStringLiteral("Rafael Moreira"));
            EXPECT_EQ(lista->modelo()->celula(0, u"car")->texto, QStringLiteral("Ref/Def"));
            EXPECT_FALSE(bater->isEnabled());
            EXPECT_EQ(filho<QLabel>(w, "rotulo_goleiro")->text(), QStringLiteral("Goleiro: Roberto Galvão"));
            // Finds the taker by name rather than by row. linha stays -1 if the name is missing,
            // which the assert below catches.
            int linha = -1;
            for (int r = 0; r < lista->modelo()->rowCount(); ++r)
                if (lista->modelo()->celula(r, u"nxnome")->texto == QStringLiteral("Renan Sampaio"))
                    linha = r;
            ASSERT_GE(linha, 0);
            lista->selectRow(linha);
            ASSERT_TRUE(bater->isEnabled());
            bater->click();
        });
        // Side 1 is the home club, the human one in this world.
        const penalti_ r = penalti_humano(m, jogo_teste, 1);
        // One screen for the choice and the kick.
        EXPECT_EQ(telas.abertas, std::vector<QString>{QStringLiteral("tela_penalti")});
        EXPECT_EQ(r.batedor, escolhido);
        // Two sounds are expected: "penalty" when the screen opens, then "gol" or "goladv" as the
        // outcome line appears.
        ASSERT_EQ(gravador.sons.size(), 2u);
        EXPECT_EQ(gravador.sons[0], "penalty");
        EXPECT_EQ(gravador.sons[1], r.resultado == penalti_gol ? "gol" : "goladv");
        // After the kick, no penalty screen is left open.
        EXPECT_EQ(qt.penalti_aberto(), nullptr);
    }
}

TEST_F(dialogos, penalti_contra_humano_so_mostrado) {
    gravador.sons.clear();
    bool sem_lista = false;
    telas.quando(QStringLiteral("tela_penalti"), [&](QWidget& w) {
        // The computer's kick opens the screen without a taker list, so the human only watches.
        sem_lista = w.findChild<grade_ordenavel*>(QStringLiteral("lista_batedores")) == nullptr;
    });
    const penalti_ r = penalti_contra_humano(m, jogo_teste, 2);
    EXPECT_EQ(telas.vezes(QStringLiteral("tela_penalti")), 1);
    EXPECT_TRUE(sem_lista);
    EXPECT_GT(r.batedor, 0);
    // Only the opening sound: the watched kick's outcome has none.
    EXPECT_EQ(gravador.sons, std::vector<std::string>{"penalty"});
}

// No fixture and no screen script here: the screen is built directly with an empty folder and
// driven by hand.
TEST(tela_penalti_linhas, linhas_reveladas_em_ordem_com_desfecho) {
    Mundo m = mundo_teste();
    recursos_jogo recursos;
    lance_penalti_ l;
    l.jogo = jogo_teste;
    l.equipe = 2;
    l.batedor = jogador_do(1, 8);
    l.goleiro = jogador_do(0, 10);
    l.contra_humano = true;
    l.gol = true;
    l.linhas = {"Hugo Barreto prepara para bater.", "Manda uma bomba e...",
                "Hugo Barreto bate bem no canto, sem chances para o goleiro! É gol!!!"};
    tela_penalti t(m, l, recursos, {});
    t.prepara_lance(m, l);
    // After prepara_lance, every line is still blank until it is revealed.
    EXPECT_EQ(t.linhas()[0]->texto_puro().trimmed(), QString());
    t.revela_linha(0);
    t.revela_linha(1);
    EXPECT_EQ(t.linhas()[0]->texto_puro().trimmed(), QStringLiteral("Hugo Barreto prepara para bater."));
    // With two of the three lines shown the scene has no outcome yet. It is set only when the last
    // line appears.
    EXPECT_EQ(t.cena()->resultado(), cena_penalti::desfecho::nenhum);
    t.revela_linha(2);
    // The revealed text is the lance line passed through texto_qt.
    EXPECT_EQ(t.linhas()[2]->texto_puro().trimmed(), texto_qt(l.linhas[2]));
    EXPECT_EQ(t.cena()->resultado(), cena_penalti::desfecho::gol);
    // Lines are white, bold, centred and shadowed.
    EXPECT_EQ(
        tela_penalti::html_linha("Gol!!!!"),
        QStringLiteral("<P align=\"center\"><FONT color=\"clwhite\" size=\"14\"><B><SHAD>Gol!!!!</SHAD></B>"
                       "</FONT></P>"));
}

// A request with no candidates and suggestion -1 returns -1 and leaves no penalty screen open.
TEST_F(dialogos, penalti_sem_ninguem_em_campo_fica_com_o_computador) {
    pedido_batedor_ p;
    p.jogo = jogo_teste;
    p.clube = clube_casa;
    p.sugestao = -1;
    EXPECT_EQ(qt.batedor_penalti(m, p), -1);
    EXPECT_EQ(qt.penalti_aberto(), nullptr);
}
