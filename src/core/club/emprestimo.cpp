/*
 * Handles a club's bank loan in fixed steps, with the ceiling set by the club's current division
 * and the balance read from its `financas` ledger. Each step is checked by the matching `pode_`
 * function and then booked through `lanca` on the `emprestimo` line. Because `lanca` treats that
 * line as an entry, borrowing raises both the cash and the balance and repaying lowers both.
 */
#include "club/emprestimo.h"

#include "club/financas.h"
#include "world/indice.h"
#include "world/mundo.h"

std::int32_t teto_emprestimo(std::int32_t divisao) {
    switch (divisao) {
    case 1:
        return 5'000'000;
    case 2:
        return 3'000'000;
    case 3:
        return 2'000'000;
    default: // division 4, or none
        return 1'500'000;
    }
}

std::int32_t saldo_emprestimo(const Mundo& m, std::int32_t clube) {
    // A club appended after the ledgers were sized has no ledger yet: no loan.
    if (!indice_valido(m.times, clube) || !indice_valido(m.financas, clube)) return 0;
    return m.financas[static_cast<std::size_t>(clube)].emprestimo;
}

bool pode_pegar_emprestimo(const Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return false;
    // Only "below the ceiling" is checked. In division 2 (ceiling 3 000 000) a balance of 2 500
    // 000 allows one more step, to 3 000 000, and then borrowing is blocked.
    return saldo_emprestimo(m, clube) < teto_emprestimo(m.times[static_cast<std::size_t>(clube)].divisao);
}

bool pode_pagar_emprestimo(const Mundo& m, std::int32_t clube) {
    return indice_valido(m.times, clube) && saldo_emprestimo(m, clube) > 0;
}

void pega_emprestimo(Mundo& m, std::int32_t clube) {
    if (pode_pegar_emprestimo(m, clube)) lanca(m, clube, &financas_::emprestimo, passo_emprestimo);
}

void paga_emprestimo(Mundo& m, std::int32_t clube) {
    // Repaying checks only for a positive balance, not for cash.
    if (pode_pagar_emprestimo(m, clube)) lanca(m, clube, &financas_::emprestimo, -passo_emprestimo);
}
