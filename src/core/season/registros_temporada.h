#pragma once
// The records of a season that the world holds: the calendar (derived from the settings and the season
// number, never saved), the competition registry, and the registers of titles, placings and top scorers
// (both saved with the game).
#include <array>
#include <cstdint>

#include "season/tipos_competicao.h"
#include "world/layout.h"

// The season calendar: one slot per day of the season's year, each marked with the competition kind
// played that day.
inline constexpr int32_t dias_calendario = 366;

// Weekdays: 1 = domingo .. 7 = sábado.
inline constexpr int32_t domingo = 1, segunda = 2, terca = 3, quarta = 4, quinta = 5, sexta = 6, sabado = 7;

struct dia_ {
    int32_t numero = 0; // slot 1..366
    double data = 0;    // 1 January of the season's year plus (slot - 1) days
    int32_t tipo = tipo_livre;
};

struct calendario_ {
    // Slot i at dias[i]; dias[0] is not a slot and stays free.
    std::array<dia_, dias_calendario + 1> dias{};

    // Kind and date of slot i; a slot outside 1..366 reads as free with date 0.
    int32_t tipo(int32_t i) const { return i >= 1 && i <= dias_calendario ? dias[i].tipo : tipo_livre; }
    double data(int32_t i) const { return i >= 1 && i <= dias_calendario ? dias[i].data : 0.0; }
};

// The competition registry: one record per competition of the game, built once at a new game. A
// record's position is the competition number that title and placing records and the history screens
// store, so the order of the records never changes during a game.
#pragma pack(push, 1)
struct competicao_ {
    std::int32_t tipo = 0;       // competition kind (0 friendly, 1 league, 2 national cup, 3 state, ...)
    std::int32_t dono = -1;      // country id for kinds 1 and 2, state for kind 3, -1 otherwise
    std::int32_t subcodigo = -1; // division for kind 1; sub-division for kind 3; continent code for 4, 6, 10
};
#pragma pack(pop)

QV_REGISTRO(competicao_, 12);
QV_CAMPO_EM(competicao_, tipo, 0);
QV_CAMPO_EM(competicao_, dono, 4);
QV_CAMPO_EM(competicao_, subcodigo, 8);

// Sub-codes of the continental kinds.
inline constexpr std::int32_t sub_liga_campeoes = 0;
inline constexpr std::int32_t sub_libertadores = 1;
inline constexpr std::int32_t sub_liga_africana = 2;
inline constexpr std::int32_t sub_liga_asiatica = 3;
inline constexpr std::int32_t sub_europa = 0;        // Liga Europa, Recopa Europeia
inline constexpr std::int32_t sub_america_sul = 1;   // Sul-Americana, Recopa Sul-Americana
inline constexpr std::int32_t sub_liga_regional = 5; // a league record of a regional pool

// The registers through which every competition records its champions, runners-up, top scorers and
// placings.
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

// The team of the year of one league division (`times_do_ano`).
struct timeano_ {
    std::int32_t temporada = 0;
    std::int32_t competicao = 0;
    std::int32_t jogadores[11] = {};
    std::int32_t clubes[11] = {};
    std::int32_t melhor = -1; // the player of the season
    std::int32_t clube_melhor = -1;
};

#pragma pack(pop)

QV_REGISTRO(timeano_, 104);
QV_CAMPO_EM(timeano_, jogadores, 8);
QV_CAMPO_EM(timeano_, clubes, 52);
QV_CAMPO_EM(timeano_, melhor, 96);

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
