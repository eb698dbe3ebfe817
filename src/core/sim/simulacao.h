#pragma once
// A game played without screens: the new game built as the screens build it, with the human coaches'
// clubs drawn from a seed, and the match days played one after another with the computer rules standing
// in for every person. The headless simulator and the long tests drive the world through these calls;
// clocks and printing stay with the caller.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "setup/novo_jogo.h"
#include "sim/mercado_substituto.h"

struct Mundo;
struct lista_clubes_;

// The clubs of every division of every country in play, in country-record, division and list order:
// the clubs the selection screen offers to the human coaches.
std::vector<std::int32_t> clubes_escolhiveis(const Mundo& m);

// Draws `n` different clubs out of `clubes` with a generator of its own seeded with `semente`, so the
// world's generator makes the same draws as in a game whose coaches chose those clubs. Fewer clubs than
// asked gives them all, in drawn order.
std::vector<std::int32_t> sorteia_clubes_humanos(const std::vector<std::int32_t>& clubes, std::int32_t n,
                                                 std::uint64_t semente);

// The new game of the screens: the world's generator seeded with `semente`, the leagues prepared from
// `lista` (the scan of cfg.pasta), cfg.num_humanos coaches ("Técnico 1", ...) on clubs drawn by
// sorteia_clubes_humanos, then the world construction. `m` is replaced only on success; otherwise
// `erro` holds the Portuguese message.
bool novo_jogo_simulado(config_novo_jogo_ cfg, const lista_clubes_& lista, std::uint64_t semente, Mundo& m,
                        std::string& erro);

// Where a simulated game stands between two days.
struct andamento_simulacao_ {
    bool dia_preparado = false; // the current day's line-ups and preparation are done
    bool fim_temporada = false; // the season's last playing day is past
    bool primeira_tela = true;  // no coach's turn has come yet since the new game
    std::int64_t dias = 0;      // days played
    std::int64_t partidas = 0;  // matches played
    // The stand-in coaches trade at their turns (the simulator's `--mercado`), and what they did.
    bool mercado = false;
    negocios_substituto_ negocios;
    // The computer clubs' market: trades after league days, auctions shown, offers and loan requests
    // that reached the coaches and how many of them the coaches took.
    std::int64_t trocas = 0;
    std::int64_t leiloes = 0;
    std::int64_t propostas = 0;
    std::int64_t propostas_aceitas = 0;
};

// The turns of the human coaches whose clubs play today, in turn order, as the main screen runs them:
// the entry steps (the squad's morale events with their messages, ...) and, a moment later, the death
// check and the offer events (purchase offers and loan requests, answered by the computer rules).
// `primeira_tela`: the first turns after the new game, which skip the daily events. With
// `a` and its `mercado` on, each coach may then make one market move (negocia_substituto).
void vezes_simuladas(Mundo& m, bool primeira_tela, andamento_simulacao_* a = nullptr);

// The human clubs' line-ups for the day from the computer coach, then the day's preparation of every
// club of the day (the main screen's work before "Jogar rodada").
void prepara_dia_simulado(Mundo& m);

// One day: the coaches' turns and the preparation unless avanca_dia already prepared it (nobody's turn
// then), every group in the quick flow, the day closed.
// Returns the number of matches. Nothing is played once the season is over.
std::int32_t joga_dia_simulado(Mundo& m, andamento_simulacao_& a);

// "Continuar >>" after a played day: the next playing day, prepared here when no human plays in it; the
// computer auctions drawn for it are held, the coaches' bids answered by the computer rules.
// Sets `fim_temporada` when the season's last playing day is past.
void avanca_dia_simulado(Mundo& m, andamento_simulacao_& a);

// Called after each played day, before the move to the next one; returning false stops the run.
using apos_dia_fn = std::function<bool(const Mundo& m, const andamento_simulacao_& a)>;

// Plays days until `dias` were played (a negative count: until the season is over) or the season ends,
// or `apos_dia` stops the run. Returns false only when `apos_dia` stopped it.
bool joga_dias(Mundo& m, andamento_simulacao_& a, std::int64_t dias, const apos_dia_fn& apos_dia = {});
