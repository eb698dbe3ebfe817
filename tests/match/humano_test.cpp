// A human side played through the scripted decisions: injury dialog, penalties for and against it, the
// shootout takers, and whole matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "match/decisoes_roteiro.h"
#include "match/disciplina.h"
#include "match/disputa_penaltis.h"
#include "match/observador.h"
#include "match/partida.h"
#include "match/penaltis.h"
#include "mundo_partida.h"

using namespace teste_partida;

namespace {

class gravador_ : public observador_partida {
  public:
    std::vector<std::string> sons;
    std::vector<std::int32_t> eventos;
    void som(std::string_view alias) override { sons.emplace_back(alias); }
    void lesao(const Mundo&, std::int32_t, std::int32_t evento) override { eventos.push_back(evento); }
    void substituicao(const Mundo&, std::int32_t, std::int32_t evento) override { eventos.push_back(evento); }
    void penalti(const Mundo&, std::int32_t, std::int32_t evento) override { eventos.push_back(evento); }
};

std::vector<std::int32_t> do_clube(std::int32_t clube, const std::vector<std::int32_t>& ns) {
    std::vector<std::int32_t> r;
    for (std::int32_t n : ns)
        r.push_back(jogador_do(clube, n));
    return r;
}

// The home club is human; the group is displayed (a person can be asked).
class HumanoTest : public ::testing::Test {
  protected:
    Mundo m = mundo_dois_clubes(19, 60, 60, true, false);
    decisoes_roteiro roteiro;
    gravador_ gravador;
    std::int32_t jogo = 0;

    void SetUp() override {
        m.decisor = &roteiro;
        m.observador = &gravador;
        m.fluxo_rapido = false;
        jogo = jogo_manual(m);
    }
    jogo_& j() { return m.jogos[jogo]; }
    escalacao_& lado(std::int32_t t) { return m.escalacoes[j().escalacao[t]]; }
    void prepara_passo(std::int32_t posse, std::int32_t zona, std::int32_t pendente) {
        j().posse_bola = posse;
        j().zona_bola = zona;
        j().codigo_pendente = pendente;
        j().passo = 40;
    }
};

} // namespace

TEST_F(HumanoTest, DialogoDeLesaoEscolheOSubstituto) {
    roteiro.substitutos = {jogador_do(0, 13)};
    prepara_passo(time_casa, 11, pendente_cartao);
    m.rng.impoe({0, 0, 1, 0}); // the atacante on slot 24, injured, not seriously
    const std::int32_t ev = passo_partida(m, jogo);
    ASSERT_EQ(roteiro.pedidos_lesao.size(), 1u);
    const pedido_lesao_& p = roteiro.pedidos_lesao[0];
    EXPECT_EQ(p.lesionado, jogador_do(0, 15));
    EXPECT_EQ(p.clube, 0);
    EXPECT_EQ(p.equipe, time_casa);
    // Bench players by position: laterais, zagueiros, meio-campos, atacantes; no goalkeeper.
    EXPECT_EQ(p.candidatos, do_clube(0, {4, 7, 8, 13, 16, 17}));
    EXPECT_FALSE(p.improvisar_goleiro);
    EXPECT_EQ(p.sugestao, jogador_do(0, 16));
    EXPECT_EQ(gravador.sons, std::vector<std::string>{"contusao"});
    ASSERT_GE(ev, 0);
    EXPECT_EQ(m.eventos_do_dia[ev].extra, jogador_do(0, 13));
    EXPECT_EQ(lado(time_casa).titulares[2], jogador_do(0, 13));
    EXPECT_EQ(lado(time_casa).reservas[4], -1);
    // The observer heard of the injury and of the substitution after it.
    EXPECT_EQ(gravador.eventos, (std::vector<std::int32_t>{ev, ev + 1}));
}

// An injured goalkeeper: bench goalkeepers only; without one, "Improvisar como goleiro:" over the
// outfield bench. An answer not offered counts as the computer's.
TEST_F(HumanoTest, GoleiroLesionadoNoDialogo) {
    const std::int32_t casa = j().escalacao[time_casa];
    roteiro.substitutos = {jogador_do(0, 13)};
    m.rng.impoe({0, 1, 1}); // first slot tried, then the keeper swap, injured
    lesao_ l = lesao_apos_falta(m, casa, 11, jogo);
    EXPECT_EQ(l.lesionado, jogador_do(0, 0));
    EXPECT_EQ(roteiro.pedidos_lesao.back().candidatos, do_clube(0, {1}));
    EXPECT_EQ(l.substituto, jogador_do(0, 1)); // n13 was not offered
    EXPECT_EQ(lado(time_casa).titulares[entrada_goleiro], jogador_do(0, 1));

    lado(time_casa).titulares[entrada_goleiro] = jogador_do(0, 0);
    m.jogadores[jogador_do(0, 0)].escalado = 1;
    lado(time_casa).reservas = {0, jogador_do(0, 4), jogador_do(0, 16), 0, 0, 0, 0, 0}; // no goalkeeper
    roteiro.substitutos = {jogador_do(0, 16)};
    m.rng.impoe({0, 1, 1});
    l = lesao_apos_falta(m, casa, 11, jogo);
    EXPECT_TRUE(roteiro.pedidos_lesao.back().improvisar_goleiro);
    EXPECT_EQ(roteiro.pedidos_lesao.back().candidatos, do_clube(0, {4, 16}));
    EXPECT_EQ(l.substituto, jogador_do(0, 16));
}

// A human side takes a penalty after a booked foul: it picks the taker from its players on the pitch.
TEST_F(HumanoTest, PenaltiDoHumano) {
    roteiro.batedores = {jogador_do(0, 9)};
    prepara_passo(time_casa, 11, pendente_lesao);
    // penalty roll, build-up line 1, scored, outcome line 5
    m.rng.impoe({95, 1, 0, 5});
    const std::int32_t ev = passo_partida(m, jogo);
    ASSERT_EQ(roteiro.pedidos_batedor.size(), 1u);
    const pedido_batedor_& p = roteiro.pedidos_batedor[0];
    EXPECT_EQ(p.candidatos, do_clube(0, {0, 2, 5, 6, 3, 10, 9, 12, 11, 15, 14}));
    EXPECT_EQ(p.sugestao, jogador_do(0, 6)); // no designated taker: the highest entry on the pitch
    EXPECT_EQ(p.goleiro, jogador_do(1, 0));
    ASSERT_EQ(roteiro.penaltis_mostrados.size(), 1u);
    const lance_penalti_& l = roteiro.penaltis_mostrados[0];
    EXPECT_TRUE(l.gol);
    EXPECT_FALSE(l.contra_humano);
    EXPECT_EQ(l.linhas, (std::vector<std::string>{"Enfia um bicudo na bola e...",
                                                  "Cobrança perfeita de Casa 10! Gol!!!"}));
    EXPECT_EQ(gravador.sons.front(), "penalty");
    ASSERT_GE(ev, 0);
    EXPECT_EQ(m.eventos_do_dia[ev].tipo, evento_gol_penalti);
    EXPECT_EQ(m.eventos_do_dia[ev].jogador, jogador_do(0, 9));
    EXPECT_EQ(j().gols[time_casa], 1);
    EXPECT_EQ(j().penaltis_batidos[time_casa], 1);
    EXPECT_EQ(j().zona_bola, 8);
}

// A computer side's penalty against a human side whose goalkeeper entry is empty: the first player on
// the pitch stands as keeper (no goleiro is on it).
TEST_F(HumanoTest, PenaltiContraHumanoSemGoleiro) {
    lado(time_casa).titulares[entrada_goleiro] = 0;
    // opening line 2, build-up 3, the kick misses, outcome line 0
    m.rng.impoe({2, 3, 99, 0});
    const penalti_ p = penalti_contra_humano(m, jogo, time_fora);
    EXPECT_EQ(p.batedor, jogador_do(1, 6));
    EXPECT_EQ(p.resultado, penalti_perdido);
    ASSERT_EQ(roteiro.penaltis_mostrados.size(), 1u);
    const lance_penalti_& l = roteiro.penaltis_mostrados[0];
    EXPECT_TRUE(l.contra_humano);
    EXPECT_EQ(l.goleiro, jogador_do(0, 14));
    EXPECT_EQ(l.linhas, (std::vector<std::string>{"Fora 7 ajeita com carinho.", "Manda uma bomba e...",
                                                  "Grande defesa de Casa 15!"}));
    EXPECT_EQ(gravador.sons, std::vector<std::string>{"penalty"});
    EXPECT_TRUE(roteiro.pedidos_batedor.empty());
}

TEST_F(HumanoTest, OrdemDosBatedoresNaDisputa) {
    const std::vector<std::int32_t> ordem = do_clube(0, {14, 15, 9, 10, 11, 12, 2, 3, 5, 6, 0});
    roteiro.ordens = {ordem};
    m.rng.impoe(std::vector<std::int32_t>(10, 0)); // every kick scored: five each, then...
    const disputa_penaltis_ d = decide_disputa(m, 0, 1, jogo);
    ASSERT_EQ(roteiro.pedidos_ordem.size(), 1u);
    const pedido_ordem_penaltis_& p = roteiro.pedidos_ordem[0];
    const std::vector<std::int32_t> listados = do_clube(0, {0, 2, 5, 6, 3, 10, 9, 12, 11, 15, 14});
    EXPECT_EQ(p.disponiveis, listados);
    EXPECT_EQ(p.sugestao, std::vector<std::int32_t>(listados.rbegin(), listados.rend()));
    ASSERT_EQ(roteiro.disputas_mostradas.size(), 1u);
    for (std::size_t k = 0; k < d.cobrancas.size(); ++k) {
        if (d.cobrancas[k].equipe == time_casa) {
            EXPECT_EQ(d.cobrancas[k].batedor, ordem[(k / 2) % ordem.size()]);
        }
    }

    // An order that is not the players offered, each once: the automatic one.
    roteiro.ordens = {do_clube(0, {14, 14})};
    const disputa_penaltis_ d2 = decide_disputa(m, 0, 1, jogo);
    EXPECT_EQ(d2.cobrancas[0].batedor, jogador_do(0, 14)); // attackers first
    EXPECT_EQ(d2.cobrancas[2].batedor, jogador_do(0, 15));
}

// Nobody of the human side left on the pitch: the order screen still completes, with an empty order,
// and every kick of that side is missed.
TEST_F(HumanoTest, DisputaSemNinguemEmCampo) {
    for (std::int32_t e = 1; e <= num_titulares; ++e)
        m.jogadores[lado(time_casa).titulares[e]].escalado = 0;
    const disputa_penaltis_ d = decide_disputa(m, 0, 1, jogo);
    ASSERT_EQ(roteiro.pedidos_ordem.size(), 1u);
    EXPECT_TRUE(roteiro.pedidos_ordem[0].disponiveis.empty());
    EXPECT_EQ(d.vencedor, time_fora);
    EXPECT_EQ(d.gols_casa, 0);
    EXPECT_EQ(roteiro.disputas_mostradas.size(), 1u);
}

// Whole matches with the human home side: every question it meets goes through the decisions, none of
// its changes is the computer's tactical rule, and the score is its events. In the quick flow nobody is
// asked.
TEST_F(HumanoTest, PartidasInteirasPeloRoteiro) {
    std::size_t perguntas = 0;
    for (std::uint64_t semente = 1; semente <= 40; ++semente) {
        for (const bool rapido : {false, true}) {
            Mundo w = mundo_dois_clubes(semente, 60, 60, true, false);
            decisoes_roteiro r;
            w.decisor = &r;
            w.fluxo_rapido = rapido;
            const std::int32_t jg = prepara_jogo(w);
            joga_ate_o_fim(w);
            if (rapido) {
                EXPECT_TRUE(r.chamadas.empty());
            }
            perguntas += r.chamadas.size();
            for (const pedido_lesao_& p : r.pedidos_lesao)
                EXPECT_TRUE(p.candidatos.empty() ||
                            std::count(p.candidatos.begin(), p.candidatos.end(), p.sugestao));
            for (const evento_& e : w.eventos_do_dia)
                EXPECT_FALSE(e.tipo == evento_substituicao && e.clube == 0);
            std::int32_t gols_casa = 0;
            for (const evento_& e : w.eventos_do_dia)
                gols_casa += e.clube == 0 && (e.tipo == evento_gol || e.tipo == evento_gol_contra ||
                                              e.tipo == evento_gol_falta || e.tipo == evento_gol_penalti);
            EXPECT_EQ(w.jogos[jg].gols[time_casa], gols_casa);
        }
    }
    EXPECT_GT(perguntas, 0u);
}
