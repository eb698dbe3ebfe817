// The texts of the match reports, built from a hand-made archive: goals with their running score and
// marks, possession in integer division, attendance by kind, cards, the event list, ratings and the
// chains of substitutes, and the match the results screen opens on.
#include <gtest/gtest.h>

#include "match/arquivo_partidas.h"
#include "match/jogo.h"
#include "match/relatorio.h"
#include "season/tipos_competicao.h"
#include "world/mundo.h"

namespace {

// Two clubs (0 home, 1 away) and six named players; archived match 0 between them on a league day,
// and match 1 between clubs 2 and 3 that nobody else looks at.
struct arquivo_teste : ::testing::Test {
    // A fresh fixture is built for every test, so events and performances pushed by one test never
    // reach another.
    Mundo m;
    // Club indices follow push order, so clubs 0 and 1 are the archived home and away sides of
    // match 0 and clubs 2 and 3 those of match 1.
    void SetUp() override {
        for (const char* nome : {"Casa FC", "Fora EC", "Outro", "Mais Um"}) {
            time_ t;
            t.nome.define(nome);
            t.estadio.define("Estádio Municipal");
            m.times.push_back(t);
        }
        // Seven slots make player ids 1 to 6 valid indices; slot 0 keeps its default name, and
        // "A<B" checks that names are HTML-escaped, as the expected "A&lt;B" shows.
        m.jogadores.resize(7);
        const char* nomes[] = {"", "Índio", "Pipoca", "Caio", "Duda", "Elias", "A<B"};
        for (std::size_t i = 1; i < 7; ++i)
            m.jogadores[i].nome.define(nomes[i]);
        // The same record is pushed twice with only the clubs changed, so both archived matches
        // are league matches and their indices are 0 and 1.
        partida_arquivada_ p;
        p.mandante = 0;
        p.visitante = 1;
        p.tipo = tipo_liga;
        m.arquivo.partidas_arquivadas.push_back(p);
        p.mandante = 2;
        p.visitante = 3;
        m.arquivo.partidas_arquivadas.push_back(p);
    }
    // The arguments come in a different order from the stored record, which keeps extra before
    // passo and the match index last.
    void evento(std::int32_t tipo, std::int32_t clube, std::int32_t jogador, std::int32_t passo,
                std::int32_t extra = 0, std::int32_t jogo = 0) {
        m.arquivo.eventos_arquivados.push_back({tipo, clube, jogador, extra, passo, jogo});
    }
};

} // namespace

// A rating of 0 reads "s/n" and whole ratings drop the decimal; step 92 is the last of the first
// half and 93 the first of the second.
TEST(relatorio, notas_tempos_e_posse) {
    EXPECT_EQ(texto_nota(0), "s/n");
    EXPECT_EQ(texto_nota(6.5f), "6.5");
    EXPECT_EQ(texto_nota(7), "7");
    EXPECT_EQ(texto_nota(10), "10");
    EXPECT_EQ(tempo_do_passo(92), "1º");
    EXPECT_EQ(tempo_do_passo(93), "2º");
    // Possession is casa × 100 / (casa + fora) in integer division, so 60 against 41 gives 6000 /
    // 101 = 59, and 0 against 0 gives an even 50 instead of dividing by zero.
    const struct {
        std::int32_t casa, fora, esperado;
    } posses[] = {{60, 41, 59}, {41, 60, 40}, {50, 50, 50}, {0, 0, 50}, {1, 2, 33}, {100, 0, 100}};
    for (const auto& c : posses)
        EXPECT_EQ(posse_mandante(c.casa, c.fora), c.esperado) << c.casa << " x " << c.fora;
    partida_arquivada_ p;
    p.estatisticas_mandante[0] = 60;
    p.estatisticas_visitante[0] = 41;
    p.estatisticas_mandante[2] = 12;
    p.estatisticas_visitante[2] = 3;
    const auto linhas = estatisticas_partida(p);
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas[0].rotulo, "Posse de Bola");
    EXPECT_EQ(linhas[0].mandante, "59%");
    // The visitor gets the complement 100 − 59 = 41, not posse_mandante(41, 60) = 40, so the two
    // shares always add up to 100.
    EXPECT_EQ(linhas[0].visitante, "41%");
    EXPECT_EQ(html_estatisticas_relatorio(p),
              "<shad>59%<ind x=\"40\">Posse de Bola<ind x=\"150\">41%</shad><BR>"
              "<shad>12<ind x=\"45\">Finalizações<ind x=\"150\">3</shad><BR>"
              "<shad>0<ind x=\"40\">Roubadas bola<ind x=\"150\">0</shad><BR>"
              "<shad>0<ind x=\"40\">Passes errados<ind x=\"150\">0</shad><BR>"
              "<shad>0<ind x=\"40\">Faltas cometidas<ind x=\"150\">0</shad><BR>");
}

// Totals are grouped in thousands with spaces, and the tooltip lists the four sectors, which here
// add up to the 12 345 total.
TEST(relatorio, placar_local_publico_e_taticas) {
    Mundo m;
    time_ t;
    t.estadio.define("Arena Azul");
    m.times.push_back(t);
    partida_arquivada_ p;
    p.mandante = 0;
    p.gols_mandante = 1;
    p.gols_visitante = 1;
    p.publico = 12345;
    p.publico_setor[0] = 1000;
    p.publico_setor[1] = 2;
    p.publico_setor[2] = 3;
    p.publico_setor[3] = 11340;
    p.renda = 1234567;
    EXPECT_EQ(texto_placar(p), "1 x 1");
    EXPECT_EQ(texto_penaltis(p), "");
    // The penalty text stays empty until disputa_penaltis is set.
    p.disputa_penaltis = 1;
    p.penaltis_mandante = 4;
    p.penaltis_visitante = 3;
    EXPECT_EQ(texto_penaltis(p), "(P:4x3)");
    EXPECT_EQ(texto_publico(p), "12 345 pagantes");
    EXPECT_EQ(dica_publico(p), "(G:1 000 A:2 Cd:3 Cm:11 340)");
    EXPECT_EQ(texto_renda(p), "$1 234 567");

    // The kind of the archived match decides, whatever today's kind is (a national-team day here).
    m.estado.tipo_dia = tipo_copa_mundo;
    // The panel form of the venue shows a country name for tipo_mundial instead of the stadium,
    // while the other form always shows the stadium; neither World-tournament kind shows
    // attendance.
    const struct {
        std::int32_t tipo;
        bool publico;
        const char* painel;
    } tipos[] = {{tipo_amistoso, true, "Arena Azul"},
                 {tipo_liga, true, "Arena Azul"},
                 {tipo_mundial, false, "Japão"},
                 {tipo_continental2, true, "Arena Azul"},
                 {tipo_copa_mundo, false, "Arena Azul"}};
    for (const auto& c : tipos) {
        p.tipo = c.tipo;
        EXPECT_EQ(mostra_publico(p), c.publico) << c.tipo;
        EXPECT_EQ(local_partida(m, p, true), c.painel) << c.tipo;
        EXPECT_EQ(local_partida(m, p, false), "Arena Azul") << c.tipo;
    }

    // Index 1 is the away side; the home side keeps the zero values, which read "Jogo
    // equilibrado", "Pelo meio" and "Leve".
    p.estilo_jogo[1] = 2;
    p.foco_ataque[1] = 1;
    p.marcacao[1] = 2;
    EXPECT_EQ(taticas_partida(p, 0), (std::array<std::string, 3>{"Jogo equilibrado", "Pelo meio", "Leve"}));
    EXPECT_EQ(taticas_partida(p, 1),
              (std::array<std::string, 3>{"Contra-ataque", "Pelas laterais", "Muito Pesada"}));
    // A marking value outside the table gives an empty string, and a side index of 2 gives three
    // empty strings.
    p.marcacao[1] = 7;
    EXPECT_EQ(taticas_partida(p, 1)[2], "");
    EXPECT_EQ(taticas_partida(p, 2), (std::array<std::string, 3>{}));
}

TEST_F(arquivo_teste, gols_marcados_por_lado_com_placar_corrido) {
    // 2-1: a free kick first, then ordinary goals (the away one in the second half), and an event of
    // another match in between.
    evento(evento_gol_falta, 0, 1, 20);
    // This goal belongs to match 1 and the card is not a goal, so neither moves the running score
    // of match 0.
    evento(evento_gol, 2, 5, 30, 0, 1);
    evento(evento_cartao, 1, 2, 40, cartao_amarelo);
    // Minutes come from steps, two steps per minute, with the second half counted from step 92: 20
    // gives 10/1º and 100 gives (100 − 92) / 2 = 4/2º.
    evento(evento_gol, 1, 2, 100);
    evento(evento_gol, 0, 3, 150);
    EXPECT_EQ(html_gols_painel(m, 0), "<font size=\"8\" face=\"Arial\">"
                                      "<p align=\"left\">1x0 Índio 10/1º (F)</p>"
                                      "<p align=\"right\">1x1 Pipoca 4/2º </p>"
                                      "<p align=\"left\">2x1 Caio 29/2º </p></font>");
    // An own goal counts for the club it is credited to, a penalty is marked.
    m.arquivo.eventos_arquivados.clear();
    // The own goal is credited to club 1, so it is right-aligned and the score reads 0x1.
    evento(evento_gol_contra, 1, 4, 2);
    // Step 184 gives (184 − 92) / 2 = 46/2º.
    evento(evento_gol_penalti, 0, 6, 184);
    EXPECT_EQ(html_gols_painel(m, 0), "<font size=\"8\" face=\"Arial\">"
                                      "<p align=\"right\">0x1 Duda 1/1º (C)</p>"
                                      "<p align=\"left\">1x1 A&lt;B 46/2º (P)</p></font>");
    // Match 1 has no events left after the clear, and indices 2 and −1 lie outside the archive;
    // each case gives an empty string.
    EXPECT_EQ(html_gols_painel(m, 1), "");
    EXPECT_EQ(html_gols_painel(m, 2), "");
    EXPECT_EQ(html_gols_painel(m, -1), "");
}

TEST_F(arquivo_teste, cartoes_por_lado_e_lista_de_eventos) {
    evento(evento_cartao, 0, 1, 40, cartao_amarelo);
    evento(evento_cartao, 1, 2, 120, cartao_vermelho);
    evento(evento_cartao, 0, 3, 140, cartao_segundo_amarelo);
    evento(evento_gol_contra, 1, 1, 150);
    evento(evento_substituicao, 0, 3, 160, 4);
    evento(evento_penalti_perdido, 1, 5, 170);
    evento(evento_lesao, 0, 4, 172);
    // Yellow, red and second-yellow cards use the icons i_ca, i_cv and i_cacv, and side 2 has
    // none.
    EXPECT_EQ(html_cartoes_painel(m, 0, 0),
              "<img src=\"i_ca\"> Índio 20/1º<BR><img src=\"i_cacv\"> Caio 24/2º<BR>");
    EXPECT_EQ(html_cartoes_painel(m, 0, 1), "<img src=\"i_cv\"> Pipoca 14/2º<BR>");
    EXPECT_EQ(html_cartoes_painel(m, 0, 2), "");

    const std::string antes = "<font color=\"#DFDF00\" size=\"8\" face=\"Arial\"><b><shad>";
    const std::string depois = "</shad></b></font></p>";
    // The event list keeps every kind in stored order and aligns each line by its club; a
    // substitution names the player leaving in parentheses and the one given by extra after them.
    EXPECT_EQ(html_eventos_relatorio(m, 0),
              "<p align=\"left\">" + antes + "<img src=\"i_ca\"> Índio 20' - 1º" + depois +
                  "<p align=\"right\">" + antes + "<img src=\"i_cv\"> Pipoca 14' - 2º" + depois +
                  "<p align=\"left\">" + antes + "<img src=\"i_cacv\"> Caio 24' - 2º" + depois +
                  "<p align=\"right\">" + antes + "<img src=\"i_golv\"> 0x1 - Índio - 29' - 2º (contra)" +
                  depois + "<p align=\"left\">" + antes + "<img src=\"i_sub\"> (Caio) Duda 34' - 2º" +
                  depois + "<p align=\"right\">" + antes +
                  "<img src=\"i_golv\"> Elias 39' - 2º (perdeu penalti)" + depois + "<p align=\"left\">" +
                  antes + "<img src=\"i_ct\"> Duda 40' - 2º" + depois);
}

// The expected lines start at the starter Pipoca, who carries the M and the injury icon, and
// follow the substitutions through Caio to Duda, whose rating 7 comes from his performance record.
TEST_F(arquivo_teste, escalacao_com_notas_e_cadeia_de_substitutos) {
    auto& arq = m.arquivo;
    // Home: Índio played it all with a 0 rating; Duda came on for Caio, who had come on for Pipoca
    // (injured); a record of another match and one of the away club stay out.
    arq.atuacoes.push_back({0, 1, 1, 0.0f, 1, {}, 0, 0, 0});
    arq.atuacoes.push_back({0, 4, 14, 7.0f, 1, {}, 0, 0, 0});
    arq.atuacoes.push_back({0, 5, 23, 6.5f, 1, {}, 1, 0, 1});
    arq.atuacoes.push_back({1, 6, 23, 9.0f, 1, {}, 0, 0, 0});
    arq.atuacoes_substituidos.push_back({2, 3, 120, 6.0f, 0, 0, 0, 1});
    // Of the two Caio-to-Duda records, the panel shows one line, and Caio's rating reads s/n,
    // which matches the record holding 0.0f.
    arq.atuacoes_substituidos.push_back({3, 4, 150, 0.0f, 0, 0, 0, 0});
    arq.atuacoes_substituidos.push_back({3, 4, 150, 5.0f, 1, 0, 0, 0});
    EXPECT_EQ(html_escalacao_painel(m, 0, 0),
              "G<ind x=\"12\"> - Índio<ind x=\"165\">s/n<BR>"
              "M<ind x=\"12\"> - Pipoca<img src=\"i_ct\"> 14/2º <ind x=\"165\">6<BR>"
              "<ind x=\"12\"><img src=\"i_sub\"> Caio 29/2º <ind x=\"165\">s/n<BR>"
              "<ind x=\"12\"><img src=\"i_sub\"> Duda<ind x=\"165\">7<BR>");
    EXPECT_EQ(html_escalacao_painel(m, 0, 1),
              "A<ind x=\"12\"> - Elias<img src=\"i_ct\"><ind x=\"165\">6.5<BR>");
    // A side outside 0 and 1 and a match outside the archive both give an empty panel.
    EXPECT_EQ(html_escalacao_painel(m, 0, 3), "");
    EXPECT_EQ(html_escalacao_painel(m, 5, 0), "");

    // A chain that loops back on itself stops after three changes.
    arq.atuacoes_substituidos.push_back({4, 2, 170, 5.0f, 0, 0, 0, 0});
    const std::string com_laco = html_escalacao_painel(m, 0, 0);
    std::size_t subs = 0;
    // Each search restarts one character after the last hit, so every "i_sub" icon is counted
    // once.
    for (std::size_t i = com_laco.find("i_sub"); i != std::string::npos; i = com_laco.find("i_sub", i + 1))
        ++subs;
    EXPECT_EQ(subs, 3u);
}

TEST_F(arquivo_teste, partida_inicial_do_primeiro_humano) {
    // No club is human yet, so no match qualifies and the result is −1.
    EXPECT_EQ(primeira_partida_humana(m, 0, 2), -1);
    m.times[3].humano = 1;
    EXPECT_EQ(primeira_partida_humana(m, 0, 2), 1);
    // The range (0, 1) covers only match 0, so match 1, the one with the human club, is left out.
    EXPECT_EQ(primeira_partida_humana(m, 0, 1), -1);
    // The coaches' turn order decides before the clubs' flags.
    m.estado.num_humanos = 2;
    m.estado.clubes_humanos[0] = 3;
    m.estado.clubes_humanos[1] = 0;
    m.times[0].humano = 1;
    EXPECT_EQ(primeira_partida_humana(m, 0, 2), 1);
    // An entry of −1 is passed over and the next coach's club 0 decides; an end of 99 past the
    // archive size still gives match 0.
    m.estado.clubes_humanos[0] = -1;
    EXPECT_EQ(primeira_partida_humana(m, 0, 2), 0);
    EXPECT_EQ(primeira_partida_humana(m, 0, 99), 0);
}
