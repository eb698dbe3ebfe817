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
#include "transfers/leilao.h"
#include "transfers/mercado_computador.h"
#include "transfers/negociacao.h"
#include "transfers/propostas.h"
#include "world/arredonda.h"
#include "world/mundo.h"
#include "world/paises.h"
#include "world/verifica_mundo.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

namespace {

// Fixture for the computer-market tests. The suite writes the Brazilian data once into a shared
// temporary folder. Each test then calls cria with its own seed, which builds a fresh world with
// one human club. Nothing in the fixture fills m on its own, so every TEST_F calls cria before
// touching the world.
class MercadoComputador : public ::testing::Test {
  protected:
    // Runs once for the whole suite. Seed 42 fixes the written files, so every test starts from
    // the same data; only the world seed passed to cria varies.
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 42);
        grava_nomes_teste(pasta_->caminho());
    }
    // Drops the shared folder once all tests of the suite have run; pasta_ is static and would
    // otherwise outlive them.
    static void TearDownTestSuite() { pasta_.reset(); }

    // Builds the world for one test: modo is the division format (4 by default), and the seed
    // drives the simulated start. Calling it again replaces m, which is how one test runs several
    // seeds in turn.
    void cria(std::uint64_t semente, std::int32_t modo = 4) {
        config_novo_jogo_ cfg = config_brasil(pasta_->caminho(), {});
        cfg.modo_divisoes = modo;
        cfg.num_humanos = 1;
        std::string erro;
        ASSERT_TRUE(novo_jogo_simulado(cfg, varre_clubes(pasta_->caminho()), semente, m, erro)) << erro;
        humano = m.estado.clubes_humanos[0];
        // The human club becomes the current one as well as being listed among the human clubs.
        m.estado.clube_atual = humano;
    }
    // Runs the world-wide invariant check and prints its message on failure. It uses EXPECT, so
    // the test carries on past a broken invariant.
    void confere() const {
        const verificacao_ v = verifica_mundo(m);
        EXPECT_TRUE(v.ok) << v.mensagem;
    }
    // Cash in whole money units: the stored cash is scaled by escala_dinheiro, so the integer
    // division drops anything below one unit.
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

// Pins the pure market rules without a world. The limite_excedente table shows reputations -1, 0
// and 2 sharing the lowest row. Reputation 3 adds one to positions 2 to 4, and 4 also raises
// position 1. Position 0 stays at 2 throughout.
TEST(RegrasMercado, LimitesTetosEAcrescimos) {
    const struct {
        std::int32_t reputacao;
        std::int32_t limites[num_posicoes];
    } linhas[] = {{-1, {2, 3, 3, 5, 3}}, {0, {2, 3, 3, 5, 3}}, {2, {2, 3, 3, 5, 3}},
                  {3, {2, 3, 4, 6, 4}},  {4, {2, 4, 4, 6, 4}}, {5, {2, 4, 4, 6, 4}}};
    for (const auto& l : linhas)
        for (std::int32_t q = 0; q < num_posicoes; ++q)
            EXPECT_EQ(limite_excedente(l.reputacao, q), l.limites[q]) << l.reputacao << " " << q;
    // An index past the positions yields 0, not an out-of-range read.
    EXPECT_EQ(limite_excedente(3, 7), 0);

    // Each band is tested at both of its edges. Up to 40 gives 25 %, 41–70 gives 35, 71–85 gives
    // 45, 86–95 gives 50, and 96 and above gives 60.
    const struct {
        std::int32_t r, percentual;
    } acrescimos[] = {{0, 25},  {40, 25}, {41, 35}, {70, 35}, {71, 45},
                      {85, 45}, {86, 50}, {95, 50}, {96, 60}, {99, 60}};
    for (const auto& a : acrescimos)
        EXPECT_EQ(acrescimo_proposta(a.r), a.percentual) << a.r;
    // The ceiling falls from division 1 down to 4. Division 0, a club without a division, has the
    // smallest ceiling of all.
    EXPECT_EQ(teto_proposta(0), 200'000);
    EXPECT_EQ(teto_proposta(1), 15'000'000);
    EXPECT_EQ(teto_proposta(2), 5'000'000);
    EXPECT_EQ(teto_proposta(3), 3'000'000);
    EXPECT_EQ(teto_proposta(4), 800'000);
}

// For each case, trocas_do_dia is drawn 200 times and the smallest and largest results must equal
// the expected range. A range like 5–7 therefore needs both ends to actually come up. In season 1
// of the four-division format: days 1–59 give 3, days 60–92 give 1, days 93–101 give 5–7, and from
// 102 on 3–5. Season 6 raises the counts; season 5 on day 60 does not.
TEST(RegrasMercado, TrocasPorDiaFormatoETemporada) {
    Mundo m;
    // A fixed seed makes the 200 draws repeatable, so the min/max checks cannot flicker from run
    // to run.
    m.rng.semeia(7);
    const struct {
        std::int32_t modo, dia, temporada, minimo, maximo;
    } casos[] = {{4, 1, 1, 3, 3},   {4, 59, 1, 3, 3},  {4, 60, 1, 1, 1},  {4, 92, 1, 1, 1},  {4, 93, 1, 5, 7},
                 {4, 101, 1, 5, 7}, {4, 102, 1, 3, 5}, {4, 300, 1, 3, 5}, {2, 62, 1, 3, 3},  {2, 63, 1, 1, 1},
                 {2, 119, 1, 1, 1}, {2, 120, 1, 0, 1}, {2, 135, 1, 0, 1}, {2, 136, 1, 2, 3}, {4, 1, 6, 6, 6},
                 {2, 136, 6, 5, 6}, {4, 60, 5, 1, 1}};
    for (const auto& c : casos) {
        m.estado.modo_divisoes = c.modo;
        // std::set keeps its values ordered, so begin is the minimum drawn and rbegin the maximum.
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
    // Each seed pins the window's summary and a digest of every move it made. Any change to the
    // market's draws, or to their order, shifts these numbers.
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
        // The window runs after the season's surplus listing, the same order under which these
        // numbers were pinned.
        lista_excedentes_temporada(m);
        // Transfers already in the log from the simulated start are skipped. Only the window's own
        // moves are hashed and checked.
        const std::size_t antes = m.transferencias.size();
        // Snapshot of each club's count per position before the window, so the later check can
        // tell which positions lost players.
        std::vector<std::array<std::int32_t, num_posicoes>> posicoes;
        for (const time_& x : m.times)
            posicoes.push_back({x.nposicao[0], x.nposicao[1], x.nposicao[2], x.nposicao[3], x.nposicao[4]});
        const resumo_janela_ r = janela_transferencias(m);
        // Each move's player, origin, destination and price are XORed into the running 64-bit
        // value, which is then multiplied by a fixed odd constant. Reordering two moves or
        // changing any field alters the result; unsigned wrap-around is well defined.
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
        // Every purchase from both rounds appears in the log exactly once.
        EXPECT_EQ(m.transferencias.size() - antes,
                  static_cast<std::size_t>(r.compras_rodada1 + r.compras_rodada2))
            << caso;

        // What the window guarantees, whatever it chose.
        std::set<std::int32_t> comprados;
        // Checks every move of the window. Neither end is human, no academy player moves, the
        // player is marked 1, and the logged price is his value in whole units as produced by
        // rnd_fracao.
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
        // Squads never exceed max_profissionais. A position that shrank must still hold
        // minimo_manter for it; positions that grew or stayed the same are not checked.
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
        // A second window runs immediately. None of its moves may involve a player bought in the
        // first.
        janela_transferencias(m);
        for (std::size_t i = segunda; i < m.transferencias.size(); ++i)
            EXPECT_EQ(comprados.count(m.transferencias[i].jogador), 0u) << caso;
        confere();
    }
}

// Forty daily trades on one world. troca_computador returns the moved player, or a negative value
// when nothing is traded, and in that case the log must not grow.
TEST_F(MercadoComputador, TrocasDoDiaEntreComputadoresGuardamOMinimo) {
    cria(11);
    std::int32_t feitas = 0;
    for (int dia = 0; dia < 40; ++dia) {
        const std::size_t antes = m.transferencias.size();
        std::vector<std::array<std::int32_t, num_posicoes>> posicoes;
        std::vector<std::int32_t> reputacoes;
        // Reputations are copied before the trade so the gap check compares the two clubs as they
        // were when the trade was chosen.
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
        // The selling club keeps at least minimo_posicao at the position of the player it lost.
        EXPECT_GE(t(x.de).nposicao[j.posicao], minimo_posicao[j.posicao]);
        // Buyer and seller were at most one reputation step apart.
        EXPECT_LE(std::abs(reputacoes[static_cast<std::size_t>(x.de)] -
                           reputacoes[static_cast<std::size_t>(x.para)]),
                  1);
        // The buyer must be a club with a division, never one at division 0.
        EXPECT_GE(t(x.para).divisao, 1);
        EXPECT_LE(t(x.para).nelenco, max_profissionais);
        confere();
    }
    EXPECT_GT(feitas, 0);
}

// At 14 players, 500 draws never produce an offer. With the real squad size restored, up to 5000
// draws are tried until one comes.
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
    // Division numbers grow downward, so the buyer plays in the human's division or a lower one.
    EXPECT_GE(t(p->comprador).divisao, t(humano).divisao);
    // The player's value fits under the buyer's division ceiling, and the offer is strictly above
    // that value.
    EXPECT_LE(rnd_fracao(j.passe, escala_dinheiro), teto_proposta(t(p->comprador).divisao));
    EXPECT_GT(p->valor, rnd_fracao(j.passe, escala_dinheiro));
    // "Sim": no rescission fine, the buyer pays, the value becomes the offer.
    m.jogadores[static_cast<std::size_t>(p->jogador)].contrato_ate = data_do_dia(m) + 400;
    // Cash on both sides is read only after the contract is pushed out, so any difference comes
    // from the sale itself.
    const std::int64_t cv = caixa(humano), cc = caixa(p->comprador);
    // Acceptance moves the player and transfers exactly the offer between the two clubs, with
    // nothing else added. The player's stored value is rescaled to the offer.
    ASSERT_TRUE(aceita_proposta_compra(m, *p));
    EXPECT_EQ(j.time, p->comprador);
    EXPECT_EQ(caixa(humano), cv + p->valor);
    EXPECT_EQ(caixa(p->comprador), cc - p->valor);
    EXPECT_EQ(j.passe, p->valor * escala_dinheiro);
    confere();
    // The same offer cannot be taken twice.
    EXPECT_FALSE(aceita_proposta_compra(m, *p));
}

// Flag 1 marks a player as offered for loan. dele[2] is flagged before dele[1], yet the request
// must name dele[1], the earlier one in player order.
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
    // The lending division is the human's own or the next one down. From the first division, it
    // may be anything up to the third.
    EXPECT_TRUE(p->divisao == d || p->divisao == d + 1 || (d == 1 && p->divisao <= 3))
        << d << " " << p->divisao;
    ASSERT_TRUE(aceita_proposta_emprestimo(m, *p));
    const jogador_& j = m.jogadores[static_cast<std::size_t>(p->jogador)];
    EXPECT_EQ(j.time, p->clube);
    // Once lent, the flag changes from 1 to 2, and the loan record names the human as owner.
    EXPECT_EQ(j.emprestimo, 2);
    EXPECT_EQ(m.emprestimos.back().dono, humano);
    confere();
}

// One midfielder is offered for loan. With true, the first screen of the day, no request is drawn
// and no decision is asked.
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
    // Both loan requests reached the decision script; the refusal still counts as one ask.
    EXPECT_EQ(d.pedidos_proposta_emprestimo.size(), 2u);
    confere();
}

// Only the seller's first adult forward is listed. Every other computer-owned player is unlisted,
// while human-owned players are left as they were.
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
        // Only the seller gets 26 professionals and 26 available players; every other club is
        // capped at 22 and 15. By size, that leaves the seller as the only candidate.
        m.times[c].nelenco = static_cast<std::int32_t>(c) == vendedor ? 26 : std::min(m.times[c].nelenco, 22);
        m.times[c].disponiveis =
            static_cast<std::int32_t>(c) == vendedor ? 26 : std::min(m.times[c].disponiveis, 15);
    }
    m.times[static_cast<std::size_t>(vendedor)].nposicao[atacante] = 3;
    // With no previous seller (-1), the listed forward is found.
    EXPECT_EQ(jogador_do_leilao(m, -1), listado);
    // The previous seller is passed over by the scan; the random tries want more than 15 available.
    m.times[static_cast<std::size_t>(vendedor)].disponiveis = 15;
    // Naming the seller as the previous one removes it from the scan. The random tries then find
    // it again only when it has more than 15 available players, as the step from 15 to 16 shows.
    EXPECT_EQ(jogador_do_leilao(m, vendedor), -1);
    m.times[static_cast<std::size_t>(vendedor)].disponiveis = 16;
    EXPECT_EQ(jogador_do_leilao(m, vendedor), listado);

    // The human bids in turn; whatever the outcome the world stays whole.
    conta_elencos(m, data_do_dia(m));
    // The cash is set directly rather than through the ledger, and marca_caixa_inicial is called
    // before any money moves.
    m.times[static_cast<std::size_t>(humano)].caixa = std::int64_t{100'000'000} * escala_dinheiro;
    marca_caixa_inicial(m);
    decisoes_roteiro d;
    d.lances = {50'000'000};
    // conta_elencos above recounted the squads and replaced the hand-set sizes, so they are set
    // again before the auction.
    m.times[static_cast<std::size_t>(vendedor)].nelenco = 26;
    m.times[static_cast<std::size_t>(vendedor)].disponiveis = 26;
    m.times[static_cast<std::size_t>(vendedor)].nposicao[atacante] = 3;
    // A single computer auction. The human is asked once for a bid on the listed forward, and the
    // 50 million scripted bid is within his cash.
    const std::vector<aviso_leilao_> r = leiloes_computador(m, d, 1);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(d.pedidos_lance.size(), 1u);
    EXPECT_EQ(d.pedidos_lance[0].clube, humano);
    EXPECT_EQ(d.pedidos_lance[0].jogador, listado);
    ASSERT_EQ(d.leiloes_mostrados.size(), 1u);
    EXPECT_NE(r[0].comprador, -1);
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(listado)].time, r[0].comprador);
    // The auction moved a player, so the squad counts are recounted before the invariant check.
    conta_elencos(m, data_do_dia(m));
    confere();
}

// Where loan requests come from: the first division lends to itself or the second (the third for the
// weakest), the last to itself, a middle one mostly to the next one down; a club without a division only
// to the third when it plays a state championship.
TEST_F(MercadoComputador, DivisaoDoEmprestimoDesceAEscada) {
    // Each case overrides the human's division, his country's division count and his
    // state-championship flag. The originals are saved and put back at the end.
    cria(61);
    time_& h = m.times[static_cast<std::size_t>(humano)];
    pais_& pais = m.paises[static_cast<std::size_t>(indice_pais(m, h.pais))];
    // Each case also gives the strength passed in and the expected share of each division. For
    // example, the second of four divisions sends 2/3 of requests to the third and keeps 1/3 in
    // the second.
    const struct {
        const char* nome;
        std::int32_t divisao, divisoes, forca;
        bool estadual;
        std::map<std::int32_t, double> partes; // division -> share of the draws
    } casos[] = {
        {"primeira", 1, 4, 50, false, {{1, 0.5}, {2, 0.5}}},
        {"primeira_fraco_com_tres", 1, 3, 20, false, {{3, 1.0}}},
        {"primeira_fraco_com_duas", 1, 2, 20, false, {{1, 0.5}, {2, 0.5}}},
        {"primeira_muito_fraco_com_quatro", 1, 4, 15, false, {{3, 1.0}}},
        {"segunda_de_quatro", 2, 4, 50, false, {{3, 2.0 / 3}, {2, 1.0 / 3}}},
        {"terceira_de_quatro", 3, 4, 50, false, {{4, 2.0 / 3}, {3, 1.0 / 3}}},
        {"ultima", 4, 4, 50, false, {{4, 1.0}}},
        {"segunda_e_ultima", 2, 2, 50, false, {{2, 1.0}}},
        {"sem_divisao_no_estadual", 0, 4, 50, true, {{3, 1.0}}},
        {"sem_divisao_nem_estadual", 0, 4, 50, false, {{0, 1.0}}},
    };
    const std::int32_t divisao = h.divisao, divisoes = pais.num_divisoes;
    const std::uint8_t estadual = h.no_estadual;
    constexpr int sorteios = 3000;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        h.divisao = c.divisao;
        pais.num_divisoes = c.divisoes;
        h.no_estadual = c.estadual ? 1 : 0;
        std::map<std::int32_t, int> n;
        // 3000 draws per case; each share must fall within 0.04 of the expected value.
        for (int k = 0; k < sorteios; ++k)
            ++n[divisao_emprestimo(m, humano, c.forca)];
        for (const auto& [d, parte] : c.partes)
            EXPECT_NEAR(static_cast<double>(n[d]) / sorteios, parte, 0.04) << "divisão " << d;
        // Any division drawn that is missing from the case's table fails, since count returns 0
        // for it.
        for (const auto& [d, vezes] : n)
            EXPECT_TRUE(c.partes.count(d)) << "divisão " << d << " sorteada " << vezes << " vezes";
    }
    h.divisao = divisao;
    pais.num_divisoes = divisoes;
    h.no_estadual = estadual;
}

// A purchase offer's buyer is a club of any country in play in both draws, not only of the human's.
TEST_F(MercadoComputador, PropostaDeCompraDeQualquerPaisEmJogo) {
    cria(71);
    // Half the other clubs play, for this test, under another flag.
    const std::int32_t nacionais = m.estado.num_clubes;
    const std::int32_t brasil = t(humano).pais;
    for (std::int32_t c = 0; c < nacionais; ++c)
        if (c != humano && c % 2 == 1) m.times[static_cast<std::size_t>(c)].pais = 1;
    // Buyers come from the human's division or lower, so placing the human in division 1 makes
    // clubs of every division eligible.
    m.times[static_cast<std::size_t>(humano)].divisao = 1;
    int ofertas = 0, de_fora = 0;
    // 20000 draws must produce more than 300 offers, and over 35 % of them must come from abroad.
    for (int k = 0; k < 20000; ++k) {
        const std::optional<pedido_proposta_compra_> p = sorteia_proposta_compra(m);
        if (!p) continue;
        ++ofertas;
        if (t(p->comprador).pais != brasil) ++de_fora;
    }
    ASSERT_GT(ofertas, 300);
    // About half of the eligible buyers are foreign, whichever branch drew them.
    EXPECT_GT(static_cast<double>(de_fora) / ofertas, 0.35) << de_fora << " de " << ofertas;
}

// A human club's academy players never leave by the club's daily events: not by the daily sale, not by
// a loan request, whatever flags they carry.
TEST_F(MercadoComputador, JuniorDoHumanoNaoSaiPorVendaNemEmprestimo) {
    cria(81);
    std::int32_t junior = -1;
    for (std::size_t p = 1; p < m.jogadores.size() && junior < 0; ++p)
        if (m.jogadores[p].time == humano && m.jogadores[p].junior) junior = static_cast<std::int32_t>(p);
    ASSERT_GT(junior, 0);
    jogador_& j = m.jogadores[static_cast<std::size_t>(junior)];
    j.avenda = 1;
    j.preco_venda = j.passe; // at his value he would always sell
    j.emprestimo = 1;
    // For 50 days, the daily sale sells nothing and no loan request names the flagged junior.
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(venda_diaria(m), 0);
        EXPECT_FALSE(sorteia_proposta_emprestimo(m).has_value());
    }
    // A request built by hand, lending to whichever of clubs 0 or 1 is not the human. Acceptance
    // is refused and the junior stays.
    pedido_proposta_emprestimo_ pedido;
    pedido.jogador = junior;
    pedido.dono = humano;
    pedido.clube = humano == 0 ? 1 : 0;
    EXPECT_FALSE(aceita_proposta_emprestimo(m, pedido));
    EXPECT_EQ(j.time, humano);
    confere();
}

// The auction's computer buyer may be a club of a regional pool, and what limits him is his available
// players, not his professionals.
TEST_F(MercadoComputador, CompradorDoLeilaoDoPoolRegionalPelosDisponiveis) {
    cria(91);
    std::int32_t vendedor = 0;
    while (clube_humano(m, vendedor) || t(vendedor).divisao < 1)
        ++vendedor;
    std::int32_t jogador = -1;
    for (std::size_t p = 1; p < m.jogadores.size() && jogador < 0; ++p)
        if (m.jogadores[p].time == vendedor && !m.jogadores[p].junior) jogador = static_cast<std::int32_t>(p);
    ASSERT_GT(jogador, 0);
    // A weak player at a level-1 seller, so that level-1 regional clubs are plausible buyers.
    m.jogadores[static_cast<std::size_t>(jogador)].forca = 10;
    m.times[static_cast<std::size_t>(vendedor)].nivel = 1;
    // Every club of a division is out (full of available players); the regional clubs have 29
    // professionals, but few available.
    std::set<std::int32_t> regionais;
    // Clubs with a division get 28 available players. Clubs without one get 29 professionals, only
    // 12 available, and level 1.
    for (std::int32_t c = 0; c < m.estado.num_clubes; ++c) {
        time_& x = m.times[static_cast<std::size_t>(c)];
        if (x.divisao >= 1) {
            x.disponiveis = 28;
        } else {
            x.nelenco = 29;
            x.disponiveis = 12;
            x.nivel = 1;
            regionais.insert(c);
        }
    }
    ASSERT_FALSE(regionais.empty());
    leilao_ l = abre_leilao(m, jogador, 1'000, false, 0);
    // The auction is resolved directly, with no bidding round. Both the named buyer and the
    // player's new club must be regional.
    const aviso_leilao_ a = encerra_leilao(m, l);
    EXPECT_TRUE(regionais.count(a.comprador)) << a.texto;
    EXPECT_TRUE(regionais.count(m.jogadores[static_cast<std::size_t>(jogador)].time));
}

// The replacement purchase's wider scan may take an academy player, but not into a full academy.
TEST_F(MercadoComputador, ReposicaoNaoEnchaAAcademiaAlemDoLimite) {
    cria(101);
    std::int32_t comprador = 0;
    while (clube_humano(m, comprador))
        ++comprador;
    // Only juniors are goalkeepers elsewhere: the strict scan finds nobody, the wide one only juniors.
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        jogador_& j = m.jogadores[p];
        if (j.time < 0 || j.time == comprador) continue;
        if (j.posicao == goleiro && !j.junior) j.posicao = zagueiro;
        if (j.junior) j.posicao = goleiro;
    }
    conta_elencos(m, data_do_dia(m));
    // This is set after the recount, which would otherwise overwrite it: every club reports at
    // least three goalkeepers.
    for (time_& x : m.times)
        x.nposicao[goleiro] = std::max(x.nposicao[goleiro], 3);
    time_& b = m.times[static_cast<std::size_t>(comprador)];
    const std::int32_t juniores = b.njuniores;
    // With a full academy, the same call finds nobody (-1). With the count restored, it buys a
    // junior into the buyer's club.
    b.njuniores = max_juniores;
    EXPECT_EQ(compra_reposicao(m, comprador, goleiro, 30, 100'000'000), -1);
    b.njuniores = juniores;
    const std::int32_t p = compra_reposicao(m, comprador, goleiro, 30, 100'000'000);
    ASSERT_GT(p, 0);
    EXPECT_TRUE(m.jogadores[static_cast<std::size_t>(p)].junior);
    EXPECT_EQ(m.jogadores[static_cast<std::size_t>(p)].time, comprador);
}
