/*
 * Builds the opening transfer list. mercado_inicial gathers a club's players from its range of the
 * player array and hands them to lista_excedentes. lista_excedentes filters them, shuffles them
 * and walks the five positions, marking at most one player per position for sale and possibly for
 * loan. Each position takes the first matching player in the list, so the shuffle is what makes
 * that choice random.
 */
#include "setup/mercado_inicial.h"

#include <algorithm>
#include <utility>

#include "world/indice.h"
#include "world/mundo.h"

void embaralha_lista(std::vector<std::int32_t>& lista, aleatorio& rng) {
    const auto n = static_cast<std::int32_t>(lista.size());
    if (n < 2) return;
    // Each place draws once, so a list of n entries takes n draws from rng, and the result depends
    // on the generator's state.
    for (std::int32_t k = 0; k < n; ++k)
        std::swap(lista[static_cast<std::size_t>(k)], lista[static_cast<std::size_t>(rng.Random(n - 1))]);
}

void mercado_inicial(Mundo& m, std::int32_t clube, std::int32_t primeiro, std::int32_t fim) {
    if (!indice_valido(m.times, clube)) return;
    // Human clubs are skipped before the range is scanned; lista_excedentes checks again for
    // callers that come to it directly.
    if (m.times[static_cast<std::size_t>(clube)].humano) return;
    // The range is clipped to the player array, so indices outside it are never read.
    primeiro = std::max(primeiro, 0);
    fim = std::min(fim, static_cast<std::int32_t>(m.jogadores.size()));

    std::vector<std::int32_t> lista;
    for (std::int32_t i = primeiro; i < fim; ++i) {
        const jogador_& j = m.jogadores[static_cast<std::size_t>(i)];
        if (j.time == clube && j.emprestimo < 2) lista.push_back(i);
    }
    lista_excedentes(m, clube, std::move(lista));
}

void lista_excedentes(Mundo& m, std::int32_t clube, std::vector<std::int32_t> lista) {
    if (!indice_valido(m.times, clube)) return;
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    if (t.humano) return;
    // Entries outside the player array, or of another club, are dropped, so the list passed in may
    // be loose.
    std::erase_if(lista, [&](std::int32_t i) {
        return !indice_valido(m.jogadores, i) || m.jogadores[static_cast<std::size_t>(i)].time != clube;
    });
    embaralha_lista(lista, m.rng);

    // Per position: more players than this puts one up for sale; the draw that must be beaten; the
    // strength below which he is also offered for loan (goalkeepers are never loaned here).
    struct regra {
        std::int32_t minimo;
        std::int32_t limiar;
        std::int32_t forca_emprestimo;
    };
    static constexpr regra regras[num_posicoes] = {
        {2, -1, 0}, {3, 30, 40}, {3, 30, 40}, {5, 40, 45}, {3, 30, 40}};
    for (std::int32_t pos = 0; pos < num_posicoes; ++pos) {
        const regra& r = regras[pos];
        // The threshold compares the club's stored count t.nposicao, not the size of lista.
        if (t.nposicao[pos] <= r.minimo) continue;
        const auto achado = std::find_if(lista.begin(), lista.end(), [&](std::int32_t i) {
            const jogador_& j = m.jogadores[static_cast<std::size_t>(i)];
            return j.posicao == pos && !j.estrela && j.titular != 1;
        });
        if (achado == lista.end()) continue;
        jogador_& j = m.jogadores[static_cast<std::size_t>(*achado)];
        j.avenda = 1;
        // The asking price is the player's market value at this moment.
        j.preco_venda = j.passe;
        // The goalkeeper rule has limiar -1, so a keeper can be listed for sale but never reaches
        // the loan draw.
        if (r.limiar < 0) continue;
        // Example for a meio-campista: a draw of 40 or less stops here. With 41 or more, a player
        // of strength 44 is offered on loan, while one of 45 is not.
        if (m.Random(100) <= r.limiar) continue;
        if (j.forca < r.forca_emprestimo) j.emprestimo = 1;
    }
}
