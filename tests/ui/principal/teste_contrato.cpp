// The contract renewal from the main screen: the dialog and its arrows, a signed renewal with the
// grid and the salary bill, a refusal turned down and then accepted, the limit, a borrowed player, and
// the contract notices the screen sends on entering.
#include "careers/emails.h"
#include "club/financas.h"
#include "club/painel_clube.h"
#include "club/regras_elenco.h"
#include "club/renovacao.h"
#include "mundo_principal.h"
#include "principal/dialogo_contrato.h"
#include "principal/grade_elenco.h"
#include "season/temporada_nova.h"
#include "world/data.h"
#include "world/formatacao.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace principal_teste;

namespace {

// Every test starts from the human club at selection index 3, with contract e-mails off, automatic
// renewal off (opcontrato 0) and each squad player contracted 200 days ahead and not on loan, so
// only the players a test changes matter.
struct contrato : ::testing::Test {
    sessao_principal sp;
    std::int32_t clube = -1;
    double hoje = 0;
    std::vector<std::int32_t> elenco;
    void SetUp() override {
        sp.prepara({3});
        clube = sp.m().estado.clubes_humanos[0];
        sp.m().estado.clube_atual = clube;
        sp.m().estado.opemails = avisos_nao;
        sp.m().estado.opcontrato = 0;
        hoje = data_do_dia(sp.m());
        elenco = elenco_ordenado(sp.m(), clube);
        // 200 days keeps every contract clear of the three-week notice window and of expiry, so
        // entering the screen changes none of them.
        for (std::int32_t p : elenco) {
            j(p).contrato_ate = hoje + 200;
            j(p).emprestimo = 0;
        }
    }
    Mundo& m() { return sp.m(); }
    jogador_& j(std::int32_t p) { return m().jogadores[static_cast<std::size_t>(p)]; }
    // Whole money units: the stored salary is divided by escala_dinheiro and truncated by the
    // cast.
    std::int32_t salario(std::int32_t p) { return static_cast<std::int32_t>(j(p).salario / escala_dinheiro); }
    // Reads the salary column of the player's row straight from the grid model, to compare with
    // the stored salary after a signing.
    int salario_na_grade(tela_principal& t, std::int32_t p) {
        return t.grade()
            ->modelo()
            ->index(t.grade()->linha_do_jogador(p), grade_elenco::col_salariot)
            .data()
            .toInt();
    }
};

// Select-all plus Backspace empties the box first, so the typed text replaces the old value;
// keyClicks goes through the box's input rules, so refused characters never arrive.
void digita(QLineEdit* e, const QString& texto) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
}

} // namespace

TEST_F(contrato, renovacao_pelo_dialogo) {
    const std::int32_t p = elenco[3], outro = elenco[4];
    j(p).salario = 10'000 * escala_dinheiro;
    // Expired three days ago, so the dialog reads "expirado"; put on sale so the test can see a
    // renewal take him off the list.
    j(p).contrato_ate = hoje - 3;
    j(p).avenda = 1;
    j(p).preco_venda = 7'777'000 * escala_dinheiro;
    tela_principal t(sp.s, true);
    t.seleciona(p);
    ASSERT_TRUE(t.botao_contrato()->isEnabled());
    const std::int32_t exigencia = exigencia_renovacao(m(), p, prazo_1_ano);
    // An offer above the 1-year demand, so it is signed without a refusal dialog.
    const std::int32_t novo = exigencia + 1234;

    bool abriu = false;
    // The callback receives the dialog when the contract button opens it; abriu proves it ran.
    t.define_ao_abrir_contrato([&](dialogo_contrato& d) {
        abriu = true;
        EXPECT_EQ(d.nome()->text(), texto_qt(j(p).nome.utf8()));
        EXPECT_EQ(d.salario_atual()->text(), QStringLiteral("$10 000"));
        // The box starts at the current salary in whole units (10 000), with the 6-month term
        // selected out of four.
        EXPECT_EQ(d.novo_salario()->text(), QStringLiteral("10000"));
        EXPECT_EQ(d.prazo()->currentText(), QStringLiteral("6 meses"));
        EXPECT_EQ(d.prazo()->count(), 4);
        EXPECT_EQ(d.termino_atual()->text(), QStringLiteral("Contrato atual termina em: expirado"));
        // The end date follows the chosen term.
        for (const auto& [prazo, meses] : {std::pair{prazo_1_ano, 12}, std::pair{prazo_3_anos, 36},
                                           std::pair{prazo_2_anos, 24}, std::pair{prazo_6_meses, 6}}) {
            // The prazo constants double as combo indices; the shuffled order checks that each
            // change rewrites the end date.
            d.prazo()->setCurrentIndex(prazo);
            EXPECT_EQ(d.termino()->text(),
                      QStringLiteral("Contrato termina em: ") + texto_qt(data_curta(soma_meses(hoje, meses))))
                << meses;
        }
        // The arrows move 500; the box takes digits only, up to seven, and an empty box cannot be sent.
        d.botao_mais()->click();
        // 10000 + 500 = 10500, then two steps down give 9500.
        EXPECT_EQ(d.novo_salario()->text(), QStringLiteral("10500"));
        d.botao_menos()->click();
        d.botao_menos()->click();
        EXPECT_EQ(d.novo_salario()->text(), QStringLiteral("9500"));
        digita(d.novo_salario(), QStringLiteral("500"));
        d.botao_menos()->click();
        // From 500 a step down would reach 0, so the value stays.
        EXPECT_EQ(d.novo_salario()->text(), QStringLiteral("500"));
        digita(d.novo_salario(), QStringLiteral("9999500"));
        d.botao_mais()->click();
        // 9999500 + 500 would need eight digits, so the value stays.
        EXPECT_EQ(d.novo_salario()->text(), QStringLiteral("9999500"));
        digita(d.novo_salario(), QStringLiteral("12a-345678"));
        // Letters and the minus sign are dropped and the eighth digit is refused: "12a-345678"
        // becomes 1234567.
        EXPECT_EQ(d.novo_salario()->text(), QStringLiteral("1234567"));
        digita(d.novo_salario(), QString());
        EXPECT_FALSE(d.botao_oferecer()->isEnabled());
        digita(d.novo_salario(), QStringLiteral("0"));
        EXPECT_FALSE(d.botao_oferecer()->isEnabled());
        digita(d.novo_salario(), QString::number(novo));
        EXPECT_TRUE(d.botao_oferecer()->isEnabled());
        // Back to 1 year so the term matches the demand computed for prazo_1_ano and the end date
        // below is twelve months on.
        d.prazo()->setCurrentIndex(prazo_1_ano);
        salva_foto(d, QStringLiteral("principal_contrato"));
        d.botao_oferecer()->click();
    });
    t.botao_contrato()->click();
    ASSERT_TRUE(abriu);

    EXPECT_EQ(salario(p), novo);
    EXPECT_EQ(j(p).contrato_ate, soma_meses(hoje, 12));
    EXPECT_EQ(j(p).avenda, 0);
    // The club's weekly salary bill is recomputed to match the squad payroll.
    EXPECT_EQ(financas_do_clube(m(), clube)->salario_semanal, folha_salarial(m(), clube));
    // The grid shows the new salary and the value again; the buttons wait for another selection.
    EXPECT_EQ(salario_na_grade(t, p), novo);
    EXPECT_EQ(
        t.grade()->modelo()->index(t.grade()->linha_do_jogador(p), grade_elenco::col_passet).data().toInt(),
        static_cast<int>(j(p).passe / escala_dinheiro));
    // The player stays selected, but contract and sale are disabled until another row is chosen;
    // choosing p again enables them.
    EXPECT_EQ(t.jogador_selecionado(), p);
    EXPECT_FALSE(t.botao_contrato()->isEnabled());
    EXPECT_FALSE(t.botao_vender()->isEnabled());
    salva_foto(t, QStringLiteral("principal_contrato_renovado"));
    t.seleciona(outro);
    EXPECT_TRUE(t.botao_contrato()->isEnabled());
    t.seleciona(p);
    EXPECT_TRUE(t.botao_contrato()->isEnabled());

    // "Cancelar" and Esc change nothing.
    for (const bool esc : {false, true}) {
        // The second opening shows the signed end date as current and the default 6-month term
        // again; the 999999 typed here must be discarded.
        t.define_ao_abrir_contrato([&](dialogo_contrato& d) {
            EXPECT_EQ(d.termino_atual()->text(), QStringLiteral("Contrato atual termina em: ") +
                                                     texto_qt(data_curta(soma_meses(hoje, 12))));
            EXPECT_EQ(d.termino()->text(),
                      QStringLiteral("Contrato termina em: ") + texto_qt(data_curta(soma_meses(hoje, 6))));
            digita(d.novo_salario(), QStringLiteral("999999"));
            if (esc)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.botao_cancelar()->click();
        });
        // Opens through the player menu's action instead of the button, checking that path too.
        t.menu_jogador();
        QAction* propor = t.acao(QStringLiteral("menu_propor_contrato"));
        ASSERT_TRUE(propor->isEnabled());
        propor->trigger();
        // The salary signed earlier is unchanged after either way out.
        EXPECT_EQ(salario(p), novo);
    }
}

TEST_F(contrato, recusa_e_limite) {
    const std::int32_t p = elenco[5];
    // A low salary so the demand is above it; the asserts keep five times the demand under
    // 9999999, so that value trips the limit.
    j(p).salario = 1'000 * escala_dinheiro;
    tela_principal t(sp.s, true);
    t.seleciona(p);
    const std::int32_t exigencia = exigencia_renovacao(m(), p, prazo_6_meses);
    ASSERT_GT(exigencia, 1'000);
    ASSERT_LT(exigencia * 5, 9'999'999);

    int recusas = 0, limites = 0;
    t.define_ao_abrir_contrato([&](dialogo_contrato& d) {
        // Too much: the limit, and the dialog stays.
        d.define_ao_limite([&](QMessageBox& caixa) {
            ++limites;
            // The limit message quotes five times the demand.
            EXPECT_EQ(caixa.text(), texto_qt(texto_limite(5 * exigencia)));
            salva_foto(caixa, QStringLiteral("principal_contrato_limite"));
            caixa.accept();
        });
        digita(d.novo_salario(), QStringLiteral("9999999"));
        d.botao_oferecer()->click();
        EXPECT_EQ(limites, 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(salario(p), 1'000);

        // Too little: refused; "Recusar" goes back, "Aceitar" signs at the minimum.
        d.define_ao_recusar([&](dialogo_recusa& r) {
            ++recusas;
            EXPECT_EQ(r.texto()->text(), QStringLiteral("Jogador recusou, exige um mínimo de: "));
            EXPECT_EQ(r.valor()->text(), QStringLiteral("$") + texto_qt(agrupa_digitos(exigencia)));
            EXPECT_EQ(r.botao_aceitar()->text(), QStringLiteral("Aceitar"));
            salva_foto(r, QStringLiteral("principal_contrato_recusa"));
            r.botao_recusar()->click();
        });
        // One below the demand is refused, and the refusal shows the demand with grouped digits.
        digita(d.novo_salario(), QString::number(exigencia - 1));
        d.botao_oferecer()->click();
        EXPECT_EQ(recusas, 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(salario(p), 1'000);
        d.define_ao_recusar([&](dialogo_recusa& r) {
            ++recusas;
            r.botao_aceitar()->click();
        });
        // Same box value again; this time "Aceitar" signs at the demand and closes the dialog.
        d.botao_oferecer()->click();
    });
    t.botao_contrato()->click();
    EXPECT_EQ(recusas, 2);
    EXPECT_EQ(salario(p), exigencia);
    // The 6-month term was never changed, matching the demand computed for prazo_6_meses.
    EXPECT_EQ(j(p).contrato_ate, soma_meses(hoje, 6));
    EXPECT_EQ(salario_na_grade(t, p), exigencia);
    // The raise above 30 % brought the player's thanks.
    ASSERT_FALSE(m().emails.empty());
    EXPECT_EQ(m().emails.back().jogador, p);
    EXPECT_EQ(m().emails.back().assunto, 10);
}

// A player on loan here: the button and the menu action are disabled, and even calling
// abre_contrato directly opens no dialog.
TEST_F(contrato, jogador_emprestado_nao_renova) {
    const std::int32_t p = elenco[2];
    j(p).emprestimo = emprestimo_aqui;
    tela_principal t(sp.s, true);
    t.seleciona(p);
    EXPECT_FALSE(t.botao_contrato()->isEnabled());
    t.menu_jogador();
    EXPECT_FALSE(t.acao(QStringLiteral("menu_propor_contrato"))->isEnabled());
    bool abriu = false;
    t.define_ao_abrir_contrato([&](dialogo_contrato& d) {
        abriu = true;
        d.reject();
    });
    t.abre_contrato();
    EXPECT_FALSE(abriu);
}

TEST_F(contrato, avisos_na_caixa_de_entrada_ao_entrar) {
    m().estado.opemails = avisos_sim;
    const std::int32_t tres_semanas = elenco[1], encerrado = elenco[2], longe = elenco[3];
    // 20 days is under three weeks (21), so it gets the "ending" notice; the expired player with
    // aviso_contrato 1 gets the "ended" notice; longe, 200 days out, gets none.
    j(tres_semanas).contrato_ate = hoje + 20;
    j(encerrado).contrato_ate = hoje - 1;
    j(encerrado).aviso_contrato = 1;
    const std::size_t antes = m().emails.size();
    {
        // The screen lives only in this scope, so its notices are all sent before the checks
        // below.
        tela_principal t(sp.s, true);
        EXPECT_EQ(t.entrada().avisos_contrato, 2);
    }
    // Exactly two e-mails, appended in order: the ending contract first, then the ended one.
    ASSERT_EQ(m().emails.size(), antes + 2);
    const email_& a = m().emails[antes];
    const email_& b = m().emails[antes + 1];
    EXPECT_EQ(a.jogador, tres_semanas);
    EXPECT_EQ(assunto_email(m(), a), "Contrato se encerrando: " + j(tres_semanas).nome.utf8());
    EXPECT_EQ(corpo_email(m(), a), "O jogador termina seu contrato em menos de 3 semanas.");
    EXPECT_EQ(b.jogador, encerrado);
    EXPECT_EQ(assunto_email(m(), b), "Contrato encerrado: " + j(encerrado).nome.utf8());
    EXPECT_EQ(corpo_email(m(), b), "O jogador teve seu contrato encerrado.");
    EXPECT_EQ(j(longe).aviso_contrato, 0);
    for (const email_& e : {a, b})
        EXPECT_EQ(e.clube, clube);

    // The next screen sends nothing new; with the automatic renewal an ended contract runs 12 weeks.
    m().estado.opcontrato = 1;
    j(longe).contrato_ate = hoje - 2;
    tela_principal t(sp.s, true);
    EXPECT_EQ(m().emails.size(), antes + 2);
    EXPECT_EQ(j(longe).contrato_ate, hoje + 84);
    EXPECT_EQ(j(encerrado).contrato_ate, hoje + 84);
    EXPECT_EQ(j(encerrado).aviso_contrato, 0);
}
