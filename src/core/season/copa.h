#pragma once
// The national cup of every country in play: a knockout of 16, 32 or 64 clubs over two-legged ties
// played on the cup days of the calendar. Who enters and the first phase's draw, the fixed bracket
// after it, the progress of a phase and the champion's rewards; the ties themselves are decided by the
// shared knockout machinery.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "season/calendario.h"
#include "season/partidas.h"

struct Mundo;
struct pais_;

// Phase codes, stored in the round field of the cup's fixtures.
inline constexpr std::int32_t fase_preliminar = 0; // 32 ties, country 29's 64-club form only
inline constexpr std::int32_t fase_primeira = 1;   // 16 ties
inline constexpr std::int32_t fase_oitavas = 2;
inline constexpr std::int32_t fase_quartas = 3;
inline constexpr std::int32_t fase_semifinal = 4;
inline constexpr std::int32_t fase_final = 5;
inline constexpr std::int32_t fase_campeao = 6; // histories only

// Prizes of the cup, whole units.
inline constexpr std::int32_t premio_campeao_copa = 4000000;
inline constexpr std::int32_t premio_vice_copa = 2000000;

// "Fase preliminar", "1ª fase", "Oitavas", "Quartas", "Semi-final", "Final", "Campeão"; "" otherwise.
std::string_view nome_fase_copa(std::int32_t fase);

// The cup's name: "Copa do Brasil" for country 29, "Copa Internacional" for a custom world, "Copa " +
// the country's name for the others.
std::string nome_copa(std::int32_t pais);

// Title of a cup day's group: the cup's name, " - " + the phase as the match day names it + " - " and
// the leg + "º jogo" ("Copa do Brasil - Oitavas de Final - 2º jogo").
std::string titulo_copa(std::int32_t pais, std::int32_t fase, std::int32_t jogo);

// The 64-club form: country 29 with divisions of 20 clubs and more than 80 clubs in its cup.
bool copa_grande_do_pais(const pais_& p, std::int32_t modo_divisoes);

// The cup's first phase for a country: 0 in the 64-club form; 1 (32 clubs) with at least 2
// divisions of 20 or 3 of 10; 2 (16 clubs) otherwise; -1 for an unknown division size.
std::int32_t primeira_fase_copa(const pais_& p, std::int32_t modo_divisoes);

// The skeleton of country-in-play record `indice`'s cup: for every phase from its first to the final,
// its ties in order, each leg 1 then leg 2 with both clubs -1, round = phase, turn = leg, tie numbers
// counting down from 63 (64-club form) or 31. With D the cup dates of the calendar and f = 2 when
// `grande` (the calendar holds the two extra legs), phase 0 plays on D[0], D[1] and phase p >= 1 on
// D[f + 2p - 2], D[f + 2p - 1]. A phase whose dates the calendar does not hold is not built. Returns
// the fixtures appended.
std::int32_t gera_copa(std::vector<partida_>& partidas, const calendario_& cal,
                       const std::vector<pais_>& paises, std::int32_t modo_divisoes, std::int32_t indice,
                       bool grande);

// The draw of the ordinary form (16 or 32 clubs) of country-in-play record `indice_pais` into its
// first phase's ties; every drawn club is marked as still in the cup (the country's other clubs are
// not). A place no club fills stays -1: the club drawn against it goes through by walkover. From the
// second season, with the tier-1 continental cups on, country 29's 32 places go to the clubs of
// divisions 1 and 2 outside this season's continental cup, in order.
void sorteia_copa(Mundo& m, std::int32_t indice_pais);

// The draw of the 64-club form of country 29 into phase 0, with the four extra entrants of the
// state-based fourth division when all four are set.
void sorteia_copa_grande(Mundo& m, std::int32_t indice_pais);

// The draw of every country's cup (the 64-club form where it applies) into the skeletons already
// built: the cup set-up of a new game and of a new season, run when the cups are on. The phase counter
// goes to the first phase of the year's calendar and the leg and day counters to 1.
void sorteia_copas(Mundo& m);

// After leg 2 of the current cup phase (`estado.fase_copa`) in country-in-play record `competicao`:
// every tie is decided (shootout when level), the losers are out of the cup with their history entry
// (phase 0 for a club out in phase 1) and the confidence update, and the winners fill the next phase in
// bracket order; after the final the champion and the runner-up are registered, credited and paid.
// Only kind 2 has a cup here; other kinds, bad indices and a phase already decided change nothing.
void avanca_fase(Mundo& m, std::int32_t tipo, std::int32_t competicao);

// End of a cup day: after a leg-2 day every country whose phase no group decided today (its ties were
// all walkovers, or it had none) is decided too; then the leg counter alternates 1 -> 2 -> 1, the phase
// counter goes up after leg 2 and the cup's day counter goes up. `jogado`: the day's groups were played
// (their closed groups tell which countries were decided); false for a day passed without matches.
void encerra_dia_copa(Mundo& m, bool jogado = true);

// Some country's cup has a match today: an unplayed cup fixture dated today with both clubs.
bool copa_joga_hoje(const Mundo& m);

// A human club has a cup match to play today.
bool humano_na_copa_hoje(const Mundo& m);

// Champion and runner-up of the cup of country id `pais` in `temporada`, from the title records; -1
// when not recorded.
std::int32_t campeao_copa(const Mundo& m, std::int32_t pais, std::int32_t temporada);
std::int32_t vice_copa(const Mundo& m, std::int32_t pais, std::int32_t temporada);
