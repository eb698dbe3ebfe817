// "Ver todos os times": opened from the main screen (button and F8), the tree of clubs, the club's page,
// the buttons the market's rules allow, and the coach's moves through the real screens: buying a listed
// player, a refused and then an accepted offer, a loan, another human coach's consent on the same
// computer, and the raise a player asks.
#include "../foto.h"
#include "../principal/mundo_principal.h"
#include "club/painel_clube.h"
#include "club/regras_elenco.h"
#include "match/decisoes_qt.h"
#include "match/rodada.h"
#include "match/tema_partida.h"
#include "principal/grade_elenco.h"
#include "season/temporada_nova.h"
#include "transfers/arvore_clubes.h"
#include "transfers/dialogo_oferta.h"
#include "transfers/dialogos_compra.h"
#include "transfers/grade_clube.h"
#include "transfers/negociacao.h"
#include "transfers/tela_busca.h"
#include "transfers/tela_clubes.h"
#include "transfers/transferencia.h"
#include "widgets/rotulo_html.h"
#include "world/formatacao.h"
#include "world/nomes.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace principal_teste;

namespace {

// 500 million in display units, scaled to stored units. Tests give this as cash so it covers the
// prices used here, and in the offer dialog 999999 thousand still exceeds it.
constexpr std::int64_t muito_dinheiro = std::int64_t{500'000'000} * escala_dinheiro;

// The text of the browser's last message box, which is then closed; empty when none is open.
QString mensagem(tela_clubes& c) {
    // Collects every box named mensagem_clubes under c, keeps the last one's text and deletes them
    // all, so the next call sees only boxes opened after this one. An empty QString means nothing
    // was said, which tests compare against QString().
    const auto caixas = c.findChildren<QMessageBox*>(QStringLiteral("mensagem_clubes"));
    if (caixas.isEmpty()) return {};
    const QString texto = caixas.last()->text();
    for (QMessageBox* b : caixas)
        delete b;
    return texto;
}

struct navegador : ::testing::Test {
    sessao_principal sp;
    void SetUp() override { sp.prepara({3}); }
    Mundo& m() { return sp.m(); }
    jogador_& j(std::int32_t p) { return m().jogadores[static_cast<std::size_t>(p)]; }
    time_& clube(std::int32_t c) { return m().times[static_cast<std::size_t>(c)]; }

    // A computer club of the human club's division with the same reputation (so the player neither
    // refuses nor asks more), and its strongest outfield player.
    std::int32_t vendedor(std::int32_t comprador, std::int32_t outro_que = -1) {
        // Picks the first computer club in the buyer's division other than the buyer and
        // outro_que, and as a side effect sets its reputation to the buyer's; returns -1 when
        // there is none.
        for (std::size_t c = 0; c < m().times.size(); ++c) {
            const auto i = static_cast<std::int32_t>(c);
            if (i == comprador || i == outro_que || m().times[c].humano) continue;
            if (m().times[c].divisao != clube(comprador).divisao) continue;
            m().times[c].reputacao = clube(comprador).reputacao;
            return i;
        }
        return -1;
    }
    std::int32_t jogador_de(std::int32_t c, std::int32_t posicao = meio_campo) {
        // The strongest player of the position in the club's sorted squad; on equal forca the
        // earlier one stays, and -1 means none.
        std::int32_t melhor = -1;
        for (std::int32_t p : elenco_ordenado(m(), c))
            if (j(p).posicao == posicao && (melhor < 0 || j(p).forca > j(melhor).forca)) melhor = p;
        return melhor;
    }
    // Runs `f` on the browser opened with F8 from the main screen of the coach at the screen.
    void com_navegador(tela_principal& t, std::function<void(tela_clubes&)> f) {
        // The callback runs f while the browser is open and then rejects it, and F8 must open it
        // exactly once. An ASSERT inside f leaves only f, and the browser is still rejected after
        // it.
        t.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        int aberturas = 0;
        t.define_ao_abrir_clubes([&](tela_clubes& c) {
            ++aberturas;
            f(c);
            c.reject();
        });
        QTest::keyClick(&t, Qt::Key_F8);
        EXPECT_EQ(aberturas, 1);
    }
};

} // namespace

// The tree holds every club of the world but the national teams, by country and division, and opens on
// the own club; every interactive control has a name.
TEST_F(navegador, arvore_e_pagina_do_clube) {
    const std::int32_t h = m().estado.clubes_humanos[0];
    decisoes_computador d;
    tela_clubes c(m(), h, d, sp.s.recursos, sp.s.pasta);
    QTreeWidget* arvore = c.arvore();
    std::size_t clubes = 0;
    // Counts the clubs in the tree's source data, then the tree items carrying a club index of 0
    // or more. The two match only if country and division rows store a negative value, since an
    // item with no data reads as 0.
    for (const pais_clubes_& p : arvore_clubes(m()))
        for (const grupo_clubes_& g : p.grupos)
            clubes += g.clubes.size();
    std::size_t itens = 0;
    for (QTreeWidgetItemIterator it(arvore); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() >= 0) ++itens;
    EXPECT_EQ(itens, clubes);
    EXPECT_GE(clubes, 40u);
    ASSERT_GE(arvore->topLevelItemCount(), 1);
    // The first country row is Brasil and its first child the first division.
    EXPECT_EQ(arvore->topLevelItem(0)->text(0), QStringLiteral("Brasil"));
    EXPECT_EQ(arvore->topLevelItem(0)->child(0)->text(0), QStringLiteral("1ª divisão"));

    // The browser opens on the club passed in, here the human one, with one grid row per player of
    // elenco_ordenado.
    EXPECT_EQ(c.clube(), h);
    EXPECT_EQ(c.nome_clube()->text(), nome_clube_qt(m(), h));
    EXPECT_EQ(c.findChild<QLabel*>(QStringLiteral("tecnico"))->text(),
              QStringLiteral("<b>Técnico:</b> Humano 1"));
    EXPECT_EQ(c.findChild<QLabel*>(QStringLiteral("divisao"))->text(), texto_qt(linha_divisao(m(), h)));
    EXPECT_EQ(c.grade()->model()->rowCount(), static_cast<int>(elenco_ordenado(m(), h).size()));
    EXPECT_EQ(c.grade()->model()->headerData(grade_clube::col_salario, Qt::Horizontal).toString(),
              QStringLiteral("salario"));
    QAbstractItemModelTester testador(c.grade()->model(),
                                      QAbstractItemModelTester::FailureReportingMode::Warning);

    // Another club, with no coach of its own.
    const std::int32_t outro = vendedor(h);
    ASSERT_GE(outro, 0);
    // No coach (-1) shows the interim text, and cd 64 appears as the bar's value.
    clube(outro).tecnico = -1;
    clube(outro).cd = 64;
    c.mostra_clube(outro);
    EXPECT_EQ(c.clube(), outro);
    EXPECT_EQ(c.findChild<QLabel*>(QStringLiteral("tecnico"))->text(),
              QStringLiteral("<b>Técnico:</b> (técnico interino)"));
    EXPECT_EQ(c.findChild<QLabel*>(QStringLiteral("reputacao"))->text(),
              QStringLiteral("<b>Reputação:</b> ") + texto_qt(nome_reputacao(clube(outro).reputacao)));
    EXPECT_EQ(c.findChild<QProgressBar*>(QStringLiteral("barra_cd"))->value(), 64);
    // The cash label shows the human club's cash, clube(h), even on another club's page.
    EXPECT_EQ(c.findChild<QLabel*>(QStringLiteral("caixa"))->text(),
              QStringLiteral("$") +
                  texto_qt(dinheiro_extenso(static_cast<std::int32_t>(clube(h).caixa / escala_dinheiro))));

    // A club outside the tree changes nothing.
    c.mostra_clube(-1);
    // Both -1 and one past the last club are ignored, leaving the page on outro.
    c.mostra_clube(static_cast<std::int32_t>(m().times.size()));
    EXPECT_EQ(c.clube(), outro);

    // The club's other pages are still to come.
    for (const char* nome :
         {"icone_juniores", "icone_calendario", "icone_trofeus", "icone_transferencias", "icone_historico"}) {
        auto* b = c.findChild<QToolButton*>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        EXPECT_FALSE(b->isEnabled()) << nome;
        EXPECT_EQ(b->toolTip(), QStringLiteral("Disponível em breve")) << nome;
    }
    // Buttons and item views must carry an object name; header views are excluded because Qt
    // creates them inside the views.
    for (QWidget* w : c.findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w) ||
            (qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QHeaderView*>(w))) {
            EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className();
        }
    }
    c.resize(1040, 680);
    c.show();
    salva_foto(c, QStringLiteral("navegador_clube"));

    // "X" and Esc close it.
    auto* fechar = c.findChild<QPushButton*>(QStringLiteral("fechar"));
    ASSERT_NE(fechar, nullptr);
    fechar->click();
    // The close button hides the browser; showing it again lets Esc be checked the same way.
    EXPECT_FALSE(c.isVisible());
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    QTest::keyClick(&c, Qt::Key_Escape);
    EXPECT_FALSE(c.isVisible());
}

// Which buttons a player enables, row by row, and the full squad's notice.
TEST_F(navegador, botoes_pelo_jogador) {
    const std::int32_t h = m().estado.clubes_humanos[0];
    const std::int32_t v = vendedor(h);
    ASSERT_GE(v, 0);
    const auto elenco = elenco_ordenado(m(), v);
    ASSERT_GE(elenco.size(), 4u);
    // The first four of the seller's sorted squad take four roles: listado asks his value, caro
    // one display unit more than the human club's cash, and oferecido is offered for loan.
    const std::int32_t listado = elenco[0], caro = elenco[1], comum = elenco[2], oferecido = elenco[3];
    j(listado).avenda = 1;
    j(listado).preco_venda = j(listado).passe;
    j(caro).avenda = 1;
    // Cash plus escala_dinheiro exceeds the cash by exactly one display unit, enough to disable
    // Comprar while Oferta stays enabled.
    j(caro).preco_venda = clube(h).caixa + escala_dinheiro;
    j(oferecido).emprestimo = emprestimo_oferecido;
    decisoes_computador d;
    tela_clubes c(m(), h, d, sp.s.recursos, sp.s.pasta);
    // With room in the squad the notice starts hidden.
    EXPECT_TRUE(c.aviso_elenco()->isHidden());
    const struct {
        std::int32_t clube, jogador;
        bool comprar, oferta, emprestimo;
    } casos[] = {
        {h, elenco_ordenado(m(), h)[0], false, false, false}, // his own player
        {v, listado, true, true, false},
        {v, caro, false, true, false}, // listed above the cash
        {v, comum, false, true, false},
        {v, oferecido, false, true, true},
    };
    // Each case selects the player through mostra_clube and checks the three buttons. On the
    // coach's own club nothing is enabled, and only the player offered for loan enables the loan
    // button.
    for (const auto& k : casos) {
        c.mostra_clube(k.clube, k.jogador);
        EXPECT_EQ(c.jogador_selecionado(), k.jogador);
        EXPECT_EQ(c.botao_comprar()->isEnabled(), k.comprar) << k.jogador;
        EXPECT_EQ(c.botao_oferta()->isEnabled(), k.oferta) << k.jogador;
        EXPECT_EQ(c.botao_emprestimo()->isEnabled(), k.emprestimo) << k.jogador;
    }

    // A full squad: nothing can be bought, and the screen says why as it opens.
    clube(h).nelenco = max_profissionais;
    tela_clubes cheio(m(), h, d, sp.s.recursos, sp.s.pasta);
    EXPECT_FALSE(cheio.aviso_elenco()->isHidden());
    EXPECT_EQ(cheio.aviso_elenco()->text(), QString::fromUtf8(texto_elenco_cheio));
    cheio.mostra_clube(v, listado);
    EXPECT_FALSE(cheio.botao_comprar()->isEnabled());
    EXPECT_FALSE(cheio.botao_oferta()->isEnabled());
}

// "Comprar": the listed player joins at his asking price; the browser and the main screen show it.
TEST_F(navegador, compra_jogador_listado) {
    tela_principal t(sp.s, true);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    const std::int32_t h = t.clube();
    const std::int32_t v = vendedor(h);
    const std::int32_t p = jogador_de(v);
    ASSERT_GT(p, 0);
    j(p).avenda = 1;
    j(p).preco_venda = j(p).passe;
    clube(h).caixa = muito_dinheiro;
    const std::int64_t caixa = clube(h).caixa;
    const std::int64_t preco = j(p).preco_venda;
    // The menu action and toolbar slot 6 that open the browser are enabled before the walk starts.
    QAction* acao = t.acao(QStringLiteral("acao_times"));
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(acao->isEnabled());
    EXPECT_TRUE(t.botao_barra(6)->isEnabled());

    com_navegador(t, [&](tela_clubes& c) {
        EXPECT_EQ(c.clube(), h); // on the own club
        c.mostra_clube(v, p);
        ASSERT_TRUE(c.botao_comprar()->isEnabled());
        // "Comprar" first names the player and the price; "Não" (and Esc) spend nothing.
        QStringList perguntas;
        // Both "nao" and Esc on the confirmation leave the player, the cash and the messages
        // unchanged; the question text is gathered each time.
        for (const char* resposta : {"nao", "esc"}) {
            c.define_ao_confirmar_compra([&perguntas, resposta](QMessageBox& q) {
                perguntas << q.text();
                salva_foto(q, QStringLiteral("navegador_confirma_compra"));
                if (QString::fromLatin1(resposta) == QStringLiteral("esc"))
                    QTest::keyClick(&q, Qt::Key_Escape);
                else
                    q.findChild<QPushButton*>(QString::fromLatin1(resposta))->click();
            });
            c.botao_comprar()->click();
            EXPECT_EQ(j(p).time, v) << resposta;
            EXPECT_EQ(clube(h).caixa, caixa) << resposta;
            EXPECT_EQ(mensagem(c), QString()) << resposta;
        }
        // The question names the player and the asking price in words, so both refusals must have
        // seen this same text.
        const QString pergunta =
            QStringLiteral("Comprar ") + texto_qt(j(p).nome.utf8()) + QStringLiteral(" por $") +
            texto_qt(dinheiro_extenso(static_cast<std::int32_t>(preco / escala_dinheiro))) + QLatin1Char('?');
        EXPECT_EQ(perguntas, (QStringList{pergunta, pergunta}));
        c.define_ao_confirmar_compra(
            [](QMessageBox& q) { q.findChild<QPushButton*>(QStringLiteral("sim"))->click(); });
        // With "sim" the purchase goes through: the success message appears, his row leaves the
        // seller's grid, the cash label updates, and his row is already on the main screen's grid.
        c.botao_comprar()->click();
        EXPECT_EQ(mensagem(c), QStringLiteral("Jogador comprado com sucesso."));
        EXPECT_EQ(c.grade()->linha_do_jogador(p), -1);
        EXPECT_EQ(c.findChild<QLabel*>(QStringLiteral("caixa"))->text(),
                  QStringLiteral("$") + texto_qt(dinheiro_extenso(
                                            static_cast<std::int32_t>(clube(h).caixa / escala_dinheiro))));
        // The main screen already lists him.
        EXPECT_GE(t.grade()->linha_do_jogador(p), 0);
    });
    EXPECT_EQ(j(p).time, h);
    // Cash drops by exactly the asking price.
    EXPECT_EQ(clube(h).caixa, caixa - preco);
    t.permite_fechar();
}

// An offer at the player's value is refused; three times his value is taken.
TEST_F(navegador, oferta_recusada_e_aceita) {
    tela_principal t(sp.s, true);
    t.show();
    const std::int32_t h = t.clube();
    const std::int32_t v = vendedor(h);
    const std::int32_t p = jogador_de(v, atacante);
    ASSERT_GT(p, 0);
    clube(h).caixa = muito_dinheiro;
    // valor is in display units while the dialog's field is in thousands, so valor must be at
    // least 1000 for valor / 1000 to be nonzero.
    const std::int64_t valor = j(p).passe / escala_dinheiro;
    ASSERT_GE(valor, 1000);
    com_navegador(t, [&](tela_clubes& c) {
        c.mostra_clube(v, p);
        const auto propoe = [&](std::int64_t milhares, bool confere) {
            c.define_ao_abrir_oferta([&, milhares, confere](dialogo_oferta& d) {
                // The dialog is filled from a posted call, so it runs once the dialog is open and
                // waiting; with the dialog as context the call is dropped if the dialog is gone.
                QTimer::singleShot(0, &d, [&d, milhares, confere, valor] {
                    if (confere) {
                        EXPECT_EQ(d.campo()->text(), QString::number(valor / 1000)); // preset to the value
                        // More than the cash: in red, and it cannot be proposed.
                        d.campo()->setText(QStringLiteral("999999"));
                        EXPECT_FALSE(d.propor()->isEnabled());
                        EXPECT_TRUE(d.extenso()->styleSheet().contains(QStringLiteral("#FF4040")));
                        salva_foto(d, QStringLiteral("navegador_oferta_sem_caixa"));
                        d.campo()->setText(QString());
                        EXPECT_FALSE(d.propor()->isEnabled());
                    }
                    // The amount in words is the field times 1000; for example 2500 reads as "$"
                    // plus dinheiro_extenso(2500000).
                    d.campo()->setText(QString::number(milhares));
                    EXPECT_EQ(d.extenso()->text(),
                              QStringLiteral("$") +
                                  texto_qt(dinheiro_extenso(static_cast<std::int32_t>(milhares * 1000))));
                    ASSERT_TRUE(d.propor()->isEnabled());
                    d.propor()->click();
                });
            });
            c.botao_oferta()->click();
        };
        // valor / 1000 thousand is the value rounded down to thousands, and it is refused.
        propoe(valor / 1000, true);
        EXPECT_EQ(mensagem(c), QStringLiteral("Sua proposta não foi aceita"));
        EXPECT_EQ(j(p).time, v);
        // valor * 3 / 1000 + 1 thousand lies above three times the value. For valor 2,500,000 that
        // is 7501, or 7,501,000 against 7,500,000; the +1 makes up for the division rounding down.
        propoe(valor * 3 / 1000 + 1, false);
        EXPECT_EQ(mensagem(c), QStringLiteral("Jogador comprado com sucesso."));
    });
    EXPECT_EQ(j(p).time, h);
    t.permite_fechar();
}

// "Pegar por empréstimo": the player offered for loan comes for 180 days.
TEST_F(navegador, pega_emprestado) {
    tela_principal t(sp.s, true);
    t.show();
    const std::int32_t h = t.clube();
    const std::int32_t v = vendedor(h);
    const std::int32_t p = jogador_de(v, zagueiro);
    ASSERT_GT(p, 0);
    // Offered for loan, so the loan button is enabled; taking him costs nothing, as the unchanged
    // cash shows.
    j(p).emprestimo = emprestimo_oferecido;
    const std::int64_t caixa = clube(h).caixa;
    com_navegador(t, [&](tela_clubes& c) {
        c.mostra_clube(v, p);
        ASSERT_TRUE(c.botao_emprestimo()->isEnabled());
        c.botao_emprestimo()->click();
        EXPECT_TRUE(mensagem(c).startsWith(nome_jogador_qt(m(), p) +
                                           QStringLiteral(" foi emprestado ao seu time até ")));
        EXPECT_GE(t.grade()->linha_do_jogador(p), 0);
    });
    EXPECT_EQ(j(p).time, h);
    // emprestimo_aqui marks him as on loan at the human club, and his loan is the last record of
    // m().emprestimos, used below.
    EXPECT_EQ(j(p).emprestimo, emprestimo_aqui);
    EXPECT_EQ(clube(h).caixa, caixa);
    t.permite_fechar();
    t.close();

    // The loan's last day comes: the next day he is back at his club, off the coach's squad list.
    m().emprestimos.back().fim = data_do_dia(m());
    avanca_dia(m());
    EXPECT_EQ(j(p).time, v);
    EXPECT_EQ(j(p).emprestimo, 0);
    EXPECT_EQ(j(p).contrato_ate, data_do_dia(m()) + dias_volta_emprestimo);
    tela_principal depois(sp.s, false);
    EXPECT_LT(depois.grade()->linha_do_jogador(p), 0);
    depois.permite_fechar();
}

// The player of a club of greater reputation asks a raise: "Recusar" leaves him, "Aceitar" signs him at
// the new salary.
TEST_F(navegador, aumento_de_salario) {
    tela_principal t(sp.s, true);
    t.show();
    const std::int32_t h = t.clube();
    const std::int32_t v = vendedor(h);
    const std::int32_t p = jogador_de(v);
    ASSERT_GT(p, 0);
    // With reputation 5 against the buyer's 4 he asks a raise. novo is his salary with 90 percent
    // more, in display units, as both the message and the final salary show.
    clube(h).reputacao = 4;
    clube(v).reputacao = 5;
    j(p).idade = 22;
    j(p).avenda = 1;
    j(p).preco_venda = j(p).passe;
    clube(h).caixa = muito_dinheiro;
    const std::int32_t novo = salario_com_aumento(j(p).salario, 90);
    QStringList abertas;
    std::vector<const char*> respostas = {"nao", "sim"};
    // Each raise dialog checks its text and buttons, then gets the next answer posted: "nao"
    // first, then "sim". ASSERT_NE leaves only this callback.
    t.decisoes_mercado().define_ao_abrir([&](QWidget& w) {
        abertas.push_back(w.objectName());
        auto* d = qobject_cast<dialogo_mercado*>(&w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->texto()->text(), QStringLiteral("Para jogar no seu clube ") + nome_jogador_qt(m(), p) +
                                          QStringLiteral(" quer um aumento de salário de 90%, passando seu "
                                                         "salário para $") +
                                          texto_qt(agrupa_digitos(novo)) +
                                          QStringLiteral(". Deseja aceitar?"));
        EXPECT_EQ(d->botao_sim()->text(), QStringLiteral("Aceitar"));
        EXPECT_EQ(d->botao_nao()->text(), QStringLiteral("Recusar"));
        const char* resposta = respostas.front();
        respostas.erase(respostas.begin());
        QPointer<QWidget> alvo(&w);
        QTimer::singleShot(0, &w, [alvo, resposta] {
            if (alvo) alvo->findChild<QPushButton*>(QString::fromLatin1(resposta))->click();
        });
    });
    com_navegador(t, [&](tela_clubes& c) {
        // The purchase confirmation is answered "sim" each time, so only the raise dialog decides.
        c.define_ao_confirmar_compra(
            [](QMessageBox& q) { q.findChild<QPushButton*>(QStringLiteral("sim"))->click(); });
        c.mostra_clube(v, p);
        c.botao_comprar()->click();
        EXPECT_EQ(mensagem(c), QString()); // refused: nothing more is said
        EXPECT_EQ(j(p).time, v);
        salva_foto(c, QStringLiteral("navegador_depois_recusa"));
        // The second attempt meets the raise dialog again, now answered "Aceitar".
        c.botao_comprar()->click();
        EXPECT_EQ(mensagem(c), QStringLiteral("Jogador comprado com sucesso."));
    });
    EXPECT_EQ(abertas, QStringList({QStringLiteral("dialogo_aumento"), QStringLiteral("dialogo_aumento")}));
    EXPECT_EQ(j(p).time, h);
    // novo is in display units; the stored salary is scaled by escala_dinheiro.
    EXPECT_EQ(j(p).salario, std::int64_t{novo} * escala_dinheiro);
    t.permite_fechar();
}

// Two human coaches on one computer: an offer for the other's player asks him; "Não" ends it in silence,
// "Sim" sells.
TEST(navegador_dois_humanos, consentimento_do_vendedor) {
    sessao_principal sp;
    // Two human clubs. t is the first coach's screen, and outro is the other human club, found as
    // the entry that is neither h nor negative.
    sp.prepara({3, 4});
    Mundo& m = sp.m();
    tela_principal t(sp.s, true);
    t.show();
    const std::int32_t h = t.clube();
    std::int32_t outro = -1;
    for (std::int32_t c : m.estado.clubes_humanos)
        if (c >= 0 && c != h) outro = c;
    ASSERT_GE(outro, 0);
    // Equal reputations, as in vendedor, and ample cash leave the seller's consent as the only
    // question.
    m.times[static_cast<std::size_t>(outro)].reputacao = m.times[static_cast<std::size_t>(h)].reputacao;
    m.times[static_cast<std::size_t>(h)].caixa = muito_dinheiro;
    // The last player of the other club's sorted squad.
    const std::int32_t p = elenco_ordenado(m, outro).back();
    // The selling coach answers, by his name.
    const QString nome_vendedor = texto_qt(
        m.tecnicos[static_cast<std::size_t>(m.times[static_cast<std::size_t>(outro)].tecnico)].nome.utf8());
    EXPECT_TRUE(nome_vendedor.startsWith(QStringLiteral("Humano ")));
    EXPECT_NE(nome_vendedor,
              texto_qt(m.tecnicos[static_cast<std::size_t>(m.estado.tecnico_atual)].nome.utf8()));
    // 2,000,000 is typed as 2000 thousand and shown to the seller as "$2 milhões ".
    const std::int64_t oferta = 2'000'000;
    QStringList abertas;
    std::vector<const char*> respostas = {"nao", "sim"};
    t.decisoes_mercado().define_ao_abrir([&](QWidget& w) {
        abertas.push_back(w.objectName());
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("tecnico"))->text(), nome_vendedor);
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("texto"))->text(),
                  nome_clube_qt(m, h) + QStringLiteral(" está querendo comprar o jogador: ") +
                      nome_jogador_qt(m, p));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("valor"))->text(), QStringLiteral("$2 milhões "));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("pergunta"))->text(),
                  QStringLiteral("Deseja vende-lo por este preço?"));
        salva_foto(w, QStringLiteral("navegador_consentimento"));
        const char* resposta = respostas.front();
        respostas.erase(respostas.begin());
        QPointer<QWidget> alvo(&w);
        QTimer::singleShot(0, &w, [alvo, resposta] {
            if (alvo) alvo->findChild<QPushButton*>(QString::fromLatin1(resposta))->click();
        });
    });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    int aberturas = 0;
    t.define_ao_abrir_clubes([&](tela_clubes& c) {
        ++aberturas;
        c.mostra_clube(outro, p);
        // Two offers in the same browser. The first consent is "nao", which ends with no message
        // and the player still at the other club; the second, "sim", completes the purchase.
        for (int vez = 0; vez < 2; ++vez) {
            c.define_ao_abrir_oferta([&](dialogo_oferta& d) {
                QTimer::singleShot(0, &d, [&d, oferta] {
                    d.campo()->setText(QString::number(oferta / 1000));
                    d.propor()->click();
                });
            });
            c.botao_oferta()->click();
            if (vez == 0) {
                EXPECT_EQ(mensagem(c), QString());
                EXPECT_EQ(m.jogadores[static_cast<std::size_t>(p)].time, outro);
            } else {
                EXPECT_EQ(mensagem(c), QStringLiteral("Jogador comprado com sucesso."));
            }
        }
        c.reject();
    });
    QTest::keyClick(&t, Qt::Key_F8);
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(abertas, QStringList({QStringLiteral("dialogo_consentimento"),
                                    QStringLiteral("dialogo_consentimento")}));
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(p)].time, h);
    t.permite_fechar();
}

// A click on the main screen's next match opens the browser on the opponent.
TEST_F(navegador, proximo_jogo_leva_ao_adversario) {
    tela_principal t(sp.s, true);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    // The opponent of the human club's next match, which the click on the next-match panel must
    // open.
    const std::int32_t adversario = proximo_jogo(m(), t.clube()).adversario;
    ASSERT_GE(adversario, 0);
    std::int32_t visto = -1;
    t.define_ao_abrir_clubes([&](tela_clubes& c) {
        visto = c.clube();
        c.reject();
    });
    // mouseClick with no position clicks the panel's center.
    QTest::mouseClick(t.painel_proximo_jogo(), Qt::LeftButton);
    EXPECT_EQ(visto, adversario);
    t.permite_fechar();
}
