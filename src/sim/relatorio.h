#pragma once
// What the simulator prints: tables, champions, top scorers, the human clubs' cash, the calendar, the
// fixture list and the figures of the run. All in Portuguese, on the stream given.
#include <cstdint>
#include <ostream>
#include <string>

#include "sim/mercado_substituto.h"
#include "sim/simulacao.h"

struct Mundo;

// Money in whole units with the digits grouped by threes ("-1 234 567").
std::string dinheiro_agrupado(std::int64_t unidades);
// A real number with a decimal comma and `casas` decimals ("12,35").
std::string decimal(double valor, int casas);

// The table of the first division of every country in play: position, club, points, matches, wins,
// draws, defeats, goals for and against, goal difference.
void imprime_tabelas(std::ostream& o, const Mundo& m);
// The champion of every division (the leader while the league is still being played), then, when the
// cups are played, each country's cup champion and runner-up (or the phase it has reached).
void imprime_campeoes(std::ostream& o, const Mundo& m);
// The three best scorers of every first division: goals, then fewer matches, then player order.
void imprime_artilheiros(std::ostream& o, const Mundo& m);
// Each human coach's club, its division and its cash.
void imprime_caixa_humanos(std::ostream& o, const Mundo& m);
// One line per slot 1..366: slot, date dd/mm/aaaa, kind.
void imprime_calendario(std::ostream& o, const Mundo& m);
// One line per fixture, in list order: date, kind, home club, away club, and the score once played
// ("2-1", with the shoot-out "(4-3)" when there was one). A club still to be drawn shows as "?". The
// cup fixtures are left to imprime_copas.
void imprime_partidas(std::ostream& o, const Mundo& m);
// Every country's cup, phase by phase, one line per tie: both clubs, the two legs with their dates and
// scores, the shoot-out after leg 2, and who went through ("W.O." when a place had no club).
void imprime_copas(std::ostream& o, const Mundo& m);

struct numeros_ {
    std::int64_t dias = 0;
    std::int64_t partidas = 0;
    double tempo_total = 0;      // s, wall clock, construction included
    double tempo_construcao = 0; // s, wall clock
    double tempo_dias = 0;       // s, wall clock of the days, checks left out
    double cpu_dias = 0;         // s, processor time of the days, checks left out
    double tempo_verificacao = 0;
    bool verificou = false;
    std::int64_t memoria_maxima_kb = 0;
    std::int32_t temporadas = 0; // seasons played to their end
    std::int32_t viradas = 0;    // turns from one season to the next
    double cpu_viradas = 0;      // their CPU, s
};
void imprime_numeros(std::ostream& o, const numeros_& n);

// What the stand-in coaches did on the market (`--mercado`).
void imprime_negocios(std::ostream& o, const negocios_substituto_& n);

// The computer clubs' market of the run: trades after league days, auctions held, offers and loan
// requests to the coaches and how many were taken, the moves recorded, and the clubs of the countries in
// play left with fewer than eleven professionals.
void imprime_mercado_computador(std::ostream& o, const Mundo& m, const andamento_simulacao_& a);
