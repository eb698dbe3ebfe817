/*
 * Tests how carrega_jogador_slot turns a club-file slot into a jogador_, together with the junior
 * helpers it calls. In these cases slot indexes up to 25 load professionals and 26 and above load
 * juniors, which get a clamped age, a boosted talent and random grades. Every random draw comes
 * from the aleatorio passed in, so tests replay a copy of the generator to check the order of the
 * draws.
 */
#include <gtest/gtest.h>

#include "world/jogador.h"
#include "world/nomes.h"

namespace {

// A valid outfield slot that each test changes in one field, so every failure points at that
// field.
slot_clube_ slot_base() {
    slot_clube_ s;
    s.nome = "Fulano de Tal";
    s.estrela = 0;
    s.pais = 29;
    s.idade = 24;
    s.posicao = atacante;
    s.titular = 1;
    s.habilidade1 = hab_drible;
    s.habilidade2 = hab_finalizacao;
    s.lado = lado_esquerdo;
    s.talento = 6;
    return s;
}

// A fresh generator with a fixed seed for each test keeps the draws repeatable from run to run.
class CarregaSlot : public ::testing::Test {
  protected:
    aleatorio rng{2024};
};

// Slot 3 is a professional, so the fields are copied, the club comes from the third argument,
// energy starts at 100 and morale at 3, and the junior-only fields stay zero.
TEST_F(CarregaSlot, Profissional) {
    const jogador_ j = carrega_jogador_slot(slot_base(), 3, 17, rng);
    EXPECT_EQ(j.nome.utf8(), "Fulano de Tal");
    EXPECT_EQ(j.time, 17);
    EXPECT_EQ(j.pais, 29);
    EXPECT_EQ(j.idade, 24);
    EXPECT_EQ(j.posicao, atacante);
    EXPECT_EQ(j.titular, 1);
    EXPECT_EQ(j.lado, lado_esquerdo);
    EXPECT_EQ(j.talento, 6);
    EXPECT_EQ(j.funcao, 2); // Drible/Finalização: "Pela ponta"
    EXPECT_EQ(j.energia, 100);
    EXPECT_EQ(j.moral, 3);
    EXPECT_EQ(j.junior, 0);
    EXPECT_EQ(j.cpe, 0);
    EXPECT_EQ(j.desenvolvimento, 0);
    EXPECT_EQ(j.escalado, 0);
    EXPECT_EQ(j.gols_partida, 0);
}

// The slot name is in code page 1252, and the stored name is cut at 20 bytes. "ã" is one byte
// there, so the UTF-8 result still has 20 characters.
TEST_F(CarregaSlot, NomeCortadoEm20) {
    auto s = slot_base();
    s.nome = "Sebasti\xE3o Albuquerque Vasconcelos"; // 35 characters, code page 1252
    const jogador_ j = carrega_jogador_slot(s, 1, 0, rng);
    EXPECT_EQ(j.nome.tamanho, 20);
    EXPECT_EQ(j.nome.utf8(), "Sebastião Albuquerqu");
}

// Any side value outside the known sides is normalised to lado_direito.
TEST_F(CarregaSlot, LadoInvalidoViraDireito) {
    auto s = slot_base();
    s.lado = 7;
    EXPECT_EQ(carrega_jogador_slot(s, 1, 0, rng).lado, lado_direito);
}

// Any nonzero starter or star flag collapses to 1.
TEST_F(CarregaSlot, TitularEEstrelaViram0Ou1) {
    auto s = slot_base();
    s.titular = 9;
    s.estrela = 5;
    const jogador_ j = carrega_jogador_slot(s, 1, 0, rng);
    EXPECT_EQ(j.titular, 1);
    EXPECT_EQ(j.estrela, 1);
}

// An outfield player with no characteristics draws two in hab_armacao..hab_passe. The 200 loads
// cover that range, and the role is recomputed from the drawn pair.
TEST_F(CarregaSlot, LinhaSemCaracteristicasGanhaDuasDeLinha) {
    auto s = slot_base();
    s.posicao = meio_campo;
    s.habilidade1 = 0;
    s.habilidade2 = 0;
    for (int i = 0; i < 200; ++i) {
        const jogador_ j = carrega_jogador_slot(s, 1, 0, rng);
        EXPECT_GE(j.habilidade1, hab_armacao);
        EXPECT_LE(j.habilidade1, hab_passe);
        EXPECT_GE(j.habilidade2, hab_armacao);
        EXPECT_LE(j.habilidade2, hab_passe);
        EXPECT_EQ(j.funcao, calcula_funcao(j.posicao, j.habilidade1, j.habilidade2));
    }
}

// A characteristic above 13 is reset to 0. For a goalkeeper 0 is hab_colocacao, so it is kept,
// while for a lateral 0 means none, so both characteristics are drawn again.
TEST_F(CarregaSlot, CaracteristicaAcimaDe13ViraZero) {
    auto s = slot_base();
    s.posicao = goleiro;
    s.habilidade1 = 200;
    s.habilidade2 = hab_reflexo;
    const jogador_ j = carrega_jogador_slot(s, 1, 0, rng);
    EXPECT_EQ(j.habilidade1, hab_colocacao); // a goalkeeper keeps 0
    EXPECT_EQ(j.habilidade2, hab_reflexo);
    // An outfield player then draws a new one.
    s.posicao = lateral;
    s.habilidade2 = 14;
    const jogador_ k = carrega_jogador_slot(s, 1, 0, rng);
    EXPECT_GE(k.habilidade1, hab_armacao);
    EXPECT_GE(k.habilidade2, hab_armacao);
}

// Replaying a copy of the generator fixes the order of the draws: habilidade1 and habilidade2 as
// Random(8) each, then cpe_junior, then desenvolvimento_junior. Reordering these calls in
// carrega_jogador_slot changes every junior that gets loaded.
TEST_F(CarregaSlot, SorteiosNaOrdemCerta) {
    auto s = slot_base();
    s.posicao = lateral;
    s.habilidade1 = 0;
    s.habilidade2 = 0;
    s.idade = 18;
    aleatorio copia = rng;
    const jogador_ j = carrega_jogador_slot(s, 30, 0, rng);
    const std::int32_t h1 = hab_armacao + copia.Random(8);
    const std::int32_t h2 = hab_armacao + copia.Random(8);
    EXPECT_EQ(j.habilidade1, h1);
    EXPECT_EQ(j.habilidade2, h2);
    EXPECT_EQ(j.cpe, cpe_junior(6, copia));
    EXPECT_EQ(j.desenvolvimento, desenvolvimento_junior(18, 6, copia));
}

// A junior's age is clamped to 16..20. The development base uses the age before the clamp, so 25
// gives base 1 plus a 0..4 draw plus talent 6, which is a range of 7..11.
TEST_F(CarregaSlot, JuniorIdadeLimitadaA16a20) {
    auto s = slot_base();
    s.idade = 25;
    const jogador_ velho = carrega_jogador_slot(s, 26, 0, rng);
    EXPECT_EQ(velho.junior, 1);
    EXPECT_EQ(velho.idade, 20);
    // The development base reads the age before the clamp: 25 is no academy age, base 1.
    EXPECT_GE(velho.desenvolvimento, 1 + 0 + 6);
    EXPECT_LE(velho.desenvolvimento, 1 + 4 + 6);
    s.idade = 14;
    const jogador_ novo = carrega_jogador_slot(s, 40, 0, rng);
    EXPECT_EQ(novo.idade, 16);
    EXPECT_EQ(novo.ind, 0.0f);
    // Slot 25 is still a professional.
    s.idade = 25;
    const jogador_ pro = carrega_jogador_slot(s, 25, 0, rng);
    EXPECT_EQ(pro.junior, 0);
    EXPECT_EQ(pro.idade, 25);
}

// For a star, talent below 8 becomes 8, 9 becomes 10 and 10 stays; without a star the talent is
// unchanged. Slot 26 shows that carrega_jogador_slot applies this rule.
TEST(Junior, TalentoDeEstrela) {
    struct caso {
        std::int32_t talento;
        bool estrela;
        std::int32_t resultado;
    };
    const caso casos[] = {{9, true, 10}, {10, true, 10}, {3, true, 8}, {8, true, 8},
                          {3, false, 3}, {9, false, 9},  {0, true, 8}};
    for (const auto& c : casos)
        EXPECT_EQ(talento_junior(c.talento, c.estrela), c.resultado) << c.talento;

    aleatorio rng(5);
    auto s = slot_base();
    s.estrela = 1;
    s.talento = 9;
    EXPECT_EQ(carrega_jogador_slot(s, 26, 0, rng).talento, 10);
    s.talento = 3;
    EXPECT_EQ(carrega_jogador_slot(s, 26, 0, rng).talento, 8);
}

// The grade moves by at most one from the talent and stays within 1..10. The 3000 draws at talent
// 5 check the split between keeping, lowering and raising it.
TEST(Junior, CpeFicaEntre1e10EPertoDoTalento) {
    aleatorio rng(11);
    int iguais = 0, menos = 0, mais = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto c = cpe_junior(5, rng);
        iguais += c == 5;
        menos += c == 4;
        mais += c == 6;
    }
    EXPECT_EQ(iguais + menos + mais, 3000);
    // r + 1 < 16 keeps the grade (15 in 100), r < 60 lowers it (45), else raises it (40).
    EXPECT_NEAR(iguais / 3000.0, 0.15, 0.03);
    EXPECT_NEAR(menos / 3000.0, 0.45, 0.04);
    EXPECT_NEAR(mais / 3000.0, 0.40, 0.04);
    for (int i = 0; i < 200; ++i) {
        const auto a = cpe_junior(1, rng);
        const auto b = cpe_junior(10, rng);
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 2);
        EXPECT_GE(b, 9);
        EXPECT_LE(b, 10);
    }
}

// The result is an age base (16→15, 17→35, 18→55, 19→70, 20→75, any other age →1) plus a 0..4 draw
// plus the second argument, clamped to 1..100. For example, 75+40 clamps to 100, and 1-20+4 clamps
// to 1.
TEST(Junior, DesenvolvimentoPorIdade) {
    struct caso {
        std::int32_t idade, base;
    };
    const caso casos[] = {{16, 15}, {17, 35}, {18, 55}, {19, 70}, {20, 75}, {15, 1}, {21, 1}};
    aleatorio rng(3);
    for (const auto& c : casos)
        for (int i = 0; i < 30; ++i) {
            const auto d = desenvolvimento_junior(c.idade, 7, rng);
            EXPECT_GE(d, c.base + 7);
            EXPECT_LE(d, c.base + 4 + 7);
        }
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(desenvolvimento_junior(20, 40, rng), 100);
        EXPECT_EQ(desenvolvimento_junior(30, -20, rng), 1);
    }
}

} // namespace
