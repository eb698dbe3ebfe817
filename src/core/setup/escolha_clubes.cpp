/*
 * Helpers for the club-selection screen; none of them changes the world. They give the country to
 * start on, the division count and club list of a country record, a name ordering for those lists,
 * and the label of the confirm button.
 */
#include "setup/escolha_clubes.h"

#include <algorithm>

#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

std::int32_t pais_inicial_escolha(const Mundo& m) {
    if (m.paises.empty()) return -1;
    const std::int32_t brasil = indice_pais(m, pais_brasil);
    return brasil >= 0 ? brasil : 0;
}

std::int32_t divisoes_escolha(const Mundo& m, std::int32_t indice_pais) {
    if (!indice_valido(m.paises, indice_pais)) return 0;
    // The clamp keeps clubes_da_divisao from asking for a division above max_divisoes.
    return std::clamp(m.paises[static_cast<std::size_t>(indice_pais)].num_divisoes, 0, max_divisoes);
}

std::vector<std::int32_t> clubes_da_divisao(const Mundo& m, std::int32_t indice_pais, std::int32_t divisao) {
    std::vector<std::int32_t> r;
    // divisoes_escolha returns 0 for a bad country index, so this check also guards the paises
    // access below.
    if (divisao < 1 || divisao > divisoes_escolha(m, indice_pais)) return r;
    const pais_& p = m.paises[static_cast<std::size_t>(indice_pais)];
    for (std::int32_t c : p.divisoes[divisao - 1])
        if (indice_valido(m.times, c)) r.push_back(c);
    return r;
}

void ordena_por_nome(const Mundo& m, std::vector<std::int32_t>& clubes) {
    auto nome = [&](std::int32_t c) {
        return indice_valido(m.times, c) ? m.times[static_cast<std::size_t>(c)].nome.cp1252()
                                         : std::string_view{};
    };
    // std::string_view compares as unsigned bytes: the code-page order.
    std::stable_sort(clubes.begin(), clubes.end(), [&](std::int32_t a, std::int32_t b) {
        const int c = nome(a).compare(nome(b));
        // Falling back to the index makes the order total: two clubs with the same name stay as 3
        // before 7.
        return c != 0 ? c < 0 : a < b;
    });
}

std::string texto_confirmar_escolha(std::int32_t humano, std::int32_t num_humanos) {
    // humano counts from 0. With 2 humans, humano 1 shows "Escolher time 2" and humano 2 shows
    // "Iniciar jogo".
    return humano >= num_humanos ? "Iniciar jogo" : "Escolher time " + std::to_string(humano + 1);
}
