/*
 * Records titles and placings in the world's registers and turns titles into club reputation.
 * registra_titulo appends a title record, then adds pontos_titulo points to the club's reputation
 * points and raises its level through reputacao_por_pontos. registra_titulo_tecnico and
 * registra_resultado_competicao only append. campeao searches the title register by the
 * competition number from numero_competicao.
 */
#include "season/titulos.h"

#include <algorithm>
#include <limits>

#include "season/competicoes.h"
#include "season/tipos_competicao.h"
#include "world/indice.h"
#include "world/mundo.h"

namespace {

// Reputation points by kind 1..10 (entry kind - 1), champion then runner-up.
constexpr std::int32_t pontos_por_tipo[2][10] = {
    {500, 200, 10, 5000, 40000, 1000, 0, 0, 0, 1000},
    {90, 50, 5, 1000, 1000, 500, 0, 0, 0, 500},
};

// The top level; a club already there gains no more points.
constexpr std::int32_t reputacao_maxima = 5;

} // namespace

std::int32_t pontos_titulo(std::int32_t tipo, std::int32_t colocacao) {
    if (tipo < 1 || tipo > 10 || colocacao < 1 || colocacao > 2) return 0;
    // For example, kind 4 runner-up reads row 1, column 3: 1000 points.
    return pontos_por_tipo[colocacao - 1][tipo - 1];
}

std::int32_t reputacao_por_pontos(std::int32_t pontos) {
    if (pontos >= 100000) return 5;
    if (pontos >= 10000) return 4;
    if (pontos >= 1000) return 3;
    // Boundaries: 100 gives 1, 101 gives 2, 1000 gives 3.
    if (pontos > 100) return 2;
    if (pontos > 10) return 1;
    return 0;
}

void registra_titulo(Mundo& m, std::int32_t tipo, std::int32_t clube, std::int32_t dono,
                     std::int32_t colocacao, std::int32_t subcodigo) {
    if (!indice_valido(m.times, clube)) return;
    time_& t = m.times[static_cast<std::size_t>(clube)];
    titulo_ r;
    r.temporada = m.estado.temporada;
    r.competicao = numero_competicao(m, tipo, dono, subcodigo);
    r.clube = clube;
    r.colocacao = colocacao;
    r.tecnico = t.tecnico;
    const bool selecao = tipo >= tipo_copa_mundo && tipo <= tipo_eurocopa;
    // For a national-team kind without a valid coach index, the record stores base_tecnico_selecao
    // plus the club's estado instead.
    if (selecao && !indice_valido(m.tecnicos, t.tecnico)) r.tecnico = base_tecnico_selecao + t.estado;
    // The record is appended even when no reputation points follow.
    m.registro_titulos.push_back(r);

    // Leagues and state championships count only their first division.
    if ((tipo == tipo_liga || tipo == tipo_estadual) && subcodigo != 1) return;
    const std::int32_t pontos = pontos_titulo(tipo, colocacao);
    if (pontos == 0 || t.reputacao >= reputacao_maxima) return;
    // The sum is taken in 64 bits and capped at the int32 maximum, so the counter cannot wrap.
    const std::int64_t soma = std::int64_t{t.pontos_reputacao} + pontos;
    t.pontos_reputacao =
        static_cast<std::int32_t>(std::min<std::int64_t>(soma, std::numeric_limits<std::int32_t>::max()));
    // std::max keeps the level from falling when the points reach a lower level.
    t.reputacao = std::max(t.reputacao, reputacao_por_pontos(t.pontos_reputacao));
}

void registra_titulo_tecnico(Mundo& m, std::int32_t tipo, std::int32_t clube, std::int32_t divisao,
                             std::int32_t colocacao, std::int32_t pais) {
    if (!indice_valido(m.times, clube)) return;
    const std::int32_t tecnico = m.times[static_cast<std::size_t>(clube)].tecnico;
    // A club without a valid coach adds no coach record.
    if (!indice_valido(m.tecnicos, tecnico)) return;
    titulo_tecnico_ r;
    r.temporada = m.estado.temporada;
    r.tipo = tipo;
    r.clube = clube;
    r.tecnico = tecnico;
    r.divisao = divisao;
    r.colocacao = colocacao;
    r.pais = pais;
    m.titulos_tecnicos.push_back(r);
}

void registra_resultado_competicao(Mundo& m, std::int32_t clube, std::int32_t tipo, std::int32_t resultado,
                                   std::int32_t subcodigo) {
    if (!indice_valido(m.times, clube)) return;
    m.resultados_competicoes.push_back({clube, m.estado.temporada, tipo, resultado, subcodigo});
}

std::int32_t campeao(const Mundo& m, std::int32_t tipo, std::int32_t dono, std::int32_t temporada) {
    const std::int32_t competicao = numero_competicao(m, tipo, dono, 1);
    // Newest record first, so a later champion record for the same season and competition wins
    // over an earlier one.
    for (auto r = m.registro_titulos.rbegin(); r != m.registro_titulos.rend(); ++r)
        if (r->temporada == temporada && r->competicao == competicao && r->colocacao == 1) return r->clube;
    return -1;
}
