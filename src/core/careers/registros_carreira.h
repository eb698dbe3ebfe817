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
// One hire of a coach by a club, appended at every hire by any club.
struct contratacao_tecnico_ {
    std::int32_t tecnico = -1;
    std::int32_t temporada = 0;
    std::int32_t clube = -1;
};

// A coach's season at one club: what he played, won and lost there, the ranking points and the titles.
struct historico_tecnico_ {
    std::int32_t tecnico = -1;
    std::int32_t jogos = 0;
    std::int32_t vitorias = 0;
    std::int32_t derrotas = 0;
    std::int32_t pontos = 0;
    std::int32_t titulos = 0;
    std::int32_t clube = -1;
    std::int32_t temporada = 0;
};

// One change of coach made by the day's firings (not saved): the reason is 0 "Troca de técnicos", 1
// "Crise financeira", 2 and 4 "Maus resultados", 3 "Torcida descontente".
struct troca_tecnico_ {
    std::int32_t clube = -1;
    std::int32_t antigo = -1;
    std::int32_t novo = -1;
    std::int32_t motivo = 0;
};
#pragma pack(pop)

QV_REGISTRO(contratacao_tecnico_, 12);
QV_CAMPO_EM(contratacao_tecnico_, tecnico, 0);
QV_CAMPO_EM(contratacao_tecnico_, temporada, 4);
QV_CAMPO_EM(contratacao_tecnico_, clube, 8);
QV_REGISTRO(historico_tecnico_, 32);
QV_CAMPO_EM(historico_tecnico_, tecnico, 0);
QV_CAMPO_EM(historico_tecnico_, jogos, 4);
QV_CAMPO_EM(historico_tecnico_, vitorias, 8);
QV_CAMPO_EM(historico_tecnico_, derrotas, 12);
QV_CAMPO_EM(historico_tecnico_, pontos, 16);
QV_CAMPO_EM(historico_tecnico_, titulos, 20);
QV_CAMPO_EM(historico_tecnico_, clube, 24);
QV_CAMPO_EM(historico_tecnico_, temporada, 28);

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
