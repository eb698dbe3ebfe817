// The rules of a group's close: shown statistics, heavy defeats, energy recovery, the archive and the
// fixture, player statistics, top scorers, ratings and their averages, the best eleven; the clock's
// minute and step intervals.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "match/encerra_grupo.h"
#include "match/estatisticas_jogador.h"
#include "match/notas.h"
#include "match/rodada.h"
#include "mundo_partida.h"
#include "season/partidas.h"

using namespace teste_partida;

namespace {

// The one match 0 x 1 of mundo_dois_clubes with hand-made line-ups, its fixture and a registry with the
// friendly record and the first division of Brazil.
std::int32_t jogo_com_partida(Mundo& m) {
    // Index 0 of the competition registry is the friendly record and index 1 the league, which the
    // match is then tied to.
    m.competicoes = {{tipo_amistoso, -1, -1}, {tipo_liga, pais_brasil, 1}};
    const std::int32_t jogo = jogo_manual(m);
    nova_partida(m.partidas, 0, 1, -1, 1, 0, tipo_liga, 1);
    jogo_& j = m.jogos[static_cast<std::size_t>(jogo)];
    j.partida = 0;
    j.competicao = 1;
    j.publico_setor = {100, 200, 300, 400};
    j.publico = 1000;
    j.renda = 12345;
    // Copies each side's starters and pitch slots as they stand, since the archive and the
    // statistics read the starting line-ups from these fields.
    for (const std::int32_t t : {time_casa, time_fora}) {
        j.titulares_inicio[t] = m.escalacoes[static_cast<std::size_t>(j.escalacao[t])].titulares;
        j.posicoes_inicio[t] = m.escalacoes[static_cast<std::size_t>(j.escalacao[t])].posicao_campo;
    }
    return jogo;
}

} // namespace

TEST(EncerraGrupo, FixturaArquivoHistoricoERenda) {
    Mundo m = mundo_dois_clubes(1);
    const std::int32_t jogo = jogo_com_partida(m);
    jogo_& j = m.jogos[static_cast<std::size_t>(jogo)];
    // Scores are indexed by side constant, with element 0 unused: home 2, away 1.
    j.gols = {0, 2, 1};
    const std::int32_t autor = jogador_do(0, 14);
    // The own goal is credited to club 1 though its player belongs to club 0.
    m.eventos_do_dia.push_back({evento_gol, 0, autor, 0, 30, jogo});
    m.eventos_do_dia.push_back({evento_gol, 0, autor, 0, 60, jogo});
    m.eventos_do_dia.push_back({evento_gol_contra, 1, jogador_do(0, 5), 0, 80, jogo});
    ASSERT_TRUE(encerra_grupo(m, {0, "Título"}));

    const partida_& p = m.partidas[0];
    EXPECT_EQ(p.jogada, 1);
    EXPECT_EQ(p.gols_mandante, 2);
    EXPECT_EQ(p.gols_visitante, 1);
    EXPECT_EQ(p.publico, 1000);
    EXPECT_EQ(p.renda, 12345);
    // The match income is booked as club 0's ticket revenue.
    EXPECT_EQ(m.financas[0].ingressos, 12345);
    // The home win gives 3 league points.
    EXPECT_EQ(m.times[0].pontos[tipo_liga], 3);
    EXPECT_EQ(m.times[0].acumulado_geral[0][0], 3);
    EXPECT_EQ(m.times[1].acumulado_geral[0][2], 2);

    const arquivos_partidas_& a = m.arquivo;
    ASSERT_EQ(a.partidas_arquivadas.size(), 1u);
    EXPECT_EQ(a.partidas_arquivadas[0].publico_setor[3], 400);
    EXPECT_EQ(a.partidas_arquivadas[0].titulares_mandante[10], jogador_do(0, 0));
    ASSERT_EQ(a.eventos_arquivados.size(), 3u);
    // Archived events point at archived match 0, not at the day's match index.
    for (const evento_& e : a.eventos_arquivados)
        EXPECT_EQ(e.jogo, 0);
    ASSERT_EQ(a.confrontos.size(), 1u);
    EXPECT_EQ(a.confrontos[0].gols_mandante, 2);
    // 22 appearances, eleven a side; no one came on, so the substitutes' list stays empty.
    EXPECT_EQ(a.atuacoes.size(), 22u);
    EXPECT_TRUE(a.atuacoes_substituidos.empty());
    ASSERT_EQ(a.grupos_encerrados.size(), 1u);
    EXPECT_EQ(a.grupos_encerrados[0].titulo, "Título");
    EXPECT_EQ(a.grupos_encerrados[0].fim, 1u);
    // Goals: the scorer's match and career, the competition list (own goals count for nobody).
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(autor)].gols_partida, 2);
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(autor)].gols_total, 2);
    ASSERT_EQ(a.gols_por_competicao.size(), 1u);
    // The own goal adds nothing to the scorers' list, leaving one entry of 2 goals.
    EXPECT_EQ(a.gols_por_competicao[0].quantidade, 2);
    EXPECT_EQ(a.jogos_por_competicao.size(), 22u);
    // Bench cleared; `jogou` kept for the day's development, cleared when the day closes.
    EXPECT_EQ(m.escalacoes[static_cast<std::size_t>(j.escalacao[time_casa])].reservas[1], 0);
    const auto titular = static_cast<std::size_t>(jogador_do(0, 0));
    EXPECT_EQ(m.jogadores[titular].jogou, 1);
    encerra_dia(m);
    EXPECT_EQ(m.jogadores[titular].jogou, 0);
}

TEST(EncerraGrupo, EstatisticasExibidas) {
    Mundo m = mundo_dois_clubes(2);
    const std::int32_t jogo = jogo_com_partida(m);
    m.times[1].estilo_jogo = 2; // "Contra-ataque"
    jogo_& j = m.jogos[static_cast<std::size_t>(jogo)];
    j.gols = {0, 4, 0};
    j.posse = {0, 50, 41};
    j.finalizacoes = {0, 9, 0};
    j.roubadas = {0, 7, 8};
    ASSERT_TRUE(encerra_grupo(m, {}));
    const partida_arquivada_& a = m.arquivo.partidas_arquivadas.at(0);
    EXPECT_EQ(a.estatisticas_mandante[0], 50);
    // Home possession 50 is shown unchanged while the away 41 is cut twice, and the away steals
    // stay at 8.
    EXPECT_EQ(a.estatisticas_visitante[0], 26); // rnd(41 x 0.9) = 37, rnd(37 x 0.7) = 26
    EXPECT_EQ(a.estatisticas_mandante[2], 9);
    EXPECT_EQ(a.estatisticas_visitante[2], 1); // no shot shows as one
    EXPECT_EQ(a.estatisticas_visitante[1], 8);
    EXPECT_EQ(a.estilo_jogo[1], 2);
}

TEST(EncerraGrupo, GoleadaDeHumanos) {
    struct caso_ {
        std::int32_t casa, fora;
        std::int32_t goleada_casa, goleada_fora;
    };
    // Only the losing side is marked. A home side losing 0-4 gets 1, but an away side losing 4-0
    // gets nothing until 5-0. A three-goal defeat marks nobody.
    for (const caso_ c : {caso_{0, 4, 1, 0}, caso_{0, 3, 0, 0}, caso_{1, 8, 4, 0}, caso_{5, 0, 0, 1},
                          caso_{6, 0, 0, 2}, caso_{9, 1, 0, 3}, caso_{4, 0, 0, 0}}) {
        Mundo m = mundo_dois_clubes(3, 60, 60, true, true);
        const std::int32_t jogo = jogo_com_partida(m);
        m.jogos[static_cast<std::size_t>(jogo)].gols = {0, c.casa, c.fora};
        ASSERT_TRUE(encerra_grupo(m, {}));
        EXPECT_EQ(m.times[0].goleada, c.goleada_casa) << c.casa << 'x' << c.fora;
        EXPECT_EQ(m.times[1].goleada, c.goleada_fora) << c.casa << 'x' << c.fora;
    }
}

TEST(EncerraGrupo, RegistroInvalidoRecusado) {
    Mundo m = mundo_dois_clubes(4);
    const std::int32_t jogo = jogo_com_partida(m);
    m.jogos[static_cast<std::size_t>(jogo)].partida = 7; // no such fixture
    // With a fixture index that does not exist the close is refused before anything is archived or
    // counted.
    EXPECT_FALSE(encerra_grupo(m, {}));
    EXPECT_TRUE(m.arquivo.partidas_arquivadas.empty());
    EXPECT_EQ(m.times[0].disputados[tipo_liga], 0);
}

TEST(EncerraGrupo, EnergiaRecuperadaPartidaAPartidaNaOrdemDosJogadores) {
    // Four computer clubs, every player worn out and old, so that each one draws Random(20) once. The
    // group plays 2 x 3 first, then 0 x 1; player 1 of club 0 plays for club 1 and player 19 of club 1
    // for club 0, so the home and away squads interleave in player order.
    for (const bool com_indice : {false, true}) {
        Mundo m = mundo_dois_clubes(8);
        acrescenta_clube(m, "Terceiro", 60);
        acrescenta_clube(m, "Quarto", 60);
        // The swap makes the squads interleave in player order, so the test can tell player order
        // from squad order.
        std::swap(m.jogadores[1].time, m.jogadores[19].time);
        for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
            m.jogadores[p].energia = 0;
            m.jogadores[p].idade = 80;
        }
        novo_grupo(m);
        acrescenta_jogo(m, 2, 3);
        acrescenta_jogo(m, 0, 1);
        // The first match's 36 players draw 19 each, then the second's draw 0, 1, 2, ... in player order.
        std::vector<std::int32_t> sorteios(36, 19);
        for (std::int32_t k = 0; k < 36; ++k)
            sorteios.push_back(k % 20);
        m.rng.impoe(sorteios);
        // Both runs, with and without the prebuilt squad index, must give the same energies, so
        // both paths must consume draws in the same order.
        const elencos_do_dia_ elencos = monta_elencos(m);
        ASSERT_TRUE(encerra_grupo(m, {}, com_indice ? &elencos : nullptr));
        // Players 37..72 play the first match and each takes draw 19, giving 20 + 19 = 39. Players
        // 1..36 take draws 0..19 in turn: player 1 gets 20 and player 21 wraps to 20 again,
        // proving player order across the swapped squads.
        for (std::size_t p = 37; p <= 72; ++p)
            EXPECT_EQ(m.jogadores[p].energia, 39) << p;
        for (std::size_t p = 1; p <= 36; ++p)
            EXPECT_EQ(m.jogadores[p].energia, 20 + static_cast<std::int32_t>((p - 1) % 20)) << p;
    }
}

TEST(RecuperaEnergia, PorIdadeJogoEstrelaEAmistoso) {
    struct caso_ {
        bool jogou;
        std::int32_t posicao, idade;
        bool estrela;
        std::int32_t tipo, energia, esperado;
    };
    // A league player who played gains 10 (50 to 60), and 15 in a friendly (50 to 65). A rested
    // 30-year-old gains 40 (10 to 50), while a rested 71-year-old gains 5, or 8 as a star. From
    // -100 he ends at 5.
    const caso_ casos[] = {
        {true, meio_campo, 25, false, tipo_liga, 50, 60},
        {true, goleiro, 30, false, tipo_liga, 50, 60},
        {true, atacante, 56, false, tipo_liga, 50, 100},
        {true, goleiro, 50, true, tipo_liga, 40, 61},
        {false, zagueiro, 25, false, tipo_liga, 50, 100},
        {false, zagueiro, 30, false, tipo_liga, 10, 50},
        {false, lateral, 71, false, tipo_liga, 10, 15},
        {false, lateral, 71, true, tipo_liga, 10, 18},
        {false, lateral, 71, false, tipo_liga, -100, 5},
        {true, meio_campo, 25, false, tipo_amistoso, 50, 65},
    };
    for (const caso_& c : casos) {
        Mundo m = mundo_dois_clubes(5, 60, 60, true);
        m.estado.tipo_dia = c.tipo;
        jogador_& p = m.jogadores[1];
        p.jogou = c.jogou;
        p.posicao = c.posicao;
        p.idade = c.idade;
        p.estrela = c.estrela;
        p.energia = c.energia;
        recupera_energia(m, 1);
        EXPECT_EQ(p.energia, c.esperado) << c.idade << ' ' << c.energia;
        EXPECT_EQ(p.jogou, c.jogou ? 1 : 0); // the day's development still reads it
    }
    // A computer club's tired player is given 20..39.
    Mundo m = mundo_dois_clubes(6);
    m.jogadores[1].energia = -50;
    m.jogadores[1].idade = 80;
    recupera_energia(m, 1);
    EXPECT_GE(m.jogadores[1].energia, 20);
    EXPECT_LE(m.jogadores[1].energia, 39);
    // An index past the players changes nothing.
    recupera_energia(m, 99999); // outside the players: nothing
}

TEST(RegistraEstatistica, ListasPorCompeticaoETemporada) {
    Mundo m = mundo_dois_clubes(7);
    m.estado.temporada = 3;
    // The competition is the fourth argument: 1 or 2.
    registra_estatistica(m, 5, 0, 1, "gol");
    registra_estatistica(m, 5, 0, 1, "gol");
    registra_estatistica(m, 5, 0, 2, "gol");
    registra_estatistica(m, 5, 0, 1, "j");
    registra_estatistica(m, 5, 0, 1, "ca");
    registra_estatistica(m, 5, 0, 1, "cv");
    registra_estatistica(m, 5, 0, 1, "ct");
    // An unknown kind adds nothing.
    registra_estatistica(m, 5, 0, 1, "xyz");
    // Player indices 0 and -3 are ignored.
    registra_estatistica(m, 0, 0, 1, "gol");
    registra_estatistica(m, -3, 0, 1, "gol");
    const arquivos_partidas_& a = m.arquivo;
    // Goals are listed apart per competition, while the season figures merge both competitions
    // into one row of 3 goals.
    ASSERT_EQ(a.gols_por_competicao.size(), 2u);
    EXPECT_EQ(a.gols_por_competicao[0].quantidade, 2);
    EXPECT_EQ(a.gols_por_competicao[1].quantidade, 1);
    ASSERT_EQ(a.estatisticas_temporada.size(), 1u);
    const estatistica_temporada_& e = a.estatisticas_temporada[0];
    EXPECT_EQ(e.gols, 3);
    EXPECT_EQ(e.jogos, 1);
    EXPECT_EQ(e.amarelos, 1);
    EXPECT_EQ(e.vermelhos, 1);
    EXPECT_EQ(e.lesoes, 1);
    EXPECT_EQ(e.temporada, 3);
    EXPECT_EQ(m.jogadores[5].gols_total, 3);
    EXPECT_EQ(m.jogadores[5].jogos_total, 1);
}

TEST(PremiaArtilheiro, MenosJogosPrimeiroEPremio) {
    Mundo m = mundo_dois_clubes(8);
    m.competicoes = {{tipo_amistoso, -1, -1}, {tipo_liga, pais_brasil, 1}};
    // With no goals listed there is no top scorer and nothing is recorded.
    EXPECT_EQ(premia_artilheiro(m, tipo_liga, pais_brasil, 1), -1); // nobody scored
    EXPECT_TRUE(m.artilheiros.empty());
    m.arquivo.gols_por_competicao = {{3, 20, 1, 0}, {20, 20, 1, 1}, {4, 25, 0, 0}};
    m.arquivo.jogos_por_competicao = {{3, 19, 1, 0}, {20, 17, 1, 1}};
    // Players 3 and 20 tie on 20 goals in competition 1. Player 20 played 17 games against 19, so
    // he wins. Player 4's 25 goals sit in the friendly record and do not count.
    EXPECT_EQ(premia_artilheiro(m, tipo_liga, pais_brasil, 1), 20);
    ASSERT_EQ(m.artilheiros.size(), 1u);
    EXPECT_EQ(m.artilheiros[0].gols, 20);
    EXPECT_EQ(m.artilheiros[0].clube, 1);
    // The award pays the scorer's club 1,500,000 and makes the scorer a star.
    EXPECT_EQ(m.financas.at(1).premios, 1'500'000);
    EXPECT_EQ(m.jogadores[20].estrela, 1);
    EXPECT_EQ(premia_artilheiro(m, tipo_copa, pais_brasil, -1), -1); // no such competition
}

TEST(Notas, PassosEmCampoECartoes) {
    Mundo m = mundo_dois_clubes(9);
    m.eventos_do_dia = {{evento_substituicao, 0, 3, 4, 100, 1},
                        {evento_substituicao, 0, 5, 6, 160, 1},
                        {evento_substituicao, 0, 8, 9, 50, 1},
                        {evento_substituicao, 0, 9, 10, 120, 1},
                        {evento_cartao, 0, 2, cartao_amarelo, 10, 1},
                        {evento_cartao, 0, 2, cartao_segundo_amarelo, 40, 1},
                        {evento_lesao, 0, 2, 0, 50, 1}};
    // Player 1 is untouched and plays all 182 steps. Player 3 goes off at 100. Player 6 comes on
    // at 160 for 182 - 160 = 22. Player 9 comes on at 50 and off at 120, so 70.
    EXPECT_EQ(resumo_jogador(m, 1).passos, 182);
    EXPECT_EQ(resumo_jogador(m, 3).passos, 100);
    EXPECT_EQ(resumo_jogador(m, 6).passos, 22);
    EXPECT_EQ(resumo_jogador(m, 9).passos, 70);
    EXPECT_EQ(resumo_jogador(m, 2).amarelos, 1);
    EXPECT_EQ(resumo_jogador(m, 2).expulsoes, 1);
    const cartoes_jogador_ c = cartoes_do_jogador(m, 2);
    EXPECT_EQ(c.marca(), 3);
    EXPECT_EQ(c.lesoes, 1);
    EXPECT_EQ(cartoes_do_jogador(m, 1).marca(), 0);
}

TEST(Notas, SubstitutoQueEntrouTardeSemGolFicaSemNota) {
    Mundo m = mundo_dois_clubes(10);
    const std::int32_t jogo = jogo_com_partida(m);
    const std::int32_t entra = jogador_do(0, 16);
    m.eventos_do_dia.push_back({evento_substituicao, 0, jogador_do(0, 14), entra, 160, jogo});
    // A substitute on from step 160 without a goal gets no rating.
    EXPECT_EQ(nota_partida(m, entra, jogo, 0, 22), 0.0F);
    for (int k = 0; k < 50; ++k) {
        const float n = nota_partida(m, jogador_do(1, 5), jogo, 1, 6);
        EXPECT_GE(n, 2.0F);
        EXPECT_LE(n, 10.0F);
        // Ratings stay in 2..10 and are whole or half numbers.
        EXPECT_EQ(n * 2, static_cast<float>(static_cast<int>(n * 2)));
    }
}

TEST(Notas, MediasSoNoSlotDaPosicao) {
    Mundo m = mundo_dois_clubes(11);
    const std::int32_t lateral_direito = jogador_do(0, 2); // side 0
    // Slot 2 adds nothing for this side-0 right back, while slots 17 and 9 both count. The 0.0
    // from slot 9 adds a game but nothing to the sum, so the average falls to 3.5.
    acumula_nota(m, lateral_direito, 1, 2, 7.0F);
    EXPECT_TRUE(m.arquivo.notas_competicao.empty());
    acumula_nota(m, lateral_direito, 1, 17, 7.0F);
    acumula_nota(m, lateral_direito, 1, 9, 0.0F);
    ASSERT_EQ(m.arquivo.notas_competicao.size(), 1u);
    EXPECT_EQ(m.arquivo.notas_competicao[0].categoria, 1);
    EXPECT_EQ(m.arquivo.notas_competicao[0].jogos, 2.0F);
    EXPECT_EQ(m.arquivo.notas_competicao[0].soma, 7.0F);
    const std::int32_t meia = jogador_do(0, 9);
    acumula_nota(m, meia, 1, 10, 6.0F);
    ASSERT_EQ(m.arquivo.notas_competicao.size(), 2u);
    EXPECT_EQ(m.arquivo.notas_competicao[1].categoria, 3);
}

TEST(Notas, TimeDaRodadaPorDivisao) {
    Mundo m = mundo_dois_clubes(12);
    pais_ p;
    p.pais = pais_brasil;
    p.num_divisoes = 2;
    m.paises.push_back(p);
    m.arquivo.candidatos_rodada = {{5, 7.0F, 1, 1, 3, 10, false},
                                   {6, 8.0F, 1, 1, 4, 50, false},
                                   {7, 8.0F, 1, 1, 8, 20, false},
                                   {8, 9.0F, 1, 1, 10, 0, false}};
    // One team is built for each division of the country, two here, even when a division had no
    // candidate.
    monta_time_da_rodada(m, 0, 4);
    ASSERT_EQ(m.arquivo.times_rodada.size(), 2u);
    const timerodada_& t = m.arquivo.times_rodada[0];
    EXPECT_EQ(t.rodada, 4);
    EXPECT_EQ(t.jogadores[2], 7); // 8.0 with the lower draw first
    EXPECT_EQ(t.jogadores[3], 6);
    EXPECT_EQ(t.jogadores[0], 0);
    EXPECT_EQ(t.clubes[2], 0);
    for (const std::int32_t j : m.arquivo.times_rodada[1].jogadores)
        EXPECT_EQ(j, 0); // nobody played there
}

TEST(Relogio, MinutoEIntervalos) {
    // Two steps make a minute, so step 90 shows 45. The count restarts at step 93, so 182 shows 45
    // and stoppage step 190 shows 49.
    const std::pair<std::int32_t, std::int32_t> minutos[] = {{1, 1},  {2, 1},  {3, 2},    {5, 2},   {90, 45},
                                                             {93, 1}, {94, 1}, {95, 2}, {182, 45}, {190, 49}};
    for (const auto& [passo, minuto] : minutos)
        EXPECT_EQ(minuto_exibido(passo), minuto) << passo;
    EXPECT_EQ(intervalo_passo_ms(0, true), 3000);
    EXPECT_EQ(intervalo_passo_ms(6, true), 50);
    EXPECT_EQ(intervalo_passo_ms(6, false), 5);
    EXPECT_EQ(intervalo_passo_ms(5, false), 50);
    EXPECT_EQ(intervalo_passo_ms(7, false), 600);
    // -1 gives the same 600 ms as 7 without the flag.
    EXPECT_EQ(intervalo_passo_ms(-1, true), 600);
    // The human flag decides the class: the same 0-4 gives 1 with it and 0 without.
    EXPECT_EQ(classe_goleada(0, 4, true), 1);
    EXPECT_EQ(classe_goleada(0, 4, false), 0);
}

TEST(AvancaDia, DescansoAntesDoTorneioEFimDaTemporada) {
    Mundo m = mundo_dois_clubes(13);
    // The rest day at 61 is passed over; the advance stops at 62, the league day.
    m.calendario.dias[61].tipo = tipo_descanso;
    m.calendario.dias[62].tipo = tipo_liga;
    m.calendario.dias[62].data = hoje() + 2;
    for (jogador_& j : m.jogadores) {
        j.energia = 40;
        j.escalado = 1;
        j.gols_partida = 2;
        j.valor_partida = 7;
    }
    m.escalacoes.resize(3);
    const avanco_dia_ a = avanca_dia(m);
    EXPECT_EQ(m.estado.dia_atual, 62);
    EXPECT_EQ(a.tipo, tipo_liga);
    EXPECT_EQ(m.estado.tipo_dia, tipo_liga);
    EXPECT_FALSE(a.humano_no_dia); // no human coach in this world
    EXPECT_EQ(a.tela, proxima_tela::rodada);
    // Every real player enters the match day rested to 100, off the line-up, with the last match's
    // goals and value cleared.
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        EXPECT_EQ(m.jogadores[p].energia, 100);
        EXPECT_EQ(m.jogadores[p].escalado, 0);
        EXPECT_EQ(m.jogadores[p].gols_partida, 0);
        EXPECT_EQ(m.jogadores[p].valor_partida, 0);
    }
    EXPECT_TRUE(m.jogos.empty());
    // Nothing more to play: the season is over.
    EXPECT_EQ(avanca_dia(m).tela, proxima_tela::fim_temporada);
    EXPECT_EQ(m.estado.tipo_dia, tipo_livre);
}
