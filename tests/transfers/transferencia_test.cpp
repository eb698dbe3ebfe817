// The transfer operation and the loans on a small Brazilian world: the money and the fine, the bills,
// the records, the player leaving his old club's line-ups and duties, the loan's end with and without
// room at the owner's; the world's invariants (the ledgers explain the cash) hold after every move.
#include "../setup/ajuda_novo_jogo.h"
#include "careers/emails.h"
#include "club/renovacao.h"
#include "club/financas.h"
#include "database/varre_clubes.h"
#include "match/em_campo.h"
#include "season/temporada_nova.h"
#include "sim/simulacao.h"
#include "transfers/transferencia.h"
#include "world/arredonda.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Transferencias : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 42);
        grava_nomes_teste(pasta_->caminho());
    }
    static void TearDownTestSuite() { pasta_.reset(); }

    void SetUp() override {
        config_novo_jogo_ cfg = config_brasil(pasta_->caminho(), {});
        cfg.modo_divisoes = 4;
        cfg.num_humanos = 2;
        std::string erro;
        ASSERT_TRUE(novo_jogo_simulado(cfg, varre_clubes(pasta_->caminho()), 5, m, erro)) << erro;
        humano = m.estado.clubes_humanos[0];
        outro_humano = m.estado.clubes_humanos[1];
        computador = 0;
        while (clube_humano(m, computador))
            ++computador;
    }

    // The first professional of a club, in player order.
    std::int32_t jogador_de(std::int32_t clube, std::int32_t pular = 0) const {
        for (std::size_t p = 1; p < m.jogadores.size(); ++p)
            if (m.jogadores[p].time == clube && !m.jogadores[p].junior && pular-- == 0)
                return static_cast<std::int32_t>(p);
        return -1;
    }
    std::int64_t caixa(std::int32_t c) const {
        return m.times[static_cast<std::size_t>(c)].caixa / escala_dinheiro;
    }
    void confere() const {
        const verificacao_ v = verifica_mundo(m);
        EXPECT_TRUE(v.ok) << v.mensagem;
    }

    static std::unique_ptr<pasta_temporaria> pasta_;
    Mundo m;
    std::int32_t humano = -1, outro_humano = -1, computador = -1;
};

std::unique_ptr<pasta_temporaria> Transferencias::pasta_;

} // namespace

TEST(MultaRescisao, PercentualPelosDiasQueFaltam) {
    const struct {
        std::int32_t dias, percentual;
    } casos[] = {{-1, 0},  {0, 12},   {30, 12},  {31, 15},  {60, 15},  {61, 20},  {90, 20},
                 {91, 22}, {180, 22}, {181, 25}, {360, 25}, {361, 30}, {723, 30}, {10000, 30}};
    for (const auto& c : casos)
        EXPECT_EQ(percentual_multa_rescisao(c.dias), c.percentual) << c.dias;
}

TEST_F(Transferencias, VendaDeUmHumanoComMultaEOsDoisLivros) {
    const std::int32_t p = jogador_de(humano);
    jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
    j.contrato_ate = data_do_dia(m) + 400; // 30 % of fine
    j.avenda = 1;
    m.times[static_cast<std::size_t>(humano)].capitao = p;
    m.times[static_cast<std::size_t>(humano)].batedor = p;
    m.escalacoes_padrao.push_back({});
    m.escalacoes_padrao.back().clube = humano;
    m.escalacoes_padrao.back().jogadores[3] = p;
    const std::int64_t salario = rnd_fracao(j.salario, escala_dinheiro);
    const std::int32_t folha_v = m.financas[static_cast<std::size_t>(humano)].salario_semanal;
    const std::int32_t folha_c = m.financas[static_cast<std::size_t>(computador)].salario_semanal;
    const std::int64_t cv = caixa(humano), cc = caixa(computador);
    const std::int32_t nv = m.times[static_cast<std::size_t>(humano)].nelenco;

    ASSERT_TRUE(transfere(m, p, computador, 1'000'000));
    EXPECT_EQ(j.time, computador);
    EXPECT_EQ(caixa(humano), cv + 700'000);
    EXPECT_EQ(caixa(computador), cc - 1'000'000);
    EXPECT_EQ(m.financas[static_cast<std::size_t>(humano)].venda_jogadores, 1'000'000);
    EXPECT_EQ(m.financas[static_cast<std::size_t>(humano)].multa_rescisao, 300'000);
    EXPECT_EQ(m.financas[static_cast<std::size_t>(computador)].compra_jogadores, 1'000'000);
    EXPECT_EQ(m.financas[static_cast<std::size_t>(humano)].salario_semanal, folha_v - salario);
    EXPECT_EQ(m.financas[static_cast<std::size_t>(computador)].salario_semanal, folha_c + salario);
    EXPECT_EQ(m.times[static_cast<std::size_t>(humano)].nelenco, nv - 1);
    // Ten weeks of contract (divisions of 10), flags cleared, the asking price back to the value.
    EXPECT_EQ(j.contrato_ate, data_do_dia(m) + 70);
    EXPECT_EQ(j.avenda, 0);
    EXPECT_EQ(j.preco_venda, j.passe);
    EXPECT_EQ(j.moral, 3);
    EXPECT_EQ(j.recem_transferido, 0); // a computer club bought him
    // He is nobody's captain, taker or default starter at his old club any more.
    EXPECT_NE(m.times[static_cast<std::size_t>(humano)].capitao, p);
    EXPECT_NE(m.times[static_cast<std::size_t>(humano)].batedor, p);
    EXPECT_EQ(m.escalacoes_padrao.back().jogadores[3], 0);
    ASSERT_EQ(m.transferencias.size(), 1u);
    EXPECT_EQ(m.transferencias[0].de, humano);
    EXPECT_EQ(m.transferencias[0].para, computador);
    EXPECT_EQ(m.transferencias[0].preco, 1'000'000);
    confere();

    // Accepting a computer club's offer costs no fine; between two humans the player waits a match.
    const std::int32_t q = jogador_de(humano);
    m.jogadores[static_cast<std::size_t>(q)].contrato_ate = data_do_dia(m) + 400;
    const std::int64_t antes = caixa(humano);
    ASSERT_TRUE(transfere(m, q, computador, 200'000, true));
    EXPECT_EQ(caixa(humano), antes + 200'000);
    const std::int32_t r = jogador_de(humano);
    ASSERT_TRUE(transfere(m, r, outro_humano, 50'000));
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(r)].recem_transferido, 1);
    confere();

    // Nothing for a move to his own club, a club outside the array or player 0.
    EXPECT_FALSE(transfere(m, r, outro_humano, 1));
    EXPECT_FALSE(transfere(m, r, 100000, 1));
    EXPECT_FALSE(transfere(m, 0, humano, 1));
    EXPECT_EQ(m.transferencias.size(), 3u);
}

TEST_F(Transferencias, EmprestimoVenceVoltaOuEsperaLugar) {
    const std::int32_t p = jogador_de(computador);
    ASSERT_TRUE(empresta(m, p, humano));
    jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
    EXPECT_EQ(j.time, humano);
    EXPECT_EQ(j.emprestimo, 2);
    EXPECT_EQ(j.contrato_ate, data_do_dia(m) + dias_emprestimo);
    EXPECT_EQ(emprestados_no_clube(m, humano), 1);
    EXPECT_EQ(m.transferencias.back().preco, 0);
    confere();

    // Not yet: nothing happens.
    EXPECT_EQ(vence_emprestimos(m), 0);
    // The day has come but the owner has 30 professionals: the loan waits, and only a human owner is told.
    m.emprestimos.back().fim = data_do_dia(m);
    const std::int32_t cheio = m.times[static_cast<std::size_t>(computador)].nelenco;
    m.times[static_cast<std::size_t>(computador)].nelenco = max_profissionais;
    const std::size_t emails = m.emails.size();
    EXPECT_EQ(vence_emprestimos(m), 0);
    EXPECT_EQ(j.time, humano);
    EXPECT_EQ(m.emails.size(), emails);
    m.times[static_cast<std::size_t>(computador)].nelenco = cheio;
    // With room he goes home with 120 days of contract, and the record ends.
    EXPECT_EQ(vence_emprestimos(m), 1);
    EXPECT_EQ(j.time, computador);
    EXPECT_EQ(j.emprestimo, 0);
    EXPECT_EQ(j.contrato_ate, data_do_dia(m) + dias_volta_emprestimo);
    EXPECT_EQ(m.emprestimos.back().jogador, -1);
    confere();

    // A human owner with a full squad is told by the inbox.
    const std::int32_t q = jogador_de(humano);
    ASSERT_TRUE(empresta(m, q, computador));
    m.emprestimos.back().fim = data_do_dia(m);
    m.times[static_cast<std::size_t>(humano)].nelenco = max_profissionais;
    EXPECT_EQ(vence_emprestimos(m), 0);
    ASSERT_EQ(m.emails.size(), emails + 1);
    EXPECT_EQ(assunto_email(m, m.emails.back()),
              m.jogadores[static_cast<std::size_t>(q)].nome.utf8() + " não pode voltar.");
}

TEST_F(Transferencias, CancelarOuComprarOEmprestado) {
    const std::int32_t p = jogador_de(computador);
    ASSERT_TRUE(empresta(m, p, humano));
    ASSERT_TRUE(cancela_emprestimo(m, p));
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(p)].time, computador);
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(p)].contrato_ate, data_do_dia(m) + dias_emprestimo);
    EXPECT_FALSE(cancela_emprestimo(m, p));
    confere();

    // Buying a borrowed player costs his value, whatever his asking price.
    const std::int32_t q = jogador_de(computador, 1);
    jogador_& j = m.jogadores[static_cast<std::size_t>(q)];
    j.preco_venda = j.passe * 3;
    ASSERT_TRUE(empresta(m, q, humano));
    const std::int32_t preco = preco_compra_emprestado(m, q);
    EXPECT_EQ(preco, rnd_fracao(j.passe, escala_dinheiro));
    const std::int64_t antes = caixa(humano);
    ASSERT_TRUE(compra_emprestado(m, q));
    EXPECT_EQ(caixa(humano), antes - preco);
    EXPECT_EQ(j.time, humano);
    EXPECT_EQ(j.emprestimo, 0);
    EXPECT_EQ(m.transferencias.back().de, computador);
    EXPECT_EQ(preco_compra_emprestado(m, q), 0);
    confere();
}

// An academy player is on no weekly bill: his moves leave both bills as they were, and he moves only into
// an academy with a free place.
TEST_F(Transferencias, JuniorNaoMexeNasFolhasESoEntraComVagaNaAcademia) {
    const auto junior_de = [&](std::int32_t clube) {
        for (std::size_t p = 1; p < m.jogadores.size(); ++p)
            if (m.jogadores[p].time == clube && m.jogadores[p].junior) return static_cast<std::int32_t>(p);
        return -1;
    };
    const auto folha = [&](std::int32_t c) { return m.financas[static_cast<std::size_t>(c)].salario_semanal; };
    enum class movimento { venda, emprestimo, saida };
    const struct {
        const char* nome;
        movimento mov;
        std::int32_t de, para;
    } casos[] = {{"venda", movimento::venda, humano, computador},
                 {"emprestimo", movimento::emprestimo, computador, humano},
                 {"saida", movimento::saida, outro_humano, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::int32_t p = junior_de(c.de);
        ASSERT_GT(p, 0);
        m.jogadores[static_cast<std::size_t>(p)].salario = 12'345 * escala_dinheiro;
        const std::int32_t fd = folha(c.de), fp = c.para >= 0 ? folha(c.para) : 0;
        bool feito = false;
        if (c.mov == movimento::venda) feito = transfere(m, p, c.para, 10'000);
        if (c.mov == movimento::emprestimo) feito = empresta(m, p, c.para);
        if (c.mov == movimento::saida) feito = deixa_o_clube(m, p);
        ASSERT_TRUE(feito);
        EXPECT_EQ(folha(c.de), fd);
        if (c.para >= 0) {
            EXPECT_EQ(folha(c.para), fp);
        }
        confere();
    }
    // A full academy takes nobody, by sale or by loan.
    const std::int32_t p = junior_de(computador);
    ASSERT_GT(p, 0);
    time_& h = m.times[static_cast<std::size_t>(humano)];
    const std::int32_t juniores = h.njuniores;
    h.njuniores = max_juniores;
    EXPECT_FALSE(transfere(m, p, humano, 10'000));
    EXPECT_FALSE(empresta(m, p, humano));
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(p)].time, computador);
    h.njuniores = max_juniores - 1;
    EXPECT_TRUE(transfere(m, p, humano, 10'000));
    h.njuniores = juniores + 1;
    confere();
}

// A loan move leaves the shirt number behind, both ways; while the loan runs nothing rewrites the
// borrowed player's contract date (the automatic renewal passes him by).
TEST_F(Transferencias, EmprestimoSemNumeroEComADataDoFim) {
    const std::int32_t p = jogador_de(computador);
    jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
    j.numero = 9;
    ASSERT_TRUE(empresta(m, p, humano));
    EXPECT_EQ(j.numero, 0);
    // The owner is full: the loan's day has passed and he is still here, his contract "ended".
    m.emprestimos.back().fim = data_do_dia(m) - 2;
    j.contrato_ate = data_do_dia(m) - 2;
    m.estado.opcontrato = 1;
    avisos_de_contrato(m, humano);
    EXPECT_EQ(j.contrato_ate, data_do_dia(m) - 2);
    // His own club's professional with an ended contract is renewed.
    std::int32_t q = jogador_de(humano);
    if (q == p) q = jogador_de(humano, 1);
    m.jogadores[static_cast<std::size_t>(q)].contrato_ate = data_do_dia(m) - 2;
    avisos_de_contrato(m, humano);
    EXPECT_GT(m.jogadores[static_cast<std::size_t>(q)].contrato_ate, data_do_dia(m));
    j.numero = 7;
    ASSERT_TRUE(cancela_emprestimo(m, p));
    EXPECT_EQ(j.numero, 0);
    confere();
}

TEST_F(Transferencias, VerificaMundoConfereAFolhaSemanal) {
    confere();
    m.financas[static_cast<std::size_t>(computador)].salario_semanal += 1;
    const verificacao_ v = verifica_mundo(m);
    EXPECT_FALSE(v.ok);
    EXPECT_NE(v.mensagem.find("salario_semanal"), std::string::npos) << v.mensagem;
}
