#pragma once
// A club's season ledger (`financas_`, one per club in club order, saved with the game) and the rules
// that book money into it and into the club's cash. Ledger lines hold whole currency units; the cash
// (`time_::caixa`) holds the amount times 10 000.
#include <cstdint>

#include "world/layout.h"

struct Mundo;

#pragma pack(push, 1)
struct financas_ {
    std::int32_t reservado_0 = 0;
    std::int32_t salario_semanal = 0; // "Salário semanal:" - the weekly salary bill
    std::int32_t salarios = 0;        // "Salários"
    std::int32_t reservado_12 = 0;
    std::int32_t ingressos = 0;        // "Ingressos" - gate money
    std::int32_t estadio = 0;          // "Estádio" - stadium works
    std::int32_t venda_jogadores = 0;  // "Venda jogadores"
    std::int32_t compra_jogadores = 0; // "Compra jogadores"
    std::int32_t emprestimo = 0;       // "Empréstimo" - bank loan balance
    std::int32_t premios = 0;          // "Prêmios"
    std::int32_t juros = 0;            // "Juros empréstimo" - last week's interest, not a sum
    std::int32_t patrocinio = 0;       // "Patrocínio e Sócio Torcedor"
    std::int32_t diversos = 0;         // "Diversos"
    std::int32_t multa_rescisao = 0;   // "Multa rescisão"
};
#pragma pack(pop)

QV_REGISTRO(financas_, 56);
QV_CAMPO_EM(financas_, reservado_0, 0);
QV_CAMPO_EM(financas_, salario_semanal, 4);
QV_CAMPO_EM(financas_, salarios, 8);
QV_CAMPO_EM(financas_, reservado_12, 12);
QV_CAMPO_EM(financas_, ingressos, 16);
QV_CAMPO_EM(financas_, estadio, 20);
QV_CAMPO_EM(financas_, venda_jogadores, 24);
QV_CAMPO_EM(financas_, compra_jogadores, 28);
QV_CAMPO_EM(financas_, emprestimo, 32);
QV_CAMPO_EM(financas_, premios, 36);
QV_CAMPO_EM(financas_, juros, 40);
QV_CAMPO_EM(financas_, patrocinio, 44);
QV_CAMPO_EM(financas_, diversos, 48);
QV_CAMPO_EM(financas_, multa_rescisao, 52);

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
// positive loan balance, the interest is taken from the cash and becomes "Juros empréstimo".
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
