// The player search: the bands at their bounds, the name with accents of both cases, each criterion
// against its own field, and who is never listed.
#include "club/regras_elenco.h"
#include "transfers/busca_jogador.h"
#include "world/formatacao.h"
#include "world/mundo.h"
#include "world/texto_curto.h"

#include <gtest/gtest.h>

namespace {

// Club 0 of country 29, club 1 of country 11, and player 1: a professional of club 0.
struct mundo_busca {
    Mundo m;
    mundo_busca() {
        m.times.resize(2);
        m.times[0].pais = 29;
        m.times[1].pais = 11;
        m.jogadores.resize(2);
        jogador_& j = m.jogadores[1];
        j.nome.define("João Silva");
        j.time = 0;
        j.pais = 29;
        j.idade = 26;
        j.forca = 60;
        j.posicao = meio_campo;
        j.lado = lado_direito;
        j.habilidade1 = hab_drible;
        j.habilidade2 = hab_passe;
        j.passe = 1'000'000 * escala_dinheiro;
    }
    jogador_& j() { return m.jogadores[1]; }
    bool acha(const criterios_& c) const { return procura_jogadores(m, c) == std::vector<std::int32_t>{1}; }
};

} // namespace

TEST(BuscaJogador, FaixasDeValorSemBuracos) {
    // Band 0 "1 mil => 100 mil" .. band 6 "mais 10 milhões"; busca_qualquer accepts every value.
    const struct {
        std::int64_t valor;
        std::int32_t faixa;
    } casos[] = {
        {0, 0},         {1'000, 0},      {99'999, 0},     {100'000, 0},       {100'001, 1},   {500'000, 1},
        {500'001, 2},   {1'000'000, 2},  {1'000'001, 3},  {3'000'000, 3},     {3'000'001, 4}, {5'000'000, 4},
        {5'000'001, 5}, {10'000'000, 5}, {10'000'001, 6}, {2'000'000'000, 6},
    };
    for (const auto& c : casos) {
        mundo_busca w;
        w.j().passe = c.valor * escala_dinheiro;
        criterios_ crit;
        EXPECT_TRUE(w.acha(crit)) << c.valor << " em Qualquer";
        for (std::int32_t f = 0; f < static_cast<std::int32_t>(faixas_valor.size()); ++f) {
            crit.valor = f;
            EXPECT_EQ(w.acha(crit), f == c.faixa) << c.valor << " na faixa " << f;
        }
    }
    // A fraction of a unit does not move a value into the next band.
    mundo_busca w;
    w.j().passe = 100'000 * escala_dinheiro + 9'999;
    criterios_ crit;
    crit.valor = 0;
    EXPECT_TRUE(w.acha(crit));
}

TEST(BuscaJogador, FaixasDeForcaEIdade) {
    const struct {
        std::int32_t forca, faixa;
    } forcas[] = {{1, 0}, {10, 0}, {11, 1}, {30, 1}, {31, 2}, {50, 2}, {51, 3}, {70, 3}, {71, 4}, {101, 4}};
    for (const auto& c : forcas) {
        mundo_busca w;
        w.j().forca = c.forca;
        criterios_ crit;
        EXPECT_TRUE(w.acha(crit)) << c.forca;
        for (std::int32_t f = 0; f < static_cast<std::int32_t>(faixas_forca.size()); ++f) {
            crit.forca = f;
            EXPECT_EQ(w.acha(crit), f == c.faixa) << "força " << c.forca << " na faixa " << f;
        }
    }
    const struct {
        std::int32_t idade, faixa;
    } idades[] = {{15, 0}, {25, 0}, {26, 1}, {36, 1}, {37, 2}, {45, 2}, {81, 2}};
    for (const auto& c : idades) {
        mundo_busca w;
        w.j().idade = c.idade;
        criterios_ crit;
        EXPECT_TRUE(w.acha(crit)) << c.idade;
        for (std::int32_t f = 0; f < static_cast<std::int32_t>(faixas_idade.size()); ++f) {
            crit.idade = f;
            EXPECT_EQ(w.acha(crit), f == c.faixa) << "idade " << c.idade << " na faixa " << f;
        }
    }
    // A band outside its table matches nobody rather than reading past it.
    mundo_busca w;
    criterios_ crit;
    crit.forca = 5;
    EXPECT_FALSE(w.acha(crit));
}

TEST(BuscaJogador, NomeIgnoraCaixaEAcentos) {
    for (const char* texto : {"joao", "JOÃO", "João S", "jOãO sIlVa", "JOAO", ""}) {
        mundo_busca w;
        criterios_ crit;
        crit.nome = texto;
        EXPECT_TRUE(w.acha(crit)) << texto;
    }
    for (const char* texto : {"Silva", "joao silvas", "joão  s"}) {
        mundo_busca w;
        criterios_ crit;
        crit.nome = texto;
        EXPECT_FALSE(w.acha(crit)) << texto;
    }
    // The player's own name may carry upper-case accents too.
    mundo_busca w;
    w.j().nome.define("ÉDER ÇAÇÃ");
    criterios_ crit;
    crit.nome = "eder cac";
    EXPECT_TRUE(w.acha(crit));
}

// The search folds names byte by byte; every character of the records' code page folds as the text
// helper folds it, then in lower case.
TEST(BuscaJogador, DobraIgualAoTexto) {
    for (int b = 1; b < 256; ++b) {
        const std::string utf8 = cp1252_para_utf8(std::string(1, static_cast<char>(b)));
        std::string esperado = sem_acentos_maiusculas(utf8);
        for (char& ch : esperado)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        EXPECT_EQ(chave_busca_nome(utf8), esperado) << b;
    }
}

TEST(BuscaJogador, CadaCriterioOlhaSeuCampo) {
    mundo_busca w; // Drible first, Passe second
    criterios_ crit;
    crit.habilidade1 = hab_drible;
    EXPECT_TRUE(w.acha(crit));
    crit = {};
    crit.habilidade1 = hab_passe; // his second, not his first
    EXPECT_FALSE(w.acha(crit));
    crit = {};
    crit.habilidade2 = hab_passe;
    EXPECT_TRUE(w.acha(crit));
    crit.habilidade1 = hab_drible;
    EXPECT_TRUE(w.acha(crit));

    const auto so = [&](auto campo, std::int32_t sim, std::int32_t nao) {
        criterios_ c;
        c.*campo = sim;
        EXPECT_TRUE(w.acha(c));
        c.*campo = nao;
        EXPECT_FALSE(w.acha(c));
    };
    so(&criterios_::posicao, meio_campo, atacante);
    so(&criterios_::lado, lado_direito, lado_esquerdo);
    so(&criterios_::nacionalidade, 29, 11);
    so(&criterios_::pais_clube, 29, 11);

    // Each flag is tested only when asked for.
    crit = {};
    crit.so_a_venda = true;
    EXPECT_FALSE(w.acha(crit));
    w.j().avenda = 1;
    EXPECT_TRUE(w.acha(crit));
    crit = {};
    crit.so_emprestimo = true;
    EXPECT_FALSE(w.acha(crit));
    w.j().emprestimo = emprestimo_aqui; // borrowed by his club, not offered
    EXPECT_FALSE(w.acha(crit));
    w.j().emprestimo = emprestimo_oferecido;
    EXPECT_TRUE(w.acha(crit));
    crit = {};
    crit.so_estrela = true;
    EXPECT_FALSE(w.acha(crit));
    w.j().estrela = 1;
    EXPECT_TRUE(w.acha(crit));
}

TEST(BuscaJogador, SoProfissionaisComNomeEClube) {
    mundo_busca w;
    w.m.jogadores.resize(7, w.j());
    w.m.jogadores[2].junior = 1;      // academy player
    w.m.jogadores[3].time = -1;       // no club
    w.m.jogadores[4].time = 2;        // a club that does not exist
    w.m.jogadores[5].nome.define(""); // an empty record
    w.m.jogadores[6].time = 1;
    w.m.jogadores[0] = w.j(); // the placeholder is never a result
    EXPECT_EQ(procura_jogadores(w.m, {}), (std::vector<std::int32_t>{1, 6}));
    EXPECT_FALSE(jogador_atende(w.m, 2, {}));
    EXPECT_FALSE(jogador_atende(w.m, 7, {}));
    EXPECT_FALSE(jogador_atende(w.m, -1, {}));
    EXPECT_TRUE(procura_jogadores(Mundo{}, {}).empty());
}
