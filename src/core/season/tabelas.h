#pragma once
// The one table order of the game (leagues, state championships, continental and national-team
// groups) and the per-match counters the tables are built from.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct Mundo;

// One club being ranked, from its statistics of one competition kind.
struct timesort_ {
    std::int32_t clube = -1;
    std::int32_t pontos = 0;
    std::int32_t jogos = 0;
    std::int32_t vitorias = 0;
    std::int32_t empates = 0;
    std::int32_t derrotas = 0;
    std::int32_t gols_pro = 0;
    std::int32_t gols_contra = 0;
    std::int32_t saldo = 0;
};

// The club's record of kind `tipo` (0..9); only the club index when either is out of range.
timesort_ timesort_do_clube(const Mundo& m, std::int32_t clube, std::int32_t tipo);

// True when `a` ranks above `b`: points, then wins, then goal difference, then goals for, each higher
// first. Clubs level on all four are put in club-index order, so the same results always give the same
// table.
bool compara_times(const timesort_& a, const timesort_& b);

// Level on points, wins, goal difference and goals for: a table shows the position number only for
// the first club of such a run.
bool empatados(const timesort_& a, const timesort_& b);
bool exibe_posicao(std::span<const timesort_> tabela, std::size_t i);

// The clubs of a list (-1 and indices outside the club array left out) ranked with `compara_times` on
// their statistics of kind `tipo`.
std::vector<timesort_> classifica(const Mundo& m, std::span<const std::int32_t> clubes, std::int32_t tipo);

// The table counters of one finished match of kind `tipo` (1..9): matches played, wins, losses, goals
// for and against of both clubs, and 3 points for a win or 1 each for a draw. Other kinds (friendlies,
// the Recopa) keep no table; a club index outside the club array is skipped.
void contabiliza_resultado(Mundo& m, std::int32_t tipo, std::int32_t mandante, std::int32_t gols_mandante,
                           std::int32_t gols_visitante, std::int32_t visitante);
