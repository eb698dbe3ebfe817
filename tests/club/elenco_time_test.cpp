#include "club/elenco_time.h"

#include "world/mundo.h"

#include <gtest/gtest.h>

TEST(ElencoTime, ContagensEDisponiveis) {
    Mundo m;
    m.times.resize(2);
    m.estado.tipo_dia = 1;
    auto jogador = [&](std::int32_t time, std::int32_t posicao, bool junior) -> jogador_& {
        jogador_ j;
        j.time = time;
        j.posicao = posicao;
        j.junior = junior;
        m.jogadores.push_back(j);
        return m.jogadores.back();
    };
    jogador(0, goleiro, false);
    jogador(0, atacante, false);
    jogador(0, atacante, false).suspensao[1] = 1;   // suspended for the league
    jogador(0, meio_campo, false).suspensao[2] = 1; // suspended only for the cup
    jogador(0, lateral, false).lesionado_ate = 100;
    jogador(0, zagueiro, false).lesionado_ate = 50;
    jogador(0, goleiro, false).amarelos[1] = 3; // three league yellows: out of the next league match
    jogador(0, meio_campo, true);
    jogador(1, goleiro, false);
    jogador(-1, goleiro, false);
    jogador(7, goleiro, false); // an index outside the clubs counts nowhere

    conta_elencos(m, 50);
    const time_& t = m.times[0];
    EXPECT_EQ(t.nelenco, 7);
    EXPECT_EQ(t.njuniores, 1);
    EXPECT_EQ(t.nposicao[atacante], 2);
    EXPECT_EQ(t.nposicao[meio_campo], 1);
    EXPECT_EQ(t.disponiveis, 4);
    EXPECT_EQ(m.times[1].nelenco, 1);

    m.times[0].nelenco = 99;
    conta_elenco_time(m, 0, 100);
    EXPECT_EQ(m.times[0].nelenco, 7);
    EXPECT_EQ(m.times[0].disponiveis, 5);
    conta_elenco_time(m, 5, 100); // no such club: nothing happens
}
