/*
 * Computer answers to each question: most echo the sugestao the caller already computed, and the
 * rest give a fixed neutral answer (refuse, no bid, accept, none).
 */
#include "match/decisoes.h"

#include "season/amistosos.h"

std::int32_t decisoes_computador::substituto_lesao(const Mundo&, const pedido_lesao_& p) {
    return p.sugestao;
}

std::int32_t decisoes_computador::batedor_penalti(const Mundo&, const pedido_batedor_& p) {
    return p.sugestao;
}

std::vector<std::int32_t> decisoes_computador::ordem_penaltis(const Mundo&, const pedido_ordem_penaltis_& p) {
    return p.sugestao;
}

std::int32_t decisoes_computador::escolhe_convite(const Mundo&, const pedido_convites_& p) {
    return p.sugestao;
}

bool decisoes_computador::aceita_venda(const Mundo&, const pedido_venda_&) {
    return false;
}

bool decisoes_computador::aceita_salario(const Mundo&, const pedido_salario_&) {
    return false;
}

// 0 is the interface's no-bid value.
std::int64_t decisoes_computador::lance_leilao(const Mundo&, const pedido_lance_&) {
    return 0;
}

bool decisoes_computador::confirma_junior(const Mundo&, const pedido_junior_& p) {
    return p.sugestao;
}

bool decisoes_computador::aceita_exigencia_renovacao(const Mundo&, const pedido_renovacao_&) {
    return true;
}

// -1 refuses every invitation; no index into p.selecoes is ever returned.
std::int32_t decisoes_computador::aceita_convite_selecao(const Mundo&, const pedido_convite_selecao_&) {
    return -1;
}

std::vector<std::int32_t> decisoes_computador::convoca(const Mundo&, const pedido_convocacao_& p) {
    return p.sugestao;
}

bool decisoes_computador::marca_amistosos_pretemporada(const Mundo&) {
    return true;
}

// Passing *this as the decider sends any question that marca_amistoso asks while booking to the
// dynamic type's overrides, so under decisoes_roteiro the confirmations come from its queue.
// Suggestions are booked in vector order.
void decisoes_computador::marca_amistosos(Mundo& m, const pedido_amistosos_& p) {
    for (const sugestao_amistoso_& s : p.sugestao)
        marca_amistoso(m, *this, p.clube, s.dia, s.adversario, s.em_casa);
}

bool decisoes_computador::confirma_amistoso(const Mundo&, const pedido_confirmacao_amistoso_&) {
    return true;
}

std::string decisoes_computador::nome_jogo(const Mundo&, const pedido_nome_jogo_& p) {
    return p.sugestao;
}

// The acceptance rule lives with the caller that fills p.sugestao; this only echoes it.
bool decisoes_computador::aceita_proposta_compra(const Mundo&, const pedido_proposta_compra_& p) {
    return p.sugestao;
}

bool decisoes_computador::aceita_proposta_emprestimo(const Mundo&, const pedido_proposta_emprestimo_& p) {
    return p.sugestao;
}
