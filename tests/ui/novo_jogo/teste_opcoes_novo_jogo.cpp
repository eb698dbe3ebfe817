/*
 * Drives the new-game options screen and its two side screens, the state championships and the
 * continental extras, through a test session whose options-file text each test supplies. The
 * screen reads that file when it is built, offers only countries with enough playable clubs, and
 * writes each control's key the moment it changes. The start button checks the ticked leagues in
 * order. On success it fills the session's world and emits ligas_prontas, or in fantasy mode it
 * emits pede_personalizado with the config. Side screens are opened through abre_estaduais and
 * abre_extras and report back through estaduais() and config().
 */
#include "../opcoes/legibilidade.h"
#include "ajuda_novo_jogo_ui.h"
#include "novo_jogo/lista_paises.h"
#include "novo_jogo/tela_estaduais.h"
#include "novo_jogo/tela_opcoes_extras.h"
#include "novo_jogo/tela_opcoes_novo_jogo.h"
#include "persistence/opcoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

// Builds the comma-separated value of a per-state key such as p_e or p_d: n entries, each equal to
// resto, and then each (index, value) pair in trocas overwrites its entry, so every index must be
// below n. For example, lista_27({{0, 2}, {4, 5}}) gives "2,1,1,1,5,1,…" with 27 entries, and
// lista_27({}, 5, 26) gives 26 fives.
std::string lista_27(std::initializer_list<std::pair<int, int>> trocas, int resto = 1, int n = 27) {
    std::vector<int> v(static_cast<std::size_t>(n), resto);
    for (auto [i, x] : trocas)
        v[static_cast<std::size_t>(i)] = x;
    std::string t;
    for (std::size_t i = 0; i < v.size(); ++i)
        t += (i ? "," : "") + std::to_string(v[i]);
    return t;
}

} // namespace

TEST(tela_opcoes_novo_jogo, paises_oferecidos_pais_principal_e_rotulos) {
    sessao_teste t;
    tela_opcoes_novo_jogo tela(t.s);
    tela.show();
    salva_foto(tela, QStringLiteral("opcoes_novo_jogo_fixture"));

    // Chile and Paraguay have 21 playable clubs: not offered.
    lista_paises* lista = tela.lista();
    ASSERT_EQ(lista->rowCount(), 3);
    EXPECT_EQ(lista->pais_da_linha(0), argentina_teste);
    EXPECT_EQ(lista->pais_da_linha(1), pais_brasil);
    EXPECT_EQ(lista->pais_da_linha(2), uruguai_teste);
    EXPECT_EQ(lista->item(1, lista_paises::col_clubes)->text(), QStringLiteral("62"));
    // Only the main country's league starts ticked.
    EXPECT_EQ(lista->marcados(), std::vector<std::int32_t>{pais_brasil});

    auto* principal = acha<QComboBox>(&tela, "pais_principal");
    EXPECT_EQ(principal->count(), 3);
    // Brazil is preselected as the main country, and the combo shows the league's name rather than
    // the country's.
    EXPECT_EQ(principal->currentData().toInt(), pais_brasil);
    EXPECT_EQ(principal->currentText(), QStringLiteral("Brasileiro"));
    EXPECT_EQ(tela.caixa(caixa_competicao::copa)->text(), QStringLiteral("Jogar Copa do Brasil"));
    EXPECT_EQ(tela.caixa(caixa_competicao::continental1)->text(), QStringLiteral("Jogar Taça Libertadores"));
    // The state-championship box shows only while Brazil is the main country, as the switch to
    // Argentina below confirms.
    EXPECT_TRUE(tela.caixa(caixa_competicao::estaduais)->isVisible());

    principal->setCurrentIndex(principal->findData(argentina_teste));
    EXPECT_EQ(tela.caixa(caixa_competicao::copa)->text(), QStringLiteral("Jogar Copa do(a) Argentina"));
    EXPECT_FALSE(tela.caixa(caixa_competicao::estaduais)->isVisible());

    // "Sel. todas" ticks every row; clicking a tick cell toggles it.
    acha<QPushButton>(&tela, "sel_todas")->click();
    EXPECT_EQ(lista->marcados().size(), 3u);
    // Row 2 is Uruguay, and a click on its tick column unticks it. The click on Argentina's name
    // cell leaves the tick from "Sel. todas" in place.
    emit lista->cellClicked(2, lista_paises::col_marca);
    EXPECT_FALSE(lista->marcado(uruguai_teste));
    emit lista->cellClicked(0, lista_paises::col_nome);
    EXPECT_TRUE(lista->marcado(argentina_teste));
}

TEST(tela_opcoes_novo_jogo, competicoes_ainda_sem_regras_aparecem_desabilitadas_e_desmarcadas) {
    // Every competition key is set to 1, so the test shows that the screen refuses the unplayable
    // ones even when the file asks for them.
    sessao_teste t(pasta_novo_jogo_teste(), "jc=1\nest=1\ninter1=1\ninter2=1\njcm=1\njec=1\njca=1\n");
    tela_opcoes_novo_jogo tela(t.s);
    tela.show();
    // The national cup is played: its box is open and remembered as ticked.
    EXPECT_TRUE(tela.caixa(caixa_competicao::copa)->isEnabled());
    EXPECT_TRUE(tela.caixa(caixa_competicao::copa)->isChecked());
    for (int i = 0; i < num_caixas_competicao; ++i) {
        if (static_cast<caixa_competicao>(i) == caixa_competicao::copa) continue;
        QCheckBox* c = tela.caixa(static_cast<caixa_competicao>(i));
        EXPECT_TRUE(c->isVisible()) << i;
        EXPECT_FALSE(c->isEnabled()) << i;
        EXPECT_FALSE(c->isChecked()) << i;
        c->click(); // a disabled box ignores the click
        EXPECT_FALSE(c->isChecked()) << i;
    }
    // So are the side screens of the state championships and of the continental cups' extra options.
    for (const char* nome : {"botao_estaduais", "botao_extras"}) {
        auto* b = acha<QPushButton>(&tela, nome);
        EXPECT_TRUE(b->isVisible()) << nome;
        EXPECT_FALSE(b->isEnabled()) << nome;
        EXPECT_EQ(b->toolTip(), QStringLiteral("Disponível em breve")) << nome;
        b->click();
        // Neither side screen becomes a child of the options screen after the click, so neither
        // was opened.
        EXPECT_EQ(tela.findChild<tela_estaduais*>(), nullptr) << nome;
        EXPECT_EQ(tela.findChild<tela_opcoes_extras*>(), nullptr) << nome;
    }
    // The remembered values stay in the file for when the competitions come.
    EXPECT_EQ(le_opcao(t.s.arquivo_opcoes, "jc"), "1");
    // config() reports only the cup, so a new game leaves out the competitions whose boxes are
    // disabled, whatever the file holds.
    const config_novo_jogo_ cfg = tela.config();
    EXPECT_TRUE(cfg.jogar_copa);
    EXPECT_FALSE(cfg.jogar_estaduais || cfg.jogar_continental1 || cfg.jogar_continental2 ||
                 cfg.jogar_copa_mundo || cfg.jogar_eurocopa || cfg.jogar_copa_america ||
                 cfg.grupos_copa_mundo);
}

TEST(tela_opcoes_novo_jogo, tamanho_das_divisoes_vem_de_sd_e_e_gravado) {
    struct caso {
        const char* opcoes;
        bool vinte;
    };
    // Only sd=0 selects ten-team divisions. No key, 1 or an unreadable value all give twenty, and
    // modo_divisoes follows as 2 for twenty and 4 for ten.
    for (const caso& k :
         {caso{"", true}, caso{"sd=0\n", false}, caso{"sd=1\n", true}, caso{"sd=x\n", true}}) {
        sessao_teste t(pasta_novo_jogo_teste(), k.opcoes);
        tela_opcoes_novo_jogo tela(t.s);
        EXPECT_EQ(acha<QRadioButton>(&tela, "divisoes_20")->isChecked(), k.vinte) << k.opcoes;
        EXPECT_EQ(acha<QRadioButton>(&tela, "divisoes_10")->isChecked(), !k.vinte) << k.opcoes;
        EXPECT_EQ(tela.config().modo_divisoes, k.vinte ? 2 : 4);
    }
    // A fresh session shows that each radio click writes sd at once.
    sessao_teste t;
    tela_opcoes_novo_jogo tela(t.s);
    acha<QRadioButton>(&tela, "divisoes_10")->click();
    EXPECT_EQ(le_opcao(t.s.arquivo_opcoes, "sd"), "0");
    acha<QRadioButton>(&tela, "divisoes_20")->click();
    EXPECT_EQ(le_opcao(t.s.arquivo_opcoes, "sd"), "1");
}

TEST(tela_opcoes_novo_jogo, mensagens_ao_iniciar_e_ligas_prontas) {
    sessao_teste t;
    tela_opcoes_novo_jogo tela(t.s);
    tela.show();
    QSignalSpy prontas(&tela, &tela_opcoes_novo_jogo::ligas_prontas);
    auto* iniciar = acha<QPushButton>(&tela, "iniciar");

    // The checks run in this order: an empty selection first, then the 42-club requirement, then
    // the main country's league. Each refusal opens a message box and emits nothing.
    tela.lista()->marca(pais_brasil, false);
    iniciar->click();
    QMessageBox* m = mensagem_aberta(&tela);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), QStringLiteral("Selecione pelo menos uma liga"));
    salva_foto(*m, QStringLiteral("opcoes_novo_jogo_mensagem"));
    fecha_mensagem(m);

    tela.lista()->marca(uruguai_teste, true);
    iniciar->click();
    m = mensagem_aberta(&tela);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), QStringLiteral("Selecione pelo menos uma liga com 42 times"));
    fecha_mensagem(m);
    EXPECT_EQ(prontas.count(), 0);

    // A league of 42 clubs is ticked, but not the main country's: refused until it is one of them.
    tela.lista()->marca(argentina_teste, true);
    iniciar->click();
    m = mensagem_aberta(&tela);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(),
              QStringLiteral("O país principal (Brasil) não está entre as ligas marcadas. Marque a "
                             "liga dele na lista ou escolha outro país principal."));
    espera_legivel(*m, QStringLiteral("mensagem sobre as opções do novo jogo"));
    fecha_mensagem(m);
    EXPECT_EQ(prontas.count(), 0);

    auto* principal = acha<QComboBox>(&tela, "pais_principal");
    principal->setCurrentIndex(principal->findData(argentina_teste));
    // Index 2 stands for three human players, as num_humanos shows below.
    acha<QComboBox>(&tela, "num_humanos")->setCurrentIndex(2);
    iniciar->click();
    EXPECT_EQ(mensagem_aberta(&tela), nullptr);
    ASSERT_EQ(prontas.count(), 1);
    const Mundo& mundo = t.s.mundo;
    // Only ticked leagues enter the world, in list order. Brazil, now unticked, is left out.
    ASSERT_EQ(mundo.paises.size(), 2u);
    EXPECT_EQ(mundo.paises[0].pais, argentina_teste);
    EXPECT_EQ(mundo.paises[1].pais, uruguai_teste);
    EXPECT_EQ(mundo.estado.num_humanos, 3);
    EXPECT_EQ(mundo.estado.pais_principal, argentina_teste);
    // No sd key was written, so the default twenty-team divisions give mode 2.
    EXPECT_EQ(mundo.estado.modo_divisoes, 2);
    EXPECT_EQ(mundo.estado.jogar_copa, 1); // remembered as ticked
}

TEST(tela_opcoes_novo_jogo, modo_fantasia_desabilita_o_modo_real) {
    sessao_teste t;
    tela_opcoes_novo_jogo tela(t.s);
    QSignalSpy pede(&tela, &tela_opcoes_novo_jogo::pede_personalizado);
    // Fantasy mode greys out the real mode's controls. The start button then emits
    // pede_personalizado with a config marked personalizado.
    acha<QRadioButton>(&tela, "modo_fantasia")->click();
    EXPECT_FALSE(acha<QComboBox>(&tela, "pais_principal")->isEnabled());
    EXPECT_FALSE(acha<QRadioButton>(&tela, "divisoes_10")->isEnabled());
    EXPECT_FALSE(acha<QRadioButton>(&tela, "divisoes_20")->isEnabled());
    EXPECT_FALSE(tela.lista()->isEnabled());
    acha<QPushButton>(&tela, "iniciar")->click();
    ASSERT_EQ(pede.count(), 1);
    EXPECT_TRUE(pede.at(0).at(0).value<config_novo_jogo_>().personalizado);
    acha<QRadioButton>(&tela, "modo_real")->click();
    EXPECT_TRUE(acha<QComboBox>(&tela, "pais_principal")->isEnabled());
    EXPECT_TRUE(tela.lista()->isEnabled());
}

TEST(tela_estaduais, listas_p_e_p_d_do_arquivo) {
    const config_estaduais_ padrao = estaduais_padrao();
    {
        // 26 numbers: ignored whole.
        sessao_teste t(pasta_novo_jogo_teste(),
                       "p_e=" + lista_27({}, 5, 26) + "\np_d=" + lista_27({}, 0, 26) + "\n");
        // With 26 entries instead of 27, both lists fall back to the defaults as a whole.
        tela_opcoes_novo_jogo tela(t.s);
        EXPECT_EQ(tela.estaduais().sistema, padrao.sistema);
        EXPECT_EQ(tela.estaduais().desempate, padrao.desempate);
    }
    // The fixture's 62 Brazilian clubs all play in state 0: system 2 is possible there, not elsewhere.
    sessao_teste t(pasta_novo_jogo_teste(),
                   "p_e=" + lista_27({{0, 2}, {4, 5}}) + "\np_d=" + lista_27({{0, 0}}) + "\n");
    tela_opcoes_novo_jogo tela(t.s);
    EXPECT_EQ(tela.estaduais().sistema[0], 2);
    EXPECT_EQ(tela.estaduais().sistema[4], padrao.sistema[4]); // no clubs for system 5 in state 4
    EXPECT_EQ(tela.estaduais().desempate[0], 0);

    tela.show();
    tela_estaduais* e = tela.abre_estaduais();
    ASSERT_NE(e, nullptr);
    salva_foto(*e, QStringLiteral("estaduais_fixture"));
    ASSERT_EQ(e->tabela()->rowCount(), 1); // only state 0 has more than 5 clubs
    QComboBox* sistema = e->sistema_do_estado(0);
    ASSERT_NE(sistema, nullptr);
    // State 0's combo lists nine systems, and the test selects them by their data value rather
    // than their position.
    EXPECT_EQ(sistema->count(), 9);
    EXPECT_EQ(sistema->currentData().toInt(), 2);
    EXPECT_EQ(sistema->currentText(), QStringLiteral("20 times, 4 grupos"));
    EXPECT_EQ(e->sistema_do_estado(4), nullptr);
    sistema->setCurrentIndex(sistema->findData(9));
    e->desempate_do_estado(0)->setCurrentIndex(1);
    acha<QPushButton>(e, "salvar")->click();
    // This list differs from the one saved from an empty folder in the last test only in its first
    // entry, 9. So the 1s the file gave the other states are not what gets saved.
    EXPECT_EQ(le_opcao(t.s.arquivo_opcoes, "p_e"), "9,1,1,1,7,9,1,1,8,1,5,1,1,9,1,9,1,6,3,1,1,1,4,8,1,2,1");
    // State 0's tiebreak, set to index 1, is saved as 1, which makes every entry of p_d a 1.
    EXPECT_EQ(le_opcao(t.s.arquivo_opcoes, "p_d"), lista_27({})); // the file gave every state but 0 a 1
    EXPECT_EQ(tela.estaduais().sistema[0], 9);

    e = tela.abre_estaduais();
    auto* reais = acha<QCheckBox>(e, "grupos_reais");
    reais->click();
    // The real-groups box writes gr as soon as it is clicked, without "salvar".
    EXPECT_EQ(le_opcao(t.s.arquivo_opcoes, "gr"), "1");
    // Restoring the defaults resets the combo and the main screen's settings at once. Then reject
    // closes the side screen.
    acha<QPushButton>(e, "restaurar_padroes")->click();
    EXPECT_EQ(e->sistema_do_estado(0)->currentData().toInt(), 1);
    EXPECT_EQ(tela.estaduais().sistema, padrao.sistema);
    e->reject();
}

TEST(tela_opcoes_extras, cada_caixa_grava_sua_chave) {
    sessao_teste t(pasta_novo_jogo_teste(), "ver43=1\n");
    tela_opcoes_novo_jogo tela(t.s);
    tela.show();
    tela_opcoes_extras* x = tela.abre_extras();
    salva_foto(*x, QStringLiteral("opcoes_extras"));
    EXPECT_TRUE(acha<QCheckBox>(x, "caixa_ver43")->isChecked());
    struct caso {
        const char* caixa;
        const char* chave;
    };
    for (const caso& k :
         {caso{"caixa_dt1", "dt1"}, caso{"caixa_grl", "grl"}, caso{"caixa_gre", "gre"},
          caso{"caixa_ver41", "ver41"}, caso{"caixa_ver42", "ver42"}, caso{"caixa_ver44", "ver44"}}) {
        acha<QCheckBox>(x, k.caixa)->click();
        EXPECT_EQ(le_opcao(t.s.arquivo_opcoes, k.chave), "1") << k.chave;
    }
    acha<QCheckBox>(x, "caixa_ver43")->click();
    EXPECT_EQ(le_opcao(t.s.arquivo_opcoes, "ver43"), "0");
    // dt1 turns on continental_1a_temporada. ver4 is indexed from 0, so ver42 is ver4[1] and the
    // unticked ver43 is ver4[2].
    const config_novo_jogo_ cfg = tela.config();
    EXPECT_TRUE(cfg.continental_1a_temporada);
    EXPECT_TRUE(cfg.opcoes.ver4[1]);
    EXPECT_FALSE(cfg.opcoes.ver4[2]);
    x->accept();
}

TEST(tela_opcoes_novo_jogo, pasta_sem_times_ou_com_arquivo_estragado) {
    pasta_temporaria vazia;
    // A teams file of 37 random bytes, an unreadable sd and a three-entry p_e together make a
    // folder with no usable clubs or lists.
    grava_bruto(vazia / "teams/estragado.t15", bytes_aleatorios(37, 7));
    sessao_teste t(vazia.caminho(), "sd=talvez\np_e=1,2,3\n");
    tela_opcoes_novo_jogo tela(t.s);
    tela.show();
    // No country is listed or offered as main, yet the start button still gives the first message.
    EXPECT_EQ(tela.lista()->rowCount(), 0);
    EXPECT_EQ(acha<QComboBox>(&tela, "pais_principal")->count(), 0);
    acha<QPushButton>(&tela, "iniciar")->click();
    QMessageBox* m = mensagem_aberta(&tela);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), QStringLiteral("Selecione pelo menos uma liga"));
    fecha_mensagem(m);
    // Nothing to list on the state-championship screen either.
    tela_estaduais* e = tela.abre_estaduais();
    EXPECT_EQ(e->tabela()->rowCount(), 0);
    acha<QPushButton>(e, "salvar")->click();
    // The three-entry p_e was ignored, so the defaults are saved. State 0 holds 1 here, matching
    // restaurar_padroes above.
    EXPECT_EQ(le_opcao(t.s.arquivo_opcoes, "p_e"), "1,1,1,1,7,9,1,1,8,1,5,1,1,9,1,9,1,6,3,1,1,1,4,8,1,2,1");
}
