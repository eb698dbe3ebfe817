#pragma once
// The saved records of the coaches' careers and news. An inbox message (`email_`) is one fixed record;
// its texts are picked from the catalogue's tables by number, so the inbox is saved as a plain array.
#include <cstdint>

#include "world/layout.h"

#pragma pack(push, 1)
struct email_ {
    std::int32_t clube = 0; // recipient; -1 once the club's human coach has left it
    std::int32_t reservado_4 = 0;
    double data = 0;                 // the day it was sent
    std::int32_t corpo = 0;          // body text number (1-based, 0 = no body)
    std::int32_t remetente = 0;      // 1 board, 2 fans, 3 a player, 4 press, 5 medical department
    std::int32_t assunto = 0;        // subject number
    std::int32_t jogador = 0;        // player index (a club for a classic win), 0 = none
    std::int32_t segundo = 0;        // second player or club, by message
    std::int32_t valor = 0;          // amount or extra value, by message
    std::uint8_t lido = 0;           // 1 once read
    std::uint8_t multa_pendente = 0; // the fine question is waiting for an answer
    // The coach's answer to the fine question: 0 none yet, 1 fined, 2 not fined.
    std::uint8_t resposta_multa = 0;
    std::uint8_t reservado_43[5] = {};
};
#pragma pack(pop)

QV_REGISTRO(email_, 48);
QV_CAMPO_EM(email_, clube, 0);
QV_CAMPO_EM(email_, data, 8);
QV_CAMPO_EM(email_, corpo, 16);
QV_CAMPO_EM(email_, remetente, 20);
QV_CAMPO_EM(email_, assunto, 24);
QV_CAMPO_EM(email_, jogador, 28);
QV_CAMPO_EM(email_, segundo, 32);
QV_CAMPO_EM(email_, valor, 36);
QV_CAMPO_EM(email_, lido, 40);
QV_CAMPO_EM(email_, multa_pendente, 41);
QV_CAMPO_EM(email_, resposta_multa, 42);
