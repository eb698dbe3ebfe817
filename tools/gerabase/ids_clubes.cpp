/*
 * Hands out club ids per country. fixos_exterior lists built-in ids of some countries. monta_plano
 * reserves those and every state's built-in ids, then walks paises_base, giving each country its
 * built-in ids first and then fresh ids from one shared counter. ids_clubes builds the plan once
 * on first call and serves it from then on.
 */
#include "ids_clubes.h"

#include <map>
#include <set>

#include "brasil.h"
#include "tabela_paises.h"

namespace {

const std::map<int, std::vector<int>>& fixos_exterior() {
    static const std::map<int, std::vector<int>> tabela{
        // first-season Libertadores groups
        {11, {21, 22, 40, 41, 42}},
        {195, {23, 24, 27}},
        {150, {29, 216, 217}},
        {42, {218, 227, 228}},
        {46, {251, 252, 354}},
        {131, {355, 366, 367}},
        {60, {371, 373}},
        {151, {406, 409}},
        {26, {415, 416}},
        {198, {417}},
        // first-season Liga dos Campeões groups
        {97, {4, 5, 6, 7}},
        {65, {260, 261, 262, 266}},
        {3, {306, 310, 315, 319}},
        {104, {325, 326, 328}},
        {72, {329, 336, 340}},
        {85, {377, 378}},
        {154, {379, 387}},
        {162, {388}},
        {193, {395}},
        {78, {396}},
        {160, {403}},
        {62, {404}},
        {21, {422}},
        {192, {423}},
        {159, {208}},
        {54, {34}},
        {44, {37}},
    };
    return tabela;
}

std::map<int, std::vector<int>> monta_plano() {
    std::set<int> reservados;
    // Every built-in id is reserved before any fresh id is given, including ones a country with
    // fewer clubs never uses, so fresh ids cannot collide with them.
    for (const auto& [pais, ids] : fixos_exterior())
        reservados.insert(ids.begin(), ids.end());
    for (int e = 0; e < 27; ++e)
        for (int id : ids_fixos_estado(e))
            reservados.insert(id);

    int proximo = 1;
    // Returns the lowest unreserved id and moves past it: with 4 to 7 reserved and proximo at 4,
    // it returns 8 and leaves proximo at 9.
    auto novo_id = [&] {
        while (reservados.count(proximo))
            ++proximo;
        return proximo++;
    };

    std::map<int, std::vector<int>> plano;
    for (const pais_base& p : paises_base()) {
        const int n = clubes_do_pais(p);
        if (n == 0) continue;
        std::vector<int>& ids = plano[p.id];
        // Country 29 is filled state by state from the estados_base totals, so n only serves to
        // skip it when zero.
        if (p.id == 29) {
            for (int e = 0; e < 27; ++e) {
                const std::vector<int> fixos = ids_fixos_estado(e);
                for (int k = 0; k < estados_base()[static_cast<std::size_t>(e)].total; ++k)
                    ids.push_back(k < static_cast<int>(fixos.size()) ? fixos[static_cast<std::size_t>(k)]
                                                                     : novo_id());
            }
        } else {
            // Example: country 97 with n = 10 gets 4, 5, 6 and 7, then six fresh ids.
            const std::vector<int> fixos = ids_fixos_pais(p.id);
            for (int k = 0; k < n; ++k)
                ids.push_back(k < static_cast<int>(fixos.size()) ? fixos[static_cast<std::size_t>(k)]
                                                                 : novo_id());
        }
    }
    return plano;
}

} // namespace

std::vector<int> ids_fixos_pais(int pais) {
    const auto it = fixos_exterior().find(pais);
    return it == fixos_exterior().end() ? std::vector<int>{} : it->second;
}

const std::vector<int>& ids_clubes(int pais) {
    static const std::map<int, std::vector<int>> plano = monta_plano();
    // Countries absent from the plan, including those with no clubs, get this empty vector.
    static const std::vector<int> nenhum;
    const auto it = plano.find(pais);
    return it == plano.end() ? nenhum : it->second;
}
