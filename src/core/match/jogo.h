#pragma once
// The day's match records, the match events and the goals drawn at kick-off. A group of the day is
// played in `Mundo::jogos` (entry 0 unused, matches 1..n); what happens in them is logged in
// `Mundo::eventos_do_dia`.
//
// Per-side values are arrays indexed by the team number: 1 = home, 2 = away (entry 0 unused), so rules
// read as the game states them ("goals of team t").
#include <array>
#include <cstdint>
#include <string>

#include "match/escalacao.h"
#include "world/layout.h"

inline constexpr std::int32_t time_casa = 1;
inline constexpr std::int32_t time_fora = 2;
constexpr std::int32_t outro_time(std::int32_t t) {
    return t == time_casa ? time_fora : time_casa;
}
// A zone held in the home side's numbering, seen by team t (and back: the same expression).
constexpr std::int32_t zona_propria(std::int32_t z, std::int32_t t) {
    return t == time_casa ? z : zona_espelho(z);
}

inline constexpr std::int32_t max_jogos_grupo = 40;
inline constexpr std::int32_t substituicoes_por_jogo = 3;
inline constexpr std::int32_t ultimo_passo_normal = 182; // every match plays steps 1..182
inline constexpr std::int32_t passo_intervalo = 92;

// Pending codes left by a step for the next one (besides the ordinary event codes 1, 2, 3, 7, 9, 10).
inline constexpr std::int32_t pendente_falta = 11;  // a foul: card check next
inline constexpr std::int32_t pendente_cartao = 12; // a card: injury check next
inline constexpr std::int32_t pendente_lesao = 17;  // an injury handled: set piece next
inline constexpr std::int32_t pendente_reinicio = -1;

// Event kinds of `evento_::tipo`.
inline constexpr std::int32_t evento_gol = 4;
inline constexpr std::int32_t evento_gol_contra = 8;
inline constexpr std::int32_t evento_cartao = 13;
inline constexpr std::int32_t evento_gol_falta = 14;
inline constexpr std::int32_t evento_gol_penalti = 15;
inline constexpr std::int32_t evento_penalti_perdido = 16;
inline constexpr std::int32_t evento_lesao = 18;
inline constexpr std::int32_t evento_substituicao = 19;
inline constexpr std::int32_t evento_substituicao_lesao = 20;

// Card types (extra value of a kind-13 event).
inline constexpr std::int32_t cartao_amarelo = 1;
inline constexpr std::int32_t cartao_vermelho = 2;
inline constexpr std::int32_t cartao_segundo_amarelo = 3;

// Result of a penalty (extra value of a kind-16 event).
inline constexpr std::int32_t penalti_gol = 1;
inline constexpr std::int32_t penalti_perdido = 2;

#pragma pack(push, 1)
// One event of a match; archived as it is, with `jogo` replaced by the archived match's index.
struct evento_ {
    std::int32_t tipo = 0;
    std::int32_t clube = -1;   // club of the side the event is credited to
    std::int32_t jogador = -1; // player index
    std::int32_t extra = 0;    // card type, substitute, penalty result
    std::int32_t passo = 0;    // step of the match
    std::int32_t jogo = 0;     // index into the day's match records
};
#pragma pack(pop)
QV_REGISTRO(evento_, 24);
QV_CAMPO_EM(evento_, tipo, 0);
QV_CAMPO_EM(evento_, clube, 4);
QV_CAMPO_EM(evento_, jogador, 8);
QV_CAMPO_EM(evento_, extra, 12);
QV_CAMPO_EM(evento_, passo, 16);
QV_CAMPO_EM(evento_, jogo, 20);

using por_time = std::array<std::int32_t, 3>; // [1] home, [2] away

// A substitution made by a human side on the in-match line-up screen.
struct troca_humana_ {
    std::int32_t jogador = 0; // player taken off
    std::int32_t minuto = 0;  // minute of the change (+45 in the second half)
};

// One match of the day's group (in memory only, rebuilt for every group).
struct jogo_ {
    std::int32_t competicao = -1; // registry index
    std::int32_t divisao = 0;     // of the home club
    por_time clube{0, -1, -1};
    por_time escalacao{0, -1, -1}; // indices into Mundo::escalacoes
    por_time substituicoes_restantes{0, substituicoes_por_jogo, substituicoes_por_jogo};
    std::int32_t arbitro = 0;                    // referee number 1..42
    std::int32_t renda = 0;                      // gate money
    std::int32_t publico = 0;                    // paying spectators
    std::array<std::int32_t, 4> publico_setor{}; // G, A, Cd, Cm
    std::string local;                           // stadium, or host city of a national-team tournament
    std::array<std::int32_t, 2> extras{};
    por_time gols{};
    // Changes of a human side, three per team (entries 1..3).
    std::array<std::array<troca_humana_, substituicoes_por_jogo + 1>, 3> trocas_humanas{};
    por_time trocas_feitas{};
    // Statistics.
    por_time posse{}; // steps started with the ball
    por_time finalizacoes{};
    por_time roubadas{};
    por_time passes_errados{};
    por_time faltas{};
    // Starters and their pitch slots at kick-off (entries 1..11).
    std::array<std::array<std::int32_t, num_titulares + 1>, 3> titulares_inicio{};
    std::array<std::array<std::int32_t, num_titulares + 1>, 3> posicoes_inicio{};
    por_time penaltis_batidos{};
    por_time passes_certos{};
    std::uint8_t disputa_penaltis = 0; // the tie went to a shootout
    por_time gols_disputa{};
    std::int32_t partida = -1;     // fixture index
    std::int32_t reserva = 0;      // drawn 0..2 at kick-off, read by no rule
    std::int32_t ultimo_passo = 0; // last step including stoppage time, at most 190
    // Play state carried from step to step.
    std::int32_t zona_bola = 0;       // 1..12 in the home side's numbering; 0 = not placed yet
    std::int32_t posse_bola = 0;      // team holding the ball; 0 = not decided yet
    std::int32_t codigo_pendente = 0; // follow-up left by the previous step
    std::int32_t passo = 0;           // steps played so far
    por_time amarelos{};
    por_time vermelhos{}; // second yellows included
    por_time lesoes{};
    std::int32_t indice_diferenca = 0; // result-model index, -30..30
    std::uint8_t neutro = 0;           // the venue counts as neutral
};

// A goal drawn before kick-off, awarded when its step comes.
struct gol_agendado_ {
    std::int32_t jogo = 0;   // index into the day's match records
    std::int32_t equipe = 1; // 1 home, 2 away
    std::int32_t passo = 0;  // 1..190
};
