/*
 * Checks the two decision sources a match asks for choices: the computer, which has no queues, and
 * a scripted source built on it. The scripted source answers each kind of request from its own
 * queue, one entry per call, and answers as the computer would once that queue is empty. It also
 * logs every call by name in call order and keeps a copy of each request or shown event.
 */
#include "match/decisoes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/decisoes_roteiro.h"
#include "world/mundo.h"

namespace {

// The computer answers: the suggestion the caller filled where a computer rule exists, the documented
// neutral answer elsewhere.
TEST(Decisoes, ComputadorRespondeSugestaoOuNeutro) {
    Mundo m;
    decisoes_computador c;
    pedido_lesao_ lesao;
    lesao.candidatos = {7, 8};
    lesao.sugestao = 8;
    EXPECT_EQ(c.substituto_lesao(m, lesao), 8);
    pedido_batedor_ batedor;
    batedor.sugestao = 12;
    EXPECT_EQ(c.batedor_penalti(m, batedor), 12);
    pedido_ordem_penaltis_ ordem;
    ordem.disponiveis = {1, 2, 3};
    ordem.sugestao = {3, 2, 1};
    EXPECT_EQ(c.ordem_penaltis(m, ordem), (std::vector<std::int32_t>{3, 2, 1}));
    pedido_junior_ junior;
    junior.sugestao = true;
    EXPECT_TRUE(c.confirma_junior(m, junior));
    pedido_convocacao_ convocacao;
    convocacao.sugestao = {4, 5};
    EXPECT_EQ(c.convoca(m, convocacao), (std::vector<std::int32_t>{4, 5}));
    pedido_nome_jogo_ nome;
    EXPECT_EQ(c.nome_jogo(m, nome), "");

    // In both calls the answer is the request's third field, -1 or 1.
    EXPECT_EQ(c.escolhe_convite(m, {0, {3, 4}, -1}), -1);
    EXPECT_EQ(c.escolhe_convite(m, {0, {3, 4}, 1}), 1);
    // With empty requests the computer refuses the sale and the salary, bids 0, accepts the
    // renewal demand and declines the national-team invitation with -1.
    EXPECT_FALSE(c.aceita_venda(m, {}));
    EXPECT_FALSE(c.aceita_salario(m, {}));
    EXPECT_EQ(c.lance_leilao(m, {}), 0);
    EXPECT_TRUE(c.aceita_exigencia_renovacao(m, {}));
    EXPECT_EQ(c.aceita_convite_selecao(m, {}), -1);
    EXPECT_TRUE(c.marca_amistosos_pretemporada(m)); // the stand-in coach books pre-season friendlies
}

TEST(Decisoes, RoteiroUsaFilaDepoisComputadorERegistra) {
    Mundo m;
    decisoes_roteiro r;
    r.substitutos = {7};
    r.batedores = {9};
    r.ordens = {{2, 1}};
    r.vendas = {true};
    r.nomes = {"carreira"};
    bool intervalo_rodou = false;
    // The queued callback gets the same world and the match, side and reason passed to the first
    // abre_intervalo call; the flag is checked at the end.
    r.intervalos.push_back([&](Mundo& mm, std::int32_t jogo, std::int32_t equipe, motivo_intervalo motivo) {
        EXPECT_EQ(&mm, &m);
        EXPECT_EQ(jogo, 3);
        EXPECT_EQ(equipe, 2);
        EXPECT_EQ(motivo, motivo_intervalo::expulsao);
        intervalo_rodou = true;
    });

    pedido_lesao_ lesao;
    lesao.lesionado = 40;
    lesao.sugestao = 8;
    EXPECT_EQ(r.substituto_lesao(m, lesao), 7);
    // The queue held one entry, so the second call gets the suggestion 8.
    EXPECT_EQ(r.substituto_lesao(m, lesao), 8); // queue empty: the computer answer
    pedido_batedor_ batedor;
    batedor.sugestao = 5;
    EXPECT_EQ(r.batedor_penalti(m, batedor), 9);
    lance_penalti_ lance;
    lance.gol = true;
    lance.linhas = {"Bate com força e...", "Gol!!!!"};
    r.mostra_penalti(m, lance);
    pedido_ordem_penaltis_ ordem;
    ordem.sugestao = {1, 2};
    EXPECT_EQ(r.ordem_penaltis(m, ordem), (std::vector<std::int32_t>{2, 1}));
    // The queued order {2, 1} is used once; after that the suggestion comes back.
    EXPECT_EQ(r.ordem_penaltis(m, ordem), (std::vector<std::int32_t>{1, 2}));
    disputa_penaltis_ disputa;
    disputa.vencedor = 2;
    r.mostra_disputa(m, disputa);
    r.abre_intervalo(m, 3, 2, motivo_intervalo::expulsao);
    // This call still goes into chamadas and aberturas_intervalo, which is why both hold two
    // entries.
    r.abre_intervalo(m, 3, 1, motivo_intervalo::intervalo); // nothing queued: nothing changes
    EXPECT_TRUE(r.aceita_venda(m, {}));
    // The single queued true is used up, so the computer's refusal follows.
    EXPECT_FALSE(r.aceita_venda(m, {}));
    EXPECT_EQ(r.nome_jogo(m, {}), "carreira");

    EXPECT_TRUE(intervalo_rodou);
    // Display calls such as mostra_penalti and mostra_disputa are logged in the same sequence as
    // the requests that need an answer.
    EXPECT_EQ(r.chamadas, (std::vector<std::string>{"substituto_lesao", "substituto_lesao", "batedor_penalti",
                                                    "mostra_penalti", "ordem_penaltis", "ordem_penaltis",
                                                    "mostra_disputa", "abre_intervalo", "abre_intervalo",
                                                    "aceita_venda", "aceita_venda", "nome_jogo"}));
    ASSERT_EQ(r.pedidos_lesao.size(), 2u);
    EXPECT_EQ(r.pedidos_lesao[0].lesionado, 40);
    ASSERT_EQ(r.penaltis_mostrados.size(), 1u);
    EXPECT_TRUE(r.penaltis_mostrados[0].gol);
    ASSERT_EQ(r.disputas_mostradas.size(), 1u);
    EXPECT_EQ(r.disputas_mostradas[0].vencedor, 2);
    ASSERT_EQ(r.aberturas_intervalo.size(), 2u);
    EXPECT_EQ(std::get<2>(r.aberturas_intervalo[1]), motivo_intervalo::intervalo);
}

} // namespace
