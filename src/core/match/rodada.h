#pragma once
// The match-day driver: the day's groups of matches, each group's set-up (venue, crowd and income,
// referee), the quick flow that plays a whole group at once, and the clock that a live screen's timer
// drives one tick at a time. After the last group the day is closed (competition counters and tables),
// and `avanca_dia` moves the game to its next playing day.
#include <cstdint>
#include <string>
#include <vector>

#include "match/decisoes.h"

struct Mundo;

// One group of the day: the fixtures of one competition played together (a league group holds every
// division of one country in play).
struct grupo_do_dia_ {
    std::int32_t tipo = 0;              // competition kind
    std::int32_t contador = 0;          // fixtures' `competicao`: country in play for a league
    std::vector<std::int32_t> partidas; // fixture indices, in fixture order
    bool humano = false;                // a human club plays in the group
};

// Kinds the driver plays today: friendlies, leagues and national cups. Days of the other kinds have no
// groups until their competitions are built.
bool tipo_jogavel(std::int32_t tipo);

// The groups of the current day (`estado.dia_atual`, kind `estado.tipo_dia`): the unplayed fixtures of
// that kind dated today whose clubs exist, grouped by their `competicao` in increasing order.
std::vector<grupo_do_dia_> grupos_do_dia(const Mundo& m);

// Day start: the day's match records, events and closed groups are emptied.
void inicia_dia(Mundo& m);

// Title of a group for the screens: "Campeonato " + country + " - " + turn + "º turno - " + round +
// "ª rodada" for a league, "Amistosos" for friendlies, the cup's name, phase and leg for a national cup
// ("Copa do Brasil - Oitavas de Final - 1º jogo").
std::string titulo_grupo(const Mundo& m, const grupo_do_dia_& g);

// Group start: one match record per fixture (clubs, line-ups, venue, crowd and income, referee: match i
// takes entry ((i - 1) mod 12) + 1 of the day's referee list), then per match Random(3) and Random(4).
// The records are sized by the group. Returns the number of matches set up; a fixture whose club is
// outside the club array is left out.
std::int32_t inicia_grupo(Mundo& m, const grupo_do_dia_& g);

// Minute shown for step s: 1 for s = 1, rnd(s / 2) up to the interval (92), rnd((s - 92) / 2) after, and
// never below 1 (step 93 is the 1st minute of the second half).
std::int32_t minuto_exibido(std::int32_t passo);

// Step interval in ms of the options `opvelocidade` (a human club takes part) and `opnhvelocidade`,
// by the stored choice 0..6; any other value gives 600.
std::int32_t intervalo_passo_ms(std::int32_t escolha, bool humano);

// The clock of the group being played in the displayed flow.
struct relogio_rodada_ {
    std::int32_t passo = 0; // 0 = not started, then 1..190
    std::int32_t tempo = 1; // half 1 or 2
    // Events logged by the last tick: indices [primeiro_evento, fim_evento) of m.eventos_do_dia.
    std::size_t primeiro_evento = 0;
    std::size_t fim_evento = 0;
};

// What the last tick reached, for the screen's labels.
enum class marco_relogio {
    jogo,       // an ordinary step
    intervalo,  // step 92: "Intervalo"
    acrescimos, // step 182: "Acréscimos"
    fim,        // step 190: "Fim de Jogo"; the group is closed and the clock back at 0
};

// One tick of the displayed flow: at the first tick every match kicks off; then every match plays
// its step and its scheduled goals are awarded, told to the world's observer. At step 92 the observer
// hears the interval, at 190 the group is closed (`encerra_grupo`). A group with no match reports the
// end at once. While the group runs a person may be asked (`Mundo::fluxo_rapido` off); once it is
// closed the world is back in the quick flow.
marco_relogio passo_relogio(Mundo& m, const grupo_do_dia_& g, relogio_rodada_& r);

// The quick flow: set-up, kick-off, the 190 steps of every match with nothing shown, the human-only
// questions answered by the computer rules, then `encerra_grupo`.
void fluxo_rapido(Mundo& m, const grupo_do_dia_& g);

// After the last group of the day: the players' development of a league or state day (while `jogou`
// still tells who played), every `jogou` cleared, then the competition counters of the day's kind
// advance and the tables are updated (league: round and turn, then every division ranked; titles and
// prizes at the end; cup: the phases no group decided, then leg and phase).
void encerra_dia(Mundo& m);

// The whole day in the quick flow: every group, then `encerra_dia`. Returns the number of matches.
std::int32_t joga_dia_rapido(Mundo& m);

// ---- between days ----

// A human-run club (or a human coach's national team) takes part in the next day's matches of kind
// `tipo`: friendlies of that date with a human club (0); any human coach in the game (1); a human club
// with a cup match today (2). The kinds whose competitions are not built answer false.
bool humano_no_dia(const Mundo& m, std::int32_t tipo);

enum class proxima_tela {
    principal,     // human coaches: the main screen (it prepares the human line-ups, then the day)
    rodada,        // no human plays: the day is prepared, the match-day screen opens directly
    fim_temporada, // the season's last playing day is past
};

struct avanco_dia_ {
    proxima_tela tela = proxima_tela::principal;
    bool humano_no_dia = false;
    std::int32_t tipo = 0;    // kind of the new current day
    std::int32_t trocas = 0;  // trades between computer clubs after the league day just played
    std::int32_t leiloes = 0; // computer auctions to show before the new league day (0..2)
};

// "Continuar >>", in this order: the calendar moves to the next playing day (the rest day before a
// national-team tournament gives every player full energy and is skipped, and so is a cup day on which
// no country's cup has a match, its leg and phase counted); the loans that have come to their end are
// settled; whether a human plays in the new day is noted and its kind stored; every player's
// `escalado`, `valor_partida` and `gols_partida` are cleared, the day's line-ups and match records
// emptied; the referees drawn; on the first round of the league's second turn, once a season, every
// player is revalued. Past the season's last playing day: the season-end job offers, and the season's
// screen comes next. After a league day: the job offers, the firings, then the computer clubs' trades
// of the new day's slot. Last, the next screen: with a human in the day, the main screen (before a
// league day the computer auctions are drawn, `leiloes_do_dia` holds them); otherwise the day is
// prepared (`prepara_dia`) and the match-day screen opens.
avanco_dia_ avanca_dia(Mundo& m);

// The computer auctions `avanca_dia` drew, held before the coaches' turns of the day, each human bidding
// through `d`; none unless the main screen comes next. The game's flow and the simulator both hold
// them here. Returns how each one ended.
std::vector<aviso_leilao_> leiloes_do_dia(Mundo& m, decisoes& d, const avanco_dia_& a);

// A new market value for every player with a club (run by avanca_dia on the first round of the
// league's second turn, once a season).
void reavalia_jogadores(Mundo& m);
