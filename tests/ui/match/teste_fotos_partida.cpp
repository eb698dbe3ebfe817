// The match dialogs as a player sees them, saved into $QUINTAVO_FOTOS: with the default database's
// crests, ground tile and match icons when this build has it.
#include "match/dialogo_lesao.h"
#include "match/disputa_penaltis.h"
#include "match/penaltis.h"
#include "match/tela_disputa_penaltis.h"
#include "match/tela_ordem_penaltis.h"
#include "match/tela_penalti.h"
#include "mundo_dialogos.h"
#include "widgets/grade_ordenavel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

using namespace dialogos_teste;

namespace {

// Each test gets a fresh test world, empty game resources and the default database folder. That
// folder path is empty when the build has no default database.
struct fotos : ::testing::Test {
    Mundo m = mundo_teste();
    recursos_jogo recursos;
    fs::path pasta = base_padrao();

    void SetUp() override {
        // The ground tile is loaded only when the folder exists, but the crests call always runs
        // with whatever path was found.
        if (!pasta.empty()) carrega_ladrilho(recursos, pasta);
        usa_escudos_da_base(m, pasta);
    }

    // Shows the widget and processes pending events so it is laid out and painted before saving.
    // It then hides the widget so the next picture starts from a closed window.
    void foto(QWidget& w, const QString& nome) {
        w.show();
        QCoreApplication::processEvents();
        salva_foto(w, nome);
        w.hide();
    }

    // Looks up the club's lineup index in m.times, casts it, and reads that lineup from
    // m.escalacoes to get its listed players.
    std::vector<std::int32_t> listados(std::int32_t clube) const {
        return jogadores_listados(m, m.escalacoes[static_cast<std::size_t>(m.times[clube].escalacao)]);
    }
};

} // namespace

// Three injury dialogs: an outfield player with six bench candidates, a goalkeeper to improvise
// with two candidates, and an empty list whose button reads "Fechar".
TEST_F(fotos, lesao) {
    pedido_lesao_ p;
    p.clube = clube_casa;
    p.lesionado = jogador_do(0, 2);
    for (std::int32_t n : {12, 13, 14, 15, 16, 17})
        p.candidatos.push_back(jogador_do(0, n));
    dialogo_lesao d(m, p, recursos, pasta);
    d.lista()->selectRow(2);
    foto(d, QStringLiteral("partida_lesao"));

    p.lesionado = jogador_do(0, 10);
    p.candidatos = {jogador_do(0, 13), jogador_do(0, 14)};
    p.improvisar_goleiro = true;
    dialogo_lesao g(m, p, recursos, pasta);
    foto(g, QStringLiteral("partida_lesao_goleiro"));

    // The request still carries the goalkeeper and improvisar_goleiro from the previous dialog;
    // only the candidate list is emptied.
    p.candidatos.clear();
    dialogo_lesao v(m, p, recursos, pasta);
    EXPECT_EQ(v.botao()->text(), QStringLiteral("Fechar"));
    foto(v, QStringLiteral("partida_lesao_vazia"));
}

TEST_F(fotos, penalti) {
    pedido_batedor_ p;
    p.jogo = jogo_teste;
    p.clube = clube_casa;
    p.adversario = clube_fora;
    p.goleiro = jogador_do(1, 10);
    p.candidatos = listados(clube_casa);
    tela_penalti t(m, p, recursos, pasta);
    // Row 9 is selected so the saved choice picture shows a highlighted taker.
    t.lista()->selectRow(9);
    foto(t, QStringLiteral("partida_penalti_escolha"));

    lance_penalti_ l;
    l.jogo = jogo_teste;
    l.batedor = jogador_do(0, 8);
    l.goleiro = p.goleiro;
    l.gol = true;
    l.linhas = {"Bate com força e...",
                "Gabriel Nogueira não titubeou <br> e mandou a bola no fundo das redes!!!"};
    // The same screen that showed the taker list is reused for the kick. prepara_lance loads the
    // lines and each revela_linha shows one of them.
    t.prepara_lance(m, l);
    t.revela_linha(0);
    t.revela_linha(1);
    foto(t, QStringLiteral("partida_penalti_gol"));

    lance_penalti_ c;
    c.jogo = jogo_teste;
    // Side 2 is the away club, so this is the computer's kick against the human club's goalkeeper.
    c.equipe = 2;
    c.batedor = jogador_do(1, 9);
    c.goleiro = jogador_do(0, 10);
    c.contra_humano = true;
    c.linhas = {"Nelson Tavares caminha em direção a marca.", "Enfia um bicudo na bola e...",
                "Grande defesa de Anderson Vilela!"};
    tela_penalti w(m, c, recursos, pasta);
    w.prepara_lance(m, c);
    for (std::size_t i = 0; i < c.linhas.size(); ++i)
        w.revela_linha(i);
    foto(w, QStringLiteral("partida_penalti_contra"));
}

TEST_F(fotos, disputa) {
    pedido_ordem_penaltis_ p;
    p.jogo = jogo_teste;
    p.clube = clube_casa;
    p.adversario = clube_fora;
    p.disponiveis = listados(clube_casa);
    tela_ordem_penaltis o(m, p, recursos, pasta);
    o.lista_disponiveis()->selectRow(10);
    o.adiciona_selecionado();
    o.lista_disponiveis()->selectRow(9);
    o.adiciona_selecionado();
    foto(o, QStringLiteral("partida_ordem_penaltis"));

    p.disponiveis.clear();
    tela_ordem_penaltis vazia(m, p, recursos, pasta);
    EXPECT_TRUE(vazia.botao_iniciar()->isEnabled());
    foto(vazia, QStringLiteral("partida_ordem_penaltis_vazia"));

    // A shootout that goes to sudden death.
    std::vector<std::int32_t> casa = listados(clube_casa);
    // The home takers are used in reverse listing order.
    std::reverse(casa.begin(), casa.end());
    const std::vector<std::int32_t> fora = batedores_computador(m, clube_fora);
    // Kicks alternate, with even indices for the home side and odd ones for the away side. After
    // ten kicks both sides have 4 goals; kick 10 misses and kick 11 scores, so it ends 4 x 5.
    const std::vector<bool> gols{true, true, false, true, true, false, true, true, true, true, false, true};
    disputa_penaltis_ d;
    d.jogo = jogo_teste;
    d.clube_casa = clube_casa;
    d.clube_fora = clube_fora;
    for (std::size_t i = 0; i < gols.size(); ++i) {
        const std::int32_t equipe = i % 2 == 0 ? 1 : 2;
        const auto& lista = equipe == 1 ? casa : fora;
        // Round i/2 picks the taker, wrapping around the list. For example, kick 10 is round 5 and
        // takes lista[5 % size].
        d.cobrancas.push_back({equipe, lista[(i / 2) % lista.size()], gols[i]});
        (equipe == 1 ? d.gols_casa : d.gols_fora) += gols[i] ? 1 : 0;
    }
    // Side 2 matches the away side's 5 against 4 in the tallies above.
    d.vencedor = 2;
    tela_disputa_penaltis t(m, d, recursos, pasta);
    for (std::size_t i = 0; i < 7; ++i)
        t.avanca();
    foto(t, QStringLiteral("partida_disputa_andamento"));
    // Advances until avanca() returns false, which leaves the screen on its last step.
    while (t.avanca()) {
    }
    // The final score label must read the accumulated tallies, here "4 x 5".
    EXPECT_EQ(t.placar()->text(), QStringLiteral("%1 x %2").arg(d.gols_casa).arg(d.gols_fora));
    foto(t, QStringLiteral("partida_disputa_fim"));
}
