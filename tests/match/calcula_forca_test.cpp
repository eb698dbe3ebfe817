#include "match/calcula_forca.h"

#include <gtest/gtest.h>

#include <vector>

#include "match/escalacao.h"
#include "world/mundo.h"

namespace {

struct titular_ {
    std::int32_t slot;
    std::int32_t posicao;
    std::int32_t forca = 50;
    std::int32_t energia = 100;
};

// A 4-4-2 of formation 4 (goalkeeper first), everybody in position: every outfielder covers two zones
// with 50, so each zone holds 50 or 100 and the totals are 1000.
const std::vector<titular_> quatro_quatro_dois{
    {1, goleiro},     {22, atacante}, {24, atacante}, {11, meio_campo}, {13, meio_campo}, {14, meio_campo},
    {16, meio_campo}, {2, lateral},   {9, lateral},   {6, zagueiro},    {8, zagueiro},
};

class ForcaTest : public ::testing::Test {
  protected:
    Mundo m;
    std::int32_t clube = 0;

    void SetUp() override {
        m.jogadores.resize(1);
        m.jogadores[0].time = -1;
        m.times.resize(1);
    }

    // Builds a line-up of club 0: the first starter goes into entry 11, the others into entries 1..10.
    std::int32_t monta(const std::vector<titular_>& ts, bool humano = false) {
        m.times[clube].humano = humano ? 1 : 0;
        escalacao_ e;
        for (std::size_t i = 0; i < ts.size(); ++i) {
            jogador_ j;
            j.time = clube;
            j.posicao = ts[i].posicao;
            j.forca = ts[i].forca;
            j.energia = ts[i].energia;
            j.escalado = 1;
            m.jogadores.push_back(j);
            const std::size_t entrada = i == 0 ? entrada_goleiro : i;
            e.titulares[entrada] = static_cast<std::int32_t>(m.jogadores.size() - 1);
            e.posicao_campo[entrada] = ts[i].slot;
        }
        m.escalacoes.push_back(e);
        const auto indice = static_cast<std::int32_t>(m.escalacoes.size() - 1);
        calcula_forca(m, indice);
        return indice;
    }

    jogador_& titular(std::int32_t escalacao, std::int32_t entrada) {
        return m.jogadores[m.escalacoes[escalacao].titulares[entrada]];
    }
    escalacao_& esc(std::int32_t i) { return m.escalacoes[i]; }
};

TEST_F(ForcaTest, QuatroQuatroDoisRegularComZonasETotais) {
    for (const bool humano : {false, true}) {
        const auto i = monta(quatro_quatro_dois, humano);
        const std::array<std::int32_t, 13> esperado{0,  100, 100, 100, 100, 100, 100,
                                                    50, 100, 50,  50,  100, 50};
        EXPECT_EQ(esc(i).ataque, esperado);
        EXPECT_EQ(esc(i).defesa, esperado);
        EXPECT_EQ(esc(i).total_ataque, 1000);
        EXPECT_EQ(esc(i).total_defesa, 1000);
        EXPECT_EQ(esc(i).forca_goleiro, 50);
        EXPECT_EQ(esc(i).formacao_irregular, 0);
        EXPECT_EQ(rotulo_formacao(esc(i)), "4-4-2");
    }
}

// A lateral with forca 80 and energia 90 adds 72 on his own slot 9 and rnd(0.9 × 56) = 50 on slot 15.
TEST_F(ForcaTest, ExemploLateralNoSlotDeLateralENoMeio) {
    const std::vector<titular_> base{{1, goleiro}, {4, zagueiro}, {7, zagueiro}};
    auto ts = base;
    ts.push_back({9, lateral, 80, 90});
    auto i = monta(ts);
    EXPECT_EQ(esc(i).ataque[1], 72);
    EXPECT_EQ(esc(i).ataque[4], 72);
    EXPECT_EQ(esc(i).defesa[1], 72);
    EXPECT_EQ(esc(i).defesa[4], 72);
    EXPECT_EQ(esc(i).ataque[2], 100);

    ts.back().slot = 15;
    i = monta(ts);
    EXPECT_EQ(esc(i).ataque[8], 50);
    EXPECT_EQ(esc(i).defesa[8], 50);
    EXPECT_EQ(esc(i).ataque[1], 0);
    EXPECT_EQ(esc(i).ataque[4], 0);
}

TEST_F(ForcaTest, ForaDePosicaoSetentaPorCentoSemOlharLadoNemFuncao) {
    struct caso {
        titular_ t;
        std::int32_t zona;
        std::int32_t esperado;
    };
    const caso casos[] = {
        {{12, zagueiro, 75, 100}, 5, 52},  // rnd(52.5) = 52: ties go to even
        {{12, zagueiro, 75, 90}, 5, 47},   // rnd(0.9 × 52) = 47
        {{12, zagueiro, 85, 100}, 5, 60},  // rnd(59.5) = 60
        {{2, lateral, 80, 100}, 3, 80},    // a right lateral on the left lateral's slot: full strength
        {{10, meio_campo, 60, 50}, 9, 21}, // rnd(0.5 × 42) = 21
    };
    for (const caso& c : casos) {
        const auto i = monta({{1, goleiro}, {4, zagueiro}, {7, zagueiro}, c.t});
        EXPECT_EQ(esc(i).ataque[c.zona], c.esperado) << "slot " << c.t.slot << " forca " << c.t.forca;
        EXPECT_EQ(esc(i).defesa[c.zona], c.esperado);
    }
}

TEST_F(ForcaTest, SemJogadorDeClubeOuIndiceForaNadaMuda) {
    const auto i = monta(quatro_quatro_dois);
    escalacao_ antes = esc(i);
    for (std::int32_t j = 1; j <= num_titulares; ++j)
        titular(i, j).time = -1;
    titular(i, 3).forca = 99;
    calcula_forca(m, i);
    EXPECT_EQ(esc(i).ataque, antes.ataque);
    EXPECT_EQ(esc(i).total_ataque, 1000);

    calcula_forca(m, -1);
    calcula_forca(m, static_cast<std::int32_t>(m.escalacoes.size()));
}

// Entries with garbage player indices and slots are skipped without reading past an array.
TEST_F(ForcaTest, IndicesELugaresInvalidos) {
    monta(quatro_quatro_dois);
    escalacao_ lixo;
    lixo.titulares = {0, -5, 99999, 1, 0, 0, 0, 0, 0, 0, 0, 1};
    lixo.posicao_campo = {0, 3, 3, 40, -1, 0, 0, 0, 0, 0, 0, 1};
    m.escalacoes.push_back(lixo);
    calcula_forca(m, static_cast<std::int32_t>(m.escalacoes.size() - 1));
    EXPECT_EQ(m.escalacoes.back().forca_goleiro, 5); // 50, then a tenth: no centre back
    EXPECT_EQ(m.escalacoes.back().total_ataque, 0);
}

// A red card clears `escalado`: the player adds nothing and his slot no longer counts, so losing the
// only centre back makes every figure a tenth.
TEST_F(ForcaTest, ExpulsaoDoUnicoZagueiro) {
    for (const bool humano : {false, true}) {
        auto ts = quatro_quatro_dois;
        ts[10] = {17, lateral}; // the centre back of slot 8 gives way to a wing-back
        const auto i = monta(ts, humano);
        // One centre back (slot 6): rule a for the human side only.
        EXPECT_EQ(esc(i).formacao_irregular, humano ? 1 : 0);
        EXPECT_EQ(esc(i).total_ataque, humano ? 700 : 1000);

        titular(i, 9).escalado = 0; // the centre back on slot 6
        calcula_forca(m, i);
        EXPECT_EQ(esc(i).formacao_irregular, humano ? 1 : 0);
        if (!humano) {
            // Zones 2 and 3 lose the 50 of the centre back; then everything × 0.1.
            EXPECT_EQ(esc(i).ataque[2], 0);
            EXPECT_EQ(esc(i).ataque[3], 5);
            EXPECT_EQ(esc(i).ataque[1], 5);
            EXPECT_EQ(esc(i).ataque[4], 15);
            EXPECT_EQ(esc(i).ataque[12], 5);
            EXPECT_EQ(esc(i).total_ataque, 90);
            EXPECT_EQ(esc(i).forca_goleiro, 5);
        }
    }
}

TEST_F(ForcaTest, RegraAHumanoComUmZagueiroOuDoisDefensores) {
    // Human with one centre back: A × 0.7, D × 0.3 and D[2] × 0.2 again, G × 0.2.
    auto ts = quatro_quatro_dois;
    ts[10] = {17, lateral};
    const auto h = monta(ts, true);
    EXPECT_EQ(esc(h).formacao_irregular, 1);
    // Zone 2 holds only slot 6 (50): A 35, D rnd(rnd(15) × 0.2) = 3.
    EXPECT_EQ(esc(h).ataque[2], 35);
    EXPECT_EQ(esc(h).defesa[2], 3);
    EXPECT_EQ(esc(h).defesa[1], 15);  // slot 9 alone: 50 × 0.3
    EXPECT_EQ(esc(h).ataque[4], 105); // slots 9, 13 and 17: 150 × 0.7
    EXPECT_EQ(esc(h).forca_goleiro, 10);

    // The same line-up of a computer club fires nothing.
    const auto c = monta(ts, false);
    EXPECT_EQ(esc(c).formacao_irregular, 0);
    EXPECT_EQ(esc(c).ataque[4], 150);
    EXPECT_EQ(esc(c).forca_goleiro, 50);

    // A human 3-5-2 (three centre backs, three defenders) fires nothing.
    const std::vector<titular_> tres_cinco_dois{
        {1, goleiro},  {22, atacante}, {24, atacante}, {11, meio_campo}, {13, meio_campo}, {15, meio_campo},
        {4, zagueiro}, {6, zagueiro},  {8, zagueiro},  {10, lateral},    {17, lateral},
    };
    const auto t = monta(tres_cinco_dois, true);
    EXPECT_EQ(esc(t).formacao_irregular, 0);
    EXPECT_EQ(esc(t).total_ataque, 900); // slots 4 and 15 cover one zone each
    EXPECT_EQ(rotulo_formacao(esc(t)), "3-5-2");

    // Human, two centre backs but only two defenders (no laterais): rule a too.
    auto dois = quatro_quatro_dois;
    dois[7] = {12, meio_campo};
    dois[8] = {15, meio_campo};
    const auto d = monta(dois, true);
    EXPECT_EQ(esc(d).formacao_irregular, 1);
    EXPECT_EQ(esc(d).forca_goleiro, 10);
}

TEST_F(ForcaTest, RegrasDeFormato) {
    struct caso {
        const char* nome;
        std::vector<std::pair<std::size_t, titular_>> trocas; // entries of the 4-4-2 replaced
        std::int32_t zona;
        std::int32_t ataque;
        std::int32_t defesa;
        std::int32_t goleiro;
    };
    const std::vector<caso> casos{
        // c: four centre backs (the laterais move to slots 3 and 5): G × 0.9, D[1..3] × 0.7, A × 0.7.
        {"c", {{7, {3, zagueiro}}, {8, {5, zagueiro}}}, 2, 140, 140, 45},
        // d: five of slots 11..16 (an attacker to slot 12): D[5], D[8] × 0.5.
        {"d", {{1, {12, meio_campo}}}, 5, 150, 75, 50},
        // e: four attackers (the midfielders of slots 14 and 16 to 19 and 21): A[10..12] × 0.3,
        // A[1..9] × 0.7, D × 0.4.
        {"e", {{5, {19, atacante}}, {6, {21, atacante}}}, 11, 60, 80, 50},
        // f: six of slots 10..17 (the attackers to the wing-back slots 10 and 17): D[4..9] × 0.5.
        {"f", {{1, {10, lateral}}, {2, {17, lateral}}}, 4, 150, 75, 50},
    };
    for (const bool humano : {false, true}) {
        for (const caso& c : casos) {
            auto ts = quatro_quatro_dois;
            for (const auto& [entrada, t] : c.trocas)
                ts[entrada] = t;
            const auto i = monta(ts, humano);
            EXPECT_EQ(esc(i).ataque[c.zona], c.ataque) << c.nome;
            EXPECT_EQ(esc(i).defesa[c.zona], c.defesa) << c.nome;
            EXPECT_EQ(esc(i).forca_goleiro, c.goleiro) << c.nome;
            // The flag marks only human sides (rule a does not fire: two or more centre backs).
            EXPECT_EQ(esc(i).formacao_irregular, humano ? 1 : 0) << c.nome;
        }
    }
}

TEST_F(ForcaTest, CincoAtacantes) {
    for (const bool humano : {false, true}) {
        const std::vector<titular_> ts{
            {1, goleiro},   {18, atacante}, {20, atacante},   {21, atacante},
            {23, atacante}, {25, atacante}, {12, meio_campo}, {15, meio_campo},
            {4, zagueiro},  {6, zagueiro},  {8, zagueiro},
        };
        const auto i = monta(ts, humano);
        // Zone 11: slots 20, 21, 23 give 150; × 0.3 = 45. Zone 5 (slot 12 alone): 50 × 0.7 = 35.
        EXPECT_EQ(esc(i).ataque[11], 45);
        EXPECT_EQ(esc(i).ataque[5], 35);
        EXPECT_EQ(esc(i).defesa[11], 60);
        EXPECT_EQ(esc(i).formacao_irregular, humano ? 1 : 0);
        EXPECT_EQ(rotulo_formacao(esc(i)), "3-2-5");
    }
}

TEST_F(ForcaTest, JogadorDeLinhaNoGol) {
    auto ts = quatro_quatro_dois;
    ts[0] = {1, zagueiro, 60, 100};
    const auto i = monta(ts, false);
    EXPECT_EQ(esc(i).forca_goleiro, 6);      // a tenth
    EXPECT_EQ(esc(i).formacao_irregular, 1); // even for a computer club
    EXPECT_EQ(esc(i).defesa[1], 100);        // zone 1 is left as it was
    EXPECT_EQ(esc(i).defesa[2], 5);          // × 0.05
    EXPECT_EQ(esc(i).defesa[3], 20);         // × 0.2
    EXPECT_EQ(esc(i).defesa[12], 10);
    EXPECT_EQ(esc(i).ataque[2], 100); // attack untouched

    // The flag never goes back to 0 during the day.
    titular(i, entrada_goleiro).posicao = goleiro;
    calcula_forca(m, i);
    EXPECT_EQ(esc(i).formacao_irregular, 1);
    EXPECT_EQ(esc(i).forca_goleiro, 60);
}

TEST_F(ForcaTest, GoleirosSomamEExpulsoContaAteSerTrocado) {
    auto ts = quatro_quatro_dois;
    ts[0] = {1, goleiro, 70, 80}; // rnd(56)
    ts[1] = {1, goleiro, 40, 50}; // a second keeper on slot 1: + 20
    const auto i = monta(ts);
    EXPECT_EQ(esc(i).forca_goleiro, 76);

    titular(i, entrada_goleiro).escalado = 0; // sent off: still counts
    calcula_forca(m, i);
    EXPECT_EQ(esc(i).forca_goleiro, 76);
}

TEST_F(ForcaTest, RotuloIgnoraGoleiroEEntradasSemSlot) {
    escalacao_ e;
    EXPECT_EQ(rotulo_formacao(e), "0-0-0");
    e.posicao_campo = {0, 2, 9, 4, 13, 12, 10, 17, 25, 18, 0, 1};
    EXPECT_EQ(rotulo_formacao(e), "3-4-2");
}

} // namespace
