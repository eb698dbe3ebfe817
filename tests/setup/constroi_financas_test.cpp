// The finance ledgers of a new game: one per club, each with its club's weekly salary bill.
#include "ajuda_novo_jogo.h"
#include "club/financas.h"
#include "setup/novo_jogo.h"
#include "world/arredonda.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

TEST(ConstroiFinancas, UmLivroPorClubeComAFolhaSemanal) {
    pasta_temporaria pasta;
    grava_brasil(pasta.caminho(), 42);
    grava_nomes_teste(pasta.caminho());
    Mundo m;
    m.rng.semeia(3);
    std::string erro;
    ASSERT_TRUE(novo_jogo(config_brasil(pasta.caminho(), {4}), m, erro)) << erro;

    ASSERT_EQ(m.financas.size(), m.times.size());
    for (std::size_t c = 0; c < m.times.size(); ++c) {
        std::int64_t folha = 0;
        for (const jogador_& j : m.jogadores)
            if (j.time == static_cast<std::int32_t>(c) && !j.junior)
                folha += arredonda(static_cast<double>(j.salario) / escala_dinheiro);
        const financas_& f = m.financas[c];
        EXPECT_GT(f.salario_semanal, 0) << c;
        EXPECT_EQ(f.salario_semanal, folha) << c;
        // Nothing else is booked yet.
        EXPECT_EQ(f.salarios + f.ingressos + f.premios + f.emprestimo + f.juros, 0) << c;
    }
}
