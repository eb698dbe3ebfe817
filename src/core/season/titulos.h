#pragma once
// Recording champions, runners-up and placings in the season's registers, and the club reputation
// that titles feed.
#include <cstdint>

#include "season/registros_temporada.h"

struct Mundo;

// Reputation points a title of that kind (1..10) and placing (1 or 2) is worth; 0 otherwise.
std::int32_t pontos_titulo(std::int32_t tipo, std::int32_t colocacao);

// Reputation level 0..5 that `pontos` reputation points reach: 5 from 100000, 4 from 10000, 3 from
// 1000, 2 above 100, 1 above 10, else 0.
std::int32_t reputacao_por_pontos(std::int32_t pontos);

// Appends the title of club `clube` in the competition (kind, owner, sub-code) of the registry, with
// the current season and the club's coach. Champions and runners-up of division (or state sub-division)
// 1 of kinds 1 and 3, and of kinds 2, 4, 5, 6 and 10, add their reputation points while the club's
// reputation is below 5; the reputation then rises to what the points reach, never falls. A club index
// outside the club array records nothing.
void registra_titulo(Mundo& m, std::int32_t tipo, std::int32_t clube, std::int32_t dono,
                     std::int32_t colocacao, std::int32_t subcodigo);

// Appends a coach title record for the club's coach of the moment (nothing when it has none).
void registra_titulo_tecnico(Mundo& m, std::int32_t tipo, std::int32_t clube, std::int32_t divisao,
                             std::int32_t colocacao, std::int32_t pais);

// Appends where a club finished in a competition this season.
void registra_resultado_competicao(Mundo& m, std::int32_t clube, std::int32_t tipo, std::int32_t resultado,
                                   std::int32_t subcodigo);

// Champion of the competition (kind, owner, sub-code 1) in that season, from the newest title record
// back; -1 when none is recorded.
std::int32_t campeao(const Mundo& m, std::int32_t tipo, std::int32_t dono, std::int32_t temporada);
