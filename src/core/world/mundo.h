#pragma once
// All state of one game. Routines take the world by reference; tests build small worlds of their own.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "careers/registros_carreira.h"
#include "club/registros_financas.h"
#include "match/arquivo_partidas.h"
#include "match/escalacao.h"
#include "match/jogo.h"
#include "match/taticas.h"
#include "season/partidas.h"
#include "season/registros_amistosos.h"
#include "season/registros_temporada.h"
#include "transfers/registros_transferencias.h"
#include "world/aleatorio.h"
#include "world/estado_jogo.h"
#include "world/tipos.h"

// Reference ticket prices by division 0..4 (regional pool, divisions 1..4) and stand sector 1..4.
using precos_sugeridos_ = std::array<std::array<std::int32_t, 4>, max_divisoes + 1>;

class decisoes;
class observador_partida;

struct Mundo {
    std::vector<jogador_> jogadores;
    std::vector<time_> times;
    std::vector<tecnico_> tecnicos;
    std::vector<pais_> paises;
    std::vector<selecao_> selecoes;
    std::vector<arbitro_> arbitros;
    estado_jogo_ estado;
    aleatorio rng;

    // The season's fixtures, in the order the builders appended them (saved).
    std::vector<partida_> partidas;
    // The friendlies the human coaches booked this season, in booking order (saved); each has its fixture
    // of kind 0 in `partidas`.
    std::vector<amistoso_> amistosos;
    // The competition registry; a record's position is its competition number (saved).
    std::vector<competicao_> competicoes;
    // Reference ticket prices shown by the stadium screen (saved).
    precos_sugeridos_ precos_sugeridos{};
    // Season ledger of every club, in club order (saved).
    std::vector<financas_> financas;
    // Titles and placings of clubs and coaches, top scorers, and where each club finished or went out of
    // each competition (saved).
    std::vector<titulo_> registro_titulos;
    std::vector<titulo_tecnico_> titulos_tecnicos;
    std::vector<artilheiro_> artilheiros;
    std::vector<resultado_competicao_> resultados_competicoes;
    std::vector<timeano_> times_do_ano;
    // Every hire of a coach, and each coach's seasons club by club (saved).
    std::vector<contratacao_tecnico_> contratacoes_tecnicos;
    std::vector<historico_tecnico_> historico_tecnicos;
    // Per coach, the position in `historico_tecnicos` of his latest season record, so that the credits of
    // every match find it at once; rebuilt from the list when it does not match. Not saved.
    std::vector<std::int32_t> historico_atual;
    // The changes of coach made by the day's firings, for the screen that lists them. Not saved.
    std::vector<troca_tecnico_> trocas_tecnicos;
    // "Pedir demissão" was confirmed: the next firing notice reads as a resignation. Not saved.
    bool demissao_pedida = false;
    // Each club's cash when the season began (x10000), so that the world's check can prove the season's
    // ledger explains the cash. Set at a new game, a new season and a load; not saved.
    std::vector<std::int64_t> caixa_inicio_temporada;
    // Each human club's default line-up and the tactics its coaches saved under a name (saved).
    std::vector<escalacao_padrao_> escalacoes_padrao;
    std::vector<tatica_salva_> taticas_salvas;
    // Every move of a player between clubs, in order, and every loan ever made (saved).
    std::vector<transferencia_> transferencias;
    std::vector<emprestimo_> emprestimos;
    // Every inbox message of the game, in the order they were sent; never removed (saved).
    std::vector<email_> emails;
    // The messages of each club, by club index, in the order they were sent: built with the list, so the
    // main screen counts one club's news without going through every message of the game. Not saved.
    std::vector<std::vector<std::int32_t>> emails_por_clube;
    // The four clubs that join country 29's 64-club national cup from the state-based fourth division,
    // -1 = none; recorded at the season end for the draw that follows it. Not saved.
    std::array<std::int32_t, 4> extras_copa{-1, -1, -1, -1};
    // Set when the last league round of the season has been counted; the next table update records the
    // titles and pays the prizes, once, and clears it. Not saved: both happen on the same match day.
    bool titulos_liga_pendentes = false;

    // Derived from the settings and the season; rebuilt at a new game, a new season and after loading.
    calendario_ calendario;
    // Club file of every club of the countries in play and every foreign club, parallel to `times`
    // (national-team entries have none). Not saved.
    std::vector<std::string> arquivos_clubes;
    // The name pool for generated players, UTF-8 (reloaded after loading a game).
    std::vector<std::string> nomes_jogadores;
    // Clubs of the pending job offers, -1 = none. Not saved.
    std::array<std::int32_t, 4> convites{-1, -1, -1, -1};
    // The day's line-ups; a club's `escalacao` indexes this list. Rebuilt every match day. Not saved.
    std::vector<escalacao_> escalacoes;
    // Goals drawn at kick-off for the matches of the group being played. Not saved.
    std::vector<gol_agendado_> gols_agendados;
    // The matches of the group being played (entry 0 unused), their events, and the players booked once
    // today. Not saved.
    std::vector<jogo_> jogos;
    std::vector<evento_> eventos_do_dia;
    std::vector<std::int32_t> amarelados_do_dia;
    // The archive of played matches, their events, the result history, player statistics and ratings.
    arquivos_partidas_ arquivo;
    // Who answers a person's questions and who watches the group being played (owned by the screens or
    // a test; null: the computer rules, nobody watches), and whether the group runs in the quick flow,
    // where the human-only interactions give way to the computer rules.
    decisoes* decisor = nullptr;
    observador_partida* observador = nullptr;
    bool fluxo_rapido = true;

    // Uniform 0..n-1 from the world's generator; n <= 0 gives 0.
    std::int32_t Random(std::int32_t n);
};
