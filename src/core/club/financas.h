#pragma once
// The rules that book money into a club's season ledger and its cash.
#include <cstdint>

#include "club/registros_financas.h"

struct Mundo;

// Moves `valor` whole units into the club's cash (negative: out of it) and books the movement on the
// ledger line `linha`. Lines of money in (gate money, sales, prizes, the loan, sponsorship) grow with
// what comes in; lines of money out (salaries, stadium, purchases, interest, miscellaneous, rescission
// fines) grow with what goes out. Every movement of cash goes through here or its kin below, so the
// season's lines always explain the cash. An index outside the club array does nothing.
void lanca(Mundo& m, std::int32_t clube, std::int32_t financas_::*linha, std::int64_t valor);

// Weekly interest of a loan balance: 3 %, rounded to whole units; 0 when the balance is not positive.
std::int32_t juros_semanais(std::int32_t saldo_emprestimo);

// The ledger of a club; nullptr for an index outside the club array. The ledgers follow the club array
// (clubs appended later, as national-team entries are, get theirs here when first booked).
financas_* financas_do_clube(Mundo& m, std::int32_t clube);

// The club's weekly salary bill: the sum over its professionals (juniors not) of their weekly
// salaries, each rounded to whole units. 0 for an index outside the club array.
std::int32_t folha_salarial(const Mundo& m, std::int32_t clube);
// Recomputes the weekly salary bill of one club's ledger, or of every club's.
void recalcula_folha(Mundo& m, std::int32_t clube);
void recalcula_folhas(Mundo& m);

// A player's weekly salary (whole units, as the bills count it) leaves club `de`'s bill for club
// `para`'s; either may be an index outside the club array (nothing done on that side).
void move_folha(Mundo& m, std::int32_t de, std::int32_t para, std::int64_t salario);

// Weekly charge of one club: cash and "Salários" take the weekly salary bill; with `com_juros` and a
// positive loan balance, the interest is taken from the cash and added to "Juros empréstimo".
void cobra_semana(Mundo& m, std::int32_t clube, bool com_juros);

// Gate money of one match: a national-cup match gives each club half the income (integer division),
// any other club competition (kinds 0, 1, 3, 4, 5, 6, 10) the whole income to the home club; cash and
// "Ingressos" both. National-team matches book nothing.
void registra_renda(Mundo& m, std::int32_t mandante, std::int32_t visitante, std::int32_t tipo,
                    std::int32_t renda);

// Friendlies on the season's first calendar days are the pre-season weeks: each club pays a week of
// salaries when it plays one.
inline constexpr std::int32_t dias_pre_temporada = 10;
constexpr bool amistoso_paga_salarios(std::int32_t dia) {
    return dia >= 1 && dia <= dias_pre_temporada;
}

// The money of one finished match of the current day, as the post-match processing books it: after a
// league or state-championship match on a Sunday both clubs pay the week with interest, after a
// friendly on one of the season's first ten calendar days both pay the salaries without interest; then
// the gate money.
void dinheiro_da_partida(Mundo& m, std::int32_t tipo, std::int32_t mandante, std::int32_t visitante,
                         std::int32_t renda);

// A prize of `valor` whole units: into the cash and the "Prêmios" line.
void paga_premio(Mundo& m, std::int32_t clube, std::int32_t valor);

// The season's movement of cash the ledger explains, whole units: money in (gate money, sales, prizes,
// the season's borrowing net of repayments, sponsorship) less money out (purchases, stadium, salaries,
// interest, rescission fines, miscellaneous). The statement's "Saldo:".
std::int64_t saldo_temporada(const financas_& f);
// The two sides of it, the statement's "Sub-total:" lines.
std::int64_t entradas_temporada(const financas_& f);
std::int64_t saidas_temporada(const financas_& f);

// Sponsorship and members of a season by the club's national division 0..4 (0: none).
std::int32_t patrocinio_divisao(std::int32_t divisao);

// The cash of every club as the season began (before its first booked movement), kept so that the
// world's check can prove that every movement of cash has its ledger line: cash now = this + the
// season's saldo. Set at a new game and a new season, and after loading a game.
void marca_caixa_inicial(Mundo& m);

// The start money of a new game, for every club of the countries in play: 5 000 000 for a club entered
// in the tier-1 continental cup, 3 000 000 in the tier-2 one, 1 000 000 in the national cup, each into
// the cash and "Patrocínio e Sócio Torcedor"; then the division's sponsorship, which the starting cash
// already holds, is written on the same line. The season's starting cash is marked after it.
void dinheiro_inicial(Mundo& m);

// The start of a season, every club: the ledger is cleared except the loan balance (which becomes the
// season's starting balance), `cd` and `ct` are raised to 80 when lower, the weekly bills recomputed and
// the starting cash marked. Then, for the clubs of the countries in play, the season money: a human club
// receives its division's sponsorship, a computer club's cash becomes 12 000 000 plus it; the cup entries
// pay as at a new game.
void zera_financas(Mundo& m);
void dinheiro_da_temporada(Mundo& m);
