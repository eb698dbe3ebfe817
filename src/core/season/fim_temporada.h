#pragma once
// The turn of the season: the team of the year of every league division, the new-season routine that
// turns the whole world over (promotion and relegation, the season lists emptied, players revalued, aged
// and retired, new calendar and fixtures, the season's money), the summaries the end-of-season screen
// shows, and the start of the new season.
#include <cstdint>
#include <string>
#include <vector>

struct Mundo;
class decisoes;

// The team of the year of every league division of every country in play: the players with enough
// league matches (16 with divisions of 20, 9 with divisions of 10) ranked by average rating; the best is
// the player of the season (a star in the first division); eleven places by role. A division without
// enough rated players gets none. Returns how many were recorded.
std::int32_t time_do_ano(Mundo& m);

// The new-season routine, in its fixed order (steps of competitions the game does not play yet are
// skipped): the season's ledgers and confidence, promotion and relegation, the season lists emptied,
// players' cards cleared and values and salaries recomputed, the club statistics zeroed, ageing and
// retirement, the squads recounted, `temporada` + 1, the new calendar and fixtures, the season money.
// Returns the retirements' count.
std::int32_t nova_temporada(Mundo& m);

// The end of the season, from the match-day flow's last day: the team of the year, then the new season.
void fim_temporada(Mundo& m);

// "Continuar >>": a human club left without a national division is told; last season's friendlies are
// dropped and the coaches are offered pre-season friendlies; the first day of the new
// season becomes the current one. The match-day flow then goes on as after any day.
void inicia_temporada(Mundo& m, decisoes& d);

// One line of an end-of-season summary.
struct linha_resumo_ {
    std::string titulo;      // "1ª Divisão", "Copa Brasil"...: a heading line when not empty
    std::string texto;       // the line itself ("Campeão: ...")
    std::int32_t clube = -1; // the club it names, for the crest
};

// The national summary of the season that has just ended (`temporada` - 1) for country `pais`: for every
// division the champion and the runner-up with the prize money they were paid, and the top scorer with
// his goals and prize; then, when the cups are played, the cup's champion, runner-up and top scorer. The
// money reads in words ("7 milhões", "1 milhão 500 mil"), from the amounts paid.
std::vector<linha_resumo_> resumo_nacional(const Mundo& m, std::int32_t pais);
