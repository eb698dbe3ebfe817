/*
 * Answers each question from the matching public queue and falls back to the computer answer when
 * that queue is empty. Each answering override pushes its name on chamadas, keeps a copy of the
 * request where a log exists, then calls proxima with a lambda that runs the decisoes_computador
 * version. Display-only functions only log. Because the base marca_amistosos passes *this on,
 * confirmations asked while booking friendlies come back into this object's confirma_amistoso.
 */
#include "match/decisoes_roteiro.h"

#include <utility>

namespace {

// The queue's front answer, or the computer's when the queue is empty.
template <class T, class F> T proxima(std::deque<T>& fila, F&& computador) {
    // The fallback runs only when the queue is empty: a queue holding {5} answers 5 to the first
    // question, then the computer's answer to the second and every later one.
    if (fila.empty()) return computador();
    // Moved out before pop_front destroys the element, so queued vectors and strings are not
    // copied.
    T resposta = std::move(fila.front());
    fila.pop_front();
    return resposta;
}

} // namespace

std::int32_t decisoes_roteiro::substituto_lesao(const Mundo& m, const pedido_lesao_& p) {
    chamadas.emplace_back("substituto_lesao");
    pedidos_lesao.push_back(p);
    // The base call is qualified because an unqualified call would dispatch virtually back to this
    // override and recurse without end.
    return proxima(substitutos, [&] { return decisoes_computador::substituto_lesao(m, p); });
}

std::int32_t decisoes_roteiro::batedor_penalti(const Mundo& m, const pedido_batedor_& p) {
    chamadas.emplace_back("batedor_penalti");
    pedidos_batedor.push_back(p);
    return proxima(batedores, [&] { return decisoes_computador::batedor_penalti(m, p); });
}

// Shown results need no answer, so no queue is touched.
void decisoes_roteiro::mostra_penalti(const Mundo&, const lance_penalti_& l) {
    chamadas.emplace_back("mostra_penalti");
    penaltis_mostrados.push_back(l);
}

std::vector<std::int32_t> decisoes_roteiro::ordem_penaltis(const Mundo& m, const pedido_ordem_penaltis_& p) {
    chamadas.emplace_back("ordem_penaltis");
    pedidos_ordem.push_back(p);
    return proxima(ordens, [&] { return decisoes_computador::ordem_penaltis(m, p); });
}

void decisoes_roteiro::mostra_disputa(const Mundo&, const disputa_penaltis_& d) {
    chamadas.emplace_back("mostra_disputa");
    disputas_mostradas.push_back(d);
}

void decisoes_roteiro::abre_intervalo(Mundo& m, std::int32_t jogo, std::int32_t equipe,
                                      motivo_intervalo motivo) {
    chamadas.emplace_back("abre_intervalo");
    // Logged before the queue is checked, so every opening is recorded even when no action was
    // scripted.
    aberturas_intervalo.emplace_back(jogo, equipe, motivo);
    // With no action queued the line-up stays as it is, as under the computer rule.
    if (intervalos.empty()) return;
    auto acao = std::move(intervalos.front());
    intervalos.pop_front();
    // An empty std::function in the queue still uses up its turn but changes nothing, which lets a
    // test skip one opening and act on the next.
    if (acao) acao(m, jogo, equipe, motivo);
}

std::int32_t decisoes_roteiro::escolhe_convite(const Mundo& m, const pedido_convites_& p) {
    chamadas.emplace_back("escolhe_convite");
    pedidos_convites.push_back(p);
    return proxima(convites, [&] { return decisoes_computador::escolhe_convite(m, p); });
}

void decisoes_roteiro::mostra_demissao(const Mundo&, const aviso_demissao_& a) {
    chamadas.emplace_back("mostra_demissao");
    demissoes_mostradas.push_back(a);
}

void decisoes_roteiro::mostra_trocas_tecnicos(const Mundo&, const std::vector<troca_tecnico_>& trocas) {
    chamadas.emplace_back("mostra_trocas_tecnicos");
    trocas_mostradas.push_back(trocas);
}

bool decisoes_roteiro::aceita_venda(const Mundo& m, const pedido_venda_& p) {
    chamadas.emplace_back("aceita_venda");
    pedidos_venda.push_back(p);
    return proxima(vendas, [&] { return decisoes_computador::aceita_venda(m, p); });
}

bool decisoes_roteiro::aceita_salario(const Mundo& m, const pedido_salario_& p) {
    chamadas.emplace_back("aceita_salario");
    pedidos_salario.push_back(p);
    return proxima(salarios, [&] { return decisoes_computador::aceita_salario(m, p); });
}

std::int64_t decisoes_roteiro::lance_leilao(const Mundo& m, const pedido_lance_& p) {
    chamadas.emplace_back("lance_leilao");
    pedidos_lance.push_back(p);
    return proxima(lances, [&] { return decisoes_computador::lance_leilao(m, p); });
}

void decisoes_roteiro::mostra_leilao(const Mundo&, const aviso_leilao_& a) {
    chamadas.emplace_back("mostra_leilao");
    leiloes_mostrados.push_back(a);
}

// Only the call name is logged; juniors, renewals, national-team invitations and call-ups have no
// request list.
bool decisoes_roteiro::confirma_junior(const Mundo& m, const pedido_junior_& p) {
    chamadas.emplace_back("confirma_junior");
    return proxima(juniores, [&] { return decisoes_computador::confirma_junior(m, p); });
}

bool decisoes_roteiro::aceita_exigencia_renovacao(const Mundo& m, const pedido_renovacao_& p) {
    chamadas.emplace_back("aceita_exigencia_renovacao");
    return proxima(renovacoes, [&] { return decisoes_computador::aceita_exigencia_renovacao(m, p); });
}

bool decisoes_roteiro::aceita_proposta_compra(const Mundo& m, const pedido_proposta_compra_& p) {
    chamadas.emplace_back("aceita_proposta_compra");
    pedidos_proposta_compra.push_back(p);
    return proxima(propostas_compra, [&] { return decisoes_computador::aceita_proposta_compra(m, p); });
}

bool decisoes_roteiro::aceita_proposta_emprestimo(const Mundo& m, const pedido_proposta_emprestimo_& p) {
    chamadas.emplace_back("aceita_proposta_emprestimo");
    pedidos_proposta_emprestimo.push_back(p);
    return proxima(propostas_emprestimo,
                   [&] { return decisoes_computador::aceita_proposta_emprestimo(m, p); });
}

std::int32_t decisoes_roteiro::aceita_convite_selecao(const Mundo& m, const pedido_convite_selecao_& p) {
    chamadas.emplace_back("aceita_convite_selecao");
    return proxima(convites_selecao, [&] { return decisoes_computador::aceita_convite_selecao(m, p); });
}

std::vector<std::int32_t> decisoes_roteiro::convoca(const Mundo& m, const pedido_convocacao_& p) {
    chamadas.emplace_back("convoca");
    return proxima(convocacoes, [&] { return decisoes_computador::convoca(m, p); });
}

// No answer and no payload: only the call is logged.
void decisoes_roteiro::mostra_fim_temporada(const Mundo&) {
    chamadas.emplace_back("mostra_fim_temporada");
}

bool decisoes_roteiro::marca_amistosos_pretemporada(const Mundo& m) {
    chamadas.emplace_back("marca_amistosos_pretemporada");
    // The amistosos queue answers the pre-season yes/no question, not the bookings.
    return proxima(amistosos, [&] { return decisoes_computador::marca_amistosos_pretemporada(m); });
}

// Bookings are never scripted: the computer list in p.sugestao is always booked, and each
// confirmation it asks for comes back through confirma_amistoso, so chamadas shows those calls
// after this one.
void decisoes_roteiro::marca_amistosos(Mundo& m, const pedido_amistosos_& p) {
    chamadas.emplace_back("marca_amistosos");
    pedidos_amistosos.push_back(p);
    decisoes_computador::marca_amistosos(m, p);
}

bool decisoes_roteiro::confirma_amistoso(const Mundo& m, const pedido_confirmacao_amistoso_& p) {
    chamadas.emplace_back("confirma_amistoso");
    pedidos_confirmacao_amistoso.push_back(p);
    return proxima(confirmacoes_amistoso, [&] { return decisoes_computador::confirma_amistoso(m, p); });
}

void decisoes_roteiro::mostra_clube_sem_divisao(const Mundo&, std::int32_t, std::int32_t) {
    chamadas.emplace_back("mostra_clube_sem_divisao");
}

// An empty string, whether from the queue or from the computer, means nothing is saved.
std::string decisoes_roteiro::nome_jogo(const Mundo& m, const pedido_nome_jogo_& p) {
    chamadas.emplace_back("nome_jogo");
    return proxima(nomes, [&] { return decisoes_computador::nome_jogo(m, p); });
}
