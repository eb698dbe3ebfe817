// A human coach on the market, on a small Brazilian world with three human clubs: buying at the asking
// price, offers to computer and human sellers, the raise a player asks, borrowing, and auctions with human
// bidders in turn and computer buyers; the world's invariants (the ledgers explain the cash, nobody in two
// clubs) hold after every move.
#include "../setup/ajuda_novo_jogo.h"
#include "careers/emails.h"
#include "club/elenco_time.h"
#include "club/financas.h"
#include "club/regras_elenco.h"
#include "database/varre_clubes.h"
#include "match/decisoes_roteiro.h"
#include "match/em_campo.h"
#include "sim/simulacao.h"
#include "transfers/compra.h"
#include "transfers/leilao.h"
#include "transfers/negociacao.h"
#include "transfers/transferencia.h"
#include "transfers/venda.h"
#include "world/arredonda.h"
#include "world/formatacao.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Mercado : public ::testing::Test {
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
        cfg.num_humanos = 3;
        std::string erro;
        ASSERT_TRUE(novo_jogo_simulado(cfg, varre_clubes(pasta_->caminho()), 5, m, erro)) << erro;
        humano = m.estado.clubes_humanos[0];
        outro = m.estado.clubes_humanos[1];
        terceiro = m.estado.clubes_humanos[2];
        computador = 0;
        while (clube_humano(m, computador))
            ++computador;
        for (time_& t : m.times)
            t.reputacao = 3;
        define_caixa(humano, 50'000'000);
    }

    std::int32_t jogador_de(std::int32_t clube, std::int32_t pular = 0) const {
        for (std::size_t p = 1; p < m.jogadores.size(); ++p)
            if (m.jogadores[p].time == clube && !m.jogadores[p].junior && pular-- == 0)
                return static_cast<std::int32_t>(p);
        return -1;
    }
    jogador_& j(std::int32_t p) { return m.jogadores[static_cast<std::size_t>(p)]; }
    time_& t(std::int32_t c) { return m.times[static_cast<std::size_t>(c)]; }
    std::int64_t caixa(std::int32_t c) const {
        return m.times[static_cast<std::size_t>(c)].caixa / escala_dinheiro;
    }
    // Sets the cash through the ledger so the books still explain it.
    void define_caixa(std::int32_t c, std::int64_t valor) {
        lanca(m, c, &financas_::diversos, valor - caixa(c));
    }
    // A player worth `valor`, listed at `preco` when positive.
    std::int32_t prepara(std::int32_t clube, std::int64_t valor, std::int64_t preco = 0,
                         std::int32_t pular = 0) {
        const std::int32_t p = jogador_de(clube, pular);
        j(p).passe = valor * escala_dinheiro;
        if (preco > 0) coloca_a_venda(m, p, preco);
        return p;
    }
    void confere() const {
        const verificacao_ v = verifica_mundo(m);
        EXPECT_TRUE(v.ok) << v.mensagem;
    }

    static std::unique_ptr<pasta_temporaria> pasta_;
    Mundo m;
    decisoes_roteiro d;
    std::int32_t humano = -1, outro = -1, terceiro = -1, computador = -1;
};

std::unique_ptr<pasta_temporaria> Mercado::pasta_;

} // namespace

TEST_F(Mercado, ComprarPeloPrecoPedido) {
    const std::int32_t p = prepara(computador, 1'000'000, 1'200'000);
    const botoes_navegador_ b = botoes_navegador(m, humano, p);
    EXPECT_TRUE(b.comprar);
    EXPECT_TRUE(b.oferta);
    EXPECT_FALSE(b.emprestimo);
    const std::int64_t ch = caixa(humano), cc = caixa(computador);

    const resultado_compra_ r = compra_pelo_preco(m, d, humano, p);
    EXPECT_EQ(r.desfecho, desfecho_compra::comprado);
    EXPECT_EQ(r.texto, "Jogador comprado com sucesso.");
    EXPECT_EQ(j(p).time, humano);
    EXPECT_EQ(caixa(humano), ch - 1'200'000);
    EXPECT_EQ(caixa(computador), cc + 1'200'000);
    EXPECT_TRUE(d.chamadas.empty());
    confere();
    // His own player now: no button, nothing bought.
    EXPECT_FALSE(botoes_navegador(m, humano, p).oferta);
    EXPECT_EQ(compra_pelo_preco(m, d, humano, p).desfecho, desfecho_compra::invalido);

    // A player not listed cannot be bought at a price; short of cash the button stays off.
    const std::int32_t q = prepara(computador, 1'000'000);
    EXPECT_FALSE(botoes_navegador(m, humano, q).comprar);
    EXPECT_EQ(compra_pelo_preco(m, d, humano, q).desfecho, desfecho_compra::invalido);
    coloca_a_venda(m, q, 100'000'000);
    EXPECT_FALSE(botoes_navegador(m, humano, q).comprar);
    EXPECT_EQ(compra_pelo_preco(m, d, humano, q).desfecho, desfecho_compra::sem_dinheiro);

    // A full squad: every button off and the message.
    coloca_a_venda(m, q, 1'000);
    t(humano).nelenco = max_profissionais;
    const botoes_navegador_ cheio = botoes_navegador(m, humano, q);
    EXPECT_FALSE(cheio.comprar || cheio.oferta || cheio.emprestimo);
    const resultado_compra_ rc = compra_pelo_preco(m, d, humano, q);
    EXPECT_EQ(rc.desfecho, desfecho_compra::elenco_cheio);
    EXPECT_EQ(rc.texto,
              "Não é possível contratar jogadores. Seu time já tem no elenco o limite de 30 jogadores.");
    EXPECT_EQ(j(q).time, computador);
}

TEST_F(Mercado, OJogadorRecusaOuPedeAumento) {
    // A club of reputation 5 against a buyer of 2: he refuses.
    const std::int32_t p = prepara(computador, 1'000'000, 1'000'000);
    t(computador).reputacao = 5;
    t(humano).reputacao = 2;
    const resultado_compra_ r = compra_pelo_preco(m, d, humano, p);
    EXPECT_EQ(r.desfecho, desfecho_compra::recusa_jogador);
    EXPECT_EQ(r.texto, j(p).nome.utf8() + " se recusou a transferir para o seu time.");
    EXPECT_EQ(j(p).time, computador);

    // Against 4, a 24-year-old asks 90 % more: refused by the coach, nothing moves; accepted, the new
    // salary comes with him and his new club's bill carries it.
    t(humano).reputacao = 4;
    j(p).idade = 24;
    j(p).salario = 10'000 * escala_dinheiro;
    recalcula_folha(m, computador); // the salary set by hand is on his club's bill
    d.salarios = {false, true};
    EXPECT_EQ(compra_pelo_preco(m, d, humano, p).desfecho, desfecho_compra::salario_recusado);
    EXPECT_EQ(j(p).time, computador);
    ASSERT_EQ(d.pedidos_salario.size(), 1u);
    EXPECT_EQ(d.pedidos_salario[0].aumento, 90);
    EXPECT_EQ(d.pedidos_salario[0].novo_salario, 19'000);
    EXPECT_EQ(d.pedidos_salario[0].preco, 1'000'000);
    EXPECT_EQ(compra_pelo_preco(m, d, humano, p).desfecho, desfecho_compra::comprado);
    EXPECT_EQ(j(p).time, humano);
    EXPECT_EQ(j(p).salario, 19'000 * escala_dinheiro);
    EXPECT_EQ(m.financas[static_cast<std::size_t>(humano)].salario_semanal, folha_salarial(m, humano));
    confere();
}

TEST_F(Mercado, OfertaAoComputador) {
    // An attacker of a club with five: 1.3 times his value.
    const std::int32_t p = prepara(computador, 1'000'000);
    j(p).posicao = atacante;
    t(computador).nposicao[atacante] = 5;
    const resultado_compra_ nao = faz_oferta(m, d, humano, p, 1'299'999);
    EXPECT_EQ(nao.desfecho, desfecho_compra::recusa_clube);
    EXPECT_EQ(nao.texto, "Sua proposta não foi aceita");
    EXPECT_EQ(j(p).time, computador);
    const std::int64_t ch = caixa(humano);
    const resultado_compra_ sim = faz_oferta(m, d, humano, p, 1'300'000);
    EXPECT_EQ(sim.desfecho, desfecho_compra::comprado);
    EXPECT_EQ(caixa(humano), ch - 1'300'000);
    EXPECT_EQ(sim.reposicao, -1);
    // The squad counts follow each move; the position this test gave by hand is counted again.
    conta_elencos(m, data_do_dia(m));
    confere();

    // The only goalkeeper costs 2.5 times his value, and the club buys another with the money.
    const std::int32_t g = prepara(computador, 100'000, 0, 3);
    j(g).posicao = goleiro;
    for (std::size_t q = 1; q < m.jogadores.size(); ++q)
        if (m.jogadores[q].time == computador && m.jogadores[q].posicao == goleiro &&
            static_cast<std::int32_t>(q) != g)
            m.jogadores[q].posicao = zagueiro;
    // Another computer club has a third goalkeeper to spare.
    std::int32_t outro_computador = computador + 1;
    while (clube_humano(m, outro_computador))
        ++outro_computador;
    const std::int32_t reserva = prepara(outro_computador, 50'000, 0, 6);
    j(reserva).posicao = goleiro;
    j(reserva).forca = j(g).forca;
    conta_elencos(m, data_do_dia(m));
    ASSERT_EQ(t(computador).nposicao[goleiro], 1);
    EXPECT_EQ(faz_oferta(m, d, humano, g, 249'999).desfecho, desfecho_compra::recusa_clube);
    const resultado_compra_ rg = faz_oferta(m, d, humano, g, 250'000);
    EXPECT_EQ(rg.desfecho, desfecho_compra::comprado);
    ASSERT_GT(rg.reposicao, 0);
    EXPECT_EQ(rg.reposicao, reserva);
    EXPECT_EQ(j(rg.reposicao).time, computador);
    EXPECT_EQ(j(rg.reposicao).posicao, goleiro);
    confere();

    // More than the cash: refused before anybody is asked.
    define_caixa(humano, 1'000);
    const std::int32_t q = prepara(computador, 1'000, 0, 5);
    EXPECT_EQ(faz_oferta(m, d, humano, q, 1'001).desfecho, desfecho_compra::sem_dinheiro);
    EXPECT_TRUE(d.chamadas.empty());
}

TEST_F(Mercado, DivisaoMaisAltaRecusaOuPedeAumento) {
    // A first-division player of a level-20 club does not go down two divisions; listed, he asks 300 %.
    const pais_& br = m.paises[0];
    const std::int32_t de_cima = br.divisoes[0][0] == humano ? br.divisoes[0][1] : br.divisoes[0][0];
    ASSERT_FALSE(clube_humano(m, de_cima));
    // The buyer moves to the third division for the test.
    const std::int32_t div_antes = t(humano).divisao;
    t(humano).divisao = 3;
    t(de_cima).nivel = 22;
    const std::int32_t p = prepara(de_cima, 500'000);
    j(p).forca = 30;
    j(p).posicao = meio_campo;
    t(de_cima).nposicao[meio_campo] = 7;
    const resultado_compra_ r = faz_oferta(m, d, humano, p, 1'000'000);
    EXPECT_EQ(r.desfecho, desfecho_compra::recusa_divisao);
    EXPECT_EQ(r.texto, j(p).nome.utf8() + " não demonstrou interesse em jogar no seu modesto time.");
    coloca_a_venda(m, p, 600'000);
    d.salarios = {true};
    EXPECT_EQ(faz_oferta(m, d, humano, p, 1'000'000).desfecho, desfecho_compra::comprado);
    ASSERT_EQ(d.pedidos_salario.size(), 1u);
    EXPECT_EQ(d.pedidos_salario[0].aumento, 300);
    t(humano).divisao = div_antes;
    conta_elencos(m, data_do_dia(m)); // the position and the count this test set by hand
    confere();
}

TEST_F(Mercado, OfertaAOutroHumanoPedeConsentimento) {
    const std::int32_t p = prepara(outro, 1'000'000);
    j(p).contrato_ate = data_do_dia(m) + 400;
    d.vendas = {false, true};
    const resultado_compra_ nao = faz_oferta(m, d, humano, p, 800'000);
    EXPECT_EQ(nao.desfecho, desfecho_compra::recusa_vendedor);
    EXPECT_TRUE(nao.texto.empty());
    ASSERT_EQ(d.pedidos_venda.size(), 1u);
    EXPECT_EQ(d.pedidos_venda[0].vendedor, outro);
    EXPECT_EQ(d.pedidos_venda[0].comprador, humano);
    EXPECT_EQ(d.pedidos_venda[0].valor, 800'000);
    // Agreed below his value: the seller pays the 30 % fine, the player waits for the next match.
    const std::int64_t co = caixa(outro);
    EXPECT_EQ(faz_oferta(m, d, humano, p, 800'000).desfecho, desfecho_compra::comprado);
    EXPECT_EQ(caixa(outro), co + 560'000);
    EXPECT_EQ(j(p).recem_transferido, 1);
    confere();
}

TEST_F(Mercado, PegarPorEmprestimo) {
    const std::int32_t p = jogador_de(computador);
    EXPECT_FALSE(botoes_navegador(m, humano, p).emprestimo);
    EXPECT_EQ(pega_emprestado(m, humano, p).desfecho, desfecho_compra::invalido);
    j(p).emprestimo = emprestimo_oferecido;
    EXPECT_TRUE(botoes_navegador(m, humano, p).emprestimo);
    const std::int64_t ch = caixa(humano);
    const resultado_compra_ r = pega_emprestado(m, humano, p);
    EXPECT_EQ(r.desfecho, desfecho_compra::emprestado);
    EXPECT_EQ(j(p).time, humano);
    EXPECT_EQ(j(p).emprestimo, emprestimo_aqui);
    EXPECT_EQ(caixa(humano), ch);
    EXPECT_NE(r.texto.find(" foi emprestado ao seu time até "), std::string::npos);
    // On loan at his new club he cannot be bought or borrowed from it.
    const botoes_navegador_ b = botoes_navegador(m, outro, p);
    EXPECT_FALSE(b.comprar || b.oferta || b.emprestimo);

    // Three borrowed: the fourth is refused with the message.
    for (std::int32_t k = 1; k <= 2; ++k) {
        const std::int32_t q = jogador_de(computador, k);
        j(q).emprestimo = emprestimo_oferecido;
        ASSERT_EQ(pega_emprestado(m, humano, q).desfecho, desfecho_compra::emprestado);
    }
    const std::int32_t quarto = jogador_de(computador, 3);
    j(quarto).emprestimo = emprestimo_oferecido;
    const resultado_compra_ limite = pega_emprestado(m, humano, quarto);
    EXPECT_EQ(limite.desfecho, desfecho_compra::limite_emprestados);
    EXPECT_EQ(limite.texto, "Você pode ter no máximo 3 jogadores emprestados no seu time.");
    EXPECT_EQ(j(quarto).time, computador);
    confere();
}

TEST_F(Mercado, LicitantesELances) {
    const std::int32_t p = prepara(humano, 1'000'000);
    define_caixa(outro, 2'000'000);
    define_caixa(terceiro, 400'000);
    leilao_ l = abre_leilao(m, p, 500'000, true, 0);
    // The seller never bids; a cash below the price keeps a coach out.
    EXPECT_EQ(licitantes(m, l), (std::vector<std::int32_t>{outro}));
    define_caixa(terceiro, 600'000);
    EXPECT_EQ(licitantes(m, l), (std::vector<std::int32_t>{outro, terceiro}));
    // Later bidders need room for two more players.
    t(terceiro).nelenco = 29;
    EXPECT_EQ(licitantes(m, l), (std::vector<std::int32_t>{outro}));
    t(outro).nelenco = max_profissionais;
    EXPECT_EQ(licitantes(m, l), (std::vector<std::int32_t>{terceiro}));
    conta_elencos(m, data_do_dia(m));

    // Above a positive cash the bid is refused; with a negative cash it counts as 0.
    EXPECT_FALSE(registra_lance(m, l, outro, 2'000'001));
    EXPECT_TRUE(registra_lance(m, l, outro, 900'000));
    EXPECT_TRUE(registra_lance(m, l, terceiro, 600'000));
    EXPECT_EQ(l.melhor_lance, 900'000);
    EXPECT_EQ(l.clube_lance, outro);
    define_caixa(terceiro, -5);
    EXPECT_TRUE(registra_lance(m, l, terceiro, 5'000'000));
    EXPECT_EQ(l.clube_lance, outro);
}

TEST_F(Mercado, LeilaoComDoisHumanos) {
    // The best bid above the value and three times the start price wins outright, whatever the draws.
    const std::int32_t p = prepara(humano, 1'000'000);
    j(p).contrato_ate = data_do_dia(m) + 400;
    define_caixa(outro, 3'000'000);
    define_caixa(terceiro, 3'000'000);
    d.lances = {1'200'000, 1'500'000};
    leilao_ l = abre_leilao(m, p, 300'000, true, 0.1f);
    const std::int64_t cs = caixa(humano), ct = caixa(terceiro);
    const std::size_t emails_vendedor = emails_do_clube(m, humano).size();
    const aviso_leilao_ a = conduz_leilao(m, d, l);
    EXPECT_EQ(d.chamadas, (std::vector<std::string>{"lance_leilao", "lance_leilao", "mostra_leilao"}));
    ASSERT_EQ(d.pedidos_lance.size(), 2u);
    EXPECT_EQ(d.pedidos_lance[0].clube, outro);
    EXPECT_EQ(d.pedidos_lance[0].caixa, 3'000'000);
    EXPECT_EQ(d.pedidos_lance[0].preco_inicial, 300'000);
    EXPECT_EQ(d.pedidos_lance[1].clube, terceiro);
    EXPECT_EQ(a.comprador, terceiro);
    EXPECT_EQ(a.preco, 1'500'000);
    EXPECT_EQ(a.texto, "Vendido ao " + t(terceiro).nome.utf8() + " por $1 500 000");
    ASSERT_EQ(d.leiloes_mostrados.size(), 1u);
    EXPECT_EQ(d.leiloes_mostrados[0].texto, a.texto);
    EXPECT_EQ(j(p).time, terceiro);
    // The seller's contract still ran 400 days: 30 % of fine.
    EXPECT_EQ(caixa(humano), cs + 1'050'000);
    EXPECT_EQ(caixa(terceiro), ct - 1'500'000);
    // The seller is told in his inbox, as for a sale from the list: who went where, for how much.
    const std::vector<std::int32_t> caixa_entrada = emails_do_clube(m, humano);
    ASSERT_EQ(caixa_entrada.size(), emails_vendedor + 1);
    const email_& e = m.emails[static_cast<std::size_t>(caixa_entrada.front())];
    EXPECT_EQ(assunto_email(m, e), j(p).nome.utf8() + " vendido ao " + t(terceiro).nome.utf8());
    EXPECT_EQ(corpo_email(m, e), std::string(texto_corpo(69)) + dinheiro_extenso(1'500'000));
    EXPECT_EQ(e.data, data_do_dia(m));
    confere();
}

TEST_F(Mercado, LeilaoSemLancesHumanos) {
    // Nobody can bid: the resolution runs at once. An own start price above the value and the mood's
    // margin (0.12 for a mood of 0) finds no buyer.
    const std::int32_t p = prepara(humano, 1'000'000);
    define_caixa(outro, 0);
    define_caixa(terceiro, 0);
    leilao_ l = abre_leilao(m, p, 1'120'001, true, 0);
    const std::size_t emails_vendedor = emails_do_clube(m, humano).size();
    const aviso_leilao_ a = conduz_leilao(m, d, l);
    EXPECT_EQ(d.chamadas, (std::vector<std::string>{"mostra_leilao"}));
    EXPECT_EQ(a.comprador, -1);
    EXPECT_EQ(a.texto, "Não houve compradores");
    EXPECT_EQ(j(p).time, humano);
    EXPECT_EQ(emails_do_clube(m, humano).size(), emails_vendedor); // nothing sold, nothing to tell

    // A bid above a positive cash counts as none.
    define_caixa(outro, 2'000'000);
    d.lances = {2'000'001};
    leilao_ l2 = abre_leilao(m, p, 1'500'000, true, 0);
    EXPECT_EQ(conduz_leilao(m, d, l2).comprador, -1);
    EXPECT_EQ(l2.clube_lance, -1);

    // Computer clubs' auctions, many times over (one player of each club, as a computer auction takes a
    // player from a crowded position): a computer buyer pays more than the price, or nobody buys; the
    // books always close.
    std::int32_t vendidos = 0;
    for (std::int32_t k = 0; k < 20; ++k) {
        if (clube_humano(m, k)) continue;
        const std::int32_t q = jogador_de(k, 0);
        if (q < 0) break;
        leilao_ c = abre_leilao(m, q, preco_inicial_computador(m, q), false, 0);
        const aviso_leilao_ r = conduz_leilao(m, d, c);
        if (r.comprador >= 0) {
            ++vendidos;
            EXPECT_TRUE(emails_do_clube(m, k).empty()); // a computer seller has no inbox
            EXPECT_GT(r.preco, c.preco_inicial);
            EXPECT_FALSE(clube_humano(m, r.comprador));
            EXPECT_EQ(j(q).time, r.comprador);
        }
    }
    EXPECT_GT(vendidos, 0);
    confere();
}
