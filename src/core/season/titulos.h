#pragma once
// The registers through which every competition records its champions, runners-up, top scorers and
// placings, saved with the game, and the club reputation that titles feed.
#include <cstdint>

#include "world/layout.h"

struct Mundo;

#pragma pack(push, 1)

// One title or placing of a club (`registro_titulos`).
struct titulo_ {
    std::int32_t temporada = 0;
    std::int32_t competicao = 0; // registry index
    std::int32_t clube = -1;     // club index; a national team's club entry for kinds 7..9
    std::int32_t colocacao = 0;  // 1 champion, 2 runner-up; 3 and 4 the Mundial's third and fourth
    std::int32_t tecnico = -1;   // the club's coach then; 50000 + `estado` for a national team without one
};

// One title or placing of a coach (`titulos_tecnicos`).
struct titulo_tecnico_ {
    std::int32_t temporada = 0;
    std::int32_t tipo = 0; // competition kind
    std::int32_t clube = -1;
    std::int32_t tecnico = -1;
    std::int32_t divisao = -1; // division or state; -1 for the knockout competitions
    std::int32_t colocacao = 0;
    std::int32_t pais = 0; // country id of the competition's owner; the continental slot for kinds 4 and 6
};

// The top scorer of one competition (`artilheiros`).
struct artilheiro_ {
    std::int32_t temporada = 0;
    std::int32_t competicao = 0;
    std::int32_t clube = -1;
    std::int32_t jogador = -1;
    std::int32_t reservado_16 = 0;
    std::int32_t gols = 0;
    std::int32_t reservado_24 = 0;
};

// Where a club finished or went out of one competition in one season (`resultados_competicoes`).
struct resultado_competicao_ {
    std::int32_t clube = -1;
    std::int32_t temporada = 0;
    std::int32_t tipo = 0;
    std::int32_t resultado = 0; // league: final position; the other kinds: their codes
    std::int32_t subcodigo = 0; // league: the division; state: the sub-division; else an auxiliary value
};

#pragma pack(pop)

QV_REGISTRO(titulo_, 20);
QV_CAMPO_EM(titulo_, temporada, 0);
QV_CAMPO_EM(titulo_, competicao, 4);
QV_CAMPO_EM(titulo_, clube, 8);
QV_CAMPO_EM(titulo_, colocacao, 12);
QV_CAMPO_EM(titulo_, tecnico, 16);

QV_REGISTRO(titulo_tecnico_, 28);
QV_CAMPO_EM(titulo_tecnico_, temporada, 0);
QV_CAMPO_EM(titulo_tecnico_, tipo, 4);
QV_CAMPO_EM(titulo_tecnico_, clube, 8);
QV_CAMPO_EM(titulo_tecnico_, tecnico, 12);
QV_CAMPO_EM(titulo_tecnico_, divisao, 16);
QV_CAMPO_EM(titulo_tecnico_, colocacao, 20);
QV_CAMPO_EM(titulo_tecnico_, pais, 24);

QV_REGISTRO(artilheiro_, 28);
QV_CAMPO_EM(artilheiro_, temporada, 0);
QV_CAMPO_EM(artilheiro_, competicao, 4);
QV_CAMPO_EM(artilheiro_, clube, 8);
QV_CAMPO_EM(artilheiro_, jogador, 12);
QV_CAMPO_EM(artilheiro_, reservado_16, 16);
QV_CAMPO_EM(artilheiro_, gols, 20);
QV_CAMPO_EM(artilheiro_, reservado_24, 24);

QV_REGISTRO(resultado_competicao_, 20);
QV_CAMPO_EM(resultado_competicao_, clube, 0);
QV_CAMPO_EM(resultado_competicao_, temporada, 4);
QV_CAMPO_EM(resultado_competicao_, tipo, 8);
QV_CAMPO_EM(resultado_competicao_, resultado, 12);
QV_CAMPO_EM(resultado_competicao_, subcodigo, 16);

// National teams without a coach are credited to this base plus their `estado` (the national team).
inline constexpr std::int32_t base_tecnico_selecao = 50000;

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
