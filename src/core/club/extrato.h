#pragma once
// The figures of a club's financial statement ("Finanças do Time"), from its season ledger and cash.
// Money in and money out both count only this season's movements, so that "Saldo:" is the season's
// change of the cash.
#include <cstdint>

struct Mundo;

struct extrato_ {
    // "Entradas:"
    std::int64_t ingressos = 0;
    std::int64_t venda_jogadores = 0;
    std::int64_t premios = 0;
    // Borrowed less repaid this season (negative after repaying more than was borrowed); the balance
    // itself is on the loan screen.
    std::int64_t emprestimo = 0;
    std::int64_t patrocinio = 0;
    std::int64_t subtotal_entradas = 0;
    // "Saídas:"
    std::int64_t compra_jogadores = 0;
    std::int64_t estadio = 0;
    std::int64_t salarios = 0;
    std::int64_t juros = 0; // every week's interest of the season
    std::int64_t multa_rescisao = 0;
    std::int64_t diversos = 0;
    std::int64_t subtotal_saidas = 0;

    std::int64_t saldo = 0; // entries less exits
    // Next week's interest on the current balance; shown only while there is a balance.
    std::int32_t juros_semanais = 0;
    bool mostra_juros_semanais = false;
    std::int32_t salario_semanal = 0;
    std::int64_t caixa = 0; // whole units
};

// The statement of one club; all zero for an index outside the club array.
extrato_ extrato_do_clube(const Mundo& m, std::int32_t clube);
