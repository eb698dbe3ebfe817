/*
 * Tests the match result model: the outcome percentages by strength index and ground, the goal
 * tables for winner, loser and draw, whole draws driven by forced random values, and the
 * confrontation index built from attack totals, reputation and continent. Tests either force the
 * values `m.rng` returns with `impoe` and record the ranges it is asked for with `registra`, or
 * seed it for long reproducible runs. `ConfrontoTest` appends clubs to `m.times` and reuses two
 * line-ups whose attack totals are set on each call.
 */
#include "match/modelo_resultado.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "world/mundo.h"
#include "world/paises.h"

namespace {

// Scans country indices 0..201 and returns the first whose continent matches, or -1 if no country
// matches.
std::int32_t pais_do_continente(std::int32_t continente) {
    for (std::int32_t p = 0; p < 202; ++p)
        if (continente_de(p) == continente) return p;
    return -1;
}

TEST(ModeloResultado, ProbabilidadesNasTabelas) {
    struct caso {
        std::int32_t e;
        bool neutro;
        std::int32_t v, emp, d;
    };
    // Each row holds the index, the neutral flag and the expected home win, draw and away win
    // percentages.
    const caso casos[] = {
        {0, false, 46, 29, 25},  {30, false, 93, 5, 2}, // the quadratic gives -6, replaced by 5
        {25, false, 85, 5, 10},  {24, false, 84, 5, 11},  {-30, false, 0, 11, 89}, // pW -0.33 becomes 0
        {10, false, 62, 24, 14}, {-10, true, 22, 25, 53}, {10, true, 53, 25, 22},
        {0, true, 35, 30, 35},   {45, false, 93, 5, 2}, // beyond the range: clamped to 30
    };
    for (const caso& c : casos) {
        const auto p = probabilidades_resultado(c.e, c.neutro);
        EXPECT_EQ(p.vitoria_casa, c.v) << c.e << " neutro " << c.neutro;
        EXPECT_EQ(p.empate, c.emp) << c.e << " neutro " << c.neutro;
        EXPECT_EQ(p.vitoria_fora, c.d) << c.e << " neutro " << c.neutro;
    }
    // Every index in -30..30 on both grounds gives non-negative parts whose sum may fall short of
    // 100 but never exceeds it.
    for (std::int32_t e = -30; e <= 30; ++e) {
        for (const bool neutro : {false, true}) {
            const auto p = probabilidades_resultado(e, neutro);
            EXPECT_GE(p.vitoria_casa, 0);
            EXPECT_GE(p.empate, 0);
            EXPECT_GE(p.vitoria_fora, 0);
            EXPECT_LE(p.vitoria_casa + p.empate + p.vitoria_fora, 100);
        }
        // Neutral ground is symmetric.
        const auto a = probabilidades_resultado(e, true);
        // Negating the index on neutral ground swaps the two wins and keeps the draw, e.g. 10
        // gives 53/25/22 and -10 gives 22/25/53.
        const auto b = probabilidades_resultado(-e, true);
        EXPECT_EQ(a.vitoria_casa, b.vitoria_fora);
        EXPECT_EQ(a.empate, b.empate);
    }
}

TEST(ModeloResultado, ClassesEGols) {
    // The class follows the absolute index: 0..5 is 1, 6..10 is 2, 11..15 is 3, 16..25 is 4 and 26
    // or more is 5, so -7 lands in 2 like 7 would.
    const std::pair<std::int32_t, std::int32_t> classes[] = {{0, 1},  {5, 1},  {-5, 1}, {6, 2},
                                                             {10, 2}, {-7, 2}, {11, 3}, {15, 3},
                                                             {16, 4}, {25, 4}, {26, 5}, {-30, 5}};
    for (const auto& [e, classe] : classes)
        EXPECT_EQ(classe_indice(e), classe) << e;

    struct vencedor {
        std::int32_t classe;
        bool favorito;
        std::int32_t r2, gols;
    };
    // Rows hold the class, whether the winner is the favourite, the roll r2 in 1..100 and the
    // expected goals; for class 1 as favourite, 34 still gives 1 goal and 35 gives 2.
    const vencedor vencedores[] = {
        {1, true, 1, 1},   {1, true, 34, 1},   {1, true, 35, 2},  {1, true, 74, 2},   {1, true, 75, 3},
        {1, true, 98, 4},  {1, true, 99, 5},   {1, true, 100, 5}, // the last column accepts: never 0
        {4, true, 97, 6},  {4, true, 100, 6},  {5, true, 4, 1},   {5, true, 5, 2},    {5, true, 99, 7},
        {5, true, 100, 7}, {1, false, 84, 2},  {1, false, 85, 3}, {1, false, 100, 3}, {3, false, 59, 1},
        {3, false, 60, 2}, {3, false, 100, 2}, {5, false, 84, 1}, {5, false, 100, 2},
    };
    for (const vencedor& v : vencedores)
        EXPECT_EQ(gols_vencedor(v.classe, v.favorito, v.r2), v.gols)
            << "classe " << v.classe << " favorito " << v.favorito << " r2 " << v.r2;
    // Classes outside 1..5 give no goals.
    EXPECT_EQ(gols_vencedor(0, true, 50), 0);
    EXPECT_EQ(gols_vencedor(6, true, 50), 0);

    struct perdedor {
        std::int32_t a, r3, gols;
    };
    // Rows hold a, the roll r3 and the loser's goals; at a = 0 the roll bands are 1..40, 41..70,
    // 71..90, 91..96 and 97..100 for 0 to 4 goals, and larger a lowers the top bands.
    const perdedor perdedores[] = {
        {0, 1, 0},
        {0, 40, 0},
        {0, 41, 1},
        {0, 70, 1},
        {0, 71, 2},
        {0, 90, 2},
        {0, 91, 3},
        {0, 96, 3},
        {0, 97, 4},
        {0, 100, 4},
        {9, 97, 4},
        {10, 97, 3},
        {12, 91, 3},
        {15, 97, 3},
        {15, 91, 1}, // at a = 15 a 3 is not above 3, so the second reduction
                     // takes 2
        {20, 91, 1},
        {20, 97, 2},
        {30, 71, 2},
    };
    for (const perdedor& p : perdedores)
        EXPECT_EQ(gols_perdedor(p.a, p.r3), p.gols) << "a " << p.a << " r3 " << p.r3;

    // Draw goals by the roll r4 up to 800: 200 or less gives 0, up to 500 gives 1, up to 700 gives
    // 2, up to 790 gives 3, up to 799 gives 4, and 800 gives 5.
    const std::pair<std::int32_t, std::int32_t> empates[] = {{1, 0},   {200, 0}, {201, 1}, {500, 1},
                                                             {501, 2}, {700, 2}, {701, 3}, {790, 3},
                                                             {791, 4}, {799, 4}, {800, 5}};
    for (const auto& [r4, gols] : empates)
        EXPECT_EQ(gols_empate(r4), gols) << r4;
}

// Chosen draws (Random values, each roll being the value + 1) and the ranges the rule must ask for, in
// order.
TEST(ModeloResultado, SorteioComNumerosEscolhidos) {
    // Each case holds the forced values, the expected outcome and score, and the ranges the draw
    // must request in order; in "empate de 5" the value 50 makes the roll 51, which lies past the
    // 46 home-win points and inside the 29 draw points, and 799 then makes the 800 roll for five
    // goals each.
    struct caso {
        const char* nome;
        std::int32_t e;
        bool neutro;
        std::vector<std::int32_t> sorteios;
        std::int32_t desfecho, casa, fora;
        std::vector<std::int32_t> faixas;
    };
    const caso casos[] = {
        {"favorito vence com r2 = 100: a ultima coluna aceita",
         0,
         false,
         {45, 99, 39},
         resultado_vitoria_casa,
         5,
         0,
         {100, 100, 100}},
        {"perdedor abaixo do vencedor fica",
         0,
         false,
         {0, 99, 99},
         resultado_vitoria_casa,
         5,
         4,
         {100, 100, 100}},
        {"perdedor igual ao vencedor vira 0",
         0,
         false,
         {0, 0, 50},
         resultado_vitoria_casa,
         1,
         0,
         {100, 100, 100}},
        {"empate de 5", 0, false, {50, 799}, resultado_empate, 5, 5, {100, 800}},
        {"empate desigual de 4 ou mais sorteia de novo",
         20,
         false,
         {80, 799, 2},
         resultado_empate,
         2,
         2,
         {100, 800, 3}},
        {"zebra fora com perdedor reduzido",
         10,
         false,
         {90, 60, 99},
         resultado_vitoria_fora,
         0,
         2,
         {100, 100, 100}},
        {"neutro favorito fora", -10, true, {47, 0, 0}, resultado_vitoria_fora, 0, 1, {100, 100, 100}},
        {"neutro zebra em casa", -10, true, {0, 50, 0}, resultado_vitoria_casa, 2, 0, {100, 100, 100}},
    };
    for (const caso& c : casos) {
        // A fresh world per case keeps forced values and recorded ranges from leaking into the
        // next case.
        Mundo m;
        std::vector<std::int32_t> faixas;
        // The ranges of the draw's calls collect in `faixas`, and the queued values below replace
        // the random ones.
        m.rng.registra(&faixas);
        m.rng.impoe(c.sorteios);
        const resultado_sorteado_ r = sorteia_resultado(m, c.e, c.neutro);
        EXPECT_EQ(r.desfecho, c.desfecho) << c.nome;
        EXPECT_EQ(r.gols_casa, c.casa) << c.nome;
        EXPECT_EQ(r.gols_fora, c.fora) << c.nome;
        EXPECT_EQ(faixas, c.faixas) << c.nome;
    }
}

// A drawn win always has a winner ahead, whatever the rolls.
TEST(ModeloResultado, VitoriaNuncaTerminaEmpatada) {
    Mundo m;
    // The fixed seed makes the 20000 draws the same on every run.
    m.rng.semeia(20240607);
    for (std::int32_t i = 0; i < 20000; ++i) {
        // Covers indices -30..30 and both grounds at random.
        const std::int32_t e = m.Random(61) - 30;
        const bool neutro = m.Random(2) == 1;
        const resultado_sorteado_ r = sorteia_resultado(m, e, neutro);
        if (r.desfecho == resultado_vitoria_casa)
            EXPECT_GT(r.gols_casa, r.gols_fora);
        else if (r.desfecho == resultado_vitoria_fora)
            EXPECT_GT(r.gols_fora, r.gols_casa);
        else
            EXPECT_EQ(r.gols_casa, r.gols_fora);
    }
}

class ConfrontoTest : public ::testing::Test {
  protected:
    Mundo m;
    escalacao_ casa, fora;

    // Each call appends a new club, so club indices keep growing across the cases of one test.
    std::int32_t clube(std::int32_t pais, std::int32_t reputacao = 0) {
        time_ t;
        t.pais = pais;
        t.reputacao = reputacao;
        m.times.push_back(t);
        return static_cast<std::int32_t>(m.times.size() - 1);
    }
    // Only `total_ataque` is set on the shared line-ups; the club indices go to `indice_confronto`
    // with the neutral flag between home and away.
    std::int32_t indice(std::int32_t ataque_casa, std::int32_t ataque_fora, std::int32_t cc, std::int32_t cf,
                        bool neutro = false) {
        casa.total_ataque = ataque_casa;
        fora.total_ataque = ataque_fora;
        return indice_confronto(m, casa, fora, cc, neutro, cf);
    }
};

TEST_F(ConfrontoTest, VantagemDeForcaMetadeEmCasaTercoFora) {
    const std::int32_t a = clube(pais_brasil), b = clube(pais_brasil);
    EXPECT_EQ(indice(455, 300, a, b), 8);       // rnd(45.5) = 46 against 30: rnd(16 / 2)
    EXPECT_EQ(indice(455, 300, a, b, true), 5); // neutral: rnd(16 / 3)
    EXPECT_EQ(indice(300, 455, a, b), -5);      // away lead: rnd(-16 / 3)
    EXPECT_EQ(indice(300, 455, a, b, true), -5);
    EXPECT_EQ(indice(305, 295, a, b), 0);  // rnd(30.5) = 30 = rnd(29.5)
    EXPECT_EQ(indice(310, 300, a, b), 0);  // rnd(1 / 2) = 0
    EXPECT_EQ(indice(330, 300, a, b), 2);  // rnd(3 / 2) = 2
    EXPECT_EQ(indice(300, 350, a, b), -2); // rnd(-5 / 3)
    // Any gap past the table clamps to ±30.
    EXPECT_EQ(indice(5000, 0, a, b), 30);
    EXPECT_EQ(indice(0, 5000, a, b), -30);
}

TEST_F(ConfrontoTest, ReputacaoEContinentes) {
    const std::int32_t europa = pais_do_continente(continente_europa);
    const std::int32_t africa = pais_do_continente(continente_africa);
    const std::int32_t asia = pais_do_continente(continente_asia);
    ASSERT_GE(africa, 0);
    ASSERT_GE(asia, 0);
    struct caso {
        std::int32_t pais_casa, pais_fora, rep_casa, rep_fora, esperado;
    };
    // Equal attack totals of 300 leave only reputation and continent: the reputation difference
    // counts as is (5 against 2 gives 3), and Europe hosting Africa adds 5.
    const caso casos[] = {
        {pais_brasil, pais_brasil, 5, 2, 3},
        {pais_brasil, pais_brasil, 0, 4, -4},
        {europa, africa, 0, 0, 5},
        {africa, europa, 0, 0, -5},
        {europa, pais_brasil, 0, 0, 0},
        {pais_brasil, europa, 0, 0, 0},
        {pais_brasil, asia, 0, 0, 5},
        {asia, pais_brasil, 1, 0, -4},
        {africa, asia, 0, 0, 0},
        {europa, europa, 3, 3, 0},
    };
    for (const caso& c : casos) {
        const std::int32_t a = clube(c.pais_casa, c.rep_casa), b = clube(c.pais_fora, c.rep_fora);
        EXPECT_EQ(indice(300, 300, a, b), c.esperado) << c.pais_casa << " x " << c.pais_fora;
    }

    // A club index outside the array: reputation 0 and no continent, so a European club gains 5 on it.
    const std::int32_t forte = clube(europa, 5);
    // Index 999 lies past `m.times`: reputation 5 plus the European gain of 5 give 10, and -1 on
    // the home side mirrors it to -10.
    EXPECT_EQ(indice(300, 300, forte, 999), 10);
    EXPECT_EQ(indice(300, 300, -1, forte), -10);
}

// A national team plays in its own continent: country 131 is South American for clubs but not as a
// national team, so its national team gets no bonus against Africa and pays one against Europe.
TEST_F(ConfrontoTest, SelecaoUsaContinenteDaSelecao) {
    const std::int32_t europa = pais_do_continente(continente_europa);
    const std::int32_t mexico = 131;
    // Guards the premise that country 131 counts as South American for clubs.
    ASSERT_EQ(continente_de(mexico), continente_america_sul);
    const std::int32_t clube_mexicano = clube(mexico);
    const std::int32_t selecao = clube(mexico);
    // Registers club `selecao` as the national team of country 131, with the continent given by
    // `continente_selecao`.
    m.selecoes.push_back({mexico, continente_selecao(mexico), {}, {}, 10, selecao});
    const std::int32_t europeu = clube(europa);
    // Same country and attack: the club breaks even against Europe, while the national team pays
    // 5.
    EXPECT_EQ(indice(300, 300, clube_mexicano, europeu), 0);
    EXPECT_EQ(indice(300, 300, selecao, europeu), -5);
}

} // namespace

namespace {

// The implied figures agree with many drawn results (fixed seed).
TEST(ModeloResultado, PrevisaoConfereComSorteios) {
    // At index 0 away from neutral ground the prediction equals the table row 46/29/25 exactly.
    const auto p0 = previsao_resultado(0, false);
    EXPECT_DOUBLE_EQ(p0.vitoria_casa, 46);
    EXPECT_DOUBLE_EQ(p0.empate, 29);
    EXPECT_DOUBLE_EQ(p0.vitoria_fora, 25);
    for (const auto& [e, neutro] : {std::pair{0, false}, std::pair{20, false}, std::pair{-12, true}}) {
        const auto p = previsao_resultado(e, neutro);
        Mundo m;
        m.rng.semeia(99);
        // A hundred thousand draws per case; rates must land within 0.6 points and mean goals
        // within 0.03.
        constexpr int n = 100000;
        double casa = 0, fora = 0, vc = 0, emp = 0;
        for (int i = 0; i < n; ++i) {
            const auto r = sorteia_resultado(m, e, neutro);
            casa += r.gols_casa;
            fora += r.gols_fora;
            // The comparison adds 1 for a home win and 0 otherwise.
            vc += r.desfecho == resultado_vitoria_casa;
            emp += r.desfecho == resultado_empate;
        }
        EXPECT_NEAR(100 * vc / n, p.vitoria_casa, 0.6) << e;
        EXPECT_NEAR(100 * emp / n, p.empate, 0.6) << e;
        EXPECT_NEAR(casa / n, p.gols_casa, 0.03) << e;
        EXPECT_NEAR(fora / n, p.gols_fora, 0.03) << e;
    }
}

} // namespace
