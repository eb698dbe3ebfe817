#pragma once
// What the benchmarks over the default database share: where it is and the new-game settings they use.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "database/varre_clubes.h"
#include "setup/novo_jogo.h"
#include "world/mundo.h"
#include "world/paises.h"

// The default database: $QUINTAVO_BASE, else ./base (the build folder's generated database).
inline std::filesystem::path pasta_base() {
    if (const char* p = std::getenv("QUINTAVO_BASE"); p && *p) return p;
    return "base";
}

// Brazil alone, or every country the new-game screen offers; one human at the first club of division 1.
inline bool configura_novo_jogo(config_novo_jogo_& cfg, bool todos, std::string& erro) {
    cfg.pasta = pasta_base();
    const lista_clubes_ lista = varre_clubes(cfg.pasta);
    cfg.paises.clear();
    if (todos) {
        for (std::int32_t p = 0; p < paises_reais; ++p)
            if (lista.jogaveis_por_pais[static_cast<std::size_t>(p)] >= 22) cfg.paises.push_back(p);
    } else {
        cfg.paises = {pais_brasil};
    }
    cfg.humanos = {{0, "Técnico", pais_brasil}};
    Mundo m;
    if (!prepara_ligas(cfg, lista, m, erro)) return false;
    const std::int32_t brasil = std::max(indice_pais(m, pais_brasil), 0);
    cfg.humanos[0].clube = m.paises[static_cast<std::size_t>(brasil)].divisoes[0][0];
    return true;
}

// A new game of Brazil alone or every offered country, the generator seeded with `semente`.
inline bool monta_mundo(Mundo& m, bool todos, std::string& erro, std::uint64_t semente = 2015) {
    config_novo_jogo_ cfg;
    if (!configura_novo_jogo(cfg, todos, erro)) return false;
    m = Mundo{};
    m.rng.semeia(semente);
    return novo_jogo(cfg, m, erro);
}
