#pragma once
// The rules of the season calendar: it is derived from the settings and the season number, rebuilt at
// a new game, at every new season and after loading, and never saved.
#include <cstdint>
#include <functional>
#include <vector>

#include "season/registros_temporada.h"

struct estado_jogo_;
struct pais_;
struct Mundo;

// Season year tests: Copa do Mundo in 2018, 2022, ...; Copa América in 2015, 2019, ...; Eurocopa in
// 2016, 2020, ...
bool ano_copa_mundo(int32_t temporada);
bool ano_copa_america(int32_t temporada);
bool ano_eurocopa(int32_t temporada);

// The national cup of country 29 needs two more legs: divisions of 20 clubs, country 29 in play and
// more than 80 clubs in its cup.
bool copa_grande(int32_t modo_divisoes, const std::vector<pais_>& paises);

// Fills the dates of the season `estado.temporada`, frees every slot and lays the season's sequence
// for the division size `estado.modo_divisoes` (an unknown size lays nothing). Competitions switched
// off still take their slots, marked tipo_desligado, so the year keeps its shape.
void constroi_calendario(calendario_& cal, const estado_jogo_& estado, bool copa_grande);

// Marks the first free slot on `dia_semana` after the last slot taken so far (from 5 January when
// none is taken) with `tipo`. Returns the slot, or -1 when no such slot is left: nothing is marked.
int32_t marca_dia(calendario_& cal, int32_t dia_semana, int32_t tipo);

// Tells whether an unplayed friendly is booked on a date.
using amistoso_marcado_fn = std::function<bool(double data)>;

// Moves `estado.dia_atual` to the next slot on which something is played: any slot of a competition,
// or a friendly day on which `amistoso_marcado` says a friendly is booked (no predicate: never).
// Past the last such slot the day ends on 366. The caller copies the new slot's kind into
// `tipo_dia`. Returns the new day.
int32_t proximo_dia_jogo(const calendario_& cal, estado_jogo_& estado,
                         const amistoso_marcado_fn& amistoso_marcado = {});

// First league slot, or -1.
int32_t primeiro_dia_liga(const calendario_& cal);

// Dates of all slots of a kind, in slot order: the n-th round of a competition plays on the n-th.
std::vector<double> datas_do_tipo(const calendario_& cal, int32_t tipo);

// The same on the world's own calendar, settings and fixtures. constroi_calendario decides the big
// cup from the countries in play; proximo_dia_jogo stops on a friendly day when an unplayed booking of
// `m.amistosos` falls on it.
bool copa_grande(const Mundo& m);
void constroi_calendario(Mundo& m);
int32_t proximo_dia_jogo(Mundo& m);
int32_t primeiro_dia_liga(const Mundo& m);
std::vector<double> datas_do_tipo(const Mundo& m, int32_t tipo);
