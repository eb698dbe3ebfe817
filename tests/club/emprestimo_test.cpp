#include "club/emprestimo.h"

#include "club/extrato.h"
#include "club/financas.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

namespace {

// Two clubs with ledgers; club 0 holds `caixa` whole units.
Mundo mundo_banco(std::int32_t divisao, std::int64_t caixa) {
    Mundo m;
    m.times.resize(2);
    m.financas.resize(2);
    m.times[0].divisao = divisao;
    m.times[0].caixa = caixa * escala_dinheiro;
    return m;
}

std::int64_t caixa(const Mundo& m, std::size_t c) {
    return m.times[c].caixa / escala_dinheiro;
}

} // namespace

TEST(Emprestimo, TetoPorDivisaoEmPassosDe500Mil) {
    struct caso {
        std::int32_t divisao, teto, passos;
    };
    // Anything outside 1..4 is a club without a national division.
    for (const caso& c : {caso{0, 1500000, 3}, caso{1, 5000000, 10}, caso{2, 3000000, 6}, caso{3, 2000000, 4},
                          caso{4, 1500000, 3}, caso{5, 1500000, 3}, caso{-1, 1500000, 3}}) {
        EXPECT_EQ(teto_emprestimo(c.divisao), c.teto) << c.divisao;
        Mundo m = mundo_banco(c.divisao, 0);
        std::int32_t passos = 0;
        while (pode_pegar_emprestimo(m, 0) && passos < 100) {
            pega_emprestimo(m, 0);
            ++passos;
        }
        EXPECT_EQ(passos, c.passos) << c.divisao;
        EXPECT_EQ(saldo_emprestimo(m, 0), c.teto) << c.divisao;
        EXPECT_EQ(caixa(m, 0), c.teto) << c.divisao;
        // At the ceiling one more step changes nothing.
        pega_emprestimo(m, 0);
        EXPECT_EQ(saldo_emprestimo(m, 0), c.teto) << c.divisao;
        EXPECT_EQ(caixa(m, 0), c.teto) << c.divisao;
    }
}

TEST(Emprestimo, PagarSemCaixaDeixaCaixaNegativo) {
    Mundo m = mundo_banco(1, 100000);
    EXPECT_FALSE(pode_pagar_emprestimo(m, 0));
    paga_emprestimo(m, 0); // nothing owed: nothing happens
    EXPECT_EQ(caixa(m, 0), 100000);

    pega_emprestimo(m, 0);
    lanca(m, 0, &financas_::compra_jogadores, -600000); // the money is spent
    EXPECT_EQ(caixa(m, 0), 0);
    ASSERT_TRUE(pode_pagar_emprestimo(m, 0));
    paga_emprestimo(m, 0);
    EXPECT_EQ(caixa(m, 0), -500000);
    EXPECT_EQ(saldo_emprestimo(m, 0), 0);
    EXPECT_FALSE(pode_pagar_emprestimo(m, 0));
    EXPECT_TRUE(pode_pegar_emprestimo(m, 0));
}

TEST(Emprestimo, IndiceForaNaoMudaNada) {
    Mundo m = mundo_banco(1, 100000);
    m.times.resize(3); // a club appended after the ledgers were sized
    for (std::int32_t c : {-1, 3, 1000}) {
        EXPECT_FALSE(pode_pegar_emprestimo(m, c));
        EXPECT_FALSE(pode_pagar_emprestimo(m, c));
        EXPECT_EQ(saldo_emprestimo(m, c), 0);
        pega_emprestimo(m, c);
        paga_emprestimo(m, c);
        const extrato_ e = extrato_do_clube(m, c);
        EXPECT_EQ(e.caixa, 0);
        EXPECT_EQ(e.subtotal_entradas, 0);
    }
    EXPECT_EQ(m.financas.size(), 2u);
    EXPECT_EQ(caixa(m, 0), 100000);
    // The new club has no ledger yet and no loan, but may borrow: its ledger comes with the booking.
    EXPECT_EQ(saldo_emprestimo(m, 2), 0);
    pega_emprestimo(m, 2);
    EXPECT_EQ(saldo_emprestimo(m, 2), 500000);
    EXPECT_EQ(caixa(m, 2), 500000);
}
