#pragma once
// The game-state block: everything about the game in progress that is not an array record. It is
// written and read raw by the saved games, so its layout is fixed to the byte. Bytes not named here
// are reserved: 0 in a new game and read by no rule.
#include <cstdint>

#include "world/layout.h"
#include "world/texto_curto.h"
#include "world/tipos.h"

// A saved game is accepted only with this value in `marca_validade`.
inline constexpr std::int32_t marca_validade_jogo = 15;
// The season's year is ano_base_temporada + `temporada`.
inline constexpr std::int32_t ano_base_temporada = 2014;

#pragma pack(push, 1)

struct estado_jogo_ {
    std::uint8_t reservado_0[4] = {};
    std::int32_t marca_validade = 0;
    std::int32_t clube_atual = 0;
    std::uint8_t reservado_12[4] = {};
    std::int32_t tecnico_atual = 0;
    std::int32_t tecnicos_humanos[max_humanos] = {}; // coach indices, -1 = free
    std::int32_t num_clubes = 0;
    std::int32_t num_estrangeiros = 0;
    std::int32_t contador_selecoes = 0; // cleared when the national teams are built
    std::uint8_t reservado_72[4] = {};
    std::int32_t rodada_liga = 0; // league matchday, from 1
    std::int32_t turno_liga = 0;  // 1 or 2
    std::uint8_t reservado_84[52] = {};
    std::int32_t tipo_dia = 0;
    texto_curto<50> nome_save;
    std::uint8_t reservado_191[1] = {};
    std::int32_t temporada = 0;
    std::int32_t pais_principal = 0;

    // Options of the game in progress (named by their keys in the options file).
    std::int32_t opvelocidade = 0;   // step delay in ms with human clubs
    std::int32_t opnhvelocidade = 0; // step delay in ms without human clubs
    std::int32_t opsalvar = 0;
    std::int32_t opdesc = 0;
    std::uint8_t opvertrocatecnicos = 0;
    std::uint8_t opintervalo = 0;
    std::uint8_t op_verpenalty = 0;
    std::uint8_t opcornalista = 0;
    std::uint8_t opsom = 0;
    std::uint8_t opnegrito = 0;
    std::uint8_t opescalacao = 0;
    std::uint8_t reservado_223[1] = {};
    std::int32_t opemails = 0;
    std::int32_t cores_posicao[num_posicoes] = {}; // cor0..cor4
    std::uint8_t reservado_248[20] = {};
    std::uint8_t opdes = 0;
    std::uint8_t opcontrato = 0;

    std::uint8_t jogar_copa = 0;
    std::uint8_t reservado_271[1] = {};
    std::int32_t fase_copa = 0;   // national-cup phase, shared by all countries
    std::int32_t rodada_copa = 0; // national-cup match-day counter
    std::int32_t jogo_copa = 0;   // leg 1 or 2
    texto_curto<30> nome_copa;
    std::uint8_t reservado_315[1] = {};
    std::int32_t num_humanos = 0;
    std::int32_t clubes_humanos[max_humanos] = {}; // in turn order, -1 = free
    std::int32_t modo_divisoes = 0;                // 2 = divisions of 20, 4 = divisions of 10
    std::int32_t dia_atual = 0;
    std::uint8_t jogar_estaduais = 0;
    std::uint8_t jogar_continental1 = 0;
    std::uint8_t jogar_continental2 = 0;
    std::uint8_t jogar_liga_africana = 0;
    std::uint8_t jogar_liga_asiatica = 0;
    std::uint8_t ver_continentais[4] = {}; // ver41..ver44
    std::uint8_t reservado_377[6] = {};
    std::uint8_t jogar_copa_mundo = 0;
    std::uint8_t jogar_eurocopa = 0;
    std::uint8_t jogar_copa_america = 0;
    std::uint8_t reservado_386[2] = {};
    std::int32_t jogo_estadual = 0; // leg
    std::int32_t fase_estadual = 0;
    std::uint8_t reservado_396[4] = {};
    std::int32_t turno_continental1 = 0;
    std::int32_t fase_continental1 = 0;
    std::int32_t jogo_continental1 = 0;
    std::int32_t turno_continental2 = 0;
    std::int32_t fase_continental2 = 0;
    std::int32_t jogo_continental2 = 0;
    std::int32_t dia_mundial = 0;
    // Six group competitions, 8 groups of 4 club indices each.
    std::int32_t grupos_continentais[6][8][4] = {};

    // National-team tournaments.
    std::uint8_t reservado_1196[16] = {};
    std::int32_t grupos_selecoes[8][4] = {}; // club-array indices
    // The ranked lists of the invitations: participants by level, ranks 1..8, 9..16, 17..24, 25..32.
    std::int32_t listas_convite[4][8] = {};
    std::uint8_t reservado_1468[64] = {};
    std::int32_t num_selecoes_humanas = 0; // human coaches who accepted a national team
    std::int32_t selecao_humana = 0;       // national team of the human coach being served
    std::int32_t selecoes_humanas[max_humanos] = {};
    std::int32_t fase_selecoes = 0; // 1..3 group matchdays, then knockout rounds
    std::int32_t turno_selecoes = 0;
    std::int32_t edicoes_copa_mundo = 0;
    std::int32_t edicoes_copa_america = 0;
    std::int32_t edicoes_eurocopa = 0;
    std::uint8_t torneio_encerrado = 0;
    std::uint8_t reservado_1601[3] = {};
    std::int32_t sede_torneio = 0;
    std::uint8_t reservado_1608[128] = {};
    std::uint8_t reservado_1736[1] = {};

    // Preview shown by the load screen.
    texto_curto<25> previa_tecnico;
    texto_curto<25> previa_clube;
    std::uint8_t reservado_1789[3] = {};
    std::int32_t flag_dias_selecoes = 0; // once per tournament, national-team days
    std::int32_t flag_segundo_turno = 0; // once per season, league matchday 1 of turn 2
    std::uint8_t torneio_selecoes = 0;
    std::uint8_t grupos_copa_mundo = 0;
    std::uint8_t reservado_1802[2] = {};
    std::int32_t arbitros_dia[12] = {}; // referee numbers: 0..5 national pool, 6..11 international
    std::uint8_t reservado_1852[32] = {};
    std::uint8_t quarta_regional = 0;
    std::uint8_t continental_1a_temporada = 0;
    std::uint8_t reservado_1886[2] = {};
};

#pragma pack(pop)

QV_REGISTRO(estado_jogo_, 1888);
QV_CAMPO_EM(estado_jogo_, reservado_0, 0);
QV_CAMPO_EM(estado_jogo_, marca_validade, 4);
QV_CAMPO_EM(estado_jogo_, clube_atual, 8);
QV_CAMPO_EM(estado_jogo_, reservado_12, 12);
QV_CAMPO_EM(estado_jogo_, tecnico_atual, 16);
QV_CAMPO_EM(estado_jogo_, tecnicos_humanos, 20);
QV_CAMPO_EM(estado_jogo_, num_clubes, 60);
QV_CAMPO_EM(estado_jogo_, num_estrangeiros, 64);
QV_CAMPO_EM(estado_jogo_, contador_selecoes, 68);
QV_CAMPO_EM(estado_jogo_, reservado_72, 72);
QV_CAMPO_EM(estado_jogo_, rodada_liga, 76);
QV_CAMPO_EM(estado_jogo_, turno_liga, 80);
QV_CAMPO_EM(estado_jogo_, reservado_84, 84);
QV_CAMPO_EM(estado_jogo_, tipo_dia, 136);
QV_CAMPO_EM(estado_jogo_, nome_save, 140);
QV_CAMPO_EM(estado_jogo_, reservado_191, 191);
QV_CAMPO_EM(estado_jogo_, temporada, 192);
QV_CAMPO_EM(estado_jogo_, pais_principal, 196);
QV_CAMPO_EM(estado_jogo_, opvelocidade, 200);
QV_CAMPO_EM(estado_jogo_, opnhvelocidade, 204);
QV_CAMPO_EM(estado_jogo_, opsalvar, 208);
QV_CAMPO_EM(estado_jogo_, opdesc, 212);
QV_CAMPO_EM(estado_jogo_, opvertrocatecnicos, 216);
QV_CAMPO_EM(estado_jogo_, opintervalo, 217);
QV_CAMPO_EM(estado_jogo_, op_verpenalty, 218);
QV_CAMPO_EM(estado_jogo_, opcornalista, 219);
QV_CAMPO_EM(estado_jogo_, opsom, 220);
QV_CAMPO_EM(estado_jogo_, opnegrito, 221);
QV_CAMPO_EM(estado_jogo_, opescalacao, 222);
QV_CAMPO_EM(estado_jogo_, reservado_223, 223);
QV_CAMPO_EM(estado_jogo_, opemails, 224);
QV_CAMPO_EM(estado_jogo_, cores_posicao, 228);
QV_CAMPO_EM(estado_jogo_, reservado_248, 248);
QV_CAMPO_EM(estado_jogo_, opdes, 268);
QV_CAMPO_EM(estado_jogo_, opcontrato, 269);
QV_CAMPO_EM(estado_jogo_, jogar_copa, 270);
QV_CAMPO_EM(estado_jogo_, reservado_271, 271);
QV_CAMPO_EM(estado_jogo_, fase_copa, 272);
QV_CAMPO_EM(estado_jogo_, rodada_copa, 276);
QV_CAMPO_EM(estado_jogo_, jogo_copa, 280);
QV_CAMPO_EM(estado_jogo_, nome_copa, 284);
QV_CAMPO_EM(estado_jogo_, reservado_315, 315);
QV_CAMPO_EM(estado_jogo_, num_humanos, 316);
QV_CAMPO_EM(estado_jogo_, clubes_humanos, 320);
QV_CAMPO_EM(estado_jogo_, modo_divisoes, 360);
QV_CAMPO_EM(estado_jogo_, dia_atual, 364);
QV_CAMPO_EM(estado_jogo_, jogar_estaduais, 368);
QV_CAMPO_EM(estado_jogo_, jogar_continental1, 369);
QV_CAMPO_EM(estado_jogo_, jogar_continental2, 370);
QV_CAMPO_EM(estado_jogo_, jogar_liga_africana, 371);
QV_CAMPO_EM(estado_jogo_, jogar_liga_asiatica, 372);
QV_CAMPO_EM(estado_jogo_, ver_continentais, 373);
QV_CAMPO_EM(estado_jogo_, reservado_377, 377);
QV_CAMPO_EM(estado_jogo_, jogar_copa_mundo, 383);
QV_CAMPO_EM(estado_jogo_, jogar_eurocopa, 384);
QV_CAMPO_EM(estado_jogo_, jogar_copa_america, 385);
QV_CAMPO_EM(estado_jogo_, reservado_386, 386);
QV_CAMPO_EM(estado_jogo_, jogo_estadual, 388);
QV_CAMPO_EM(estado_jogo_, fase_estadual, 392);
QV_CAMPO_EM(estado_jogo_, reservado_396, 396);
QV_CAMPO_EM(estado_jogo_, turno_continental1, 400);
QV_CAMPO_EM(estado_jogo_, fase_continental1, 404);
QV_CAMPO_EM(estado_jogo_, jogo_continental1, 408);
QV_CAMPO_EM(estado_jogo_, turno_continental2, 412);
QV_CAMPO_EM(estado_jogo_, fase_continental2, 416);
QV_CAMPO_EM(estado_jogo_, jogo_continental2, 420);
QV_CAMPO_EM(estado_jogo_, dia_mundial, 424);
QV_CAMPO_EM(estado_jogo_, grupos_continentais, 428);
QV_CAMPO_EM(estado_jogo_, reservado_1196, 1196);
QV_CAMPO_EM(estado_jogo_, grupos_selecoes, 1212);
QV_CAMPO_EM(estado_jogo_, listas_convite, 1340);
QV_CAMPO_EM(estado_jogo_, reservado_1468, 1468);
QV_CAMPO_EM(estado_jogo_, num_selecoes_humanas, 1532);
QV_CAMPO_EM(estado_jogo_, selecao_humana, 1536);
QV_CAMPO_EM(estado_jogo_, selecoes_humanas, 1540);
QV_CAMPO_EM(estado_jogo_, fase_selecoes, 1580);
QV_CAMPO_EM(estado_jogo_, turno_selecoes, 1584);
QV_CAMPO_EM(estado_jogo_, edicoes_copa_mundo, 1588);
QV_CAMPO_EM(estado_jogo_, edicoes_copa_america, 1592);
QV_CAMPO_EM(estado_jogo_, edicoes_eurocopa, 1596);
QV_CAMPO_EM(estado_jogo_, torneio_encerrado, 1600);
QV_CAMPO_EM(estado_jogo_, reservado_1601, 1601);
QV_CAMPO_EM(estado_jogo_, sede_torneio, 1604);
QV_CAMPO_EM(estado_jogo_, reservado_1608, 1608);
QV_CAMPO_EM(estado_jogo_, reservado_1736, 1736);
QV_CAMPO_EM(estado_jogo_, previa_tecnico, 1737);
QV_CAMPO_EM(estado_jogo_, previa_clube, 1763);
QV_CAMPO_EM(estado_jogo_, reservado_1789, 1789);
QV_CAMPO_EM(estado_jogo_, flag_dias_selecoes, 1792);
QV_CAMPO_EM(estado_jogo_, flag_segundo_turno, 1796);
QV_CAMPO_EM(estado_jogo_, torneio_selecoes, 1800);
QV_CAMPO_EM(estado_jogo_, grupos_copa_mundo, 1801);
QV_CAMPO_EM(estado_jogo_, reservado_1802, 1802);
QV_CAMPO_EM(estado_jogo_, arbitros_dia, 1804);
QV_CAMPO_EM(estado_jogo_, reservado_1852, 1852);
QV_CAMPO_EM(estado_jogo_, quarta_regional, 1884);
QV_CAMPO_EM(estado_jogo_, continental_1a_temporada, 1885);
QV_CAMPO_EM(estado_jogo_, reservado_1886, 1886);
