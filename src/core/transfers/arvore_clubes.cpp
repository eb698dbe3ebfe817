/*
 * Builds the browser's tree in two passes that share one `listado` flag per club, which puts each
 * club in at most one group. The first pass walks each country in play through its divisions. The
 * second sweeps the clubs left over, in index order, into a trailing divisao-0 group of their
 * country. When that country has no node yet, it adds one marked as not in play.
 */
#include "transfers/arvore_clubes.h"

#include "database/imagens_clube.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <algorithm>

std::vector<pais_clubes_> arvore_clubes(const Mundo& m) {
    std::vector<pais_clubes_> arvore;
    std::vector<bool> listado(m.times.size(), false);
    // Rejects invalid indices, clubs already placed and national-team entries.
    const auto clube_valido = [&m, &listado](std::int32_t c) {
        return indice_valido(m.times, c) && !listado[static_cast<std::size_t>(c)] && !eh_selecao(m, c);
    };
    for (const pais_& p : m.paises) {
        pais_clubes_ no;
        no.pais = p.pais;
        no.em_jogo = true;
        // Clamped to 0..max_divisoes before p.divisoes is indexed.
        const std::int32_t divisoes = std::clamp(p.num_divisoes, 0, max_divisoes);
        for (std::int32_t d = 0; d < divisoes; ++d) {
            grupo_clubes_ g;
            g.divisao = d + 1;
            for (const std::int32_t c : p.divisoes[d])
                if (clube_valido(c)) {
                    listado[static_cast<std::size_t>(c)] = true;
                    g.clubes.push_back(c);
                }
            // An empty division leaves no group, so the divisao numbers in grupos may skip.
            if (!g.clubes.empty()) no.grupos.push_back(std::move(g));
        }
        arvore.push_back(std::move(no));
    }
    // The rest in club order: clubs of a country in play outside its divisions join that country, the
    // others gather under their own country in the order they first appear.
    for (std::size_t c = 0; c < m.times.size(); ++c) {
        const auto clube = static_cast<std::int32_t>(c);
        if (!clube_valido(clube)) continue;
        const std::int32_t pais = m.times[c].pais;
        auto no = std::find_if(arvore.begin(), arvore.end(),
                               [pais](const pais_clubes_& p) { return p.pais == pais; });
        if (no == arvore.end()) {
            arvore.push_back(pais_clubes_{pais, false, {}});
            no = arvore.end() - 1;
        }
        // Opens the divisao-0 group only once per country, so later leftover clubs of that country
        // join the same group.
        if (no->grupos.empty() || no->grupos.back().divisao != 0) no->grupos.push_back(grupo_clubes_{});
        no->grupos.back().clubes.push_back(clube);
        listado[c] = true;
    }
    return arvore;
}
