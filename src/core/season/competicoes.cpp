/*
 * Builds the list of competitions for a game and maps kinds, owners and sub-codes back to
 * positions in that list and to display names; a record's position is its competition number.
 * monta_registro fills m.competicoes from the settings, always starting with the friendly record
 * at index 0. numero_competicao searches the list linearly and falls back on that record 0.
 * nome_competicao formats a record, either directly or by index. Continental kinds are keyed by
 * continent, so a country id is turned into a continent before the search.
 */
#include "season/competicoes.h"

#include <algorithm>

#include "season/tipos_competicao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/paises.h"

namespace {

void acrescenta(std::vector<competicao_>& r, std::int32_t tipo, std::int32_t dono, std::int32_t subcodigo) {
    r.push_back(competicao_{tipo, dono, subcodigo});
}

// Sub-code of a continental kind for the continent of a country, or -1 when that continent has no
// competition of the kind.
std::int32_t subcodigo_continental(std::int32_t tipo, std::int32_t pais) {
    const std::int32_t continente = continente_de(pais);
    if (tipo == tipo_continental1) return continente <= continente_asia ? continente : -1;
    return continente == continente_europa || continente == continente_america_sul ? continente : -1;
}

} // namespace

void monta_registro(Mundo& m, std::span<const std::int32_t> subdivisoes_estaduais) {
    const estado_jogo_& e = m.estado;
    // Records are appended in a fixed order and positions are competition numbers, so changing the
    // order or any condition below shifts every later index.
    std::vector<competicao_> r;
    // Appended first so it sits at index 0, the value every failed lookup returns.
    acrescenta(r, tipo_amistoso, -1, -1);
    for (const pais_& p : m.paises) {
        // A country listing more divisions than max_divisoes gets only max_divisoes records; a
        // negative count gets none.
        std::int32_t divisoes = std::clamp(p.num_divisoes, 0, max_divisoes);
        // Brazil's fourth division keeps its record while the state championships stand in for it.
        if (p.pais == pais_brasil && e.quarta_regional) divisoes = max_divisoes;
        for (std::int32_t d = 1; d <= divisoes; ++d)
            acrescenta(r, tipo_liga, p.pais, d);
    }
    if (e.jogar_copa)
        for (const pais_& p : m.paises)
            acrescenta(r, tipo_copa, p.pais, -1);
    if (e.jogar_estaduais)
        for (std::size_t s = 0; s < subdivisoes_estaduais.size() && s < num_estados; ++s)
            for (std::int32_t j = 1; j <= subdivisoes_estaduais[s]; ++j)
                acrescenta(r, tipo_estadual, static_cast<std::int32_t>(s), j);
    if (e.jogar_continental1) {
        // The four tier-1 cups are always appended in this order, then the club world cup, which
        // has no record without them.
        for (std::int32_t sub : {sub_liga_campeoes, sub_libertadores, sub_liga_africana, sub_liga_asiatica})
            acrescenta(r, tipo_continental1, -1, sub);
        acrescenta(r, tipo_mundial, -1, -1);
    }
    if (e.jogar_continental2) {
        acrescenta(r, tipo_continental2, -1, sub_europa);
        acrescenta(r, tipo_continental2, -1, sub_america_sul);
    }
    // The two recopas exist only when both continental tiers are played.
    if (e.jogar_continental1 && e.jogar_continental2) {
        acrescenta(r, tipo_recopa, -1, sub_europa);
        acrescenta(r, tipo_recopa, -1, sub_america_sul);
    }
    if (e.jogar_copa_mundo) acrescenta(r, tipo_copa_mundo, -1, -1);
    if (e.jogar_copa_america) acrescenta(r, tipo_copa_america, -1, -1);
    if (e.jogar_eurocopa) acrescenta(r, tipo_eurocopa, -1, -1);
    m.competicoes = std::move(r);
}

std::int32_t numero_competicao(const std::vector<competicao_>& competicoes, std::int32_t tipo,
                               std::int32_t dono, std::int32_t subcodigo) {
    // Returns the first record of the kind that the matcher accepts, or 0, so a miss reads as the
    // friendly record.
    auto procura = [&](auto igual) -> std::int32_t {
        for (std::size_t i = 0; i < competicoes.size(); ++i)
            if (competicoes[i].tipo == tipo && igual(competicoes[i])) return static_cast<std::int32_t>(i);
        return 0;
    };
    switch (tipo) {
    case tipo_liga:
    case tipo_estadual:
        return procura([&](const competicao_& c) { return c.dono == dono && c.subcodigo == subcodigo; });
    case tipo_copa:
        // The subcodigo argument is not read: a national cup record always carries sub-code -1.
        return procura([&](const competicao_& c) { return c.dono == dono && c.subcodigo == -1; });
    case tipo_continental1:
    case tipo_continental2:
    case tipo_recopa: {
        // Here `dono` is a country id turned into a continent, while the records themselves carry
        // dono -1. For a country whose continent is neither Europe nor South America,
        // tipo_continental2 yields -1 and the lookup returns 0.
        const std::int32_t sub = subcodigo_continental(tipo, dono);
        if (sub < 0) return 0;
        return procura([&](const competicao_& c) { return c.subcodigo == sub; });
    }
    case tipo_mundial:
    case tipo_copa_mundo:
    case tipo_copa_america:
    case tipo_eurocopa:
        // There is one record per kind, so the first record of the kind is the answer; dono and
        // subcodigo are not read.
        return procura([](const competicao_&) { return true; });
    default:
        return 0;
    }
}

std::int32_t numero_competicao(const Mundo& m, std::int32_t tipo, std::int32_t dono, std::int32_t subcodigo) {
    return numero_competicao(m.competicoes, tipo, dono, subcodigo);
}

std::string nome_competicao(const competicao_& c) {
    switch (c.tipo) {
    case tipo_liga: {
        std::string nome = "Camp. " + std::string(nome_pais(c.dono));
        // Division 1, and any sub-code not listed, gives the bare championship name.
        switch (c.subcodigo) {
        case 2:
            return nome + " - 2ª divisão";
        case 3:
            return nome + " - 3ª divisão";
        case 4:
            return nome + " - 4ª divisão";
        case sub_liga_regional:
            return nome + " - Regional";
        default:
            return nome;
        }
    }
    case tipo_copa:
        return "Copa " + std::string(nome_pais(c.dono));
    case tipo_estadual:
        // For this kind, dono is a state index, not a country.
        return "Camp. " + std::string(adjetivo_estado(c.dono));
    case tipo_continental1:
        switch (c.subcodigo) {
        case sub_libertadores:
            return "Libertadores";
        case sub_liga_campeoes:
            return "Liga dos Campeões";
        case sub_liga_africana:
            return "Liga Africana";
        case sub_liga_asiatica:
            return "Liga Asiática";
        default:
            return {};
        }
    case tipo_mundial:
        return "Mundial de Clubes";
    case tipo_continental2:
        return c.subcodigo == sub_america_sul ? "Sul-Americana"
               : c.subcodigo == sub_europa    ? "Liga Europa da UEFA"
                                              : "";
    case tipo_copa_mundo:
        return "Copa do Mundo";
    case tipo_copa_america:
        return "Copa América";
    case tipo_eurocopa:
        return "Eurocopa";
    case tipo_recopa:
        return c.subcodigo == sub_america_sul ? "Recopa Sul-Americana"
               : c.subcodigo == sub_europa    ? "Recopa Europeia"
                                              : "";
    default:
        return {};
    }
}

std::string nome_competicao(const Mundo& m, std::int32_t indice) {
    if (!indice_valido(m.competicoes, indice)) return {};
    return nome_competicao(m.competicoes[static_cast<std::size_t>(indice)]);
}
