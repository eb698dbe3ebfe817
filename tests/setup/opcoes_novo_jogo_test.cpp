/*
 * Tests the new-game option helpers. They choose which countries are offered from playable club
 * counts and turn the competition checkboxes into a config_novo_jogo_ and a calendar. They also
 * read and write the per-state championship systems (the p_e and p_d lists in the ini file) and
 * add up the clubs of a custom selection of countries. Box availability can be overridden with a
 * disponibilidade_fn, so the tick rules are tested apart from which competitions are currently
 * playable.
 */
#include "setup/opcoes_novo_jogo.h"

#include "../database/ajuda_base.h"
#include "database/varre_clubes.h"
#include "season/calendario.h"
#include "setup/novo_jogo.h"
#include "world/estado_jogo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr std::int32_t argentina = 11;
constexpr std::int32_t inglaterra = 97;

// Builds a club list whose jogaveis_por_pais entry, indexed by country id, holds the given
// playable count.
lista_clubes_ lista_com(std::initializer_list<std::pair<std::int32_t, int>> jogaveis) {
    lista_clubes_ l;
    for (auto [pais, n] : jogaveis)
        l.jogaveis_por_pais[static_cast<std::size_t>(pais)] = n;
    return l;
}

// Fills p_e and p_d the way a loaded ini would, by parsing each comma list with le_lista_estados.
opcoes_ opcoes_estaduais(std::string_view p_e, std::string_view p_d) {
    opcoes_ o;
    o.p_e = le_lista_estados(p_e);
    o.p_d = le_lista_estados(p_d);
    return o;
}

// Joins n copies of valor with commas, for example lista_de(3, 3) gives "3,3,3". The default n
// covers every state.
std::string lista_de(std::int32_t valor, std::size_t n = num_estados) {
    std::string t;
    for (std::size_t i = 0; i < n; ++i)
        t += (i ? "," : "") + std::to_string(valor);
    return t;
}

} // namespace

TEST(PaisesNovoJogo, OferecidosDe22ClubesEmDianteNaOrdemDosIds) {
    // Country 3 with 21 clubs and country 0 with 1 club are below the 22 needed to be offered.
    // paises_com_clubes still lists them, and both results come back in ascending id order
    // whatever the input order.
    const lista_clubes_ l = lista_com({{argentina, 22}, {pais_brasil, 62}, {3, 21}, {201, 80}, {0, 1}});
    EXPECT_EQ(paises_oferecidos(l), (std::vector<std::int32_t>{argentina, pais_brasil, 201}));
    EXPECT_EQ(paises_com_clubes(l), (std::vector<std::int32_t>{0, 3, argentina, pais_brasil, 201}));
    // pais_brasil is preferred when offered; otherwise the first offered country is used, and an
    // empty list gives -1.
    EXPECT_EQ(pais_padrao(paises_oferecidos(l)), pais_brasil);
    EXPECT_EQ(pais_padrao({argentina, 201}), argentina);
    EXPECT_EQ(pais_padrao({}), -1);
    // An id of -1 and pais_personalizado both report zero playable clubs.
    EXPECT_EQ(jogaveis_pais(l, -1), 0);
    EXPECT_EQ(jogaveis_pais(l, pais_personalizado), 0);
}

TEST(CaixasNovoJogo, CompeticoesAindaSemRegrasFicamDesmarcadasMesmoMarcadasNoArquivo) {
    const opcoes_ padrao; // every box remembered as ticked
    // Uses the real availability, under which only the national cup is playable.
    const caixas_competicoes_ c = caixas_iniciais(padrao);
    // The national cup is played: its box opens as the file remembers it.
    EXPECT_TRUE(competicao_disponivel(caixa_competicao::copa));
    EXPECT_TRUE(c[caixa_competicao::copa]);
    for (int i = 0; i < num_caixas_competicao; ++i) {
        const auto caixa = static_cast<caixa_competicao>(i);
        if (caixa == caixa_competicao::copa) continue;
        EXPECT_FALSE(competicao_disponivel(caixa)) << i;
        EXPECT_FALSE(c[caixa]) << i;
        // Works on a copy so that each refused tick is checked against the untouched initial
        // boxes.
        caixas_competicoes_ copia = c;
        EXPECT_FALSE(marca_caixa(copia, caixa, true)) << i;
        EXPECT_FALSE(copia[caixa]) << i;
    }
}

TEST(CaixasNovoJogo, DesmarcarAPrimeiraContinentalDesmarcaASegunda) {
    // Makes every competition available, so only the tick rules between boxes are exercised.
    const disponibilidade_fn todas = [](caixa_competicao) { return true; };
    opcoes_ o;
    caixas_competicoes_ c = caixas_iniciais(o, todas);
    // With everything available, the defaults tick every box except grupos_copa_mundo.
    for (int i = 0; i < num_caixas_competicao; ++i)
        EXPECT_EQ(c.marcada[static_cast<std::size_t>(i)],
                  i != static_cast<int>(caixa_competicao::grupos_copa_mundo));
    // marca_caixa returns true when something changed. Unticking continental1 also unticks
    // continental2.
    EXPECT_TRUE(marca_caixa(c, caixa_competicao::continental1, false, todas));
    EXPECT_FALSE(c[caixa_competicao::continental1]);
    EXPECT_FALSE(c[caixa_competicao::continental2]);
    // Repeating a change that is already in place changes nothing and returns false.
    EXPECT_FALSE(marca_caixa(c, caixa_competicao::continental1, false, todas));
    EXPECT_TRUE(marca_caixa(c, caixa_competicao::continental1, true, todas));
    EXPECT_FALSE(c[caixa_competicao::continental2]); // ticking the first does not tick the second
    EXPECT_TRUE(marca_caixa(c, caixa_competicao::grupos_copa_mundo, true, todas));

    // A file that remembers the second box without the first opens with both unticked.
    o.inter1 = false;
    const caixas_competicoes_ d = caixas_iniciais(o, todas);
    EXPECT_FALSE(d[caixa_competicao::continental1]);
    EXPECT_FALSE(d[caixa_competicao::continental2]);
}

TEST(CaixasNovoJogo, CompeticoesDesligadasMarcamSeusDiasComoMenosDois) {
    config_novo_jogo_ cfg;
    // With the real availability only the cup box stays ticked, so every other competition ends up
    // switched off in the config.
    aplica_caixas(caixas_iniciais(opcoes_{}), cfg);
    // Mode 2 and mode 4 are expected to yield 38 and 18 league days respectively.
    for (std::int32_t modo : {2, 4}) {
        estado_jogo_ e;
        e.temporada = 1;
        e.modo_divisoes = modo;
        e.jogar_copa = cfg.jogar_copa;
        e.jogar_estaduais = cfg.jogar_estaduais;
        e.jogar_continental1 = cfg.jogar_continental1;
        e.jogar_continental2 = cfg.jogar_continental2;
        e.jogar_copa_mundo = cfg.jogar_copa_mundo;
        e.jogar_eurocopa = cfg.jogar_eurocopa;
        e.jogar_copa_america = cfg.jogar_copa_america;
        calendario_ cal;
        constroi_calendario(cal, e, false);
        int desligados = 0, ligas = 0, copas = 0;
        // Every calendar day must be one of the five types. Days of switched-off competitions must
        // appear, being counted as tipo_desligado.
        for (std::int32_t d = 1; d <= dias_calendario; ++d) {
            const std::int32_t t = cal.tipo(d);
            EXPECT_TRUE(t == tipo_livre || t == tipo_amistoso || t == tipo_liga || t == tipo_copa ||
                        t == tipo_desligado)
                << "dia " << d << " tipo " << t;
            desligados += t == tipo_desligado;
            ligas += t == tipo_liga;
            copas += t == tipo_copa;
        }
        EXPECT_GT(desligados, 0) << modo;
        EXPECT_EQ(ligas, modo == 2 ? 38 : 18) << modo;
        EXPECT_EQ(copas, 10) << modo; // the national cup is played by default
    }
}

TEST(CaixasNovoJogo, SegundaContinentalNuncaSemAPrimeiraEEstaduaisSoNoBrasil) {
    struct caso {
        bool c1, c2, est;
        std::int32_t pais;
        bool esperado_c2, esperado_est;
    };
    // Trace of the second case: continental2 is ticked without continental1, so aplica_caixas
    // drops it. The state championships stay on because the main country is pais_brasil; the
    // Argentine cases drop them.
    const caso casos[] = {
        {true, true, true, pais_brasil, true, true},   {false, true, true, pais_brasil, false, true},
        {true, false, true, argentina, false, false},  {false, true, false, argentina, false, false},
        {true, true, false, pais_brasil, true, false},
    };
    for (const caso& k : casos) {
        caixas_competicoes_ c;
        c.marcada[static_cast<std::size_t>(caixa_competicao::continental1)] = k.c1;
        c.marcada[static_cast<std::size_t>(caixa_competicao::continental2)] = k.c2;
        c.marcada[static_cast<std::size_t>(caixa_competicao::estaduais)] = k.est;
        config_novo_jogo_ cfg;
        cfg.pais_principal = k.pais;
        aplica_caixas(c, cfg);
        EXPECT_EQ(cfg.jogar_continental1, k.c1);
        EXPECT_EQ(cfg.jogar_continental2, k.esperado_c2);
        EXPECT_EQ(cfg.jogar_estaduais, k.esperado_est);
    }
}

TEST(CaixasNovoJogo, RotulosSeguemOPaisPrincipal) {
    struct caso {
        caixa_competicao caixa;
        std::int32_t pais;
        const char* rotulo;
    };
    // The cup label names pais_brasil directly and uses "Copa do(a)" plus the country name
    // elsewhere. The continental labels differ between argentina and inglaterra.
    const caso casos[] = {
        {caixa_competicao::copa, pais_brasil, "Jogar Copa do Brasil"},
        {caixa_competicao::copa, argentina, "Jogar Copa do(a) Argentina"},
        {caixa_competicao::continental1, pais_brasil, "Jogar Taça Libertadores"},
        {caixa_competicao::continental2, argentina, "Jogar Copa Sul-Americana"},
        {caixa_competicao::continental1, inglaterra, "Jogar Copa dos Campeões"},
        {caixa_competicao::continental2, inglaterra, "Jogar Liga Europa da UEFA"},
        {caixa_competicao::estaduais, pais_brasil, "Jogar Estaduais"},
        {caixa_competicao::copa_mundo, argentina, "Jogar Copa do Mundo"},
        {caixa_competicao::grupos_copa_mundo, argentina, "Grupos reais em 2014"},
        {caixa_competicao::eurocopa, argentina, "Jogar Eurocopa"},
        {caixa_competicao::copa_america, argentina, "Jogar Copa América"},
    };
    for (const caso& k : casos)
        EXPECT_EQ(rotulo_caixa(k.caixa, k.pais), k.rotulo);
    EXPECT_TRUE(mostra_estaduais(pais_brasil));
    EXPECT_FALSE(mostra_estaduais(argentina));
    EXPECT_EQ(rotulo_pais_principal(pais_brasil), "Brasileiro");
    // chave_caixa gives the ini key for a box; grupos_copa_mundo has none and returns an empty
    // string.
    EXPECT_EQ(chave_caixa(caixa_competicao::continental2), "inter2");
    EXPECT_EQ(chave_caixa(caixa_competicao::grupos_copa_mundo), "");
}

TEST(EstaduaisNovoJogo, PadroesEListasDoArquivo) {
    std::array<int, num_estados> jogaveis{};
    jogaveis.fill(30);
    jogaveis[0] = 12; // AC: asks for system 2 below, which needs 20
    jogaveis[4] = 12; // BA

    // The defaults differ per state. For example, state 25 has system 2 with tie-break 0, and
    // state 4 has system 7 with tie-break 1.
    const config_estaduais_ padrao = estaduais_padrao();
    EXPECT_EQ(padrao.sistema[25], 2);
    EXPECT_EQ(padrao.desempate[25], 0);
    EXPECT_EQ(padrao.sistema[4], 7);
    EXPECT_EQ(padrao.desempate[4], 1);

    // 26 numbers: ignored whole.
    const config_estaduais_ curta =
        le_config_estaduais(opcoes_estaduais(lista_de(3, 26), lista_de(0, 26)), jogaveis);
    EXPECT_EQ(curta.sistema, padrao.sistema);
    EXPECT_EQ(curta.desempate, padrao.desempate);

    // States 5..8 hold numbers no state accepts; state 25 asks for system 3.
    std::vector<std::string> e(num_estados, "1"), d(num_estados, "1");
    e[0] = "2", e[4] = "5", e[5] = "10", e[6] = "0", e[7] = "-1", e[8] = "x", e[25] = "3";
    d[0] = "0", d[1] = "2";
    // Joins strings with commas like lista_de, so single entries can hold text that is not a
    // number.
    auto junta = [](const std::vector<std::string>& v) {
        std::string t;
        for (std::size_t i = 0; i < v.size(); ++i)
            t += (i ? "," : "") + v[i];
        return t;
    };
    const std::string p_e = junta(e), p_d = junta(d);
    const config_estaduais_ c = le_config_estaduais(opcoes_estaduais(p_e, p_d), jogaveis);
    EXPECT_EQ(c.sistema[0], 1); // system 2 needs 20 clubs: the default stays
    EXPECT_EQ(c.sistema[4], 5); // 12 clubs are enough for system 5
    EXPECT_EQ(c.sistema[5], padrao.sistema[5]);
    EXPECT_EQ(c.sistema[6], padrao.sistema[6]);
    EXPECT_EQ(c.sistema[7], padrao.sistema[7]);
    EXPECT_EQ(c.sistema[8], padrao.sistema[8]);
    EXPECT_EQ(c.sistema[25], 3);
    // "0" is accepted as a tie-break for state 0. State 25 keeps the "1" from the list.
    EXPECT_EQ(c.desempate[0], 0);
    EXPECT_EQ(c.desempate[1], padrao.desempate[1]); // 2 is no tie-break
    EXPECT_EQ(c.desempate[25], 1);
}

TEST(EstaduaisNovoJogo, EstadosListadosESistemasPermitidos) {
    std::array<int, num_estados> jogaveis{};
    jogaveis[3] = 5;
    jogaveis[7] = 6;
    jogaveis[25] = 40;
    // State 3 with 5 clubs is left out while state 7 with 6 is listed; states with zero clubs are
    // never listed.
    EXPECT_EQ(estados_listados(jogaveis), (std::vector<std::int32_t>{7, 25}));
    EXPECT_EQ(sistemas_permitidos(6), (std::vector<std::int32_t>{1}));
    // Allowed systems grow with the club count: 6 clubs allow only system 1, 12 allow 1 and 5 to
    // 9, and 20 allow all nine.
    EXPECT_EQ(sistemas_permitidos(12), (std::vector<std::int32_t>{1, 5, 6, 7, 8, 9}));
    EXPECT_EQ(sistemas_permitidos(20).size(), 9u);
    // A stored system that the club count does not allow (2 with 12 clubs) or that is not a system
    // at all (0) is shown as 1.
    EXPECT_EQ(sistema_mostrado(2, 12), 1);
    EXPECT_EQ(sistema_mostrado(7, 12), 7);
    EXPECT_EQ(sistema_mostrado(0, 40), 1);
    // 10 is not a system number, so no club count is returned for it.
    EXPECT_EQ(clubes_sistema_estadual(10), 0);
}

TEST(EstaduaisNovoJogo, GravaP_eEP_dComOs27Estados) {
    // Writes into a temporary folder, so the ini file written here does not outlive the test.
    pasta_temporaria pasta;
    const auto arquivo = pasta / "quintavo.ini";
    config_estaduais_ c = estaduais_padrao();
    c.sistema[26] = 9;
    c.desempate[0] = 0;
    grava_config_estaduais(arquivo, c);
    // Every one of the 27 states is written in state order; the changed state 26 appears as the
    // final 9.
    EXPECT_EQ(le_opcao(arquivo, "p_e"), "1,1,1,1,7,9,1,1,8,1,5,1,1,9,1,9,1,6,3,1,1,1,4,8,1,2,9");
    std::array<int, num_estados> jogaveis{};
    // With 40 clubs everywhere no system is rejected on reading, so the round trip must reproduce
    // the saved arrays exactly.
    jogaveis.fill(40);
    const config_estaduais_ lida = le_config_estaduais(le_opcoes(arquivo), jogaveis);
    EXPECT_EQ(lida.sistema, c.sistema);
    EXPECT_EQ(lida.desempate, c.desempate);
}

TEST(PersonalizadoNovoJogo, SomaDosPaisesMarcados) {
    const lista_clubes_ l = lista_com({{0, 20}, {1, 21}, {2, 1}, {3, 980}});
    struct caso {
        std::vector<std::int32_t> paises;
        int num_paises, clubes;
        bool continua, passa;
    };
    // Country 2 with one club still counts toward the total. In these cases continuing starts at
    // 42 clubs and the limit is passed at 1001, whatever the number of countries.
    const caso casos[] = {
        {{}, 0, 0, false, false},           {{0, 1}, 2, 41, false, false},
        {{0, 1, 2}, 3, 42, true, false},    {{0, 1, 2, 2}, 3, 42, true, false}, // a country counts once
        {{0, 3}, 2, 1000, true, false},     {{0, 2, 3}, 3, 1001, true, true},
        {{5, 202, -1}, 0, 0, false, false}, // no clubs, no such country
    };
    for (const caso& k : casos) {
        const soma_personalizado_ s = soma_personalizado(l, k.paises);
        EXPECT_EQ(s.paises, k.num_paises);
        EXPECT_EQ(s.clubes, k.clubes);
        EXPECT_EQ(pode_continuar_personalizado(s), k.continua) << s.clubes;
        EXPECT_EQ(passa_limite_personalizado(s), k.passa) << s.clubes;
    }
}
