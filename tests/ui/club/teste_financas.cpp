// "Finanças do Time" and "Empréstimo bancário" opened from the main screen of a human coach: borrowing
// and repaying move the figures of the loan screen and the main screen's cash; the statement shows
// every line of the season and its totals.
#include "../foto.h"
#include "../principal/mundo_principal.h"
#include "club/emprestimo.h"
#include "club/financas.h"
#include "club/tela_emprestimo.h"
#include "club/tela_extrato.h"
#include "widgets/rotulo_html.h"
#include "world/formatacao.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace principal_teste;

namespace {

// Each test plays the first human club of a new game with three clubs. caixa() gives the cash in
// whole units by dividing out escala_dinheiro.
struct financas_tela : ::testing::Test {
    sessao_principal sp;
    std::int32_t clube = -1;
    void SetUp() override {
        sp.prepara({3});
        clube = sp.m().estado.clubes_humanos[0];
        sp.m().estado.clube_atual = clube;
    }
    Mundo& m() { return sp.m(); }
    time_& t0() { return m().times[static_cast<std::size_t>(clube)]; }
    financas_& f() { return m().financas[static_cast<std::size_t>(clube)]; }
    std::int64_t caixa() { return t0().caixa / escala_dinheiro; }
    // Spends the whole cash, as a purchase would, and drops the odd fraction of a unit the new game
    // left in it.
    void gasta_tudo() {
        lanca(m(), clube, &financas_::compra_jogadores, -caixa());
        t0().caixa = 0;
    }
    QString rotulo_caixa(tela_principal& t) {
        return t.findChild<rotulo_html*>(QStringLiteral("caixa"))->texto();
    }
    // This is the text the main screen's cash label should show. The value goes through int32, so
    // it must fit in that range.
    QString esperado_caixa(std::int64_t valor) {
        return QStringLiteral("<shad>$") +
               QString::fromStdString(dinheiro_extenso(static_cast<std::int32_t>(valor))) +
               QStringLiteral("</shad>");
    }
};

// A missing label yields "(ausente)", so the EXPECT reports a mismatch instead of dereferencing
// null.
QString texto(const QLabel* l) {
    return l ? l->text() : QStringLiteral("(ausente)");
}

} // namespace

TEST_F(financas_tela, emprestimo_ate_o_teto_e_pagamento_sem_caixa) {
    gasta_tudo();
    // After this the cash is exactly 200 000 and nothing is borrowed.
    lanca(m(), clube, &financas_::patrocinio, 200000);
    const std::int32_t teto = teto_emprestimo(t0().divisao);
    tela_principal t(sp.s, true);
    EXPECT_TRUE(t.botao_barra(2)->isEnabled());

    bool abriu = false;
    t.define_ao_abrir_emprestimo([&](tela_emprestimo& e) {
        abriu = true;
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Empréstimo bancário"));
        struct estado {
            const char *emprestado, *juros, *caixa, *caixa_principal;
            bool pegar, pagar;
        };
        auto confere = [&](const estado& s) {
            EXPECT_EQ(e.rotulo_emprestado()->text(), QString::fromUtf8(s.emprestado));
            EXPECT_EQ(e.rotulo_juros()->text(), QString::fromUtf8(s.juros));
            EXPECT_EQ(e.rotulo_caixa()->text(), QString::fromUtf8(s.caixa));
            EXPECT_EQ(rotulo_caixa(t),
                      QStringLiteral("<shad>$%1</shad>").arg(QString::fromUtf8(s.caixa_principal)));
            EXPECT_EQ(e.botao_pegar()->isEnabled(), s.pegar);
            EXPECT_EQ(e.botao_pagar()->isEnabled(), s.pagar);
        };
        confere({"$0 mil", "$0", "$200 000", "200 mil", true, false});
        e.botao_pegar()->click();
        // Each click borrows 500 000 and adds 15 000 of interest, 3 %. Both the loan screen and
        // the main screen show the cash rise.
        confere({"$500 mil", "$15 000", "$700 000", "700 mil", true, true});
        e.botao_pegar()->click();
        confere({"$1 milhão ", "$30 000", "$1 200 000", "1 milhão 200 mil", true, true});

        // Up to the ceiling of the club's division, where borrowing stops.
        int passos = 2;
        // Each click adds 500 000 until the club's ceiling disables the button. passos counts the
        // two earlier clicks as well. The cap of 20 ends the loop if the button never disables.
        while (e.botao_pegar()->isEnabled() && passos < 20) {
            e.botao_pegar()->click();
            ++passos;
        }
        EXPECT_EQ(passos, teto / passo_emprestimo);
        EXPECT_EQ(saldo_emprestimo(m(), clube), teto);
        EXPECT_EQ(caixa(), 200000 + teto);
        EXPECT_EQ(rotulo_caixa(t), esperado_caixa(caixa()));
        salva_foto(e, QStringLiteral("emprestimo_no_teto"));

        // The money is spent; repaying takes the cash below zero.
        gasta_tudo();
        // With the cash at zero, paying back one 500 000 step leaves -500 000. The screen allows
        // this, and borrowing is enabled again below the ceiling.
        e.botao_pagar()->click();
        EXPECT_EQ(caixa(), -500000);
        EXPECT_EQ(e.rotulo_caixa()->text(), QStringLiteral("$-500 000"));
        EXPECT_EQ(rotulo_caixa(t), esperado_caixa(-500000));
        EXPECT_TRUE(e.botao_pegar()->isEnabled());
        e.findChild<QPushButton*>(QStringLiteral("voltar"))->click();
    });
    QAction* emprestimo = t.acao(QStringLiteral("acao_emprestimo_bancario"));
    ASSERT_TRUE(emprestimo->isEnabled());
    emprestimo->trigger();
    EXPECT_TRUE(abriu);
    // After the screen closes, the balance is the ceiling minus the one repaid step.
    EXPECT_EQ(saldo_emprestimo(m(), clube), teto - passo_emprestimo);
}

TEST_F(financas_tela, extrato_por_ctrl_f_e_pelo_caixa) {
    financas_ livro;
    livro.salario_semanal = f().salario_semanal;
    livro.ingressos = 1234567;
    livro.premios = 250000;
    livro.emprestimo_inicio = 1000000; // borrowed last season
    // Only the difference from emprestimo_inicio counts as this season's entry: 1 500 000 - 1 000
    // 000 = 500 000.
    livro.emprestimo = 1500000;        // and 500 000 more this season
    livro.patrocinio = 3000000;
    livro.compra_jogadores = 400000;
    livro.salarios = 700000;
    livro.juros = 90000;
    livro.diversos = 3000;
    f() = livro;
    // Entries are 4 984 567 and exits 1 193 000. The cash is therefore 800 000 + 3 791 567 = 4 591
    // 567, and the balance checked below is 3 791 567.
    const std::int64_t entradas = 1234567 + 250000 + 500000 + 3000000,
                       saidas = 400000 + 700000 + 90000 + 3000;
    // The season began with 800 000 in cash.
    t0().caixa = (800000 + entradas - saidas) * escala_dinheiro;

    tela_principal t(sp.s, true);
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    int vezes = 0;
    t.define_ao_abrir_extrato([&](tela_extrato& e) {
        ++vezes;
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Finanças do Time"));
        QStringList rotulos;
        for (const QLabel* l : e.findChildren<QLabel*>())
            rotulos << l->text();
        for (const char* r :
             {"Entradas:", "Saídas:", "Ingressos...........:", "Venda jogadores:", "Prêmios..............:",
              "Empréstimo........:", "Patrocínio e Sócio Torcedor..:", "Compra jogadores:",
              "Estádio................:", "Salários...............:", "Juros empréstimo:",
              "Multa rescisão....:", "Diversos.............:", "Sub-total:", "Saldo:", "Salário semanal:",
              "Dinheiro em caixa:"})
            EXPECT_TRUE(rotulos.contains(QString::fromUtf8(r))) << r;
        // "Sub-total:" appears twice, once under the entries and once under the exits.
        EXPECT_EQ(rotulos.count(QStringLiteral("Sub-total:")), 2);
        const struct {
            const char* nome;
            std::int64_t valor;
        } valores[] = {
            {"valor_ingressos", 1234567},       {"valor_venda_jogadores", 0},
            {"valor_premios", 250000},          {"valor_emprestimo", 500000},
            {"valor_patrocinio", 3000000},      {"subtotal_entradas", entradas},
            {"valor_compra_jogadores", 400000}, {"valor_estadio", 0},
            {"valor_salarios", 700000},         {"valor_juros", 90000},
            {"valor_multa_rescisao", 0},        {"valor_diversos", 3000},
            {"subtotal_saidas", saidas},        {"saldo", caixa() - 800000},
            {"juros_semanais", 45000},          {"salario_semanal", livro.salario_semanal},
            {"dinheiro_caixa", caixa()},
        };
        // Each value label shows "$" and the digits in groups, found by its object name. The int32
        // cast limits the values this test can use.
        for (const auto& v : valores)
            EXPECT_EQ(texto(e.valor(QString::fromLatin1(v.nome))),
                      QStringLiteral("$") +
                          QString::fromStdString(agrupa_digitos(static_cast<std::int32_t>(v.valor))))
                << v.nome;
        salva_foto(e, QStringLiteral("extrato"));
        e.findChild<QPushButton*>(QStringLiteral("voltar"))->click();
    });
    // Ctrl+F opens the statement. The hook has run once by the time keyClick returns.
    QTest::keyClick(&t, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(vezes, 1);

    // Without a loan there is no weekly interest to show. The cash label opens the statement too.
    f().emprestimo = 0;
    t.define_ao_abrir_extrato([&](tela_extrato& e) {
        ++vezes;
        EXPECT_EQ(e.valor(QStringLiteral("juros_semanais")), nullptr);
        EXPECT_EQ(texto(e.valor(QStringLiteral("valor_emprestimo"))), QStringLiteral("$-1 000 000"));
        e.accept();
    });
    QTest::mouseClick(t.findChild<rotulo_html*>(QStringLiteral("caixa")), Qt::LeftButton);
    EXPECT_EQ(vezes, 2);
    t.permite_fechar();
}
