// World tables: continents, countries in play, national teams, the referee draw and the host cities.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ajuda_base.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/paises.h"

namespace {

// A world with one placeholder player and `clubes` national clubs.
Mundo mundo_com_clubes(int clubes) {
    Mundo m;
    // The fixed seed makes the squad draws repeat from run to run, so the force bounds checked
    // below hold on every run.
    m.rng.semeia(2024);
    m.times.resize(static_cast<std::size_t>(clubes));
    m.estado.num_clubes = clubes;
    // This placeholder at index 0 belongs to no team (time -1). Because of it, the national-team
    // players start at index 1, which is what the checks on sizes, captain and set-piece taker
    // below rely on.
    jogador_ vazio;
    vazio.time = -1;
    m.jogadores.push_back(vazio);
    return m;
}

void poe_jogadores(Mundo& m, std::int32_t pais, std::int32_t clube, int goleiros, int linha,
                   bool junior = false) {
    // The first `goleiros` entries are goalkeepers and the rest are all attackers, all with the
    // given country, club and junior flag.
    for (int i = 0; i < goleiros + linha; ++i) {
        jogador_ j;
        j.pais = pais;
        j.time = clube;
        j.posicao = i < goleiros ? goleiro : atacante;
        j.junior = junior ? 1 : 0;
        m.jogadores.push_back(j);
    }
}

} // namespace

TEST(Paises, Continentes) {
    struct caso {
        std::int32_t pais, continente, como_selecao;
    };
    // Each row gives a country, its continent and its continent as a national team. Country 131 is
    // the one case where these differ (1 versus 4). Codes -1, 202 and 100000, which are outside
    // 0..201, all fall to 0.
    const caso casos[] = {
        {29, 1, 1}, {11, 1, 1},  {131, 1, 4}, {3, 0, 0}, {0, 3, 3},   {1, 2, 2},  {69, 5, 5},
        {68, 4, 4}, {201, 2, 2}, {199, 3, 3}, {2, 0, 0}, {202, 0, 0}, {-1, 0, 0}, {100000, 0, 0},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.pais);
        EXPECT_EQ(continente_de(c.pais), c.continente);
        EXPECT_EQ(continente_selecao(c.pais), c.como_selecao);
    }
    int por_continente[num_continentes] = {};
    // Indexing by continente_de relies on it returning a value below num_continentes for every
    // code from 0 to 201.
    for (std::int32_t p = 0; p < 202; ++p)
        ++por_continente[continente_de(p)];
    EXPECT_EQ(por_continente[1], 11);
    EXPECT_EQ(por_continente[2], 50);
    EXPECT_EQ(por_continente[3], 46);
    EXPECT_EQ(por_continente[4], 34);
    EXPECT_EQ(por_continente[5], 6);
    // 11 + 50 + 46 + 34 + 6 = 147, so the remaining 55 of the 202 codes are in continent 0.
    EXPECT_EQ(por_continente[0], 202 - 11 - 50 - 46 - 34 - 6);
}

TEST(Paises, IndicePais) {
    Mundo m;
    // indice_pais searches m.paises by country code and returns the position in the vector, or -1
    // when the code is absent, as with the empty vector here.
    EXPECT_EQ(indice_pais(m, 29), -1);
    m.paises.push_back(novo_pais(11));
    m.paises.push_back(novo_pais(3));
    EXPECT_EQ(indice_pais(m, 29), -1);
    EXPECT_EQ(indice_pais(m, 3), 1);
    EXPECT_EQ(indice_pais(m, 11), 0);
    m.paises.push_back(novo_pais(202));
    EXPECT_EQ(indice_pais(m, 202), 2);
}

TEST(Paises, TabelaDeArbitros) {
    const auto t = tabela_arbitros();
    ASSERT_EQ(t.size(), 42u);
    EXPECT_EQ(t[0].tecnica, 3);
    EXPECT_EQ(t[5].tecnica, 5);
    EXPECT_EQ(t[5].rigor, 2);
    EXPECT_EQ(t[24].pais, 29);
    EXPECT_EQ(t[25].pais, 1);
    EXPECT_EQ(t[41].tecnica, 4);
    EXPECT_EQ(t[41].rigor, 2);
    std::set<std::string_view> nomes;
    // The nome field of each entry is its 1-based referee number k, stored at position k - 1.
    // nome_arbitro gives a distinct non-empty name for 1..42 and an empty one outside that range.
    for (std::int32_t k = 1; k <= 42; ++k) {
        EXPECT_EQ(t[static_cast<std::size_t>(k - 1)].nome, k);
        EXPECT_FALSE(nome_arbitro(k).empty());
        nomes.insert(nome_arbitro(k));
    }
    EXPECT_EQ(nomes.size(), 42u);
    EXPECT_TRUE(nome_arbitro(0).empty());
    EXPECT_TRUE(nome_arbitro(43).empty());
}

TEST(Paises, SorteioDeArbitrosSoTecnica5) {
    Mundo m;
    m.rng.semeia(77);
    // preenche_arbitros must run before sorteia_arbitros: without it the table is empty and the
    // draw fills nothing, as the next test shows.
    preenche_arbitros(m);
    std::set<std::int32_t> nacionais, internacionais;
    for (int dia = 0; dia < 200; ++dia) {
        sorteia_arbitros(m);
        std::set<std::int32_t> do_dia;
        // Slots 0 to 5 are drawn from country 29 and slots 6 to 11 from country 1. No referee
        // repeats within a day, and only technique-5 referees are drawn.
        for (int i = 0; i < 12; ++i) {
            const arbitro_* a = arbitro_numero(m, m.estado.arbitros_dia[i]);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->tecnica, 5);
            EXPECT_EQ(a->pais, i < 6 ? 29 : 1);
            do_dia.insert(m.estado.arbitros_dia[i]);
            (i < 6 ? nacionais : internacionais).insert(m.estado.arbitros_dia[i]);
        }
        EXPECT_EQ(do_dia.size(), 12u);
    }
    // Eight national referees of technique 5 compete for six places, nine international ones for six.
    EXPECT_EQ(nacionais.size(), 8u);
    EXPECT_EQ(internacionais.size(), 9u);
}

TEST(Paises, SorteioSemTabelaNaoPreencheNada) {
    Mundo m;
    sorteia_arbitros(m);
    // With no referee table, every one of the day's slots keeps -1, and arbitro_numero returns
    // null for any number.
    for (std::int32_t a : m.estado.arbitros_dia)
        EXPECT_EQ(a, -1);
    EXPECT_EQ(arbitro_numero(m, 1), nullptr);
}

TEST(Paises, CidadesSede) {
    EXPECT_EQ(cidade_sede(1, 1), "Santiago");
    EXPECT_EQ(cidade_sede(1, 2), "Vinã del Mar");
    EXPECT_EQ(cidade_sede(13, 4), "Donestk");
    EXPECT_EQ(cidade_sede(14, 4), "Turim");
    // The first argument accepts 1..14, and the second argument gives an empty name at 5, as shown
    // for the first argument 1.
    EXPECT_TRUE(cidade_sede(0, 1).empty());
    EXPECT_TRUE(cidade_sede(15, 1).empty());
    EXPECT_TRUE(cidade_sede(1, 5).empty());
}

TEST(Selecoes, CamposDaSelecaoEDosJogadores) {
    Mundo m = mundo_com_clubes(2);
    m.estado.contador_selecoes = 5;
    m.estado.edicoes_copa_mundo = 3;
    m.estado.edicoes_eurocopa = 2;
    const registro_selecao_ r = selecao_exemplo(29, 2, 16, 25);
    // The national team is appended after the two clubs, at index 2. Its 2 + 16 players come after
    // the placeholder, and 42000.0 becomes each player's lesionado_ate.
    monta_selecoes(m, std::vector<registro_selecao_>{r}, 42000.0);

    // monta_selecoes resets all three counters to 0 even though they were set to 5, 3 and 2 above.
    EXPECT_EQ(m.estado.contador_selecoes, 0);
    EXPECT_EQ(m.estado.edicoes_copa_mundo, 0);
    EXPECT_EQ(m.estado.edicoes_eurocopa, 0);
    ASSERT_EQ(m.selecoes.size(), 1u);
    ASSERT_EQ(m.times.size(), 3u);
    const selecao_& s = m.selecoes[0];
    EXPECT_EQ(s.pais, 29);
    EXPECT_EQ(s.continente, 1);
    EXPECT_EQ(s.tecnico.utf8(), "Técnico Nacional");
    EXPECT_EQ(s.nivel, 25);
    EXPECT_EQ(s.time, 2);

    const time_& t = m.times[2];
    EXPECT_EQ(t.nome.utf8(), std::string(nome_pais(29)));
    EXPECT_EQ(t.nivel, 25);
    EXPECT_EQ(t.cor1, r.cor_fundo);
    EXPECT_EQ(t.cor2, r.cor_texto);
    EXPECT_EQ(t.imagem.utf8(), "bandeira29");
    EXPECT_EQ(t.pais, 29);
    EXPECT_EQ(t.reputacao, 4);
    EXPECT_EQ(t.tecnico, -1);
    EXPECT_EQ(t.estado, 0);
    EXPECT_EQ(t.na_copa, 1);
    EXPECT_EQ(t.humano, 0);

    // 1 placeholder + 2 goalkeepers + 16 outfield players = 19.
    ASSERT_EQ(m.jogadores.size(), 1u + 18u);
    for (std::size_t i = 1; i < m.jogadores.size(); ++i) {
        const jogador_& j = m.jogadores[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(j.time, 2);
        EXPECT_EQ(j.pais, 29);
        EXPECT_EQ(j.moral, 3);
        EXPECT_EQ(j.energia, 100);
        EXPECT_EQ(j.lesionado_ate, 42000.0);
        EXPECT_EQ(j.junior, 0);
        EXPECT_EQ(j.funcao, calcula_funcao(j.posicao, j.habilidade1, j.habilidade2));
        // Level 25: base 68; a starting star reaches at most 68 + 2 + 9 + 11 = 90.
        EXPECT_GE(j.forca, 68);
        EXPECT_LE(j.forca, 90);
    }
    EXPECT_EQ(m.jogadores[1].nome.utf8(), "Convocado 1");
    EXPECT_EQ(m.jogadores[2].estrela, 1);
    EXPECT_EQ(m.jogadores[2].lado, 1);
    EXPECT_EQ(m.jogadores[12].titular, 0);
    // Captain: first professional starter; set-piece taker: first starter finishing (characteristic 9).
    EXPECT_EQ(t.capitao, 1);
    EXPECT_EQ(t.batedor, 3);
}

TEST(Selecoes, VersaoDiferenteDe11EIgnorada) {
    Mundo m = mundo_com_clubes(0);
    registro_selecao_ r = selecao_exemplo(3, 3, 25);
    // Only records with versao 11 are used: this one adds neither a national team nor a team
    // entry.
    r.versao = 10;
    monta_selecoes(m, std::vector<registro_selecao_>{r}, 0);
    EXPECT_TRUE(m.selecoes.empty());
    EXPECT_TRUE(m.times.empty());
}

TEST(Selecoes, ElencoCurtoDependeDosJogadoresDoMundo) {
    // The file gives 3 goalkeepers and 12 outfield players, which is too few on its own. The team
    // forms only if the world holds at least 2 goalkeepers and 16 outfield players of country 11
    // who are not juniors and have a club.
    const registro_selecao_ r = selecao_exemplo(11, 3, 12);
    struct caso {
        const char* nome;
        int goleiros, linha;
        bool juniores;
        bool sem_clube;
        bool formada;
    };
    const caso casos[] = {
        {"mundo vazio", 0, 0, false, false, false},
        {"16 de linha e 2 goleiros", 2, 16, false, false, true},
        {"15 de linha", 2, 15, false, false, false},
        {"1 goleiro", 1, 20, false, false, false},
        {"juniores nao contam", 2, 16, true, false, false},
        {"sem clube nao conta", 2, 16, false, true, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Mundo m = mundo_com_clubes(1);
        poe_jogadores(m, 11, c.sem_clube ? -1 : 0, c.goleiros, c.linha, c.juniores);
        // Thirty-five players of country 29 on the same club never make up for the missing players
        // of country 11.
        poe_jogadores(m, 29, 0, 5, 30); // other nationalities never count
        const std::size_t antes = m.jogadores.size();
        monta_selecoes(m, std::vector<registro_selecao_>{r}, 0);
        EXPECT_EQ(m.selecoes.size(), c.formada ? 1u : 0u);
        // The national team has only the file's 15 players.
        EXPECT_EQ(m.jogadores.size() - antes, c.formada ? 15u : 0u);
    }
}

TEST(Selecoes, ArquivoComElencoSuficiente) {
    // The file alone is enough with 2 goalkeepers and 14 outfield players. It is not enough with a
    // single goalkeeper (even with 20 outfield players) or with only 13 outfield players.
    for (auto [goleiros, linha, formada] : {std::tuple{2, 14, true}, {1, 20, false}, {2, 13, false}}) {
        Mundo m = mundo_com_clubes(0);
        monta_selecoes(m, std::vector<registro_selecao_>{selecao_exemplo(42, goleiros, linha)}, 0);
        EXPECT_EQ(m.selecoes.size(), formada ? 1u : 0u) << goleiros << "/" << linha;
    }
}

TEST(Selecoes, DoisArquivosDoMesmoPaisEPaisInvalido) {
    Mundo m = mundo_com_clubes(0);
    const std::vector<registro_selecao_> regs = {selecao_exemplo(42, 2, 16), selecao_exemplo(42, 2, 16),
                                                 selecao_exemplo(250, 2, 16), selecao_exemplo(-3, 2, 16)};
    // Both records of country 42 are kept, as teams 0 and 1. Codes 250 and -3 are dropped without
    // adding a team.
    monta_selecoes(m, regs, 0);
    ASSERT_EQ(m.selecoes.size(), 2u);
    EXPECT_EQ(m.selecoes[0].time, 0);
    EXPECT_EQ(m.selecoes[1].time, 1);
    // The second record of the same country gets estado 1, while the single national team in the
    // first test got 0.
    EXPECT_EQ(m.times[1].estado, 1);
}

TEST(Selecoes, ValoresEstranhosNoArquivo) {
    Mundo m = mundo_com_clubes(0);
    registro_selecao_ r = selecao_exemplo(42, 2, 16, 0);
    r.posicao[5] = 99;
    r.habilidade1[6] = -4;
    r.habilidade2[6] = 77;
    r.titular[7] = 5;
    r.lado[8] = 7;
    r.idade[9] = -20;
    r.nome[10].tamanho = 200;
    monta_selecoes(m, std::vector<registro_selecao_>{r}, 0);
    ASSERT_EQ(m.selecoes.size(), 1u);
    const auto& j = m.jogadores;
    // Record slot k lands in m.jogadores[k + 1] because of the placeholder. Position 99 becomes
    // meio_campo, skills are kept within 0..13, titular 5 becomes 1, side 7 becomes 0, age -20
    // becomes 16, and name length 200 is cut to 20.
    EXPECT_EQ(j[6].posicao, meio_campo);
    EXPECT_GE(j[7].habilidade1, 0);
    EXPECT_LE(j[7].habilidade2, 13);
    EXPECT_EQ(j[8].titular, 1);
    EXPECT_EQ(j[9].lado, 0);
    EXPECT_EQ(j[10].idade, 16);
    EXPECT_EQ(j[11].nome.tamanho, 20);
    // Level 0 counts as 10: base 12.
    EXPECT_GE(j[15].forca, 12);
    EXPECT_LE(j[15].forca, 14);
}

TEST(Selecoes, LidasDaPastaEmOrdemDeNome) {
    pasta_temporaria pasta;
    registro_selecao_ dez = selecao_exemplo(10, 2, 16);
    registro_selecao_ dois = selecao_exemplo(2, 2, 16);
    ASSERT_TRUE(salva_selecao(pasta.caminho(), dois));
    ASSERT_TRUE(salva_selecao(pasta.caminho(), dez));
    // One hundred random bytes named like a national-team file are skipped without stopping the
    // other two files from loading.
    grava_bruto(pasta / "teams/selecoes/lixo.s11", bytes_aleatorios(100, 1));
    Mundo m = mundo_com_clubes(0);
    monta_selecoes(m, pasta.caminho(), 0);
    ASSERT_EQ(m.selecoes.size(), 2u);
    EXPECT_EQ(m.selecoes[0].pais, 10); // "10.s11" sorts before "2.s11"
    EXPECT_EQ(m.selecoes[1].pais, 2);
}

TEST(Selecoes, CapitaoEBatedor) {
    Mundo m = mundo_com_clubes(1);
    // Each call appends one player of team 0 with the given starter flag, first skill and junior
    // flag. The first call lands at index 1, after the placeholder.
    auto poe = [&](std::int32_t titular, std::int32_t hab, bool junior) {
        jogador_ j;
        j.time = 0;
        j.titular = titular;
        j.habilidade1 = hab;
        j.junior = junior ? 1 : 0;
        m.jogadores.push_back(j);
    };
    m.times[0].capitao = 77;
    m.times[0].batedor = 88;
    poe(0, hab_finalizacao, false); // 1: reserve
    define_capitao_e_batedor(m, 0);
    EXPECT_EQ(m.times[0].capitao, 77); // no starter: both keep their values
    EXPECT_EQ(m.times[0].batedor, 88);

    poe(1, hab_drible, true);   // 2: junior starter
    poe(1, hab_passe, false);   // 3
    poe(1, hab_armacao, false); // 4
    // Player 2, a junior starter, is passed over for captain, so the first professional starter,
    // 3, is captain. With no finishing starter, the taker is 4 (hab_armacao), not 3 (hab_passe) or
    // 2 (hab_drible).
    define_capitao_e_batedor(m, 0);
    EXPECT_EQ(m.times[0].capitao, 3);
    EXPECT_EQ(m.times[0].batedor, 4);
    poe(1, hab_finalizacao, false); // 5
    // A finishing starter, 5, now takes the set pieces ahead of 4, and the captain is left
    // unchanged.
    define_capitao_e_batedor(m, 0);
    EXPECT_EQ(m.times[0].batedor, 5);
    define_capitao_e_batedor(m, 9); // outside the array: nothing happens
}
