// The computer clubs' market on a small Brazilian world: the season window's choices pinned by seed and
// its guarantees (no seller stripped below what it keeps, no squad past 30, the human club left alone,
// last window's purchases kept out of the next), the daily trades, the offers and loan requests that
// reach a human coach, and the computer auctions; the world's invariants hold after each.
#include "../setup/ajuda_novo_jogo.h"
#include "club/elenco_time.h"
#include "club/financas.h"
#include "database/varre_clubes.h"
#include "match/decisoes_roteiro.h"
#include "match/em_campo.h"
#include "sim/simulacao.h"
#include "transfers/leiloes_computador.h"
#include "transfers/mercado_computador.h"
#include "transfers/propostas.h"
#include "world/arredonda.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

class MercadoComputador : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 42);
        grava_nomes_teste(pasta_->caminho());
    }
    static void TearDownTestSuite() { pasta_.reset(); }

    void cria(std::uint64_t semente, std::int32_t modo = 4) {
        config_novo_jogo_ cfg = config_brasil(pasta_->caminho(), {});
        cfg.modo_divisoes = modo;
        cfg.num_humanos = 1;
        std::string erro;
        ASSERT_TRUE(novo_jogo_simulado(cfg, varre_clubes(pasta_->caminho()), semente, m, erro)) << erro;
        humano = m.estado.clubes_humanos[0];
        m.estado.clube_atual = humano;
    }
    void confere() const {
        const verificacao_ v = verifica_mundo(m);
        EXPECT_TRUE(v.ok) << v.mensagem;
    }
    std::int64_t caixa(std::int32_t c) const {
        return m.times[static_cast<std::size_t>(c)].caixa / escala_dinheiro;
    }
    const time_& t(std::int32_t c) const { return m.times[static_cast<std::size_t>(c)]; }

    static std::unique_ptr<pasta_temporaria> pasta_;
    Mundo m;
    std::int32_t humano = -1;
};

std::unique_ptr<pasta_temporaria> MercadoComputador::pasta_;

} // namespace

TEST(RegrasMercado, LimitesTetosEAcrescimos) {
    const struct {
        std::int32_t reputacao;
        std::int32_t limites[num_posicoes];
    } linhas[] = {{-1, {2, 3, 3, 5, 3}}, {0, {2, 3, 3, 5, 3}}, {2, {2, 3, 3, 5, 3}},
                  {3, {2, 3, 4, 6, 4}},  {4, {2, 4, 4, 6, 4}}, {5, {2, 4, 4, 6, 4}}};
    for (const auto& l : linhas)
        for (std::int32_t q = 0; q < num_posicoes; ++q)
            EXPECT_EQ(limite_excedente(l.reputacao, q), l.limites[q]) << l.reputacao << " " << q;
    EXPECT_EQ(limite_excedente(3, 7), 0);

    const struct {
        std::int32_t r, percentual;
    } acrescimos[] = {{0, 25},  {40, 25}, {41, 35}, {70, 35}, {71, 45},
                      {85, 45}, {86, 50}, {95, 50}, {96, 60}, {99, 60}};
    for (const auto& a : acrescimos)
        EXPECT_EQ(acrescimo_proposta(a.r), a.percentual) << a.r;
    EXPECT_EQ(teto_proposta(0), 200'000);
    EXPECT_EQ(teto_proposta(1), 15'000'000);
    EXPECT_EQ(teto_proposta(2), 5'000'000);
    EXPECT_EQ(teto_proposta(3), 3'000'000);
    EXPECT_EQ(teto_proposta(4), 800'000);
}

TEST(RegrasMercado, TrocasPorDiaFormatoETemporada) {
    Mundo m;
    m.rng.semeia(7);
    const struct {
        std::int32_t modo, dia, temporada, minimo, maximo;
    } casos[] = {{4, 1, 1, 3, 3},   {4, 59, 1, 3, 3},  {4, 60, 1, 1, 1},  {4, 92, 1, 1, 1},  {4, 93, 1, 5, 7},
                 {4, 101, 1, 5, 7}, {4, 102, 1, 3, 5}, {4, 300, 1, 3, 5}, {2, 62, 1, 3, 3},  {2, 63, 1, 1, 1},
                 {2, 119, 1, 1, 1}, {2, 120, 1, 0, 1}, {2, 135, 1, 0, 1}, {2, 136, 1, 2, 3}, {4, 1, 6, 6, 6},
                 {2, 136, 6, 5, 6}, {4, 60, 5, 1, 1}};
    for (const auto& c : casos) {
        m.estado.modo_divisoes = c.modo;
        std::set<std::int32_t> vistos;
        for (int k = 0; k < 200; ++k)
            vistos.insert(trocas_do_dia(m, c.dia, c.temporada));
        EXPECT_EQ(*vistos.begin(), c.minimo) << c.modo << " dia " << c.dia;
        EXPECT_EQ(*vistos.rbegin(), c.maximo) << c.modo << " dia " << c.dia;
    }
}

// Fixed seeds pin what the window does: how big its markets are, how many clubs buy in each round and
// who went where (a digest of the moves).
TEST_F(MercadoComputador, JanelaEscolhasPorSemente) {
    const struct {
        std::uint64_t semente;
        std::int32_t modo;
        resumo_janela_ esperado;
        std::uint64_t digesto;
    } casos[] = {
        {1, 4, {338, 41, 8, 253, 7}, 9808278817549974612ULL},
        {2, 4, {343, 41, 7, 253, 7}, 18440471446686927292ULL},
        {3, 2, {350, 41, 8, 254, 8}, 15638066993490286082ULL},
    };
    for (const auto& c : casos) {
        cria(c.semente, c.modo);
        lista_excedentes_temporada(m);
        const std::size_t antes = m.transferencias.size();
        std::vector<std::array<std::int32_t, num_posicoes>> posicoes;
        for (const time_& x : m.times)
            posicoes.push_back({x.nposicao[0], x.nposicao[1], x.nposicao[2], x.nposicao[3], x.nposicao[4]});
        const resumo_janela_ r = janela_transferencias(m);
        std::uint64_t digesto = 1469598103934665603ULL;
        for (std::size_t i = antes; i < m.transferencias.size(); ++i) {
            const transferencia_& x = m.transferencias[i];
            for (const std::int64_t v :
                 {std::int64_t{x.jogador}, std::int64_t{x.de}, std::int64_t{x.para}, std::int64_t{x.preco}})
                digesto = (digesto ^ static_cast<std::uint64_t>(v)) * 1099511628211ULL;
        }
        const std::string caso = "semente " + std::to_string(c.semente);
        EXPECT_EQ(r.mercado, c.esperado.mercado) << caso;
        EXPECT_EQ(r.compradores, c.esperado.compradores) << caso;
        EXPECT_EQ(r.compras_rodada1, c.esperado.compras_rodada1) << caso;
        EXPECT_EQ(r.excedentes, c.esperado.excedentes) << caso;
        EXPECT_EQ(r.compras_rodada2, c.esperado.compras_rodada2) << caso;
        EXPECT_EQ(digesto, c.digesto) << caso;
        EXPECT_EQ(m.transferencias.size() - antes,
                  static_cast<std::size_t>(r.compras_rodada1 + r.compras_rodada2))
            << caso;

        // What the window guarantees, whatever it chose.
        std::set<std::int32_t> comprados;
        for (std::size_t i = antes; i < m.transferencias.size(); ++i) {
            const transferencia_& x = m.transferencias[i];
            const jogador_& j = m.jogadores[static_cast<std::size_t>(x.jogador)];
            EXPECT_FALSE(clube_humano(m, x.de)) << caso;
            EXPECT_FALSE(clube_humano(m, x.para)) << caso;
            EXPECT_FALSE(j.junior) << caso;
            EXPECT_EQ(j.marca_transferencia, 1) << caso;
            EXPECT_EQ(x.preco, rnd_fracao(j.passe, escala_dinheiro)) << caso;
            comprados.insert(x.jogador);
        }
        for (std::size_t c2 = 0; c2 < m.times.size(); ++c2) {
            EXPECT_LE(m.times[c2].nelenco, max_profissionais) << caso;
            for (std::int32_t q = 0; q < num_posicoes; ++q) {
                if (m.times[c2].nposicao[q] < posicoes[c2][static_cast<std::size_t>(q)]) {
                    EXPECT_GE(m.times[c2].nposicao[q], minimo_manter[q]) << caso << " clube " << c2;
                }
            }
        }
        confere();

        // The next window leaves this window's purchases where they are.
        const std::size_t segunda = m.transferencias.size();
        janela_transferencias(m);
        for (std::size_t i = segunda; i < m.transferencias.size(); ++i)
            EXPECT_EQ(comprados.count(m.transferencias[i].jogador), 0u) << caso;
        confere();
    }
}

TEST_F(MercadoComputador, TrocasDoDiaEntreComputadoresGuardamOMinimo) {
    cria(11);
    std::int32_t feitas = 0;
    for (int dia = 0; dia < 40; ++dia) {
        const std::size_t antes = m.transferencias.size();
        std::vector<std::array<std::int32_t, num_posicoes>> posicoes;
        std::vector<std::int32_t> reputacoes;
        for (const time_& x : m.times) {
            posicoes.push_back({x.nposicao[0], x.nposicao[1], x.nposicao[2], x.nposicao[3], x.nposicao[4]});
            reputacoes.push_back(x.reputacao);
        }
        const std::int32_t p = troca_computador(m);
        if (p < 0) {
            EXPECT_EQ(m.transferencias.size(), antes);
            continue;
        }
        ++feitas;
        ASSERT_EQ(m.transferencias.size(), antes + 1);
        const transferencia_& x = m.transferencias.back();
        const jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
        EXPECT_EQ(j.time, x.para);
        EXPECT_FALSE(clube_humano(m, x.de));
        EXPECT_FALSE(clube_humano(m, x.para));
        EXPECT_FALSE(j.junior);
        EXPECT_GE(t(x.de).nposicao[j.posicao], minimo_posicao[j.posicao]);
        EXPECT_LE(std::abs(reputacoes[static_cast<std::size_t>(x.de)] -
                           reputacoes[static_cast<std::size_t>(x.para)]),
                  1);
        EXPECT_GE(t(x.para).divisao, 1);
        EXPECT_LE(t(x.para).nelenco, max_profissionais);
        confere();
    }
    EXPECT_GT(feitas, 0);
}

TEST_F(MercadoComputador, PropostaDeCompraSoComQuinzeJogadoresEOCompradorPaga) {
    cria(21);
    // With 14 players no offer ever comes.
    const std::int32_t cheio = t(humano).nelenco;
    m.times[static_cast<std::size_t>(humano)].nelenco = 14;
    for (int k = 0; k < 500; ++k)
        EXPECT_FALSE(sorteia_proposta_compra(m).has_value());
    m.times[static_cast<std::size_t>(humano)].nelenco = cheio;
    std::optional<pedido_proposta_compra_> p;
    for (int k = 0; k < 5000 && !p; ++k)
        p = sorteia_proposta_compra(m);
    ASSERT_TRUE(p.has_value());
    const jogador_& j = m.jogadores[static_cast<std::size_t>(p->jogador)];
    EXPECT_EQ(p->vendedor, humano);
    EXPECT_FALSE(clube_humano(m, p->comprador));
    EXPECT_GE(t(p->comprador).divisao, t(humano).divisao);
    EXPECT_LE(rnd_fracao(j.passe, escala_dinheiro), teto_proposta(t(p->comprador).divisao));
    EXPECT_GT(p->valor, rnd_fracao(j.passe, escala_dinheiro));
    // "Sim": no rescission fine, the buyer pays, the value becomes the offer.
    m.jogadores[static_cast<std::size_t>(p->jogador)].contrato_ate = data_do_dia(m) + 400;
    const std::int64_t cv = caixa(humano), cc = caixa(p->comprador);
    ASSERT_TRUE(aceita_proposta_compra(m, *p));
    EXPECT_EQ(j.time, p->comprador);
    EXPECT_EQ(caixa(humano), cv + p->valor);
    EXPECT_EQ(caixa(p->comprador), cc - p->valor);
    EXPECT_EQ(j.passe, p->valor * escala_dinheiro);
    confere();
    // The same offer cannot be taken twice.
    EXPECT_FALSE(aceita_proposta_compra(m, *p));
}

TEST_F(MercadoComputador, PropostaDeEmprestimoDoPrimeiroOferecido) {
    cria(31);
    EXPECT_FALSE(sorteia_proposta_emprestimo(m).has_value()); // nobody offered for loan
    std::vector<std::int32_t> dele;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        if (m.jogadores[p].time == humano && !m.jogadores[p].junior)
            dele.push_back(static_cast<std::int32_t>(p));
    ASSERT_GE(dele.size(), 3u);
    m.jogadores[static_cast<std::size_t>(dele[2])].emprestimo = 1;
    m.jogadores[static_cast<std::size_t>(dele[1])].emprestimo = 1;
    std::optional<pedido_proposta_emprestimo_> p;
    for (int k = 0; k < 50 && !p; ++k)
        p = sorteia_proposta_emprestimo(m);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->jogador, dele[1]);
    EXPECT_EQ(p->dono, humano);
    EXPECT_EQ(t(p->clube).divisao, p->divisao);
    const std::int32_t d = t(humano).divisao;
    EXPECT_TRUE(p->divisao == d || p->divisao == d - 1 || (d == 1 && p->divisao <= 3))
        << d << " " << p->divisao;
    ASSERT_TRUE(aceita_proposta_emprestimo(m, *p));
    const jogador_& j = m.jogadores[static_cast<std::size_t>(p->jogador)];
    EXPECT_EQ(j.time, p->clube);
    EXPECT_EQ(j.emprestimo, 2);
    EXPECT_EQ(m.emprestimos.back().dono, humano);
    confere();
}

TEST_F(MercadoComputador, OfertasDoDiaPassamPelasDecisoes) {
    cria(41);
    std::int32_t emprestavel = -1;
    for (std::size_t p = 1; p < m.jogadores.size() && emprestavel < 0; ++p)
        if (m.jogadores[p].time == humano && !m.jogadores[p].junior && m.jogadores[p].posicao == meio_campo)
            emprestavel = static_cast<std::int32_t>(p);
    ASSERT_GT(emprestavel, 0);
    m.jogadores[static_cast<std::size_t>(emprestavel)].emprestimo = 1;
    decisoes_roteiro d;
    // Nothing on the first screen.
    EXPECT_FALSE(propostas_do_dia(m, d, true).emprestimo.has_value());
    EXPECT_TRUE(d.chamadas.empty());
    // Refused: nothing moves; accepted: the loan is made.
    d.propostas_emprestimo = {false, true};
    d.propostas_compra = {false, false, false, false};
    propostas_do_dia_ r;
    for (int k = 0; k < 20 && !r.emprestimo; ++k)
        r = propostas_do_dia(m, d, false);
    ASSERT_TRUE(r.emprestimo.has_value());
    EXPECT_FALSE(r.emprestado);
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(emprestavel)].time, humano);
    r = {};
    for (int k = 0; k < 20 && !r.emprestimo; ++k)
        r = propostas_do_dia(m, d, false);
    ASSERT_TRUE(r.emprestimo.has_value());
    EXPECT_TRUE(r.emprestado);
    EXPECT_NE(m.jogadores[static_cast<std::size_t>(emprestavel)].time, humano);
    EXPECT_EQ(d.pedidos_proposta_emprestimo.size(), 2u);
    confere();
}

TEST_F(MercadoComputador, LeilaoDoComputadorComLanceHumano) {
    cria(51);
    // A computer club with 26 players and a listed forward.
    std::int32_t vendedor = 0;
    while (clube_humano(m, vendedor))
        ++vendedor;
    std::int32_t listado = -1;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        jogador_& j = m.jogadores[p];
        if (j.time == vendedor && !j.junior && j.posicao == atacante && listado < 0) {
            j.avenda = 1;
            listado = static_cast<std::int32_t>(p);
        } else if (j.time >= 0 && !clube_humano(m, j.time)) {
            j.avenda = 0;
        }
    }
    ASSERT_GT(listado, 0);
    // The only club that qualifies by size is this one.
    m.paises.resize(1);
    for (std::size_t c = 0; c < m.times.size(); ++c) {
        m.times[c].nelenco = static_cast<std::int32_t>(c) == vendedor ? 26 : std::min(m.times[c].nelenco, 22);
        m.times[c].disponiveis =
            static_cast<std::int32_t>(c) == vendedor ? 26 : std::min(m.times[c].disponiveis, 15);
    }
    m.times[static_cast<std::size_t>(vendedor)].nposicao[atacante] = 3;
    EXPECT_EQ(jogador_do_leilao(m, -1), listado);
    // The previous seller is passed over by the scan; the random tries want more than 15 available.
    m.times[static_cast<std::size_t>(vendedor)].disponiveis = 15;
    EXPECT_EQ(jogador_do_leilao(m, vendedor), -1);
    m.times[static_cast<std::size_t>(vendedor)].disponiveis = 16;
    EXPECT_EQ(jogador_do_leilao(m, vendedor), listado);

    // The human bids in turn; whatever the outcome the world stays whole.
    conta_elencos(m, data_do_dia(m));
    m.times[static_cast<std::size_t>(humano)].caixa = std::int64_t{100'000'000} * escala_dinheiro;
    marca_caixa_inicial(m);
    decisoes_roteiro d;
    d.lances = {50'000'000};
    m.times[static_cast<std::size_t>(vendedor)].nelenco = 26;
    m.times[static_cast<std::size_t>(vendedor)].disponiveis = 26;
    m.times[static_cast<std::size_t>(vendedor)].nposicao[atacante] = 3;
    const std::vector<aviso_leilao_> r = leiloes_computador(m, d, 1);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(d.pedidos_lance.size(), 1u);
    EXPECT_EQ(d.pedidos_lance[0].clube, humano);
    EXPECT_EQ(d.pedidos_lance[0].jogador, listado);
    ASSERT_EQ(d.leiloes_mostrados.size(), 1u);
    EXPECT_NE(r[0].comprador, -1);
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(listado)].time, r[0].comprador);
    conta_elencos(m, data_do_dia(m));
    confere();
}
