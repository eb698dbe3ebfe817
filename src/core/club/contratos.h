#pragma once
// The two rules that price players everywhere in the game: the market value (`passe`) and the fair
// weekly salary. Both are in whole currency units; the records store them times 10 000.
#include <cstdint>

struct Mundo;
struct jogador_;
struct time_;

// Weekly salary never goes below this.
inline constexpr std::int32_t salario_minimo = 500;

// Market value of player `j` at club `clube` in season `temporada`: a base by the club's continent
// and level, raised for stars, starters and by age, times 4 × forca², plus the goals per season in
// percent (at most 100 %); an academy player, or a professional promoted from the academy this season,
// is valued (V div 30) × talento.
std::int32_t valor_mercado(const jogador_& j, const time_& clube, std::int32_t temporada);

// Fair weekly salary of player `j` at club `clube`: a base by the club's country and division, raised
// by the club's cash and level and by the position, times forca, plus 250 × forca for a star, minus
// 300 per year of age above 32; at least salario_minimo.
std::int32_t salario_justo(const jogador_& j, const time_& clube);

// The same for player index `jogador` of the world at his own club; 0 for an index outside the player
// array or a player without a club (the rules are not defined for him).
std::int32_t valor_mercado(const Mundo& m, std::int32_t jogador);
std::int32_t salario_justo(const Mundo& m, std::int32_t jogador);
