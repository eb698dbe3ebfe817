#include "club/financas.h"

#include "season/tipos_competicao.h"
#include "world/data.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

namespace {

// Two clubs with a weekly bill of 10,000 and 4,000, each 1,000,000 in cash; slot 1 of the calendar is
// `data`.
Mundo mundo_financas(double data) {
    Mundo m;
    m.times.resize(3);
    for (time_& t : m.times)
        t.caixa = 1000000 * escala_dinheiro;
    m.financas.resize(3);
    m.financas[0].salario_semanal = 10000;
    m.financas[1].salario_semanal = 4000;
    m.calendario.dias[1].data = data;
    m.estado.dia_atual = 1;
    return m;
}

std::int64_t caixa(const Mundo& m, std::size_t c) {
    return m.times[c].caixa / escala_dinheiro;
}

// The first Sunday of March 2015, then the Monday after it.
double domingo_ou_segunda(bool domingo) {
    double d = data_de(2015, 3, 1);
    while (dia_semana(d) != 1)
        d += 1;
    return domingo ? d : d + 1;
}

} // namespace

TEST(Financas, JurosSemanais) {
    EXPECT_EQ(juros_semanais(1000000), 30000);
    EXPECT_EQ(juros_semanais(500000), 15000);
    // Exact halves go to the even neighbour: 1.5, 4.5, 7.5, 10.5.
    EXPECT_EQ(juros_semanais(50), 2);
    EXPECT_EQ(juros_semanais(150), 4);
    EXPECT_EQ(juros_semanais(250), 8);
    EXPECT_EQ(juros_semanais(350), 10);
    EXPECT_EQ(juros_semanais(0), 0);
    EXPECT_EQ(juros_semanais(-500000), 0);
}

TEST(Financas, CobrancaSemanalPorTipoEDia) {
    struct caso {
        const char* nome;
        std::int32_t tipo;
        bool domingo;
        std::int32_t dia;
        std::int64_t gasto_casa; // salaries and interest of the home club (loan 1,000,000)
        std::int32_t juros;
    };
    const caso casos[] = {
        {"liga no domingo", tipo_liga, true, 40, 10000 + 30000, 30000},
        {"estadual no domingo", tipo_estadual, true, 40, 10000 + 30000, 30000},
        {"liga na segunda", tipo_liga, false, 40, 0, 0},
        {"copa no domingo", tipo_copa, true, 40, 0, 0},
        {"amistoso da pré-temporada", tipo_amistoso, false, 10, 10000, 0},
        {"amistoso depois do 10º dia", tipo_amistoso, true, 11, 0, 0},
    };
    for (const caso& c : casos) {
        Mundo m = mundo_financas(domingo_ou_segunda(c.domingo));
        m.calendario.dias[static_cast<std::size_t>(c.dia)].data = domingo_ou_segunda(c.domingo);
        m.estado.dia_atual = c.dia;
        m.financas[0].emprestimo = 1000000;
        dinheiro_da_partida(m, c.tipo, 0, 1, 0);
        EXPECT_EQ(caixa(m, 0), 1000000 - c.gasto_casa) << c.nome;
        EXPECT_EQ(m.financas[0].juros, c.juros) << c.nome;
        const bool cobrou = c.gasto_casa != 0;
        EXPECT_EQ(m.financas[0].salarios, cobrou ? 10000 : 0) << c.nome;
        // The away club pays its own bill; without a loan, no interest.
        EXPECT_EQ(caixa(m, 1), 1000000 - (cobrou ? 4000 : 0)) << c.nome;
        EXPECT_EQ(m.financas[1].juros, 0) << c.nome;
    }
}

// Every week's interest is in the season's line, so the statement explains the cash.
TEST(Financas, JurosSomamAsSemanas) {
    Mundo m = mundo_financas(domingo_ou_segunda(true));
    m.financas[0].emprestimo = 1000000;
    cobra_semana(m, 0, true);
    m.financas[0].emprestimo = 500000;
    cobra_semana(m, 0, true);
    EXPECT_EQ(m.financas[0].juros, 45000);
    EXPECT_EQ(m.financas[0].salarios, 20000);
    EXPECT_EQ(caixa(m, 0), 1000000 - 20000 - 30000 - 15000);
}

TEST(Financas, Bilheteria) {
    struct caso {
        std::int32_t tipo, renda;
        std::int64_t casa, fora;
    };
    for (const caso& c :
         {caso{tipo_copa, 1001, 500, 500}, caso{tipo_liga, 1001, 1001, 0}, caso{tipo_amistoso, 300, 300, 0},
          caso{tipo_continental1, 300, 300, 0}, caso{tipo_mundial, 300, 300, 0},
          caso{tipo_continental2, 300, 300, 0}, caso{tipo_estadual, 300, 300, 0},
          caso{tipo_recopa, 300, 300, 0}, caso{tipo_copa_mundo, 300, 0, 0}, caso{tipo_eurocopa, 300, 0, 0}}) {
        Mundo m = mundo_financas(0);
        registra_renda(m, 0, 1, c.tipo, c.renda);
        EXPECT_EQ(caixa(m, 0) - 1000000, c.casa) << c.tipo;
        EXPECT_EQ(m.financas[0].ingressos, c.casa) << c.tipo;
        EXPECT_EQ(caixa(m, 1) - 1000000, c.fora) << c.tipo;
        EXPECT_EQ(m.financas[1].ingressos, c.fora) << c.tipo;
    }
}

TEST(Financas, PremiosELivroDosClubesNovos) {
    Mundo m = mundo_financas(0);
    paga_premio(m, 2, 7000000);
    EXPECT_EQ(m.financas[2].premios, 7000000);
    EXPECT_EQ(caixa(m, 2), 8000000);
    // A club appended after the ledgers were sized gets its ledger when first booked.
    m.times.emplace_back();
    paga_premio(m, 3, 1500000);
    ASSERT_EQ(m.financas.size(), 4u);
    EXPECT_EQ(m.financas[3].premios, 1500000);
    // Outside the club array nothing happens.
    paga_premio(m, 4, 1);
    registra_renda(m, -1, 9, tipo_copa, 1000);
    cobra_semana(m, 9, true);
    EXPECT_EQ(m.financas.size(), 4u);
    // Lines saturate instead of wrapping around.
    paga_premio(m, 2, 2000000000);
    paga_premio(m, 2, 2000000000);
    EXPECT_EQ(m.financas[2].premios, 2147483647);
}

TEST(Financas, FolhaSalarial) {
    Mundo m;
    m.times.resize(2);
    m.jogadores.resize(1); // the placeholder
    auto jogador = [&](std::int32_t time, double salario, bool junior) {
        jogador_ j;
        j.time = time;
        j.salario = static_cast<std::int64_t>(salario * escala_dinheiro);
        j.junior = junior;
        m.jogadores.push_back(j);
    };
    jogador(0, 1000, false);
    jogador(0, 2500.5, false); // 2500.5 rounds to 2500 (ties to even)
    jogador(0, 700.6, false);  // 701
    jogador(0, 900, true);     // juniors are not in the bill
    jogador(1, 600, false);
    jogador(-1, 5000, false);
    EXPECT_EQ(folha_salarial(m, 0), 1000 + 2500 + 701);
    EXPECT_EQ(folha_salarial(m, 1), 600);
    EXPECT_EQ(folha_salarial(m, 2), 0);
    recalcula_folhas(m);
    ASSERT_EQ(m.financas.size(), 2u);
    EXPECT_EQ(m.financas[0].salario_semanal, 4201);
    EXPECT_EQ(m.financas[1].salario_semanal, 600);
    m.jogadores[5].time = 0;
    recalcula_folha(m, 0);
    EXPECT_EQ(m.financas[0].salario_semanal, 4801);
    EXPECT_EQ(m.financas[1].salario_semanal, 600);
}

// The season's lines explain the cash: gate money, salaries, interest, a loan taken and partly repaid,
// a fine. Whatever moves through `lanca` keeps "cash now = cash at the start + the season's balance".
TEST(Financas, OSaldoDaTemporadaExplicaOCaixa) {
    Mundo m = mundo_financas(domingo_ou_segunda(true));
    m.financas[0].emprestimo = 1000000; // last season's loan
    m.financas[0].emprestimo_inicio = 1000000;
    marca_caixa_inicial(m);
    const std::int64_t inicio = m.times[0].caixa;
    EXPECT_EQ(saldo_temporada(m.financas[0]), 0); // the old loan is not this season's money
    dinheiro_da_partida(m, tipo_liga, 0, 1, 70001);
    lanca(m, 0, &financas_::emprestimo, 500000);
    lanca(m, 0, &financas_::emprestimo, -1000000);
    lanca(m, 0, &financas_::diversos, 1234); // money in on an exit line lessens it
    lanca(m, 0, &financas_::compra_jogadores, -250000);
    lanca(m, 9, &financas_::premios, 5); // no such club
    EXPECT_EQ(m.financas[0].emprestimo, 500000);
    EXPECT_EQ(m.financas[0].diversos, -1234);
    EXPECT_EQ(m.financas[0].compra_jogadores, 250000);
    EXPECT_EQ(m.financas[0].juros, 30000);
    const std::int64_t saldo = 70001 - 10000 - 30000 + (500000 - 1000000) + 1234 - 250000;
    EXPECT_EQ(saldo_temporada(m.financas[0]), saldo);
    EXPECT_EQ(m.times[0].caixa, inicio + saldo * escala_dinheiro);
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_EQ(m.times[c].caixa,
                  m.caixa_inicio_temporada[c] + saldo_temporada(m.financas[c]) * escala_dinheiro);
}

TEST(Financas, DinheiroDoNovoJogoEDaTemporada) {
    const std::int32_t patrocinios[] = {500000, 3000000, 1500000, 1000000, 800000};
    for (std::int32_t d = 0; d <= 4; ++d)
        EXPECT_EQ(patrocinio_divisao(d), patrocinios[d]);
    EXPECT_EQ(patrocinio_divisao(7), 500000);

    Mundo m = mundo_financas(42000);
    m.estado.num_clubes = 2; // club 2 is foreign
    m.times[0].divisao = 1;
    m.times[0].no_continental1 = 1;
    m.times[0].na_copa_nacional = 1;
    m.times[1].divisao = 3;
    m.times[1].no_continental2 = 1;
    m.times[2].divisao = 1;
    m.times[2].no_continental1 = 1;
    dinheiro_inicial(m);
    // The cups pay into the cash; the sponsorship is in the starting cash already.
    EXPECT_EQ(caixa(m, 0), 1000000 + 6000000);
    EXPECT_EQ(m.financas[0].patrocinio, 6000000 + 3000000);
    EXPECT_EQ(caixa(m, 1), 1000000 + 3000000);
    EXPECT_EQ(m.financas[1].patrocinio, 3000000 + 1000000);
    EXPECT_EQ(caixa(m, 2), 1000000);
    EXPECT_EQ(m.financas[2].patrocinio, 0);
    EXPECT_EQ(m.caixa_inicio_temporada[0], (1000000 - 3000000) * escala_dinheiro);

    // A new season: the ledger starts over but the loan; confidence up to 80; then the season money.
    m.times[0].humano = 1;
    m.financas[0].emprestimo = 1500000;
    m.financas[0].ingressos = 99;
    m.times[0].cd = 40;
    m.times[0].ct = 90;
    zera_financas(m);
    EXPECT_EQ(m.financas[0].ingressos, 0);
    EXPECT_EQ(m.financas[0].patrocinio, 0);
    EXPECT_EQ(m.financas[0].emprestimo, 1500000);
    EXPECT_EQ(m.financas[0].emprestimo_inicio, 1500000);
    EXPECT_EQ(m.times[0].cd, 80);
    EXPECT_EQ(m.times[0].ct, 90);
    dinheiro_da_temporada(m);
    EXPECT_EQ(caixa(m, 0), 7000000 + 3000000 + 6000000);  // human: sponsorship added
    EXPECT_EQ(caixa(m, 1), 12000000 + 1000000 + 3000000); // computer: set anew
    EXPECT_EQ(m.financas[1].patrocinio, 1000000 + 3000000);
    EXPECT_EQ(caixa(m, 2), 1000000); // foreign: nothing
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_EQ(m.times[c].caixa,
                  m.caixa_inicio_temporada[c] + saldo_temporada(m.financas[c]) * escala_dinheiro)
            << c;
}
