#pragma once
// What stays of the matches once a group is closed: the archive of matches and their events, the
// result history, the player statistics lists and the ratings, all growable arrays of fixed-size
// records saved with the game; plus the day's list of closed groups that the results screen reads.
#include <cstdint>
#include <string>
#include <vector>

#include "match/indice_jogador.h"
#include "match/jogo.h"
#include "world/layout.h"

#pragma pack(push, 1)

// One played match (`partidas_arquivadas`).
struct partida_arquivada_ {
    std::int32_t mandante = -1;
    std::int32_t visitante = -1;
    std::int32_t gols_mandante = 0;
    std::int32_t gols_visitante = 0;
    std::int32_t renda = 0;
    std::int32_t publico = 0;
    std::int32_t publico_setor[4] = {}; // G, A, Cd, Cm
    std::uint8_t reservado_40[8] = {};
    std::int32_t tipo = 0;     // competition kind
    std::int32_t rodada = 0;   // round number of the archive pass
    std::int32_t turno = 0;    // league turn of the game state then
    std::int32_t contador = 0; // league system / cup / continental slot, state index, else 0
    double data = 0;
    std::uint8_t disputa_penaltis = 0;
    std::uint8_t reservado_73[3] = {};
    std::int32_t penaltis_mandante = 0;
    std::int32_t penaltis_visitante = 0;
    std::int32_t titulares_mandante[11] = {};
    std::int32_t titulares_visitante[11] = {};
    std::uint8_t reservado_172[176] = {};
    std::int32_t posicoes_mandante[11] = {};
    std::int32_t posicoes_visitante[11] = {};
    std::uint8_t reservado_436[88] = {};
    // possession, ball recoveries, shots, misplaced passes, fouls committed, completed passes
    std::int32_t estatisticas_mandante[6] = {};
    std::int32_t estatisticas_visitante[6] = {};
    std::int32_t estilo_jogo[2] = {};
    std::int32_t foco_ataque[2] = {};
    std::int32_t marcacao[2] = {};
    std::uint8_t reservado_596[4] = {};
};

// Goals or matches of a player in one competition (`gols_por_competicao`, `jogos_por_competicao`).
struct conta_competicao_ {
    std::int32_t jogador = -1;
    std::int32_t quantidade = 0;
    std::int32_t competicao = 0;
    std::int32_t clube = -1; // the club when the entry was created
};

// A player's season at one club (`estatisticas_temporada`).
struct estatistica_temporada_ {
    std::int32_t jogador = -1;
    std::int32_t gols = 0;
    std::int32_t amarelos = 0;
    std::int32_t vermelhos = 0;
    std::int32_t jogos = 0;
    std::int32_t lesoes = 0;
    std::int32_t temporada = 0;
    std::int32_t clube = -1;
};

// One result of the history of meetings (`confrontos`).
struct confronto_ {
    std::int32_t mandante = -1;
    std::int32_t visitante = -1;
    std::int32_t gols_mandante = 0;
    std::int32_t gols_visitante = 0;
    std::int32_t temporada = 0;
    std::int32_t tipo = 0;
};

// A player's match (`atuacoes`): every player on a starting eleven at the end of a match.
struct atuacao_ {
    std::int32_t partida = -1; // archived match
    std::int32_t jogador = -1;
    std::int32_t slot = 0; // pitch slot at the end, slot 10 stored as 14
    float nota = 0;
    std::uint8_t escalado = 0;
    std::uint8_t reservado_17[3] = {};
    std::int32_t clube = -1;
    std::int32_t cartao = 0; // 0 none, 1 yellow, 2 straight red, 3 second yellow
    std::int32_t lesoes = 0;
};

// A player taken off (`atuacoes_substituidos`).
struct atuacao_substituido_ {
    std::int32_t sai = -1;
    std::int32_t entra = -1;
    std::int32_t passo = 0;
    float nota = 0;
    std::int32_t partida = -1;
    std::int32_t clube = -1;
    std::int32_t cartao = 0;
    std::int32_t lesoes = 0;
};

// Ratings of a player in one competition (`notas_competicao`).
struct nota_competicao_ {
    std::int32_t jogador = -1;
    std::int32_t clube = -1;
    std::int32_t competicao = 0;
    float soma = 0;
    float jogos = 0;
    std::int32_t categoria = 0;
};

// Best eleven of a round of one division (`times_rodada`).
struct timerodada_ {
    std::int32_t temporada = 0;
    std::int32_t rodada = 0;
    std::int32_t competicao = 0; // of the last place filled
    std::int32_t jogadores[11] = {};
    std::int32_t clubes[11] = {};
};

#pragma pack(pop)

QV_REGISTRO(partida_arquivada_, 600);
QV_CAMPO_EM(partida_arquivada_, mandante, 0);
QV_CAMPO_EM(partida_arquivada_, visitante, 4);
QV_CAMPO_EM(partida_arquivada_, gols_mandante, 8);
QV_CAMPO_EM(partida_arquivada_, gols_visitante, 12);
QV_CAMPO_EM(partida_arquivada_, renda, 16);
QV_CAMPO_EM(partida_arquivada_, publico, 20);
QV_CAMPO_EM(partida_arquivada_, publico_setor, 24);
QV_CAMPO_EM(partida_arquivada_, reservado_40, 40);
QV_CAMPO_EM(partida_arquivada_, tipo, 48);
QV_CAMPO_EM(partida_arquivada_, rodada, 52);
QV_CAMPO_EM(partida_arquivada_, turno, 56);
QV_CAMPO_EM(partida_arquivada_, contador, 60);
QV_CAMPO_EM(partida_arquivada_, data, 64);
QV_CAMPO_EM(partida_arquivada_, disputa_penaltis, 72);
QV_CAMPO_EM(partida_arquivada_, penaltis_mandante, 76);
QV_CAMPO_EM(partida_arquivada_, penaltis_visitante, 80);
QV_CAMPO_EM(partida_arquivada_, titulares_mandante, 84);
QV_CAMPO_EM(partida_arquivada_, titulares_visitante, 128);
QV_CAMPO_EM(partida_arquivada_, reservado_172, 172);
QV_CAMPO_EM(partida_arquivada_, posicoes_mandante, 348);
QV_CAMPO_EM(partida_arquivada_, posicoes_visitante, 392);
QV_CAMPO_EM(partida_arquivada_, reservado_436, 436);
QV_CAMPO_EM(partida_arquivada_, estatisticas_mandante, 524);
QV_CAMPO_EM(partida_arquivada_, estatisticas_visitante, 548);
QV_CAMPO_EM(partida_arquivada_, estilo_jogo, 572);
QV_CAMPO_EM(partida_arquivada_, foco_ataque, 580);
QV_CAMPO_EM(partida_arquivada_, marcacao, 588);
QV_CAMPO_EM(partida_arquivada_, reservado_596, 596);

QV_REGISTRO(conta_competicao_, 16);
QV_CAMPO_EM(conta_competicao_, jogador, 0);
QV_CAMPO_EM(conta_competicao_, quantidade, 4);
QV_CAMPO_EM(conta_competicao_, competicao, 8);
QV_CAMPO_EM(conta_competicao_, clube, 12);

QV_REGISTRO(estatistica_temporada_, 32);
QV_CAMPO_EM(estatistica_temporada_, jogador, 0);
QV_CAMPO_EM(estatistica_temporada_, gols, 4);
QV_CAMPO_EM(estatistica_temporada_, amarelos, 8);
QV_CAMPO_EM(estatistica_temporada_, vermelhos, 12);
QV_CAMPO_EM(estatistica_temporada_, jogos, 16);
QV_CAMPO_EM(estatistica_temporada_, lesoes, 20);
QV_CAMPO_EM(estatistica_temporada_, temporada, 24);
QV_CAMPO_EM(estatistica_temporada_, clube, 28);

QV_REGISTRO(confronto_, 24);
QV_CAMPO_EM(confronto_, mandante, 0);
QV_CAMPO_EM(confronto_, visitante, 4);
QV_CAMPO_EM(confronto_, gols_mandante, 8);
QV_CAMPO_EM(confronto_, gols_visitante, 12);
QV_CAMPO_EM(confronto_, temporada, 16);
QV_CAMPO_EM(confronto_, tipo, 20);

QV_REGISTRO(atuacao_, 32);
QV_CAMPO_EM(atuacao_, partida, 0);
QV_CAMPO_EM(atuacao_, jogador, 4);
QV_CAMPO_EM(atuacao_, slot, 8);
QV_CAMPO_EM(atuacao_, nota, 12);
QV_CAMPO_EM(atuacao_, escalado, 16);
QV_CAMPO_EM(atuacao_, clube, 20);
QV_CAMPO_EM(atuacao_, cartao, 24);
QV_CAMPO_EM(atuacao_, lesoes, 28);

QV_REGISTRO(atuacao_substituido_, 32);
QV_CAMPO_EM(atuacao_substituido_, sai, 0);
QV_CAMPO_EM(atuacao_substituido_, entra, 4);
QV_CAMPO_EM(atuacao_substituido_, passo, 8);
QV_CAMPO_EM(atuacao_substituido_, nota, 12);
QV_CAMPO_EM(atuacao_substituido_, partida, 16);
QV_CAMPO_EM(atuacao_substituido_, clube, 20);
QV_CAMPO_EM(atuacao_substituido_, cartao, 24);
QV_CAMPO_EM(atuacao_substituido_, lesoes, 28);

QV_REGISTRO(nota_competicao_, 24);
QV_CAMPO_EM(nota_competicao_, jogador, 0);
QV_CAMPO_EM(nota_competicao_, clube, 4);
QV_CAMPO_EM(nota_competicao_, competicao, 8);
QV_CAMPO_EM(nota_competicao_, soma, 12);
QV_CAMPO_EM(nota_competicao_, jogos, 16);
QV_CAMPO_EM(nota_competicao_, categoria, 20);

QV_REGISTRO(timerodada_, 100);
QV_CAMPO_EM(timerodada_, temporada, 0);
QV_CAMPO_EM(timerodada_, rodada, 4);
QV_CAMPO_EM(timerodada_, competicao, 8);
QV_CAMPO_EM(timerodada_, jogadores, 12);
QV_CAMPO_EM(timerodada_, clubes, 56);

// A candidate for the best eleven of the round (not saved).
struct candidato_rodada_ {
    std::int32_t jogador = -1;
    float nota = 0;
    std::int32_t divisao = 0; // of the match's home club
    std::int32_t competicao = 0;
    std::int32_t slot = 0;
    std::int32_t sorteio = 0; // Random(100)
    bool usado = false;
};

// A group closed today, as the results screen lists it: its title and its matches, archive indices
// [primeira, fim).
struct grupo_encerrado_ {
    std::string titulo;
    std::int32_t tipo = 0;
    std::int32_t contador = 0;
    std::size_t primeira = 0;
    std::size_t fim = 0;
};

struct arquivos_partidas_ {
    // Saved with the game.
    std::vector<partida_arquivada_> partidas_arquivadas;
    std::vector<evento_> eventos_arquivados; // `jogo` = index of the archived match
    std::vector<confronto_> confrontos;
    std::vector<conta_competicao_> gols_por_competicao;
    std::vector<conta_competicao_> jogos_por_competicao;
    std::vector<estatistica_temporada_> estatisticas_temporada;
    std::vector<atuacao_> atuacoes;
    std::vector<atuacao_substituido_> atuacoes_substituidos;
    std::vector<nota_competicao_> notas_competicao;
    std::vector<timerodada_> times_rodada;
    // Not saved: the candidates of the archive pass under way, and the groups closed today.
    std::vector<candidato_rodada_> candidatos_rodada;
    std::vector<grupo_encerrado_> grupos_encerrados;
    // Not saved: where the entry of a (player, competition) or (player, season, club) key stands in the
    // statistics lists; rebuilt from the lists whenever it falls out of step (after loading a game).
    indice_jogador_ chave_gols;
    indice_jogador_ chave_jogos;
    indice_jogador_ chave_temporada;
    indice_jogador_ chave_notas;
};
