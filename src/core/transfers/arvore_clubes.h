#pragma once
// The clubs of the world as the club browser lists them: each country in play with its national
// divisions in order and the clubs of each, then the country's clubs outside the national divisions;
// then the other countries whose clubs are in the world (the foreign clubs of the continental cups),
// each with its clubs. National-team entries are left out.
#include <cstdint>
#include <vector>

struct Mundo;

struct grupo_clubes_ {
    std::int32_t divisao = 0; // 1..4; 0 = clubs outside the national divisions
    std::vector<std::int32_t> clubes;
};

struct pais_clubes_ {
    std::int32_t pais = 0; // country id
    bool em_jogo = false;  // its leagues are played
    std::vector<grupo_clubes_> grupos;
};

std::vector<pais_clubes_> arvore_clubes(const Mundo& m);
