#include "careers/emails.h"
#include "club/entrada_principal.h"
#include "club/moral_elenco.h"

#include "season/tipos_competicao.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

namespace {

// One club (index 0) and a second one, player 0 the placeholder.
struct mundo_moral {
    Mundo m;
    mundo_moral() {
        m.times.resize(2);
        m.times[0].ct = 50;
        m.jogadores.resize(1);
        m.jogadores[0].time = -1;
        m.estado.tipo_dia = tipo_liga;
        m.estado.modo_divisoes = 4;
        m.calendario.dias[1].data = 42000;
        m.estado.dia_atual = 1;
        m.rng.semeia(7);
    }
    std::int32_t jogador(std::int32_t time, std::int32_t moral = 2, std::int32_t idade = 25) {
        jogador_ j;
        j.time = time;
        j.moral = moral;
        j.idade = idade;
        m.jogadores.push_back(j);
        return static_cast<std::int32_t>(m.jogadores.size()) - 1;
    }
    jogador_& j(std::int32_t p) { return m.jogadores[static_cast<std::size_t>(p)]; }
};

} // namespace

TEST(MoralElenco, RegraDaMoralDoTime) {
    const struct {
        std::int32_t baixa, media, alta, esperada;
    } casos[] = {
        {0, 0, 1, 3},  // low + middle < high
        {2, 3, 6, 3},  //
        {2, 3, 5, 2},  // low + middle = high: not excellent; high >= low
        {3, 2, 1, 1},  // low + high >= middle and high < low
        {3, 4, 1, 1},  // 3 + 1 >= 4
        {3, 5, 1, 2},  // 3 + 1 < 5
        {1, 5, 1, 2},  // high not below low
        {0, 0, 0, 2},  // nobody
        {5, 0, 0, 1},  //
        {0, 10, 0, 2}, //
    };
    for (const auto& c : casos)
        EXPECT_EQ(moral_do_time(c.baixa, c.media, c.alta), c.esperada) << c.baixa << c.media << c.alta;
    EXPECT_STREQ(texto_moral_time(1), "Moral do time: Ruim");
    EXPECT_STREQ(texto_moral_time(2), "Moral do time: Boa");
    EXPECT_STREQ(texto_moral_time(3), "Moral do time: Excelente");
    EXPECT_STREQ(texto_moral_time(0), "Moral do time: Ruim");

    mundo_moral w;
    w.jogador(0, 3);
    w.jogador(0, 3);
    w.jogador(0, 1);
    w.j(w.jogador(0, 1)).junior = 1; // juniors do not count
    w.jogador(1, 1);
    calcula_moral_time(w.m, 0);
    EXPECT_EQ(w.m.times[0].moral_time, 3);
    calcula_moral_time(w.m, 9); // no such club
}

TEST(MoralElenco, ContagemReclamacaoEOrdemDosSorteios) {
    mundo_moral w;
    const std::int32_t a = w.jogador(0, 2);
    const std::int32_t b = w.jogador(0, 2);
    const std::int32_t c = w.jogador(0, 3);
    const std::int32_t d = w.jogador(0, 3);
    const std::int32_t e = w.jogador(0, 1);
    w.j(a).contagem_moral = 1;  // reaches its end: +1
    w.j(b).contagem_moral = 3;  // counts down
    w.j(c).jogos_sem_jogar = 8; // above 7: may complain
    w.j(d).jogos_sem_jogar = 7; // not above 7: no draw
    w.j(e).jogos_sem_jogar = 9;
    w.j(w.jogador(1)).jogos_sem_jogar = 20; // another club: untouched
    std::vector<std::int32_t> pedidos;
    w.m.rng.registra(&pedidos);
    // c complains (3 < 4) and writes to the coach at once (his body drawn), e does not (4), no fight
    // (1), ct is 50: no fans' draw.
    w.m.rng.impoe({3, 1, 4, 1});
    const auto eventos = eventos_moral_elenco(w.m, 0);
    w.m.rng.registra(nullptr);
    EXPECT_EQ(pedidos, (std::vector<std::int32_t>{10, 2, 10, 200}));
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].tipo, tipo_evento_moral::reclamacao);
    EXPECT_EQ(eventos[0].jogador, c);
    ASSERT_EQ(w.m.emails.size(), 1u);
    EXPECT_EQ(assunto_email(w.m, w.m.emails[0]), "Reclamação");
    EXPECT_EQ(w.m.emails[0].corpo, 54);
    EXPECT_EQ(w.m.emails[0].jogador, c);
    EXPECT_EQ(w.j(a).moral, 3);
    EXPECT_EQ(w.j(a).contagem_moral, 0);
    EXPECT_EQ(w.j(b).moral, 2);
    EXPECT_EQ(w.j(b).contagem_moral, 2);
    EXPECT_EQ(w.j(c).moral, 2);
    EXPECT_EQ(w.j(c).jogos_sem_jogar, 0);
    EXPECT_EQ(w.j(c).marca_elenco, 1);
    EXPECT_EQ(w.j(e).moral, 1);
    EXPECT_EQ(w.j(e).jogos_sem_jogar, 9);

    // With divisions of 20 clubs the limit is 10.
    EXPECT_EQ(limite_sem_jogar(2), 10);
    EXPECT_EQ(limite_sem_jogar(4), 7);
}

TEST(MoralElenco, BrigaETorcida) {
    mundo_moral w;
    const std::int32_t a = w.jogador(0, 3);
    const std::int32_t b = w.jogador(0, 1);
    const std::int32_t c = w.jogador(0, 2);
    w.m.times[0].ct = 19;
    // Fight (0) between entries 2 and 2 again (drawn again) then 1, its message's body (1); the fans (0)
    // attack entry 0, their message's body (0).
    w.m.rng.impoe({0, 2, 2, 1, 1, 0, 0, 0});
    const auto eventos = eventos_moral_elenco(w.m, 0);
    ASSERT_EQ(eventos.size(), 2u);
    EXPECT_EQ(eventos[0].tipo, tipo_evento_moral::briga);
    EXPECT_EQ(eventos[0].jogador, c);
    EXPECT_EQ(eventos[0].segundo, b);
    EXPECT_EQ(eventos[1].tipo, tipo_evento_moral::torcida);
    EXPECT_EQ(eventos[1].jogador, a);
    EXPECT_EQ(w.j(c).moral, 1);
    EXPECT_EQ(w.j(b).moral, 1); // never below 1
    EXPECT_EQ(w.j(a).moral, 2);
    ASSERT_EQ(w.m.emails.size(), 2u);
    EXPECT_EQ(w.m.emails[0].jogador, c);
    EXPECT_EQ(w.m.emails[0].segundo, b);
    EXPECT_EQ(w.m.emails[0].corpo, 58);
    EXPECT_EQ(w.m.emails[1].jogador, a);
    EXPECT_EQ(w.m.emails[1].corpo, 59);
    EXPECT_EQ(w.m.emails[1].assunto, 14);

    // ct 20: the fans' draw is not made.
    w.m.times[0].ct = 20;
    std::vector<std::int32_t> pedidos;
    w.m.rng.registra(&pedidos);
    eventos_moral_elenco(w.m, 0);
    w.m.rng.registra(nullptr);
    EXPECT_EQ(pedidos, (std::vector<std::int32_t>{200}));

    // A club of one player draws the fight but nobody fights.
    mundo_moral s;
    s.jogador(0, 3);
    s.m.rng.impoe({0});
    EXPECT_TRUE(eventos_moral_elenco(s.m, 0).empty());
    EXPECT_TRUE(eventos_moral_elenco(s.m, 5).empty());
}

TEST(MoralElenco, MorteNaEquipe) {
    mundo_moral w;
    w.jogador(0, 2, 30);
    const std::int32_t velho = w.jogador(0, 2, 58);
    const std::int32_t muito_velho = w.jogador(0, 2, 61);
    w.jogador(1, 2, 70);
    w.m.times[0].pontos[tipo_liga] = 12;
    // The 58-year-old draws 0: he lives; the 61-year-old dies whatever he draws.
    std::vector<std::int32_t> pedidos;
    w.m.rng.registra(&pedidos);
    w.m.rng.impoe({0, 2});
    EXPECT_EQ(morte_na_equipe(w.m, 0), muito_velho);
    w.m.rng.registra(nullptr);
    EXPECT_EQ(pedidos, (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(w.j(muito_velho).time, -1);
    EXPECT_EQ(w.j(velho).time, 0);
    EXPECT_EQ(w.m.times[0].pontos[tipo_liga], 7);
    EXPECT_EQ(w.m.times[0].nelenco, 2);

    // Drawing 1 kills the 58-year-old; at most one death per check.
    const std::int32_t outro = w.jogador(0, 2, 65);
    w.m.rng.impoe({1});
    EXPECT_EQ(morte_na_equipe(w.m, 0), velho);
    EXPECT_EQ(w.j(outro).time, 0);
    EXPECT_EQ(w.m.times[0].pontos[tipo_liga], 2);

    // Not on other days; nobody above 54: nothing drawn.
    w.m.estado.tipo_dia = tipo_amistoso;
    EXPECT_EQ(morte_na_equipe(w.m, 0), -1);
    EXPECT_EQ(w.j(outro).time, 0);
    w.m.estado.tipo_dia = tipo_liga;
    mundo_moral jovem;
    jovem.jogador(0, 2, 54);
    pedidos.clear();
    jovem.m.rng.registra(&pedidos);
    EXPECT_EQ(morte_na_equipe(jovem.m, 0), -1);
    EXPECT_EQ(morte_na_equipe(jovem.m, -1), -1);
    jovem.m.rng.registra(nullptr);
    EXPECT_TRUE(pedidos.empty());
}

TEST(MoralElenco, EntradaDaTela) {
    mundo_moral w;
    w.m.estado.clube_atual = 0;
    const std::int32_t a = w.jogador(0, 3);
    w.jogador(0, 3);
    w.j(a).suspensao[tipo_liga] = 1;
    w.j(a).jogos_sem_jogar = 30;
    // First screen: the mood is drawn, nothing else; the club morale is computed once.
    std::vector<std::int32_t> pedidos;
    w.m.rng.registra(&pedidos);
    w.m.rng.impoe({9});
    entrada_principal_ e = entra_tela_principal(w.m, true);
    EXPECT_FLOAT_EQ(e.humor_mercado, -0.1f);
    EXPECT_EQ(pedidos, (std::vector<std::int32_t>{10}));
    EXPECT_EQ(w.m.times[0].moral_time, 3);
    EXPECT_EQ(w.m.times[0].disponiveis, 1);
    EXPECT_EQ(w.j(a).moral, 3);
    EXPECT_EQ(eventos_apos_entrada(w.m, true), -1);

    // Later screens: mood, complaint draw, the complaint's body, fight draw.
    pedidos.clear();
    w.m.rng.impoe({0, 0, 1, 5});
    e = entra_tela_principal(w.m, false);
    w.m.rng.registra(nullptr);
    EXPECT_FLOAT_EQ(e.humor_mercado, 0.0f);
    EXPECT_EQ(pedidos, (std::vector<std::int32_t>{10, 10, 2, 200}));
    ASSERT_EQ(e.eventos.size(), 1u);
    EXPECT_EQ(w.j(a).moral, 2);
    EXPECT_FLOAT_EQ(humor_mercado_sorteado(4), 0.1f);
    EXPECT_FLOAT_EQ(humor_mercado_sorteado(7), 0.1f);
    EXPECT_FLOAT_EQ(humor_mercado_sorteado(8), -0.1f);
}
