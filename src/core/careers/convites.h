#pragma once
// Job offers to human coaches: to the unemployed ones on league days, to the successful ones in the
// league's second turn and at the season's end; the job-offer screen ("Convite para ser técnico") is
// asked through the decisions interface, and "Assumir time" moves the coach.
#include <cstdint>

struct Mundo;
class decisoes;

// Each offer slot is drawn at most this many times; a slot where no club qualifies stays empty.
inline constexpr std::int32_t sorteios_por_convite = 100;

// Fill m.convites (-1 = empty) with the offers for unemployed coach `tecnico`, whose job market is
// country id `pais`.
void convites_desempregado(Mundo& m, std::int32_t pais, std::int32_t tecnico);
// Offers at the season's end to the human coach of `clube` (divisions of 20).
void convites_fim_temporada(Mundo& m, std::int32_t clube);
// At most one offer in the league's second turn to the human coach of `clube`.
void convites_meio_temporada(Mundo& m, std::int32_t clube);

// "Assumir time": human coach `tecnico` takes club `clube` (the club's coach goes to his old club, or
// to the unemployed); the players' morale and contracts start over and the board welcomes him.
void assume_time(Mundo& m, std::int32_t tecnico, std::int32_t clube);

// Shows the offers in m.convites to `tecnico` when the first comes from a country in play, and carries
// out the answer; the offers are cleared. Returns the club taken, -1 none.
std::int32_t mostra_convites(Mundo& m, std::int32_t tecnico, decisoes& d);

// The offers of a day of kind `tipo` just played, before its firings: in the league's second turn from
// the second season on, each employed human coach may be offered a better club; with a chance of two in
// three, each unemployed human coach gets offers. Returns the human coaches who took a club.
std::int32_t convites_do_dia(Mundo& m, std::int32_t tipo, decisoes& d);

// The season-end offers of every employed human coach (divisions of 20).
std::int32_t convites_de_fim_de_temporada(Mundo& m, decisoes& d);
