#pragma once
// The season's fixture list: every match of the season, from a league round to a friendly, is one
// 72-byte record, saved in list order.
#include "world/plataforma.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
struct partida_ {
    int32_t mandante;  // home club index; -1 while a knockout tie waits for its draw
    int32_t visitante; // away club index; -1 likewise
    int32_t gols_mandante;
    int32_t gols_visitante;
    int32_t penaltis_mandante; // shoot-out goals, 0 when there was none
    int32_t penaltis_visitante;
    int32_t tipo;     // competition kind of the calendar (0 friendly, 1 league, ...)
    int32_t rodada;   // round of a round robin, or phase code of a knockout
    int32_t turno;    // turn 1/2 of a round robin, leg 1/2 of a tie; -1 for friendlies
    int32_t auxiliar; // -1 league; tie number in cups; state day in state championships
    uint8_t reservado1[4];
    uint8_t jogada; // 1 once the result is stored
    uint8_t preenchimento[3];
    double data;        // day count since 30/12/1899, always a date of the calendar
    int32_t competicao; // country in play, state, continental number 1..4; -1 friendlies
    int32_t renda;      // gate income in money units
    int32_t publico;    // attendance, the four stand sectors together
    int32_t reservado2;
};
#pragma pack(pop)

static_assert(sizeof(partida_) == 72);
static_assert(offsetof(partida_, mandante) == 0);
static_assert(offsetof(partida_, visitante) == 4);
static_assert(offsetof(partida_, gols_mandante) == 8);
static_assert(offsetof(partida_, gols_visitante) == 12);
static_assert(offsetof(partida_, penaltis_mandante) == 16);
static_assert(offsetof(partida_, penaltis_visitante) == 20);
static_assert(offsetof(partida_, tipo) == 24);
static_assert(offsetof(partida_, rodada) == 28);
static_assert(offsetof(partida_, turno) == 32);
static_assert(offsetof(partida_, auxiliar) == 36);
static_assert(offsetof(partida_, reservado1) == 40);
static_assert(offsetof(partida_, jogada) == 44);
static_assert(offsetof(partida_, preenchimento) == 45);
static_assert(offsetof(partida_, data) == 48);
static_assert(offsetof(partida_, competicao) == 56);
static_assert(offsetof(partida_, renda) == 60);
static_assert(offsetof(partida_, publico) == 64);
static_assert(offsetof(partida_, reservado2) == 68);

// Appends an unplayed record with the given values; every other field is zero (the builder then
// writes the date). Returns the index of the new record.
std::size_t nova_partida(std::vector<partida_>& partidas, int32_t mandante, int32_t visitante,
                         int32_t auxiliar, int32_t turno, int32_t competicao, int32_t tipo, int32_t rodada);

// The same with the date given, as friendlies are booked.
std::size_t acrescenta_partida(std::vector<partida_>& partidas, int32_t mandante, int32_t visitante,
                               int32_t auxiliar, int32_t turno, int32_t competicao, int32_t tipo,
                               int32_t rodada, double data);

// Index of the first record of that competition, kind and round, or -1.
int32_t busca_partida(const std::vector<partida_>& partidas, int32_t competicao, int32_t tipo,
                      int32_t rodada);

// Index of the first record on that date in which the club plays at home or away, or -1.
int32_t partida_do_clube_na_data(const std::vector<partida_>& partidas, int32_t clube, double data);

// An unplayed friendly (kind 0) is booked on that date.
bool amistoso_marcado(const std::vector<partida_>& partidas, double data);
