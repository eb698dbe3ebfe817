#pragma once
// Decisions answered from queues that a test fills beforehand, so a test can play a human side without
// screens. A question whose queue is empty gets the computer answer. Every question and every shown
// result is recorded, in order, for the test to check.
#include <deque>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "match/decisoes.h"

class decisoes_roteiro : public decisoes_computador {
  public:
    // Answers, taken from the front.
    std::deque<std::int32_t> substitutos;
    std::deque<std::int32_t> batedores;
    std::deque<std::vector<std::int32_t>> ordens;
    // Run when the in-match line-up screen would open (the test may substitute, swap, change tactics).
    std::deque<std::function<void(Mundo&, std::int32_t jogo, std::int32_t equipe, motivo_intervalo)>>
        intervalos;
    std::deque<std::int32_t> convites;
    std::deque<bool> vendas;
    std::deque<bool> salarios;
    std::deque<std::int64_t> lances;
    std::deque<bool> juniores;
    std::deque<bool> renovacoes;
    std::deque<bool> propostas_compra;
    std::deque<bool> propostas_emprestimo;
    std::deque<std::int32_t> convites_selecao;
    std::deque<std::vector<std::int32_t>> convocacoes;
    std::deque<bool> amistosos;
    std::deque<bool> confirmacoes_amistoso;
    std::deque<std::string> nomes;

    // The name of every function called, in order ("substituto_lesao", "mostra_penalti", ...).
    std::vector<std::string> chamadas;
    // The match requests and shown results, in order.
    std::vector<pedido_lesao_> pedidos_lesao;
    std::vector<pedido_batedor_> pedidos_batedor;
    std::vector<lance_penalti_> penaltis_mostrados;
    std::vector<pedido_ordem_penaltis_> pedidos_ordem;
    std::vector<disputa_penaltis_> disputas_mostradas;
    std::vector<std::tuple<std::int32_t, std::int32_t, motivo_intervalo>> aberturas_intervalo;
    std::vector<aviso_demissao_> demissoes_mostradas;
    std::vector<pedido_convites_> pedidos_convites;
    std::vector<std::vector<troca_tecnico_>> trocas_mostradas;
    std::vector<pedido_venda_> pedidos_venda;
    std::vector<pedido_salario_> pedidos_salario;
    std::vector<pedido_lance_> pedidos_lance;
    std::vector<aviso_leilao_> leiloes_mostrados;
    std::vector<pedido_proposta_compra_> pedidos_proposta_compra;
    std::vector<pedido_proposta_emprestimo_> pedidos_proposta_emprestimo;
    std::vector<pedido_amistosos_> pedidos_amistosos;
    std::vector<pedido_confirmacao_amistoso_> pedidos_confirmacao_amistoso;

    std::int32_t substituto_lesao(const Mundo& m, const pedido_lesao_& p) override;
    std::int32_t batedor_penalti(const Mundo& m, const pedido_batedor_& p) override;
    void mostra_penalti(const Mundo& m, const lance_penalti_& l) override;
    std::vector<std::int32_t> ordem_penaltis(const Mundo& m, const pedido_ordem_penaltis_& p) override;
    void mostra_disputa(const Mundo& m, const disputa_penaltis_& d) override;
    void abre_intervalo(Mundo& m, std::int32_t jogo, std::int32_t equipe, motivo_intervalo motivo) override;
    std::int32_t escolhe_convite(const Mundo& m, const pedido_convites_& p) override;
    void mostra_demissao(const Mundo& m, const aviso_demissao_& a) override;
    void mostra_trocas_tecnicos(const Mundo& m, const std::vector<troca_tecnico_>& trocas) override;
    bool aceita_venda(const Mundo& m, const pedido_venda_& p) override;
    bool aceita_salario(const Mundo& m, const pedido_salario_& p) override;
    std::int64_t lance_leilao(const Mundo& m, const pedido_lance_& p) override;
    void mostra_leilao(const Mundo& m, const aviso_leilao_& a) override;
    bool confirma_junior(const Mundo& m, const pedido_junior_& p) override;
    bool aceita_exigencia_renovacao(const Mundo& m, const pedido_renovacao_& p) override;
    bool aceita_proposta_compra(const Mundo& m, const pedido_proposta_compra_& p) override;
    bool aceita_proposta_emprestimo(const Mundo& m, const pedido_proposta_emprestimo_& p) override;
    std::int32_t aceita_convite_selecao(const Mundo& m, const pedido_convite_selecao_& p) override;
    std::vector<std::int32_t> convoca(const Mundo& m, const pedido_convocacao_& p) override;
    void mostra_fim_temporada(const Mundo& m) override;
    bool marca_amistosos_pretemporada(const Mundo& m) override;
    // Books the computer rule's friendlies, each confirmed from `confirmacoes_amistoso`.
    void marca_amistosos(Mundo& m, const pedido_amistosos_& p) override;
    bool confirma_amistoso(const Mundo& m, const pedido_confirmacao_amistoso_& p) override;
    void mostra_clube_sem_divisao(const Mundo& m, std::int32_t tecnico, std::int32_t clube) override;
    std::string nome_jogo(const Mundo& m, const pedido_nome_jogo_& p) override;
};
