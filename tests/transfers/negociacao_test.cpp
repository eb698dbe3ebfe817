// The answers of the market: a computer club's acceptance by position and depth, the player's wish to come
// by reputation and division, the loan's, the raised salary, the day's sale of a listed player and the
// selling club's replacement purchase.
#include "../setup/ajuda_novo_jogo.h"
#include "careers/emails.h"
#include "database/varre_clubes.h"
#include "match/em_campo.h"
#include "sim/simulacao.h"
#include "transfers/negociacao.h"
#include "world/arredonda.h"
#include "world/formatacao.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

#include <gtest/gtest.h>

namespace {

// Two clubs and one player of club 0 worth 1 000 000.
struct mundo_negocio {
    Mundo m;
    mundo_negocio() {
        m.times.resize(2);
        m.jogadores.resize(2);
        // Player 0 is left with no club, so only player 1 belongs to club 0. The other file's
        // tests also treat player 0 as no player: a transfer of player 0 fails.
        m.jogadores[0].time = -1;
        jogador_& j = m.jogadores[1];
        j.time = 0;
        // The value is stored in scaled units, while the offers given to clube_aceita_oferta are
        // whole units. An offer of 1 000 000 therefore equals this value.
        j.passe = 1'000'000 * escala_dinheiro;
        j.forca = 60;
        j.idade = 26;
    }
    // Player 1 is the one negotiated, club 0 is his club and the seller, and club 1 is the buyer.
    jogador_& j() { return m.jogadores[1]; }
    time_& vendedor() { return m.times[0]; }
    time_& comprador() { return m.times[1]; }
};

} // namespace

// Each case pins the exact threshold: the minimum offer is accepted and one unit less is refused.
// For example, a lone goalkeeper needs 2 500 000, two and a half times his value, and reports
// reposicao. Four goalkeepers let him go at 1 500 000.
TEST(Negociacao, ClubeAceitaPelaPosicaoEPeloElenco) {
    const struct {
        std::int32_t posicao, na_posicao;
        std::int64_t minimo; // the smallest offer accepted, value 1 000 000
        bool reposicao;
    } casos[] = {
        {goleiro, 1, 2'500'000, true},     {goleiro, 2, 2'000'000, false},
        {goleiro, 4, 1'500'000, false},    {lateral, 1, 2'200'000, true},
        {lateral, 3, 2'000'000, false},    {lateral, 4, 1'200'000, false},
        {zagueiro, 2, 2'000'000, false},   {meio_campo, 2, 2'200'000, false},
        {meio_campo, 3, 1'200'000, false}, {meio_campo, 4, 2'000'000, false},
        {meio_campo, 7, 1'200'000, false}, {atacante, 3, 1'300'000, false},
    };
    for (const auto& c : casos) {
        mundo_negocio w;
        w.j().posicao = c.posicao;
        // nposicao is indexed by the position constant and holds how many players the seller has
        // there.
        w.vendedor().nposicao[c.posicao] = c.na_posicao;
        const aceite_clube_ sim = clube_aceita_oferta(w.m, 1, c.minimo);
        EXPECT_TRUE(sim.aceita) << c.posicao << '/' << c.na_posicao;
        EXPECT_EQ(sim.reposicao, c.reposicao) << c.posicao << '/' << c.na_posicao;
        // A case passes only if its threshold is exact: minimo accepted and minimo - 1 refused.
        EXPECT_FALSE(clube_aceita_oferta(w.m, 1, c.minimo - 1).aceita) << c.posicao << '/' << c.na_posicao;
    }
    // A listed player goes for his value, even below his asking price.
    mundo_negocio w;
    // The asking price of 3 000 000 does not bind. The listed player is accepted at exactly his
    // value and refused one unit below it.
    w.j().avenda = 1;
    w.j().preco_venda = 3'000'000 * escala_dinheiro;
    w.vendedor().nposicao[0] = 1;
    EXPECT_TRUE(clube_aceita_oferta(w.m, 1, 1'000'000).aceita);
    EXPECT_FALSE(clube_aceita_oferta(w.m, 1, 999'999).aceita);
    // Player 0 belongs to no club here, so even five times the value is refused.
    EXPECT_FALSE(clube_aceita_oferta(w.m, 0, 5'000'000).aceita);
}

// The cases vary the seller's and buyer's reputations and the player's age. aumento is the
// percentage the player asks on his salary. For example, a 5-reputation seller's player aged 26
// asks 200 from a 3-reputation buyer, which triples his salary, as salario_com_aumento shows.
TEST(Negociacao, VontadeDoJogadorPelaReputacao) {
    const struct {
        std::int32_t rs, rb, idade;
        bool europa_fora; // a strong European league's player, a buyer outside Europe
        resposta_jogador resposta;
        std::int32_t aumento;
    } casos[] = {
        {5, 2, 26, false, resposta_jogador::recusa, 0},    {5, 3, 26, false, resposta_jogador::aumento, 200},
        {5, 3, 30, false, resposta_jogador::aumento, 100}, {5, 4, 24, false, resposta_jogador::aumento, 90},
        {5, 4, 29, false, resposta_jogador::aumento, 70},  {5, 4, 30, false, resposta_jogador::aumento, 100},
        {5, 5, 26, false, resposta_jogador::aceita, 0},    {5, 5, 26, true, resposta_jogador::aumento, 70},
        {4, 0, 26, false, resposta_jogador::recusa, 0},    {4, 2, 26, false, resposta_jogador::aumento, 50},
        {4, 3, 26, false, resposta_jogador::aceita, 0},    {3, 0, 26, true, resposta_jogador::recusa, 0},
        {3, 1, 26, false, resposta_jogador::aumento, 20},  {3, 2, 26, false, resposta_jogador::aceita, 0},
        {2, 0, 26, true, resposta_jogador::aumento, 20},   {2, 1, 26, false, resposta_jogador::aceita, 0},
        {1, 0, 26, false, resposta_jogador::aceita, 0},
    };
    for (const auto& c : casos) {
        mundo_negocio w;
        w.vendedor().reputacao = c.rs;
        w.comprador().reputacao = c.rb;
        w.j().idade = c.idade;
        // Only the seller's country changes, to 104. The buyer stays in pais_brasil, which is the
        // pairing the europa_fora field names. With it, equal reputations of 5 turn an acceptance
        // into a 70 % raise.
        w.vendedor().pais = c.europa_fora ? 104 : pais_brasil;
        w.comprador().pais = pais_brasil;
        // The arguments are player 1 and buyer club 1.
        const vontade_ v = vontade_jogador(w.m, 1, 1);
        EXPECT_EQ(v.resposta, c.resposta) << c.rs << '/' << c.rb << '/' << c.idade;
        EXPECT_EQ(v.aumento, c.aumento) << c.rs << '/' << c.rb << '/' << c.idade;
    }
}

// Each case sets the division mode, the seller's and buyer's divisions, the seller's nivel and the
// player's strength. It checks both the transfer answer and the loan answer. In mode 4, a move
// from division 1 to 2 asks 300 at strength 50 and 400 at strength 51. At nivel 20 the same move
// is refused.
TEST(Negociacao, DivisoesNaVendaENoEmprestimo) {
    const struct {
        std::int32_t modo, ds, db, nivel, forca;
        bool listado;
        resposta_jogador resposta;
        std::int32_t aumento;
        bool emprestimo;
    } casos[] = {
        {2, 1, 2, 19, 60, false, resposta_jogador::aumento, 300, true},
        {2, 1, 2, 21, 60, false, resposta_jogador::recusa, 0, false},
        {2, 1, 2, 21, 60, true, resposta_jogador::aumento, 300, false},
        {2, 2, 3, 21, 60, false, resposta_jogador::aceita, 0, true},
        {2, 2, 1, 25, 60, false, resposta_jogador::aceita, 0, true},
        {4, 1, 2, 19, 50, false, resposta_jogador::aumento, 300, true},
        {4, 1, 2, 19, 51, false, resposta_jogador::aumento, 400, true},
        {4, 1, 2, 20, 51, false, resposta_jogador::recusa, 0, false},
        {4, 1, 3, 19, 40, false, resposta_jogador::aumento, 300, true},
        {4, 1, 3, 19, 41, false, resposta_jogador::aumento, 500, true},
        {4, 1, 3, 20, 41, false, resposta_jogador::recusa, 0, true},
        {4, 1, 4, 10, 41, true, resposta_jogador::recusa, 0, false},
        {4, 2, 3, 19, 41, false, resposta_jogador::aumento, 200, true},
        {4, 2, 4, 18, 41, false, resposta_jogador::recusa, 0, true},
        {4, 2, 4, 17, 41, false, resposta_jogador::aumento, 300, true},
        {4, 2, 4, 19, 41, false, resposta_jogador::recusa, 0, false},
        {4, 3, 4, 25, 41, false, resposta_jogador::aceita, 0, true},
        {4, 1, 0, 10, 41, false, resposta_jogador::recusa, 0, false}, // a buyer in no division
    };
    for (const auto& c : casos) {
        mundo_negocio w;
        w.m.estado.modo_divisoes = c.modo;
        w.vendedor().divisao = c.ds;
        w.vendedor().nivel = c.nivel;
        w.comprador().divisao = c.db;
        w.j().forca = c.forca;
        w.j().avenda = c.listado;
        // avenda takes the bool case field directly. In mode 2, listing turns the refusal at nivel
        // 21 into a 300 raise, but the loan is still refused.
        const vontade_ v = vontade_divisao(w.m, 1, 1);
        const std::string caso = std::to_string(c.modo) + ":" + std::to_string(c.ds) + "->" +
                                 std::to_string(c.db) + " nível " + std::to_string(c.nivel);
        EXPECT_EQ(v.resposta, c.resposta) << caso;
        EXPECT_EQ(v.aumento, c.aumento) << caso;
        // The loan answer comes from the same setup. The buyer in division 0 gets neither a
        // transfer nor a loan.
        EXPECT_EQ(vontade_emprestimo(w.m, 1, 1), c.emprestimo) << caso;
    }
}

TEST(Negociacao, SalarioComAumentoEChanceDaVenda) {
    // The salary goes in scaled and comes out in whole units: 10 000 with a 200 % raise gives 30
    // 000.
    EXPECT_EQ(salario_com_aumento(10'000 * escala_dinheiro, 200), 30'000);
    // The expected total is a rounded base of 12 346 plus 2 469, its 20 % share.
    EXPECT_EQ(salario_com_aumento(12'345 * escala_dinheiro + 5'000, 20), 12'346 + 2'469); // halves to even
    // A zero salary stays zero whatever the raise.
    EXPECT_EQ(salario_com_aumento(0, 300), 0);
    // The daily sale chance is a percentage from the asking price against a value of 1 000 000. It
    // is 100 up to the value, 89 up to 1 000 999 and 69 from 1 001 000. It is zero above one and a
    // half times the value.
    const struct {
        std::int64_t preco;
        std::int32_t chance;
    } casos[] = {{900'000, 100},  {1'000'000, 100}, {1'000'001, 89}, {1'000'999, 89}, {1'001'000, 69},
                 {1'050'000, 69}, {1'050'001, 29},  {1'100'000, 29}, {1'100'001, 39}, {1'199'999, 39},
                 {1'200'000, 14}, {1'300'000, 14},  {1'300'001, 9},  {1'400'000, 9},  {1'400'001, 4},
                 {1'500'000, 4},  {1'500'001, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(chance_venda_diaria(c.preco, 1'000'000), c.chance) << c.preco;
}

namespace {

// The fixture writes a Brazilian database with seed 42, and test names, into one temporary folder
// shared by every test of the suite. It is removed after the last test.
class VendaDiaria : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 42);
        grava_nomes_teste(pasta_->caminho());
    }
    static void TearDownTestSuite() { pasta_.reset(); }
    static std::unique_ptr<pasta_temporaria> pasta_;
};

// A static data member needs this definition outside the class.
std::unique_ptr<pasta_temporaria> VendaDiaria::pasta_;

} // namespace

TEST_F(VendaDiaria, OListadoPeloValorSaiComAMensagemEOsLivrosFecham) {
    config_novo_jogo_ cfg = config_brasil(pasta_->caminho(), {});
    cfg.modo_divisoes = 4;
    cfg.num_humanos = 1;
    Mundo m;
    std::string erro;
    // ASSERT stops the test here if the new game fails and prints the error it returned.
    ASSERT_TRUE(novo_jogo_simulado(cfg, varre_clubes(pasta_->caminho()), 3, m, erro)) << erro;
    const std::int32_t humano = m.estado.clubes_humanos[0];
    m.estado.clube_atual = humano;
    std::int32_t p = -1;
    // The search starts at 1 to skip player 0. It stops at the first professional midfielder of
    // the human club.
    for (std::size_t i = 1; i < m.jogadores.size() && p < 0; ++i)
        if (m.jogadores[i].time == humano && !m.jogadores[i].junior && m.jogadores[i].posicao == meio_campo)
            p = static_cast<std::int32_t>(i);
    ASSERT_GT(p, 0);
    jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
    // Nobody wants him at twice his value.
    j.avenda = 1;
    // From the chance table, twice the value gives a zero chance, so no sale can happen.
    j.preco_venda = j.passe * 2;
    EXPECT_EQ(venda_diaria(m), 0);
    EXPECT_EQ(j.time, humano);
    // At his value he is always sold, to a computer club of the human's division.
    j.preco_venda = j.passe;
    // The price in whole units is checked against the buyer's ledger, its cash and the message.
    const std::int64_t preco = rnd_fracao(j.passe, escala_dinheiro);
    const std::size_t emails = m.emails.size();
    std::vector<std::int64_t> caixa_antes;
    // Every club's cash is snapshotted first, since the buyer is known only after the sale.
    for (const time_& t : m.times)
        caixa_antes.push_back(t.caixa);
    EXPECT_EQ(venda_diaria(m), 1);
    ASSERT_NE(j.time, humano);
    EXPECT_FALSE(clube_humano(m, j.time));
    EXPECT_EQ(m.times[static_cast<std::size_t>(j.time)].divisao,
              m.times[static_cast<std::size_t>(humano)].divisao);
    EXPECT_EQ(j.avenda, 0);
    // The buyer pays: its ledger books the purchase and nothing comes back to it.
    const std::int32_t comprador = j.time;
    EXPECT_EQ(m.financas[static_cast<std::size_t>(comprador)].compra_jogadores, preco);
    EXPECT_EQ(m.financas[static_cast<std::size_t>(comprador)].diversos, 0);
    // Cash is kept in scaled units, so the whole-unit price is multiplied back before comparing.
    EXPECT_EQ(m.times[static_cast<std::size_t>(comprador)].caixa,
              caixa_antes[static_cast<std::size_t>(comprador)] - preco * escala_dinheiro);
    ASSERT_EQ(m.emails.size(), emails + 1);
    const email_& e = m.emails.back();
    // The message is checked by its subject code, its value and its rendered body.
    EXPECT_EQ(e.assunto, 15);
    EXPECT_EQ(e.valor, preco);
    EXPECT_EQ(corpo_email(m, e), "O jogador que estava à venda foi vendido por " +
                                     dinheiro_extenso(static_cast<std::int32_t>(preco)));
    // verifica_mundo checks the world's invariants, such as the ledgers against the cash, after
    // the move.
    const verificacao_ v = verifica_mundo(m);
    EXPECT_TRUE(v.ok) << v.mensagem;

    // The selling club's replacement: a player of the position from a computer club with players to
    // spare, bought at his value.
    const std::int32_t vendedor = j.time;
    // The call returns the index of the player bought, or -1 if none is found.
    const std::int32_t reposto = compra_reposicao(m, vendedor, j.posicao, j.forca, preco);
    ASSERT_GT(reposto, 0);
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(reposto)].time, vendedor);
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(reposto)].posicao, j.posicao);
    const verificacao_ w = verifica_mundo(m);
    EXPECT_TRUE(w.ok) << w.mensagem;
    // No club of the test world has a third goalkeeper to spare.
    EXPECT_EQ(compra_reposicao(m, vendedor, goleiro, 50, 100'000'000), -1);
}
