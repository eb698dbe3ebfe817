/*
 * Tests the team-choice screen of the new-game setup over the shared test folder. Each test first
 * prepares the leagues of some countries in the session's world, then builds the screen and drives
 * it through named widgets and its club selector. In these tests division mode 2 gives the 20-club
 * list selector and mode 4 the 10-club panel selector; the tests tell them apart with
 * vinte_clubes() and dynamic_cast. The confirm button needs both a club and a coach's name. With
 * several humans each confirm moves to the next turn and marks the club as taken, and
 * escolhas_feitas is emitted once, after the last human, with the humans written into the config
 * and the world.
 */
#include "../opcoes/legibilidade.h"
#include "ajuda_novo_jogo_ui.h"
#include "database/varre_clubes.h"
#include "novo_jogo/seletor_clubes_10.h"
#include "novo_jogo/seletor_clubes_20.h"
#include "novo_jogo/tela_escolha_time.h"
#include "world/mundo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// Prepares the leagues of `paises` in the session's world, as the options screen does.
config_novo_jogo_ prepara(sessao_teste& t, std::vector<std::int32_t> paises, std::int32_t modo,
                          std::int32_t humanos, bool personalizado = false) {
    // A custom world uses pais_personalizado as its main country instead of Brazil.
    config_novo_jogo_ cfg;
    cfg.pasta = t.s.pasta;
    cfg.paises = std::move(paises);
    cfg.pais_principal = personalizado ? pais_personalizado : pais_brasil;
    cfg.personalizado = personalizado;
    cfg.modo_divisoes = modo;
    cfg.num_humanos = humanos;
    std::string erro;
    // Scans the session folder's clubs and builds the leagues into the session's world. A failure
    // shows erro but the config is still returned.
    EXPECT_TRUE(prepara_ligas(cfg, varre_clubes(t.s.pasta), t.s.mundo, erro)) << erro;
    return cfg;
}

// Chooses the club at position `item` of division list `divisao` (20-club variant).
std::int32_t escolhe_na_lista(tela_escolha_time& tela, int divisao, int item) {
    // Works only when the screen holds the 20-club selector.
    auto* s = dynamic_cast<seletor_clubes_20*>(tela.seletor());
    EXPECT_NE(s, nullptr);
    QComboBox* lista = s->lista(divisao);
    // Item 0 is the division header, so clubs start at item 1. The club id is read from the item's
    // data.
    lista->setCurrentIndex(item);
    return lista->currentData().toInt();
}

} // namespace

TEST(tela_escolha_time, um_humano_sem_rotulo_e_botao_iniciar_jogo) {
    sessao_teste t;
    tela_escolha_time tela(t.s, prepara(t, {pais_brasil}, 2, 1));
    tela.show();
    // Division mode 2 with one human gives the list selector and no "Time N" label.
    EXPECT_TRUE(tela.vinte_clubes());
    EXPECT_FALSE(acha<QLabel>(&tela, "rotulo_time")->isVisible());
    auto* confirmar = acha<QPushButton>(&tela, "confirmar");
    EXPECT_EQ(confirmar->text(), QStringLiteral("Iniciar jogo"));
    EXPECT_FALSE(confirmar->isEnabled());

    // 62 clubs of Brazil in divisions of 20: three lists, each with its header and 20 clubs in name order.
    auto* s = dynamic_cast<seletor_clubes_20*>(tela.seletor());
    ASSERT_NE(s, nullptr);
    for (int d = 1; d <= 3; ++d) {
        QComboBox* lista = s->lista(d);
        EXPECT_TRUE(lista->isVisible()) << d;
        // Brazil's 62 clubs fill three lists of a header plus 20 clubs each; a fourth list stays
        // hidden.
        ASSERT_EQ(lista->count(), 21) << d;
        EXPECT_EQ(lista->itemText(0), QStringLiteral("%1ª divisão").arg(d));
        // Starting at 2 compares neighbouring clubs and skips the header at item 0.
        for (int i = 2; i < lista->count(); ++i)
            EXPECT_LT(lista->itemText(i - 1), lista->itemText(i));
    }
    EXPECT_FALSE(s->lista(4)->isVisible());

    // Choosing in one list resets the others.
    escolhe_na_lista(tela, 2, 3);
    const std::int32_t c = escolhe_na_lista(tela, 1, 5);
    EXPECT_EQ(s->lista(2)->currentIndex(), 0);
    EXPECT_EQ(tela.seletor()->clube_selecionado(), c);
    EXPECT_FALSE(confirmar->isEnabled()); // no name yet

    auto* nome = acha<QLineEdit>(&tela, "nome_tecnico");
    // Thirty characters are typed but only 25 are kept.
    nome->setText(QString(30, QLatin1Char('x')));
    EXPECT_EQ(nome->text().size(), 25);
    nome->clear();
    nome->setText(QStringLiteral("Carlos Treinador"));
    EXPECT_TRUE(confirmar->isEnabled());
    auto* nacionalidade = acha<QComboBox>(&tela, "nacionalidade");
    EXPECT_EQ(nacionalidade->count(), 202);
    EXPECT_EQ(nacionalidade->currentData().toInt(), pais_brasil);
    // In this list the index equals the country code, so index 11 selects Argentina (code 11).
    nacionalidade->setCurrentIndex(argentina_teste);
    salva_foto(tela, QStringLiteral("escolha_20_fixture"));

    // The spy is attached before the click so the single emission is counted.
    QSignalSpy feitas(&tela, &tela_escolha_time::escolhas_feitas);
    confirmar->click();
    ASSERT_EQ(feitas.count(), 1);
    const config_novo_jogo_& cfg = tela.config();
    ASSERT_EQ(cfg.humanos.size(), 1u);
    EXPECT_EQ(cfg.humanos[0].clube, c);
    EXPECT_EQ(cfg.humanos[0].nome, "Carlos Treinador");
    EXPECT_EQ(cfg.humanos[0].nacionalidade, argentina_teste);
    // Confirming also writes the choice into the world: the human clubs, the current club and the
    // team's human flag.
    EXPECT_EQ(t.s.mundo.estado.clubes_humanos[0], c);
    EXPECT_EQ(t.s.mundo.estado.clube_atual, c);
    EXPECT_EQ(t.s.mundo.times[static_cast<std::size_t>(c)].humano, 1);
}

TEST(tela_escolha_time, tres_humanos_na_vez_e_time_ja_tomado) {
    sessao_teste t;
    tela_escolha_time tela(t.s, prepara(t, {argentina_teste, pais_brasil}, 2, 3));
    tela.show();
    auto* rotulo = acha<QLabel>(&tela, "rotulo_time");
    auto* confirmar = acha<QPushButton>(&tela, "confirmar");
    auto* nome = acha<QLineEdit>(&tela, "nome_tecnico");
    auto* pais = acha<QComboBox>(&tela, "pais_time");
    EXPECT_TRUE(rotulo->isVisible());
    // The label names the current turn, and the button names the next one.
    EXPECT_EQ(rotulo->text(), QStringLiteral("Time 1"));
    EXPECT_EQ(confirmar->text(), QStringLiteral("Escolher time 2"));
    EXPECT_EQ(pais->currentData().toInt(), pais_brasil);

    const std::int32_t primeiro = escolhe_na_lista(tela, 1, 1);
    nome->setText(QStringLiteral("Primeiro"));
    confirmar->click();
    EXPECT_EQ(tela.humano_atual(), 2);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Time 2"));
    EXPECT_EQ(confirmar->text(), QStringLiteral("Escolher time 3"));
    // After a confirm the name is cleared and every list goes back to its header. The taken club
    // is shown as the coach's name in brackets at the same item.
    EXPECT_TRUE(nome->text().isEmpty());
    EXPECT_FALSE(confirmar->isEnabled());
    auto* s = dynamic_cast<seletor_clubes_20*>(tela.seletor());
    EXPECT_EQ(s->lista(1)->currentIndex(), 0);
    EXPECT_EQ(s->lista(1)->itemText(1), QStringLiteral("[Primeiro]"));

    // The second human picks the bracketed club of the first.
    EXPECT_EQ(escolhe_na_lista(tela, 1, 1), primeiro);
    nome->setText(QStringLiteral("Segundo"));
    confirmar->click();
    // Choosing a taken club shows a message and changes nothing: the turn stays at 2 with one
    // human recorded.
    QMessageBox* m = mensagem_aberta(&tela);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), QStringLiteral("Este time já é de um treinador humano"));
    espera_legivel(*m, QStringLiteral("mensagem sobre a escolha do time"));
    salva_foto(tela, QStringLiteral("escolha_20_tomado"));
    fecha_mensagem(m);
    EXPECT_EQ(tela.humano_atual(), 2);
    EXPECT_EQ(tela.config().humanos.size(), 1u);

    // Argentina has 42 clubs: two lists.
    pais->setCurrentIndex(pais->findData(argentina_teste));
    EXPECT_FALSE(confirmar->isEnabled());
    EXPECT_TRUE(s->lista(2)->isVisible());
    EXPECT_FALSE(s->lista(3)->isVisible());
    const std::int32_t segundo = escolhe_na_lista(tela, 2, 4);
    // "Segundo" is still in the name field from the rejected attempt, so this confirm needs no new
    // name.
    confirmar->click();
    EXPECT_EQ(tela.humano_atual(), 3);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Time 3"));
    EXPECT_EQ(confirmar->text(), QStringLiteral("Iniciar jogo"));
    // Argentina was listed first when the leagues were prepared, so its record is paises[0].
    EXPECT_EQ(t.s.mundo.paises[0].tem_humano, 1); // Argentina's record

    // Back on Brazil the first human's club still reads in brackets.
    pais->setCurrentIndex(pais->findData(pais_brasil));
    EXPECT_EQ(s->lista(1)->findText(QStringLiteral("[Primeiro]")), 1);
    // Item 20 is the last club of the third list.
    const std::int32_t terceiro = escolhe_na_lista(tela, 3, 20);
    nome->setText(QStringLiteral("Terceiro"));
    QSignalSpy feitas(&tela, &tela_escolha_time::escolhas_feitas);
    confirmar->click();
    ASSERT_EQ(feitas.count(), 1);
    const auto& h = tela.config().humanos;
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].clube, primeiro);
    EXPECT_EQ(h[1].clube, segundo);
    EXPECT_EQ(h[2].clube, terceiro);
    // The current club is the last human's.
    EXPECT_EQ(t.s.mundo.estado.clube_atual, terceiro);
}

TEST(tela_escolha_time, dez_clubes_em_paineis) {
    sessao_teste t;
    tela_escolha_time tela(t.s, prepara(t, {pais_brasil, uruguai_teste}, 4, 2));
    tela.show();
    // Mode 4 gives the panel selector, one panel for each division of ten.
    EXPECT_FALSE(tela.vinte_clubes());
    auto* s = dynamic_cast<seletor_clubes_10*>(tela.seletor());
    ASSERT_NE(s, nullptr);
    for (int d = 1; d <= 4; ++d)
        EXPECT_TRUE(s->painel(d)->isVisible()) << d;
    // The first club of the lowest division starts selected.
    const Mundo& m = t.s.mundo;
    const std::int32_t brasil = 0;
    // divisoes[3] is the fourth division, the lowest of the four panels.
    const std::int32_t primeiro_quarta = m.paises[brasil].divisoes[3][0];
    EXPECT_EQ(s->clube_selecionado(), primeiro_quarta);
    auto* confirmar = acha<QPushButton>(&tela, "confirmar");
    EXPECT_FALSE(confirmar->isEnabled());
    acha<QLineEdit>(&tela, "nome_tecnico")->setText(QStringLiteral("Ana"));
    EXPECT_TRUE(confirmar->isEnabled());
    salva_foto(tela, QStringLiteral("escolha_10_fixture"));
    // After the first human confirms, the taken club's button is disabled and unchecked, and the
    // second human starts with nothing selected.
    confirmar->click();
    QRadioButton* tomado = s->linha_do_clube(primeiro_quarta);
    ASSERT_NE(tomado, nullptr);
    EXPECT_FALSE(tomado->isEnabled());
    EXPECT_FALSE(tomado->isChecked());
    EXPECT_EQ(s->clube_selecionado(), -1);

    // Uruguay has 25 clubs: two divisions of ten, two panels.
    auto* pais = acha<QComboBox>(&tela, "pais_time");
    pais->setCurrentIndex(pais->findData(uruguai_teste));
    EXPECT_TRUE(s->painel(2)->isVisible());
    EXPECT_FALSE(s->painel(3)->isVisible());
    EXPECT_FALSE(s->painel(4)->isVisible());
    // Uruguay's 25 clubs fill only two panels, and selection moves to the first club of its second
    // division.
    EXPECT_EQ(s->clube_selecionado(), m.paises[1].divisoes[1][0]);
    // Back on Brazil the taken club stays disabled.
    pais->setCurrentIndex(pais->findData(pais_brasil));
    EXPECT_FALSE(s->linha_do_clube(primeiro_quarta)->isEnabled());
    // On Brazil the default club is the taken one, so nothing is selected.
    EXPECT_EQ(s->clube_selecionado(), -1);
    const std::int32_t outro = m.paises[brasil].divisoes[0][7];
    // Clicking another club's button selects it.
    s->linha_do_clube(outro)->click();
    EXPECT_EQ(s->clube_selecionado(), outro);
    acha<QLineEdit>(&tela, "nome_tecnico")->setText(QStringLiteral("Bia"));
    QSignalSpy feitas(&tela, &tela_escolha_time::escolhas_feitas);
    confirmar->click();
    EXPECT_EQ(feitas.count(), 1);
}

// A new country in the panels starts on its first club of the lowest division, but the button stays off
// until the coach picks a club there (the one already selected counts) or edits his name.
TEST(tela_escolha_time, dez_clubes_troca_de_pais_desliga_o_botao_ate_a_escolha) {
    sessao_teste t;
    tela_escolha_time tela(t.s, prepara(t, {pais_brasil, uruguai_teste}, 4, 1));
    tela.show();
    auto* s = dynamic_cast<seletor_clubes_10*>(tela.seletor());
    ASSERT_NE(s, nullptr);
    auto* confirmar = acha<QPushButton>(&tela, "confirmar");
    auto* nome = acha<QLineEdit>(&tela, "nome_tecnico");
    auto* pais = acha<QComboBox>(&tela, "pais_time");
    nome->setText(QStringLiteral("Ana"));
    // In panel mode the preselected club plus a typed name is enough to enable confirm.
    EXPECT_TRUE(confirmar->isEnabled());

    pais->setCurrentIndex(pais->findData(uruguai_teste));
    const std::int32_t primeiro_uruguai = t.s.mundo.paises[1].divisoes[1][0];
    EXPECT_EQ(s->clube_selecionado(), primeiro_uruguai);
    // Switching country disables confirm even though a club is preselected.
    EXPECT_FALSE(confirmar->isEnabled());
    // Clicking the already preselected club counts as a choice.
    s->linha_do_clube(primeiro_uruguai)->click();
    EXPECT_TRUE(confirmar->isEnabled());

    pais->setCurrentIndex(pais->findData(pais_brasil));
    EXPECT_FALSE(confirmar->isEnabled());
    const std::int32_t outro = t.s.mundo.paises[0].divisoes[2][3];
    s->linha_do_clube(outro)->click();
    EXPECT_TRUE(confirmar->isEnabled());

    pais->setCurrentIndex(pais->findData(uruguai_teste));
    EXPECT_FALSE(confirmar->isEnabled());
    // Editing the name also enables confirm, and the result is Uruguay's preselected club.
    nome->setText(QStringLiteral("Ana Maria"));
    EXPECT_TRUE(confirmar->isEnabled());
    QSignalSpy feitas(&tela, &tela_escolha_time::escolhas_feitas);
    confirmar->click();
    ASSERT_EQ(feitas.count(), 1);
    EXPECT_EQ(tela.config().humanos[0].clube, primeiro_uruguai);
}

TEST(tela_escolha_time, mundo_personalizado_sem_escolha_de_pais) {
    sessao_teste t;
    tela_escolha_time tela(t.s, prepara(t, {chile_teste, paraguai_teste}, 4, 1, true));
    tela.show();
    EXPECT_FALSE(tela.vinte_clubes());
    // A custom world has no country combo, and its chosen countries share one set of panels.
    EXPECT_FALSE(acha<QComboBox>(&tela, "pais_time")->isVisible());
    auto* s = dynamic_cast<seletor_clubes_10*>(tela.seletor());
    ASSERT_NE(s, nullptr);
    // Chile and Paraguay's 42 clubs fill all four panels, and a club starts selected.
    EXPECT_TRUE(s->painel(4)->isVisible());
    EXPECT_GE(s->clube_selecionado(), 0);
}
