/*
 * These tests cover setting up competitions for a new game and remaking them for a new season.
 * `mundo_liga` builds a Brazil-only world from fake scanned club entries and runs `monta_ligas`,
 * so divisions exist before `competicoes_novo_jogo` is called. The tests check the progress steps
 * reported, the fixture count, the competition register and the first match day. They also check
 * that a new season drops last season's matches and dates everything in the next year.
 */
#include "season/temporada_nova.h"

#include "database/varre_clubes.h"
#include "season/calendario.h"
#include "season/monta_ligas.h"
#include "world/data.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Brazil with `n` clubs in divisions of `modo`, leagues built, season 1.
Mundo mundo_liga(int n, std::int32_t modo) {
    lista_clubes_ l;
    for (int i = 0; i < n; ++i) {
        clube_varrido_ c{};
        c.cabecalho.pais = pais_brasil;
        c.cabecalho.elenco_completo = 1;
        c.cabecalho.versao = versao_arquivo_clube;
        // Levels cycle 1, 2, …, 25, 1, … over the clubs.
        c.cabecalho.nivel = static_cast<std::uint8_t>(1 + i % 25);
        c.arquivo = "c" + std::to_string(i) + ".t15";
        l.clubes.push_back(c);
    }
    Mundo m;
    m.rng.semeia(4);
    m.estado.modo_divisoes = modo;
    m.estado.temporada = 1;
    m.paises.push_back(novo_pais(pais_brasil));
    monta_ligas(m, l, 0);
    return m;
}

} // namespace

TEST(TemporadaNova, NovoJogoComecaNoPrimeiroDiaDeJogo) {
    // With 82 clubs in divisions of 20, four divisions of 20 × 19 = 380 matches each are expected.
    Mundo m = mundo_liga(82, 2);
    // Stale matches are put in first, so the exact count afterwards shows the list is rebuilt from
    // empty.
    m.partidas.resize(3); // left over from elsewhere: the list starts empty
    std::vector<std::int32_t> passos;
    competicoes_novo_jogo(m, [&](std::int32_t p) { passos.push_back(p); });
    EXPECT_EQ(passos, (std::vector<std::int32_t>{70, 80}));
    EXPECT_EQ(m.partidas.size(), 4u * 380u);
    EXPECT_EQ(m.competicoes.size(), 5u);
    EXPECT_EQ(m.estado.dia_atual, primeiro_dia_liga(m.calendario));
    EXPECT_EQ(m.estado.tipo_dia, tipo_liga);
    EXPECT_EQ(data_do_dia(m), m.calendario.data(m.estado.dia_atual));
    EXPECT_EQ(decompoe_data(data_do_dia(m)).ano, 2015);
    EXPECT_TRUE(std::all_of(m.partidas.begin(), m.partidas.end(),
                            [](const partida_& p) { return p.tipo == tipo_liga && p.data > 0; }));
}

TEST(TemporadaNova, EstaduaisPrimeiroQuandoLigados) {
    Mundo m = mundo_liga(42, 2);
    // With state championships on, the first day is a state-championship day before the league's
    // first day.
    m.estado.jogar_estaduais = 1;
    competicoes_novo_jogo(m);
    EXPECT_EQ(m.estado.tipo_dia, tipo_estadual);
    EXPECT_LT(m.estado.dia_atual, primeiro_dia_liga(m.calendario));
}

TEST(TemporadaNova, NovaTemporadaRefazCalendarioEPartidas) {
    Mundo m = mundo_liga(62, 4);
    competicoes_novo_jogo(m);
    const std::size_t partidas = m.partidas.size();
    const std::size_t registro = m.competicoes.size();
    // A friendly dated on day 10 of the old calendar must not survive the season change.
    acrescenta_partida(m.partidas, 0, 1, -1, -1, -1, tipo_amistoso, 0, m.calendario.data(10));
    m.estado.temporada = 2;
    competicoes_nova_temporada(m);
    EXPECT_EQ(m.partidas.size(), partidas); // last season's friendly is gone
    EXPECT_EQ(m.competicoes.size(), registro);
    // The calendar and every rebuilt match move to the following year.
    EXPECT_EQ(decompoe_data(m.calendario.data(1)).ano, 2016);
    for (const partida_& p : m.partidas)
        EXPECT_EQ(decompoe_data(p.data).ano, 2016);
}
