/*
 * Creates a country's clubs from the club-file scan and deals them into its divisions. The
 * country's playable clubs are collected with one random draw each, and a copy is ranked by level
 * and draw; a custom world trims both lists to the strongest clubs. Clubs are appended in scan
 * order while indice_do_candidato maps each candidate to its new club index, which lets the
 * ranking deal club indices into divisions. The standings start as a copy of the divisions.
 */
#include "season/monta_ligas.h"

#include <algorithm>
#include <vector>

#include "database/varre_clubes.h"
#include "world/indice.h"
#include "world/mundo.h"

std::int32_t clubes_por_divisao(std::int32_t modo_divisoes) {
    switch (modo_divisoes) {
    case 2:
        return 20;
    case 4:
        return 10;
    default:
        return 0;
    }
}

std::int32_t numero_divisoes(std::int32_t clubes, std::int32_t modo_divisoes) {
    std::int32_t divisoes = 0;
    // Example, mode 2 with 70 clubs: the thresholds give 3 and 70 / 20 = 3 full divisions, so 3.
    // With 15 clubs the thresholds give 1 but 15 / 20 = 0, so 0.
    if (modo_divisoes == 2)
        divisoes = clubes >= 82 ? 4 : clubes >= 62 ? 3 : clubes >= 42 ? 2 : 1;
    else if (modo_divisoes == 4)
        divisoes = clubes >= 42 ? 4 : clubes >= 32 ? 3 : 2;
    const std::int32_t tamanho = clubes_por_divisao(modo_divisoes);
    if (tamanho == 0) return 0;
    // A division with empty places would pair clubs with nobody.
    return std::min(divisoes, clubes / tamanho);
}

void monta_ligas(Mundo& m, const lista_clubes_& lista, std::int32_t indice_pais) {
    if (!indice_valido(m.paises, indice_pais)) return;
    const std::int32_t tamanho = clubes_por_divisao(m.estado.modo_divisoes);
    if (tamanho == 0) return;
    pais_& pais = m.paises[static_cast<std::size_t>(indice_pais)];

    struct candidato {
        const clube_varrido_* clube;
        std::int32_t sorteio;
        std::size_t ordem; // position in the scan
    };
    // ordem is taken before the push, so it counts only this country's playable clubs; it indexes
    // fica and indice_do_candidato.
    std::vector<candidato> candidatos;
    for (const clube_varrido_& c : lista.clubes)
        if (cabecalho_jogavel(c.cabecalho) && c.cabecalho.pais == pais.pais)
            candidatos.push_back({&c, m.Random(50), candidatos.size()});

    const std::size_t total = candidatos.size();
    std::vector<candidato> ranking = candidatos;
    // Higher level comes first, then the lower draw; clubs equal on both keep scan order because
    // the sort is stable.
    std::stable_sort(ranking.begin(), ranking.end(), [](const candidato& a, const candidato& b) {
        if (a.clube->cabecalho.nivel != b.clube->cabecalho.nivel)
            return a.clube->cabecalho.nivel > b.clube->cabecalho.nivel;
        return a.sorteio < b.sorteio;
    });
    if (pais.pais == pais_personalizado &&
        ranking.size() > static_cast<std::size_t>(limite_clubes_personalizado)) {
        ranking.resize(limite_clubes_personalizado);
        // The clubs that stay enter the club array in scan order, as all clubs do.
        std::vector<bool> fica(total);
        for (const candidato& c : ranking)
            fica[c.ordem] = true;
        std::erase_if(candidatos, [&](const candidato& c) { return !fica[c.ordem]; });
    }

    // Clubs enter the club array in scan order; the ranking only deals them into divisions.
    std::vector<std::int32_t> indice_do_candidato(total, -1);
    for (const candidato& c : candidatos) {
        const cabecalho_clube_& h = c.clube->cabecalho;
        time_ t;
        t.nome = h.nome;
        t.imagem.define_cp1252(h.imagem.cp1252());
        t.nivel = h.nivel;
        t.estado = h.estado;
        t.pais = pais.pais;
        t.id = h.id;
        t.divisao = 0;
        indice_do_candidato[c.ordem] = static_cast<std::int32_t>(m.times.size());
        m.times.push_back(t);
        m.arquivos_clubes.push_back(c.clube->arquivo);
    }

    const std::int32_t divisoes =
        numero_divisoes(static_cast<std::int32_t>(ranking.size()), m.estado.modo_divisoes);
    pais.num_divisoes = divisoes;
    // Every place is reset to -1 first, so unfilled divisions and places read as empty.
    for (auto& d : pais.divisoes)
        std::fill(std::begin(d), std::end(d), -1);
    std::size_t k = 0;
    // numero_divisoes never asks for more places than there are ranked clubs, so k stays inside
    // the ranking. Ranked clubs past the last full division keep divisao 0.
    for (std::int32_t d = 0; d < divisoes; ++d)
        for (std::int32_t p = 0; p < tamanho; ++p, ++k) {
            const std::int32_t clube = indice_do_candidato[ranking[k].ordem];
            pais.divisoes[d][p] = clube;
            m.times[static_cast<std::size_t>(clube)].divisao = d + 1;
        }
    std::copy(&pais.divisoes[0][0], &pais.divisoes[0][0] + max_divisoes * max_clubes_divisao,
              &pais.classificacao[0][0]);
    // Counts every club in the array, including clubs of countries built earlier.
    m.estado.num_clubes = static_cast<std::int32_t>(m.times.size());
}
