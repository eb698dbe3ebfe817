/*
 * Keeps the human coaches in the fixed slot array `estado.tecnicos_humanos`, where each of
 * `max_humanos` slots holds a coach record index and a slot counts as filled only while
 * `indice_valido` accepts that index for `m.tecnicos`. Listing walks the slots in order. Removing
 * frees a slot and marks the record gone but leaves it in `m.tecnicos`. Adding always appends a
 * new record and points the lowest free slot at it. The ranking reads every record in
 * `m.tecnicos`, not just the slots, so human and computer coaches are ranked together.
 */
#include "careers/tecnicos_humanos.h"

#include <algorithm>
#include <tuple>

#include "season/tipos_competicao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

// Strips spaces, tabs, CR and LF from both ends, so "  Zé \n" becomes "Zé"; an empty or
// all-whitespace string gives "", which the caller rejects as a missing name.
std::string apara(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

} // namespace

std::vector<tecnico_listado_> tecnicos_listados(const Mundo& m) {
    std::vector<tecnico_listado_> r;
    // Free slots are skipped, so the `vaga` values in the result can have gaps, such as {0, 2}
    // when slot 1 is free.
    for (std::int32_t h = 0; h < max_humanos; ++h) {
        const std::int32_t k = m.estado.tecnicos_humanos[h];
        if (indice_valido(m.tecnicos, k)) r.push_back({h, k});
    }
    return r;
}

std::string remove_tecnico_humano(Mundo& m, std::int32_t vaga) {
    if (vaga < 0 || vaga >= max_humanos) return "Selecione um técnico da lista.";
    const std::int32_t k = m.estado.tecnicos_humanos[vaga];
    if (!indice_valido(m.tecnicos, k)) return "Selecione um técnico da lista.";
    tecnico_& c = m.tecnicos[static_cast<std::size_t>(k)];
    // An employed coach stays listed; only a club index that fails `indice_valido` lets the
    // removal go on.
    if (indice_valido(m.times, c.time))
        return "Para remover um técnico é necessário antes demiti-lo do time.";
    // The record is not erased, and `saiu` = 1 makes the ranking skip it; since adding never
    // reuses a record, no later coach inherits its titles or points.
    m.estado.tecnicos_humanos[vaga] = -1;
    c.time = -1;
    c.ativo = 0;
    c.saiu = 1;
    return {};
}

bool pode_adicionar_tecnico(const Mundo& m) {
    return m.estado.num_humanos < max_humanos;
}

std::string adiciona_tecnico_humano(Mundo& m, const std::string& nome, std::int32_t nacionalidade) {
    const std::string n = apara(nome);
    if (n.empty()) return "Digite o nome do novo técnico.";
    std::int32_t vaga = -1;
    // Picks the lowest free slot and stops there; `vaga` stays -1 only when every slot is filled.
    for (std::int32_t h = 0; h < max_humanos && vaga < 0; ++h)
        if (!indice_valido(m.tecnicos, m.estado.tecnicos_humanos[h])) vaga = h;
    if (vaga < 0) return "Limite de " + std::to_string(max_humanos) + " técnicos alcançado";
    tecnico_ c;
    c.nome.define(n);
    c.divisao = m.estado.modo_divisoes == 4 ? 4 : 2;
    c.time = -1;
    c.time_anterior = -1;
    // Job country: that of the club in `clube_atual` when it is valid, else the first entry of
    // `m.paises`, else `pais_brasil` when that list is empty.
    c.pais_trabalho = indice_valido(m.times, m.estado.clube_atual)
                          ? m.times[static_cast<std::size_t>(m.estado.clube_atual)].pais
                          : (m.paises.empty() ? pais_brasil : m.paises.front().pais);
    // Any nationality outside 0..num_paises-1, such as -1, falls back to `pais_brasil`.
    c.nacionalidade = nacionalidade >= 0 && nacionalidade < num_paises ? nacionalidade : pais_brasil;
    c.humano = 1;
    c.marca_oferta = 1;
    m.tecnicos.push_back(c);
    // After `push_back` the new record's index is size - 1, and the slot stores that index.
    m.estado.tecnicos_humanos[vaga] = static_cast<std::int32_t>(m.tecnicos.size()) - 1;
    return {};
}

std::vector<linha_ranking_> ranking_tecnicos(const Mundo& m, std::int32_t pais) {
    std::vector<linha_ranking_> r;
    for (std::size_t i = 0; i < m.tecnicos.size(); ++i) {
        const tecnico_& c = m.tecnicos[i];
        // An empty name marks an unused record.
        if (c.nome.vazio() || c.saiu) continue;
        const bool empregado = indice_valido(m.times, c.time);
        const std::int32_t p = empregado ? m.times[static_cast<std::size_t>(c.time)].pais : c.pais_trabalho;
        if (pais >= 0 && p != pais) continue;
        linha_ranking_ l;
        l.tecnico = static_cast<std::int32_t>(i);
        l.clube = empregado ? c.time : -1;
        // A country ranking sorts by country points and the world ranking (`pais` < 0) by world
        // points.
        l.pontos = pais >= 0 ? c.pontos_pais : c.pontos_mundo;
        l.mundial = c.titulos_tecnico[tipo_mundial];
        l.continental1 = c.titulos_tecnico[tipo_continental1];
        l.continental2 = c.titulos_tecnico[tipo_continental2];
        l.liga = c.titulos_tecnico[tipo_liga];
        l.copa = c.titulos_tecnico[tipo_copa];
        // State titles count only for coaches whose country is `pais_brasil`; elsewhere they are
        // 0, so they never break ties there.
        l.estadual = p == pais_brasil ? c.titulos_tecnico[tipo_estadual] : 0;
        l.humano = c.humano != 0;
        r.push_back(l);
    }
    // The tuple compares field by field, so (10, 1, …) comes before (10, 0, …). Lines that also
    // tie on club, such as two unemployed coaches, both mapped to INT32_MAX, keep their
    // record-index order because the sort is stable.
    std::stable_sort(r.begin(), r.end(), [](const linha_ranking_& a, const linha_ranking_& b) {
        const auto chave = [](const linha_ranking_& l) {
            return std::make_tuple(l.pontos, l.mundial, l.continental1, l.continental2, l.liga, l.copa,
                                   l.estadual);
        };
        if (chave(a) != chave(b)) return chave(a) > chave(b);
        // Unemployed coaches after those with a club.
        const auto clube = [](const linha_ranking_& l) { return l.clube < 0 ? INT32_MAX : l.clube; };
        return clube(a) < clube(b);
    });
    return r;
}
