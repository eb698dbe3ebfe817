#include "club/extrato.h"

#include "club/emprestimo.h"
#include "club/financas.h"
#include "season/tipos_competicao.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

namespace {

Mundo mundo_extrato() {
    Mundo m;
    m.times.resize(2);
    m.financas.resize(2);
    m.times[0].divisao = 1;
    m.times[0].caixa = 2000000 * escala_dinheiro;
    return m;
}

} // namespace

// The balance borrowed in earlier seasons is no money in this season; its interest is still due.
TEST(Extrato, EmprestimoDaTemporadaPassadaNaoEntra) {
    Mundo m = mundo_extrato();
    financas_& f = m.financas[0];
    f.emprestimo = f.emprestimo_inicio = 1000000;
    f.patrocinio = 3000000;
    f.salario_semanal = 42000;
    const extrato_ e = extrato_do_clube(m, 0);
    EXPECT_EQ(e.emprestimo, 0);
    EXPECT_EQ(e.subtotal_entradas, 3000000);
    EXPECT_EQ(e.subtotal_saidas, 0);
    EXPECT_EQ(e.saldo, 3000000);
    EXPECT_TRUE(e.mostra_juros_semanais);
    EXPECT_EQ(e.juros_semanais, 30000);
    EXPECT_EQ(e.salario_semanal, 42000);
    EXPECT_EQ(e.caixa, 2000000);

    // Repaying it this season is money out of the loan line; with no balance no weekly interest.
    paga_emprestimo(m, 0);
    paga_emprestimo(m, 0);
    const extrato_ depois = extrato_do_clube(m, 0);
    EXPECT_EQ(depois.emprestimo, -1000000);
    EXPECT_EQ(depois.saldo, 2000000);
    EXPECT_FALSE(depois.mostra_juros_semanais);
    EXPECT_EQ(depois.juros_semanais, 0);
}

// Gate money, salaries with interest, a loan and a repayment, a prize and a fine: every line adds up to
// the movement of the cash.
TEST(Extrato, SaldoEhAVariacaoDoCaixa) {
    Mundo m = mundo_extrato();
    financas_& f = m.financas[0];
    f.emprestimo = f.emprestimo_inicio = 500000;
    f.salario_semanal = 70000;
    const std::int64_t inicio = m.times[0].caixa / escala_dinheiro;

    registra_renda(m, 0, 1, tipo_liga, 123457);
    registra_renda(m, 0, 1, tipo_copa, 1001);
    cobra_semana(m, 0, true); // 70 000 + 15 000 of interest
    pega_emprestimo(m, 0);    // balance 1 000 000
    pega_emprestimo(m, 0);    // balance 1 500 000
    cobra_semana(m, 0, true); // 70 000 + 45 000
    paga_emprestimo(m, 0);    // balance 1 000 000
    paga_premio(m, 0, 250000);
    lanca(m, 0, &financas_::diversos, -3000);

    const extrato_ e = extrato_do_clube(m, 0);
    EXPECT_EQ(e.ingressos, 123457 + 500);
    EXPECT_EQ(e.premios, 250000);
    EXPECT_EQ(e.emprestimo, 500000);
    EXPECT_EQ(e.subtotal_entradas, 123957 + 250000 + 500000);
    EXPECT_EQ(e.salarios, 140000);
    EXPECT_EQ(e.juros, 60000);
    EXPECT_EQ(e.diversos, 3000);
    EXPECT_EQ(e.subtotal_saidas, 140000 + 60000 + 3000);
    EXPECT_EQ(e.saldo, e.caixa - inicio);
    EXPECT_EQ(e.saldo, 873957 - 203000);
    EXPECT_EQ(e.juros_semanais, 30000);
}
