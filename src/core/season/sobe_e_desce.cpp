/*
 * Moves clubs between a country's national divisions at a season's end and brings two regional
 * clubs into the lowest division. sorteia_regionais ranks the division-0 clubs by level with a
 * random tiebreak, then shuffles the best ten. sobe_e_desce builds each new division list from a
 * snapshot of the standings. It then renumbers every listed club and rewrites the standings from
 * the new lists. Club records are touched only through a bounds-checked helper. League counters
 * are reset afterwards, and pais_brasil then gets its cup-extras step.
 */
#include "season/sobe_e_desce.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "season/monta_ligas.h"
#include "world/indice.h"
#include "world/mundo.h"

namespace {

constexpr std::int32_t lugares_regionais = 10;

using lista_ = std::array<std::int32_t, max_clubes_divisao>;

} // namespace

std::array<std::int32_t, 2> sorteia_regionais(Mundo& m, std::int32_t pais) {
    struct candidato {
        std::int32_t clube, nivel, sorteio;
    };
    std::vector<candidato> pool;
    const auto nacionais = static_cast<std::int32_t>(
        std::min<std::size_t>(static_cast<std::size_t>(std::max(m.estado.num_clubes, 0)), m.times.size()));
    for (std::int32_t c = 0; c < nacionais; ++c) {
        const time_& t = m.times[static_cast<std::size_t>(c)];
        // Draws are made in club-index order, so the sequence of Random calls depends only on
        // which clubs qualify.
        if (t.pais == pais && t.divisao == 0) pool.push_back({c, t.nivel, m.Random(100)});
    }
    std::sort(pool.begin(), pool.end(), [](const candidato& a, const candidato& b) {
        if (a.nivel != b.nivel) return a.nivel > b.nivel;
        if (a.sorteio != b.sorteio) return a.sorteio > b.sorteio;
        return a.clube < b.clube;
    });
    std::array<std::int32_t, lugares_regionais> lista;
    // Places without a candidate stay -1; with three candidates only places 0..2 hold clubs.
    lista.fill(-1);
    for (std::size_t i = 0; i < pool.size() && i < lista.size(); ++i)
        lista[i] = pool[i].clube;
    for (std::size_t p = 0; p < lista.size(); ++p) {
        const auto r = static_cast<std::size_t>(m.Random(lugares_regionais));
        // Only two filled places are exchanged, so an empty place never moves ahead of a club, and
        // a pool of one club always returns it first.
        if (lista[p] >= 0 && lista[r] >= 0) std::swap(lista[p], lista[r]);
    }
    return {lista[0], lista[1]};
}

void sobe_e_desce(Mundo& m, std::int32_t indice_pais) {
    if (!indice_valido(m.paises, indice_pais)) return;
    const std::int32_t tamanho = clubes_por_divisao(m.estado.modo_divisoes);
    if (tamanho == 0) return;
    pais_& pais = m.paises[static_cast<std::size_t>(indice_pais)];
    const std::int32_t n = std::clamp(pais.num_divisoes, 0, max_divisoes);
    auto altera_time = [&](std::int32_t clube, auto&& f) {
        if (indice_valido(m.times, clube)) f(m.times[static_cast<std::size_t>(clube)]);
    };

    if (n > 0) {
        const std::array<std::int32_t, 2> regionais = sorteia_regionais(m, pais.pais);
        for (std::int32_t r : regionais)
            altera_time(r, [](time_& t) { t.cd = t.ct = 100; });

        // Clubs moving between consecutive divisions: four of twenty, two of ten.
        const std::int32_t k = tamanho == max_clubes_divisao ? 4 : 2;
        // All reads below use this snapshot of last season's standings; the live standings are
        // replaced by the new lists only after every division is built.
        std::array<lista_, max_divisoes> tabelas{};
        for (std::int32_t d = 0; d < max_divisoes; ++d)
            std::copy(std::begin(pais.classificacao[d]), std::end(pais.classificacao[d]), tabelas[d].begin());
        std::vector<std::int32_t> para_regional;
        for (std::int32_t d = 1; d <= n; ++d) {
            const lista_& s = tabelas[d - 1];
            lista_ novo;
            // Starting from the current list keeps any place the steps below do not write.
            std::copy(std::begin(pais.divisoes[d - 1]), std::end(pais.divisoes[d - 1]), novo.begin());
            if (d == 1) {
                // With 20 clubs and k = 4, division 1 keeps places 0..15 from its table and, when
                // a division 2 exists, takes that division's top four into places 16..19.
                for (std::int32_t i = 0; i < tamanho - k; ++i)
                    novo[i] = s[i];
            } else {
                // The bottom k of the division above fill the top places, in their finishing
                // order.
                for (std::int32_t i = 0; i < k; ++i)
                    novo[i] = tabelas[d - 2][tamanho - k + i];
                for (std::int32_t i = k; i < tamanho - k; ++i)
                    novo[i] = s[i];
            }
            if (d < n) {
                for (std::int32_t i = 0; i < k; ++i)
                    novo[tamanho - k + i] = tabelas[d][i];
            } else {
                // In the lowest division only the last two places leave: with 20 clubs and k = 4,
                // places 16 and 17 stay and places 18 and 19 go to the regional pool.
                for (std::int32_t i = tamanho - k; i < tamanho - 2; ++i)
                    novo[i] = s[i];
                // A place without a regional club stays with the club that finished there.
                for (std::int32_t j = 0; j < 2; ++j) {
                    const std::int32_t lugar = tamanho - 2 + j;
                    novo[lugar] = s[lugar];
                    if (regionais[j] < 0) continue;
                    para_regional.push_back(s[lugar]);
                    novo[lugar] = regionais[j];
                }
            }
            for (std::int32_t i = 0; i < tamanho; ++i)
                pais.divisoes[d - 1][i] = novo[i];
        }
        // Set to 0 before the renumbering pass, which gives every club still listed its new
        // division, so only a club that has left keeps 0.
        for (std::int32_t c : para_regional)
            altera_time(c, [](time_& t) { t.divisao = 0; });
        for (std::int32_t d = 1; d <= n; ++d)
            for (std::int32_t i = 0; i < tamanho; ++i) {
                altera_time(pais.divisoes[d - 1][i], [d](time_& t) { t.divisao = d; });
                pais.classificacao[d - 1][i] = pais.divisoes[d - 1][i];
            }
        // Runs after renumbering, so the prices come from the division the regional club has just
        // entered; a division outside 0..max_divisoes leaves the prices unchanged.
        for (std::int32_t r : regionais)
            altera_time(r, [&](time_& t) {
                if (t.divisao < 0 || t.divisao > max_divisoes) return;
                const auto& precos = m.precos_sugeridos[static_cast<std::size_t>(t.divisao)];
                std::copy(precos.begin(), precos.end(), std::begin(t.precos));
            });
    }
    m.estado.rodada_liga = 1;
    m.estado.turno_liga = 1;
    m.titulos_liga_pendentes = false;

    // The cup extras are reset for pais_brasil even when its fourth division is not regional.
    if (pais.pais != pais_brasil) return;
    m.extras_copa = {-1, -1, -1, -1};
    if (!m.estado.quarta_regional) return;
    // The fourth division of the state-based mode lasts one season: its best clubs that stayed join
    // the national cup, and the division goes back to the regional pool.
    std::int32_t* quarta = pais.divisoes[max_divisoes - 1];
    // Positions 4..7 of the fourth division's new list, after promotion and relegation, become the
    // extras.
    for (std::size_t i = 0; i < m.extras_copa.size(); ++i)
        m.extras_copa[i] = quarta[4 + i];
    for (std::int32_t i = 0; i < max_clubes_divisao; ++i) {
        altera_time(quarta[i], [](time_& t) { t.divisao = 0; });
        quarta[i] = -1;
        pais.classificacao[max_divisoes - 1][i] = -1;
    }
    pais.num_divisoes = std::min(pais.num_divisoes, max_divisoes - 1);
}
