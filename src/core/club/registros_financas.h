#pragma once
// A club's season ledger (`financas_`, one per club in club order, saved with the game). Ledger lines
// hold whole currency units; the cash (`time_::caixa`) holds the amount times 10 000.
#include <cstdint>

#include "world/layout.h"

#pragma pack(push, 1)
struct financas_ {
    std::int32_t reservado_0 = 0;
    std::int32_t salario_semanal = 0; // "Salário semanal:" - the weekly salary bill
    std::int32_t salarios = 0;        // "Salários"
    // The loan balance when the season began: the statement counts only this season's borrowing and
    // repaying as money in, so that it adds up to the season's movement of cash.
    std::int32_t emprestimo_inicio = 0;
    std::int32_t ingressos = 0;        // "Ingressos" - gate money
    std::int32_t estadio = 0;          // "Estádio" - stadium works
    std::int32_t venda_jogadores = 0;  // "Venda jogadores"
    std::int32_t compra_jogadores = 0; // "Compra jogadores"
    std::int32_t emprestimo = 0;       // "Empréstimo" - bank loan balance
    std::int32_t premios = 0;          // "Prêmios"
    std::int32_t juros = 0;            // "Juros empréstimo" - the interest paid this season
    std::int32_t patrocinio = 0;       // "Patrocínio e Sócio Torcedor"
    std::int32_t diversos = 0;         // "Diversos"
    std::int32_t multa_rescisao = 0;   // "Multa rescisão"
};
#pragma pack(pop)

QV_REGISTRO(financas_, 56);
QV_CAMPO_EM(financas_, reservado_0, 0);
QV_CAMPO_EM(financas_, salario_semanal, 4);
QV_CAMPO_EM(financas_, salarios, 8);
QV_CAMPO_EM(financas_, emprestimo_inicio, 12);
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
