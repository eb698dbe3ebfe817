#pragma once
// The bank loan of a club: borrowed and repaid in steps of 500 000, up to a ceiling set by the club's
// national division. The balance is the ledger's "Empréstimo" line; interest is charged with the week.
#include <cstdint>

struct Mundo;

inline constexpr std::int32_t passo_emprestimo = 500'000;

// The ceiling on the loan balance of a club of national division `divisao` (1..4; 0 or anything else:
// no national division).
std::int32_t teto_emprestimo(std::int32_t divisao);

// The club's loan balance in whole units; 0 for an index outside the club array.
std::int32_t saldo_emprestimo(const Mundo& m, std::int32_t clube);

// Borrowing is allowed while the balance is below the ceiling of the club's division; repaying while
// there is a balance. Both false for an index outside the club array.
bool pode_pegar_emprestimo(const Mundo& m, std::int32_t clube);
bool pode_pagar_emprestimo(const Mundo& m, std::int32_t clube);

// One step of 500 000 borrowed (into the cash and the balance) or repaid (out of both; the cash may go
// negative). Nothing happens when the step is not allowed.
void pega_emprestimo(Mundo& m, std::int32_t clube);
void paga_emprestimo(Mundo& m, std::int32_t clube);
