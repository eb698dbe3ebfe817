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

// Weekly charge of one club: cash and "Salários" take the weekly salary bill; with `com_juros` and a
// positive loan balance, the interest is taken from the cash and added to "Juros empréstimo".
void cobra_semana(Mundo& m, std::int32_t clube, bool com_juros);

// Gate money of one match: a national-cup match gives each club half the income (integer division),
// any other club competition (kinds 0, 1, 3, 4, 5, 6, 10) the whole income to the home club; cash and
// "Ingressos" both. National-team matches book nothing.
void registra_renda(Mundo& m, std::int32_t mandante, std::int32_t visitante, std::int32_t tipo,
                    std::int32_t renda);

// The money of one finished match of the current day, as the post-match processing books it: after a
// league or state-championship match on a Sunday both clubs pay the week with interest, after a
// friendly on one of the season's first ten calendar days both pay the salaries without interest; then
// the gate money.
void dinheiro_da_partida(Mundo& m, std::int32_t tipo, std::int32_t mandante, std::int32_t visitante,
                         std::int32_t renda);

// A prize of `valor` whole units: into the cash and the "Prêmios" line.
void paga_premio(Mundo& m, std::int32_t clube, std::int32_t valor);
