// The national cup: the tie rule, the skeleton on the cup dates, the draws of both forms with short
// pots, the bracket from the first phase to the champion's rewards, shootouts of level ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "match/rodada.h"
#include "mundo_ligas.h"
#include "season/calendario.h"
#include "season/copa.h"
#include "season/gera_partidas.h"
#include "season/mata_mata.h"
#include "season/temporada_nova.h"
#include "season/titulos.h"
#include "world/mundo.h"

using teste_ligas::mundo_ligas;

namespace {

struct caso_confronto {
    const char* nome;
    int a, b, e, f; // leg 1 X a - b Y; leg 2 Y e - f X
    bool gols_fora;
    int posicao_x, posicao_y;
    int esperado;
};

// A world with its calendar and the cup's skeletons, before any draw.
Mundo mundo_copa(std::int32_t modo, std::int32_t divisoes, std::int32_t regionais,
                 std::int32_t tamanho_copa = 0) {
    Mundo m = mundo_ligas(modo, divisoes, regionais);
    m.estado.jogar_copa = 1;
    m.paises[0].tamanho_copa = tamanho_copa;
    m.competicoes.clear();
    monta_registro(m);
    constroi_calendario(m);
    gera_partidas(m, tipo_copa, 0);
    return m;
}

// Clubs of a phase's ties in order, X then Y.
std::vector<std::int32_t> clubes_da_fase(const Mundo& m, std::int32_t fase) {
    std::vector<std::int32_t> r;
    for (const eliminatoria_& c : confrontos_da_fase(m.partidas, tipo_copa, 0, fase)) {
        r.push_back(c.clube_x);
        r.push_back(c.clube_y);
    }
    return r;
}

// Plays both legs of every tie of a phase with the given scores (X's leg-1 goals, Y's, Y's leg-2 goals,
// X's), as the match day writes them.
void joga_fase(Mundo& m, std::int32_t fase, int a, int b, int e, int f) {
    for (const eliminatoria_& c : confrontos_da_fase(m.partidas, tipo_copa, 0, fase)) {
        if (c.clube_x < 0 || c.clube_y < 0) continue;
        partida_& ida = m.partidas[static_cast<std::size_t>(c.ida)];
        partida_& volta = m.partidas[static_cast<std::size_t>(c.volta)];
        ida.gols_mandante = a, ida.gols_visitante = b, ida.jogada = 1;
        volta.gols_mandante = e, volta.gols_visitante = f, volta.jogada = 1;
    }
}

std::int64_t caixa(const Mundo& m, std::int32_t c) {
    return m.times[static_cast<std::size_t>(c)].caixa;
}

} // namespace

TEST(Copa, RegraDoConfronto) {
    const caso_confronto casos[] = {
        {"cada um vence uma e o gol fora decide", 2, 1, 1, 0, true, 0, 0, passa_y},
        {"mais pernas vencidas antes do agregado", 3, 0, 2, 2, true, 0, 0, passa_x},
        {"uma perna cada, agregado", 3, 0, 2, 1, true, 0, 0, passa_x},
        {"tudo zero vai aos penaltis", 0, 0, 0, 0, true, 0, 0, vai_aos_penaltis},
        {"sem gol fora (final continental) vai aos penaltis", 1, 1, 1, 1, false, 0, 0, vai_aos_penaltis},
        {"gol fora igual vai aos penaltis", 1, 1, 1, 1, true, 0, 0, vai_aos_penaltis},
        {"2-2 em casa e 0-0 fora: gols fora de Y", 2, 2, 0, 0, true, 0, 0, passa_y},
        {"regra da tabela: X melhor", 1, 1, 1, 1, false, 2, 5, passa_x},
        {"regra da tabela: Y melhor", 1, 1, 1, 1, false, 6, 5, passa_y},
        {"gol fora antes da tabela", 2, 0, 3, 1, true, 8, 1, passa_x},
    };
    for (const caso_confronto& c : casos) {
        regra_confronto_ r;
        r.gols_fora = c.gols_fora;
        r.posicao_x = c.posicao_x;
        r.posicao_y = c.posicao_y;
        EXPECT_EQ(decide_confronto(c.a, c.b, c.e, c.f, r), c.esperado) << c.nome;
    }
}

TEST(Copa, EsqueletoNasDatasDaCopa) {
    struct caso {
        std::int32_t modo, divisoes, tamanho_copa, primeira, confrontos, numero_inicial;
    };
    const caso casos[] = {
        {2, 2, 40, fase_primeira, 31, 31},   // 32 clubs
        {2, 1, 20, fase_oitavas, 15, 31},    // 16 clubs
        {4, 3, 30, fase_primeira, 31, 31},   // 3 divisions of 10
        {4, 2, 20, fase_oitavas, 15, 31},    // 2 divisions of 10
        {2, 4, 90, fase_preliminar, 63, 63}, // country 29's 64-club form
    };
    for (const caso& c : casos) {
        Mundo m = mundo_copa(c.modo, c.divisoes, 0, c.tamanho_copa);
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " divisoes " << c.divisoes);
        EXPECT_EQ(primeira_fase_copa(m.paises[0], c.modo), c.primeira);
        const std::vector<double> datas = datas_do_tipo(m, tipo_copa);
        const std::size_t f = c.primeira == fase_preliminar ? 2 : 0;
        std::int32_t numero = c.numero_inicial, total = 0;
        for (std::int32_t fase = c.primeira; fase <= fase_final; ++fase) {
            const auto ties = confrontos_da_fase(m.partidas, tipo_copa, 0, fase);
            ASSERT_EQ(ties.size(), std::size_t{1} << (fase_final - fase));
            const std::size_t d = fase == 0 ? 0 : f + 2 * static_cast<std::size_t>(fase - 1);
            for (const eliminatoria_& t : ties) {
                const partida_& ida = m.partidas[static_cast<std::size_t>(t.ida)];
                const partida_& volta = m.partidas[static_cast<std::size_t>(t.volta)];
                EXPECT_EQ(t.volta, t.ida + 1);
                EXPECT_EQ(ida.auxiliar, numero--);
                EXPECT_EQ(volta.auxiliar, ida.auxiliar);
                EXPECT_EQ(ida.turno, 1);
                EXPECT_EQ(volta.turno, 2);
                EXPECT_EQ(ida.mandante, -1);
                EXPECT_EQ(ida.data, datas[d]);
                EXPECT_EQ(volta.data, datas[d + 1]);
                ++total;
            }
        }
        EXPECT_EQ(total, c.confrontos);
    }
}

TEST(Copa, CalendarioCurtoJogaAsFasesQueTem) {
    Mundo m = mundo_ligas(2, 2, 0);
    m.estado.jogar_copa = 1;
    constroi_calendario(m);
    // Only five cup dates are left: phases 1 and 2 fit, the fifth date alone holds no phase.
    std::int32_t vistos = 0;
    for (std::int32_t i = 1; i <= dias_calendario; ++i)
        if (m.calendario.dias[i].tipo == tipo_copa && ++vistos > 5) m.calendario.dias[i].tipo = tipo_livre;
    EXPECT_EQ(gera_copa(m.partidas, m.calendario, m.paises, 2, 0, false), 2 * (16 + 8));
    // No date at all: nothing, and a country index outside the list builds nothing either.
    calendario_ vazio;
    EXPECT_EQ(gera_copa(m.partidas, vazio, m.paises, 2, 0, false), 0);
    EXPECT_EQ(gera_copa(m.partidas, m.calendario, m.paises, 2, 3, false), 0);

    // The phases built are played; the last one's losers go out once and nothing is read past it.
    sorteia_copa(m, 0);
    for (std::int32_t fase = fase_primeira; fase <= fase_oitavas; ++fase) {
        m.estado.fase_copa = fase;
        joga_fase(m, fase, 2, 0, 1, 1);
        avanca_fase(m, tipo_copa, 0);
    }
    EXPECT_EQ(m.resultados_competicoes.size(), 16u + 8u);
    avanca_fase(m, tipo_copa, 0);
    m.estado.fase_copa = fase_quartas;
    avanca_fase(m, tipo_copa, 0);
    EXPECT_EQ(m.resultados_competicoes.size(), 16u + 8u);
    EXPECT_EQ(campeao_copa(m, pais_brasil, m.estado.temporada), -1);
}

// The draw of the ordinary form: who enters, the pots, and walkovers where a pot runs short.
TEST(Copa, SorteioDosPotes) {
    struct caso {
        const char* nome;
        std::int32_t modo, divisoes, regionais;
        std::vector<std::int32_t> vazios;            // places of division 1 emptied before the draw (0-based)
        std::vector<std::int32_t> humanos;           // clubs run by a human
        std::int32_t sorteados, wo;                  // wo -1: the shuffle decides how many
        std::vector<std::int32_t> continentais = {}; // in this season's tier-1 continental cup
        std::int32_t temporada = 3;
        bool continental = false; // the tier-1 continental cups are played
    };
    const caso casos[] = {
        {"uma divisao de 20: 16 clubes, humanos do fim entram", 2, 1, 5, {}, {18, 19}, 16, 0},
        {"duas divisoes de 20: 32 clubes", 2, 2, 0, {}, {30}, 32, 0},
        {"tres divisoes de 10 com regionais completam o pote B", 4, 3, 5, {}, {}, 32, 0},
        {"tres divisoes de 10 sem regionais: dois W.O.", 4, 3, 0, {}, {}, 30, 2},
        {"duas divisoes de 10: 16 clubes", 4, 2, 0, {}, {15}, 16, 0},
        {"quatro divisoes de 10", 4, 4, 0, {}, {35}, 32, 0},
        {"pote A curto numa divisao de 20", 2, 1, 0, {2, 5, 7, 11, 13, 16, 17, 18, 19}, {}, 11, -1},
        {"Brasil sem os da Libertadores, da 2ª temporada", 2, 2, 0, {}, {}, 32, 0, {2, 5}, 2, true},
        {"Brasil com os da Libertadores na 1ª temporada", 2, 2, 0, {}, {}, 32, 0, {2, 5}, 1, true},
        {"Brasil sem copas continentais: o humano do fim da 2ª divisao entra", 2, 2, 0, {}, {37}, 32, 0, {}, 3},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Mundo m = mundo_copa(c.modo, c.divisoes, c.regionais);
        for (const std::int32_t v : c.vazios) {
            m.times[static_cast<std::size_t>(m.paises[0].divisoes[0][v])].divisao = 0;
            m.paises[0].divisoes[0][v] = -1;
        }
        for (const std::int32_t h : c.humanos)
            m.times[static_cast<std::size_t>(h)].humano = 1;
        for (const std::int32_t k : c.continentais)
            m.times[static_cast<std::size_t>(k)].no_continental1 = 1;
        m.estado.temporada = c.temporada;
        m.estado.jogar_continental1 = c.continental ? 1 : 0;
        sorteia_copa(m, 0);
        const std::int32_t fase = primeira_fase_copa(m.paises[0], c.modo);
        const std::vector<std::int32_t> clubes = clubes_da_fase(m, fase);
        std::set<std::int32_t> sorteados;
        std::int32_t wo = 0;
        for (std::size_t i = 0; i < clubes.size(); i += 2) {
            const bool x = clubes[i] >= 0, y = clubes[i + 1] >= 0;
            wo += x != y;
            EXPECT_TRUE(c.wo < 0 || x || y) << "um confronto sem nenhum clube";
        }
        for (const std::int32_t cl : clubes)
            EXPECT_TRUE(cl < 0 || sorteados.insert(cl).second) << "clube " << cl << " sorteado duas vezes";
        EXPECT_EQ(static_cast<std::int32_t>(sorteados.size()), c.sorteados);
        EXPECT_EQ(c.wo < 0 ? wo : c.wo, wo);
        for (const std::int32_t h : c.humanos)
            EXPECT_TRUE(sorteados.count(h)) << "humano " << h << " fora da copa";
        for (const std::int32_t k : c.continentais)
            EXPECT_EQ(sorteados.count(k), c.temporada >= 2 ? 0u : 1u) << "clube " << k;
        for (std::size_t t = 0; t < m.times.size(); ++t)
            EXPECT_EQ(m.times[t].na_copa_nacional != 0, sorteados.count(static_cast<std::int32_t>(t)) == 1);
        // The 32-club form keeps pot A (the first 16 taken: division 1 positions 1..16 when nobody is
        // left out) at home in leg 1.
        if (fase == fase_primeira && c.modo == 2) {
            const std::int32_t fim_a =
                16 + static_cast<std::int32_t>(c.temporada >= 2 ? c.continentais.size() : 0);
            for (std::size_t i = 0; i < clubes.size(); i += 2) {
                EXPECT_LT(clubes[i], fim_a);
                EXPECT_GE(clubes[i + 1], fim_a);
            }
        }
    }
}

TEST(Copa, SorteioGrandeComOsQuatroExtras) {
    for (const bool extras : {false, true}) {
        SCOPED_TRACE(extras ? "com extras" : "sem extras");
        Mundo m = mundo_copa(2, 4, 30, 110);
        const std::int32_t base = static_cast<std::int32_t>(m.times.size()) - 30;
        if (extras) m.extras_copa = {base + 10, base + 11, base + 12, base + 13};
        sorteia_copa_grande(m, 0);
        const std::vector<std::int32_t> clubes = clubes_da_fase(m, fase_preliminar);
        ASSERT_EQ(clubes.size(), 64u);
        const std::set<std::int32_t> unicos(clubes.begin(), clubes.end());
        EXPECT_EQ(unicos.size(), 64u);
        EXPECT_EQ(unicos.count(-1), 0u);
        std::map<std::int32_t, int> por_divisao;
        for (const std::int32_t c : clubes)
            ++por_divisao[m.times[static_cast<std::size_t>(c)].divisao];
        EXPECT_EQ(por_divisao[1], 20);
        EXPECT_EQ(por_divisao[2], 20);
        EXPECT_EQ(por_divisao[3], 20);
        EXPECT_EQ(por_divisao[4] + por_divisao[0], 4);
        for (const std::int32_t e : m.extras_copa)
            EXPECT_EQ(unicos.count(e), extras ? 1u : 0u);
        // Tie 1: division 1 at home against division 3; tie 2: division 2 against a row-4 club.
        EXPECT_EQ(m.times[static_cast<std::size_t>(clubes[0])].divisao, 1);
        EXPECT_EQ(m.times[static_cast<std::size_t>(clubes[1])].divisao, 3);
        EXPECT_EQ(m.times[static_cast<std::size_t>(clubes[2])].divisao, 2);
        // Leg 2 reversed.
        const eliminatoria_ t = confrontos_da_fase(m.partidas, tipo_copa, 0, 0)[0];
        EXPECT_EQ(m.partidas[static_cast<std::size_t>(t.volta)].mandante, clubes[1]);
    }
}

// From the first phase to the champion: the fixed bracket, walkovers keeping their places, the losers'
// histories and the rewards, each paid once.
TEST(Copa, ChaveAteOCampeao) {
    Mundo m = mundo_copa(2, 1, 0);
    for (std::int32_t i = 15; i < 20; ++i) // 15 clubs for 16 places: a walkover in the Oitavas
        m.paises[0].divisoes[0][i] = -1;
    sorteia_copa(m, 0);
    m.estado.fase_copa = fase_oitavas;
    const std::vector<std::int32_t> oitavas = clubes_da_fase(m, fase_oitavas);
    std::vector<std::int32_t> esperados; // X wins every tie played (1-0, 0-0); a walkover sends its club
    for (std::size_t i = 0; i < oitavas.size(); i += 2)
        esperados.push_back(oitavas[i] >= 0 && oitavas[i + 1] >= 0 ? oitavas[i]
                                                                   : std::max(oitavas[i], oitavas[i + 1]));
    for (std::int32_t fase = fase_oitavas; fase <= fase_final; ++fase) {
        m.estado.fase_copa = fase;
        joga_fase(m, fase, 1, 0, 0, 0);
        avanca_fase(m, tipo_copa, 0);
        if (fase == fase_final) break;
        const std::vector<std::int32_t> seguinte = clubes_da_fase(m, fase + 1);
        EXPECT_EQ(seguinte, esperados) << "fase " << fase;
        EXPECT_EQ(std::count(seguinte.begin(), seguinte.end(), -1), 0);
        std::vector<std::int32_t> proximos;
        for (std::size_t i = 0; i < esperados.size(); i += 2)
            proximos.push_back(esperados[i]);
        esperados = proximos;
    }
    const std::vector<std::int32_t> final = clubes_da_fase(m, fase_final);
    const std::int32_t campeao = final[0], vice = final[1];
    EXPECT_EQ(campeao_copa(m, pais_brasil, m.estado.temporada), campeao);
    EXPECT_EQ(vice_copa(m, pais_brasil, m.estado.temporada), vice);
    EXPECT_EQ(caixa(m, campeao), std::int64_t{premio_campeao_copa} * escala_dinheiro);
    EXPECT_EQ(caixa(m, vice), std::int64_t{premio_vice_copa} * escala_dinheiro);
    EXPECT_EQ(m.times[static_cast<std::size_t>(campeao)].pontos_colocacao[tipo_copa - 1], 10);
    EXPECT_EQ(m.times[static_cast<std::size_t>(vice)].pontos_colocacao[tipo_copa - 1], 7);
    EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(m.times[static_cast<std::size_t>(campeao)].tecnico)]
                  .titulos_tecnico[tipo_copa],
              1);
    for (const time_& t : m.times)
        EXPECT_EQ(t.na_copa_nacional, 0);
    // Every club that played has one history entry: 2..4 for the phase it fell in, 5 and 6 for the final.
    std::map<std::int32_t, std::int32_t> historia;
    for (const resultado_competicao_& r : m.resultados_competicoes)
        EXPECT_TRUE(r.tipo != tipo_copa || historia.emplace(r.clube, r.resultado).second);
    EXPECT_EQ(historia.size(), 15u);
    EXPECT_EQ(historia[campeao], fase_campeao);
    EXPECT_EQ(historia[vice], fase_final);

    // Deciding the final again pays nothing more.
    avanca_fase(m, tipo_copa, 0);
    EXPECT_EQ(caixa(m, campeao), std::int64_t{premio_campeao_copa} * escala_dinheiro);
    EXPECT_EQ(m.registro_titulos.size(), 2u);
}

// Level on legs, aggregate and away goals: the shootout after leg 2 decides and is stored in leg 2, and a
// phase decided twice neither kicks again nor eliminates twice.
TEST(Copa, EmpateEmTudoVaiAosPenaltis) {
    Mundo m = mundo_copa(2, 2, 0);
    sorteia_copa(m, 0);
    m.estado.fase_copa = fase_primeira;
    joga_fase(m, fase_primeira, 1, 1, 1, 1);
    avanca_fase(m, tipo_copa, 0);
    const auto ties = confrontos_da_fase(m.partidas, tipo_copa, 0, fase_primeira);
    const std::vector<std::int32_t> oitavas = clubes_da_fase(m, fase_oitavas);
    for (std::size_t i = 0; i < ties.size(); ++i) {
        const partida_& volta = m.partidas[static_cast<std::size_t>(ties[i].volta)];
        ASSERT_NE(volta.penaltis_mandante, volta.penaltis_visitante);
        EXPECT_EQ(std::abs(volta.penaltis_mandante - volta.penaltis_visitante), 1); // computed shootout
        // Leg 2's home club is Y.
        const std::int32_t vencedor =
            volta.penaltis_mandante > volta.penaltis_visitante ? ties[i].clube_y : ties[i].clube_x;
        EXPECT_EQ(oitavas[i], vencedor);
    }
    const std::size_t historias = m.resultados_competicoes.size();
    avanca_fase(m, tipo_copa, 0);
    EXPECT_EQ(m.resultados_competicoes.size(), historias);
    EXPECT_EQ(clubes_da_fase(m, fase_oitavas), oitavas);
    // The first phase's losers are written as out in phase 0.
    for (const resultado_competicao_& r : m.resultados_competicoes)
        EXPECT_EQ(r.resultado, 0);
}

TEST(Copa, ConfiancaDepoisDoConfronto) {
    Mundo m = mundo_copa(2, 1, 0);
    struct caso {
        std::int32_t tipo, fase, ct_passa, cd_passa, ct_sai, cd_sai;
    };
    const caso casos[] = {
        {tipo_copa, fase_primeira, 53, 50, 40, 43},
        {tipo_copa, fase_final, 62, 59, 46, 49},
        {tipo_copa, fase_preliminar, 50, 47, 47, 50},
        {tipo_continental1, 7, 62, 59, 46, 49},
        {tipo_liga, 1, 50, 50, 50, 50},
    };
    for (const caso& c : casos) {
        m.times[0].ct = m.times[0].cd = m.times[1].ct = m.times[1].cd = 50;
        confianca_mata_mata(m, c.tipo, c.fase, 1, 0);
        EXPECT_EQ(m.times[0].ct, c.ct_passa) << c.tipo << '/' << c.fase;
        EXPECT_EQ(m.times[0].cd, c.cd_passa) << c.tipo << '/' << c.fase;
        EXPECT_EQ(m.times[1].ct, c.ct_sai) << c.tipo << '/' << c.fase;
        EXPECT_EQ(m.times[1].cd, c.cd_sai) << c.tipo << '/' << c.fase;
    }
    m.times[0].ct = 99;
    m.times[1].cd = 0;
    confianca_mata_mata(m, tipo_copa, fase_final, 1, 0);
    EXPECT_EQ(m.times[0].ct, 100);
    EXPECT_EQ(m.times[1].cd, 0);
}

TEST(Copa, Nomes) {
    EXPECT_EQ(nome_copa(pais_brasil), "Copa do Brasil");
    EXPECT_EQ(nome_copa(pais_personalizado), "Copa Internacional");
    EXPECT_EQ(titulo_copa(pais_brasil, fase_oitavas, 2), "Copa do Brasil - Oitavas de Final - 2º jogo");
    EXPECT_EQ(nome_fase_copa(fase_primeira), "1ª fase");
    EXPECT_EQ(nome_fase_copa(7), "");
    EXPECT_EQ(nome_fase_copa(-1), "");
}

// Two divisions of 10: a cup of 16 from the Oitavas, so the first phase's two cup days have nothing to
// play. The season starts past the first and "Continuar" passes the second: the first cup day played is
// the Oitavas' first leg, with the counters there.
TEST(Copa, DiasDeCopaSemJogosPassamSozinhos) {
    Mundo m = mundo_ligas(4, 2, 0);
    m.estado.jogar_copa = 1;
    m.competicoes.clear();
    competicoes_novo_jogo(m);
    const std::vector<double> datas = datas_do_tipo(m, tipo_copa);
    ASSERT_EQ(datas.size(), 10u);
    // The first slot was the first cup day: it passed, and the first league day comes next.
    EXPECT_EQ(m.estado.tipo_dia, tipo_liga);
    EXPECT_GT(m.calendario.data(m.estado.dia_atual), datas[0]);
    EXPECT_EQ(m.estado.fase_copa, fase_primeira);
    EXPECT_EQ(m.estado.jogo_copa, 2);
    for (int guarda = 0; guarda < 40 && m.estado.tipo_dia != tipo_copa; ++guarda)
        avanca_dia(m);
    ASSERT_EQ(m.estado.tipo_dia, tipo_copa);
    EXPECT_EQ(m.calendario.data(m.estado.dia_atual), datas[2]);
    EXPECT_EQ(m.estado.fase_copa, fase_oitavas);
    EXPECT_EQ(m.estado.jogo_copa, 1);
    EXPECT_TRUE(copa_joga_hoje(m));
}
