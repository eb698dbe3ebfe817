#pragma once
// The competition steps that open a season, in their fixed order: at a new game after the clubs are
// loaded, and at every new season after `temporada` has been increased.
#include <cstdint>
#include <functional>

struct Mundo;

// Called with the construction's progress (70 after the fixtures, 80 after the registry).
using progresso_fn = std::function<void(std::int32_t percentual)>;

// New game: the fixture list is emptied; the calendar of season `temporada`; the league fixtures of
// every country in play, then the national-cup skeletons when the cups are on; the competition
// registry; the national-cup draws; then the current day moves from slot 1 to the first playing slot
// (past cup days on which no cup has a match yet) and `tipo_dia` takes its kind.
//
// Not here yet, in their places in the order: the first-season tier-1 continental groups (before the
// calendar), the state-championship fixtures (after the leagues), the first-season tier-1 fixtures
// (before the registry) and the Copa América set-up (after the first day).
void competicoes_novo_jogo(Mundo& m, const progresso_fn& progresso = {});

// New season: the fixture list is emptied (friendlies booked last season go too); the calendar of the
// new `temporada`; the league fixtures of every country in play and the national-cup skeletons; the
// national-cup draws (with the cup's phase and leg counters back at the start).
//
// Not here yet, in their places in the order: the national-team tournament set-up of the year (before
// the calendar), the state-championship fixtures (after the leagues) and the continental qualification
// lists and draws (before the cup draws).
void competicoes_nova_temporada(Mundo& m);

// Date of the current calendar slot (`dia_atual`); after a new game, the first playing day.
double data_do_dia(const Mundo& m);
