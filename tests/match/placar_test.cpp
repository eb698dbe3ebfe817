// The result model at kick-off (prepara_placar) and the award of scheduled goals.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "match/calcula_forca.h"
#include "match/grupo.h"
#include "match/jogo.h"
#include "match/modelo_resultado.h"
#include "match/observador.h"
#include "world/mundo.h"

namespace {

// Formation 4 of the computer coach, goalkeeper first.
constexpr std::int32_t slots_442[] = {1, 22, 24, 11, 13, 14, 16, 2, 9, 6, 8};
// Parallel to slots_442: player i gets position posicoes_442[i] and pitch slot slots_442[i], so
// each player's position matches his slot.
constexpr std::int32_t posicoes_442[] = {goleiro,    atacante, atacante, meio_campo, meio_campo, meio_campo,
                                         meio_campo, lateral,  lateral,  zagueiro,   zagueiro};

// Builds a minimal world by hand: player 0 with no club, two level-10 clubs of eleven strength-50
// starters with full energy, an open group and one match between them.
class PlacarTest : public ::testing::Test {
  protected:
    Mundo m;
    std::int32_t casa = -1, fora = -1, jogo = -1;

    void SetUp() override {
        // Player 0 is a placeholder with no club, so real players start at index 1 and 0 can mean
        // an empty entry.
        m.jogadores.resize(1);
        m.jogadores[0].time = -1;
        // Day type 1 leaves the match off neutral ground, as the first test checks with neutro 0.
        m.estado.tipo_dia = 1;
        casa = clube(10);
        fora = clube(10);
        novo_grupo(m);
        jogo = acrescenta_jogo(m, casa, fora);
    }

    // Appends a club and its line-up and returns the club index. The keeper goes to
    // entrada_goleiro and the rest to entries 1..10. calcula_forca runs only after all eleven are
    // placed, so it sees the full side.
    std::int32_t clube(std::int32_t nivel) {
        time_ t;
        t.pais = pais_brasil;
        t.nivel = nivel;
        m.times.push_back(t);
        const auto c = static_cast<std::int32_t>(m.times.size() - 1);
        escalacao_ e;
        for (std::int32_t i = 0; i < 11; ++i) {
            jogador_ j;
            j.time = c;
            j.posicao = posicoes_442[i];
            j.forca = 50;
            j.energia = 100;
            j.escalado = 1;
            m.jogadores.push_back(j);
            const std::int32_t entrada = i == 0 ? entrada_goleiro : i;
            e.titulares[entrada] = static_cast<std::int32_t>(m.jogadores.size() - 1);
            e.posicao_campo[entrada] = slots_442[i];
        }
        m.escalacoes.push_back(e);
        m.times[c].escalacao = static_cast<std::int32_t>(m.escalacoes.size() - 1);
        calcula_forca(m, m.times[c].escalacao);
        return c;
    }
    escalacao_& esc(std::int32_t c) { return m.escalacoes[m.times[c].escalacao]; }
    jogo_& j() { return m.jogos[jogo]; }
};

// Equal line-ups and levels give e = 0 + the level rule. Draws: outcome 1 (home win), r2 40 (2 goals),
// r3 50 (1 goal), then the steps 10, 10 again (drawn anew), 50 and 100.
TEST_F(PlacarTest, SorteiaEAgendaEmPassosDistintos) {
    m.times[casa].nivel = 12; // away level below: e + 3 between computer clubs
    std::vector<std::int32_t> faixas;
    // Records the range of every Random call into faixas, so a test can check which draws were
    // made and in what order.
    m.rng.registra(&faixas);
    m.rng.impoe({0, 39, 49, 9, 9, 49, 99});
    prepara_placar(m, jogo);
    EXPECT_EQ(j().indice_diferenca, 3);
    EXPECT_EQ(j().neutro, 0);
    // The three result draws use range 100 and the four step draws range 190. Step draw 9 gives
    // step 10; the second 9 would repeat that step, so it is drawn anew as 49, giving 50. Then 99
    // gives 100: four step draws for three goals.
    EXPECT_EQ(faixas, (std::vector<std::int32_t>{100, 100, 100, 190, 190, 190, 190}));
    ASSERT_EQ(m.gols_agendados.size(), 3u);
    EXPECT_EQ(m.gols_agendados[0].equipe, time_casa);
    EXPECT_EQ(m.gols_agendados[0].passo, 10);
    EXPECT_EQ(m.gols_agendados[1].equipe, time_casa);
    EXPECT_EQ(m.gols_agendados[1].passo, 50);
    EXPECT_EQ(m.gols_agendados[2].equipe, time_fora);
    EXPECT_EQ(m.gols_agendados[2].passo, 100);
    for (const auto& g : m.gols_agendados)
        EXPECT_EQ(g.jogo, jogo);
}

TEST_F(PlacarTest, AjusteDeNivelEHumanos) {
    struct caso {
        bool humano_casa, humano_fora;
        std::int32_t nivel_casa, nivel_fora, esperado;
    };
    // The level rule is lopsided. Between computer clubs, 12 v 10 gives +3 but 10 v 12 only -2. A
    // human home side gets +4 and +2, so it gains from both. A human away side leaves the index at
    // 0 whatever the levels.
    const caso casos[] = {
        {false, false, 12, 10, 3}, {false, false, 10, 12, -2}, {false, false, 10, 10, 0},
        {true, false, 12, 10, 4},  {true, false, 10, 12, 2},   {true, false, 10, 10, 0},
        {false, true, 12, 10, 0},  {false, true, 10, 12, 0},   {true, true, 12, 10, 0},
    };
    for (const caso& c : casos) {
        m.times[casa].humano = c.humano_casa;
        m.times[fora].humano = c.humano_fora;
        m.times[casa].nivel = c.nivel_casa;
        m.times[fora].nivel = c.nivel_fora;
        prepara_placar(m, jogo);
        EXPECT_EQ(j().indice_diferenca, c.esperado)
            << c.humano_casa << c.humano_fora << " " << c.nivel_casa << "x" << c.nivel_fora;
    }
}

TEST_F(PlacarTest, CampoNeutroELimites) {
    esc(casa).total_ataque = 455;
    esc(fora).total_ataque = 300;
    // Attack 455 against 300 gives index 8 at home. On day types 5, 7, 8, 9 and 10 the same sides
    // give 5 with neutro set, three less. Attack 5000 at level 20 is held to 30.
    prepara_placar(m, jogo);
    EXPECT_EQ(j().indice_diferenca, 8);
    EXPECT_EQ(j().neutro, 0);
    for (const std::int32_t tipo : {5, 7, 8, 9, 10}) {
        m.estado.tipo_dia = tipo;
        prepara_placar(m, jogo);
        EXPECT_EQ(j().indice_diferenca, 5) << tipo;
        EXPECT_EQ(j().neutro, 1) << tipo;
    }
    m.estado.tipo_dia = 4;
    esc(casa).total_ataque = 5000;
    m.times[casa].nivel = 20;
    prepara_placar(m, jogo);
    EXPECT_EQ(j().indice_diferenca, 30);
    EXPECT_EQ(j().neutro, 0);
}

TEST_F(PlacarTest, IndicesInvalidosNaoSorteiam) {
    std::vector<std::int32_t> faixas;
    m.rng.registra(&faixas);
    // Match index 0, index 99, a match whose away line-up 42 does not exist, and a negative match
    // for aplica_gols_agendados must all return before drawing or scheduling anything.
    prepara_placar(m, 0);
    prepara_placar(m, 99);
    j().escalacao[time_fora] = 42;
    prepara_placar(m, jogo);
    aplica_gols_agendados(m, 1, -3, false);
    EXPECT_TRUE(faixas.empty());
    EXPECT_TRUE(m.gols_agendados.empty());
}

TEST_F(PlacarTest, PassosSempreDistintosEGolsDoSorteio) {
    m.rng.semeia(7);
    // 2000 rounds from seed 7, each with a different home attack total, check that every scheduled
    // step lies in 1..passos_partida and that no two goals share a step.
    for (std::int32_t rodada = 0; rodada < 2000; ++rodada) {
        m.gols_agendados.clear();
        esc(casa).total_ataque = m.Random(1200);
        prepara_placar(m, jogo);
        std::set<std::int32_t> passos;
        for (const auto& g : m.gols_agendados) {
            EXPECT_GE(g.passo, 1);
            EXPECT_LE(g.passo, passos_partida);
            passos.insert(g.passo);
        }
        EXPECT_EQ(passos.size(), m.gols_agendados.size());
    }
}

// Records each notification as text, so a test can compare the exact sequence of goals and sounds.
struct observador_gravador : observador_partida {
    std::vector<std::string> registro;
    void gol(const Mundo& m, std::int32_t, std::int32_t evento) override {
        registro.push_back("gol " + std::to_string(m.eventos_do_dia[evento].tipo));
    }
    void som(std::string_view alias) override { registro.push_back("som " + std::string(alias)); }
};

TEST_F(PlacarTest, GolAgendadoMarcadoNoSeuPasso) {
    // Two goals share step 20 and one sits at 189, past the match's ultimo_passo of 185; step 19
    // must apply none of them.
    m.gols_agendados = {{jogo, time_casa, 20}, {jogo, time_fora, 20}, {jogo, time_fora, 189}};
    j().ultimo_passo = 185;
    aplica_gols_agendados(m, 19, jogo, false);
    EXPECT_TRUE(m.eventos_do_dia.empty());

    // Random(40) = 5 and 39: neither is an own goal.
    m.rng.impoe({5});
    aplica_gols_agendados(m, 20, jogo, false);
    ASSERT_EQ(m.eventos_do_dia.size(), 2u);
    EXPECT_EQ(m.eventos_do_dia[0].tipo, evento_gol);
    EXPECT_EQ(m.eventos_do_dia[0].clube, casa);
    // Without an own goal the scorer is a player of the scoring club.
    EXPECT_EQ(m.jogadores[m.eventos_do_dia[0].jogador].time, casa);
    EXPECT_EQ(m.eventos_do_dia[1].clube, fora);
    EXPECT_EQ(j().gols[time_casa], 1);
    EXPECT_EQ(j().gols[time_fora], 1);
    // Each awarded goal also counts as a shot for its side.
    EXPECT_EQ(j().finalizacoes[time_casa], 1);
    EXPECT_EQ(j().finalizacoes[time_fora], 1);

    // Past the match's last step the goal still comes.
    aplica_gols_agendados(m, 189, jogo, false);
    EXPECT_EQ(j().gols[time_fora], 2);
}

TEST_F(PlacarTest, GolContraVemDoOutroLado) {
    m.gols_agendados = {{jogo, time_fora, 30}};
    // An own goal keeps the goal and the event's club on the away side, but takes the scorer from
    // the home side.
    m.rng.impoe({1}); // Random(40) < 2
    aplica_gols_agendados(m, 30, jogo, false);
    ASSERT_EQ(m.eventos_do_dia.size(), 1u);
    const evento_& ev = m.eventos_do_dia[0];
    EXPECT_EQ(ev.tipo, evento_gol_contra);
    EXPECT_EQ(ev.clube, fora);
    EXPECT_EQ(m.jogadores[ev.jogador].time, casa);
    EXPECT_EQ(j().gols[time_fora], 1);
}

TEST_F(PlacarTest, SemAutorOuComFormacaoIrregularNadaConta) {
    m.gols_agendados = {{jogo, time_casa, 40}};
    // An irregular formation on the other side voids the goal before any draw is made.
    esc(fora).formacao_irregular = 1;
    std::vector<std::int32_t> faixas;
    m.rng.registra(&faixas);
    aplica_gols_agendados(m, 40, jogo, false);
    EXPECT_TRUE(faixas.empty()); // not even the own-goal draw
    EXPECT_EQ(j().gols[time_casa], 0);

    esc(fora).formacao_irregular = 0;
    // With every home starter off the pitch nobody can score, so the goal, the shot and the event
    // are all dropped.
    for (std::int32_t e = 1; e <= num_titulares; ++e)
        m.jogadores[esc(casa).titulares[e]].escalado = 0;
    m.rng.impoe({10});
    aplica_gols_agendados(m, 40, jogo, false);
    EXPECT_EQ(j().gols[time_casa], 0);
    EXPECT_EQ(j().finalizacoes[time_casa], 0);
    EXPECT_TRUE(m.eventos_do_dia.empty());
}

TEST_F(PlacarTest, ExibidoAvisaObservadorComSom) {
    struct caso {
        bool humano_casa, humano_fora, exibe;
        std::vector<std::string> esperado;
    };
    // The event type prints as 4. The sound is "gol" when the human side is home and scores, and
    // "goladv" when the human is away and conceded. With no human there is no sound, and with
    // exibe false there is no notification at all.
    const caso casos[] = {
        {true, false, true, {"gol 4", "som gol"}},
        {false, true, true, {"gol 4", "som goladv"}},
        {false, false, true, {"gol 4"}},
        {true, false, false, {}},
    };
    for (const caso& c : casos) {
        observador_gravador obs;
        m.observador = &obs;
        m.times[casa].humano = c.humano_casa;
        m.times[fora].humano = c.humano_fora;
        m.gols_agendados = {{jogo, time_casa, 50}};
        m.rng.impoe({20});
        aplica_gols_agendados(m, 50, jogo, c.exibe);
        EXPECT_EQ(obs.registro, c.esperado) << c.humano_casa << c.humano_fora << c.exibe;
        // obs lives only inside the loop body, so the pointer is cleared before it goes out of
        // scope.
        m.observador = nullptr;
    }
}

} // namespace
