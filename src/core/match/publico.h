#pragma once
// Paying spectators and gate income of a club match, set when the match is set up before kick-off.
// The crowd is computed per stand sector of the home club (G, A, Cd, Cm, in that order everywhere) by
// the model of the competition kind.
#include <array>
#include <cstdint>

struct Mundo;
struct partida_;

// Spectators of sectors G, A, Cd, Cm.
using publico_ = std::array<std::int32_t, 4>;

// Reference prices of the tier-1 continental cups (the other competitions use the row of the home
// club's division in `precos_sugeridos`).
inline constexpr std::array<std::int32_t, 4> precos_continentais{20, 35, 55, 150};

// Crowd of a match of kind `tipo` at the home of `mandante` against `visitante`. `slot` is the
// continental competition (1..4, the fixture's `competicao`) for kinds 4 and 6, unused otherwise.
// Friendlies, leagues, the national cup, state championships, both continental tiers and the Recopa
// have a model; the Mundial, national-team tournaments and every other kind have no crowd (all 0, no
// draws), nor has a club index outside the club array. No sector ever holds more spectators than seats.
publico_ calcula_publico(Mundo& m, std::int32_t tipo, std::int32_t mandante, std::int32_t visitante,
                         std::int32_t slot = 0);

// The four sectors together.
std::int32_t publico_total(const publico_& p);

// Gate income: spectators times the home club's ticket price, summed over the sectors (whole units,
// at most the int32 range); 0 for a club index outside the club array.
std::int32_t renda_publico(const Mundo& m, std::int32_t mandante, const publico_& p);

// Crowd, total and income of a fixture, as the match set-up stores them.
struct bilheteria_ {
    publico_ setores{};
    std::int32_t total = 0;
    std::int32_t renda = 0;
};
bilheteria_ bilheteria_partida(Mundo& m, const partida_& p);
