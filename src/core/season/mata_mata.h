#pragma once
// The knockout machinery every cup shares: a tie is two fixtures of the season's list (leg 1, then
// leg 2 with the clubs reversed), decided on legs won, aggregate, away goals, a table rule or a
// shootout; a phase is decided tie by tie and its winners fill the next phase in bracket order. Each
// competition only says who enters, how the first phase is drawn and what a decided tie means to it.
#include <cstdint>
#include <functional>
#include <vector>

#include "season/partidas.h"

struct Mundo;

// What `decide_confronto` answers.
inline constexpr std::int32_t passa_x = 1;          // the leg-1 home club goes through
inline constexpr std::int32_t passa_y = 2;          // the leg-1 away club goes through
inline constexpr std::int32_t vai_aos_penaltis = 3; // level on every key: a shootout after leg 2

// The keys a competition uses after legs won and aggregate.
struct regra_confronto_ {
    bool gols_fora = true; // more away goals go through (not in state championships nor the tier-1 final)
    // The table rule of some state championships: positions in the first-phase table, lower is
    // better; 0 = the rule is not used.
    std::int32_t posicao_x = 0;
    std::int32_t posicao_y = 0;
};

// X at home in leg 1 scored `a` and conceded `b`; in leg 2 Y at home scored `e` and X `f`. Legs won,
// then aggregate, then away goals (when the rule uses them), then the table rule (when given), else a
// shootout.
std::int32_t decide_confronto(std::int32_t a, std::int32_t b, std::int32_t e, std::int32_t f,
                              const regra_confronto_& regra = {});

// One tie: its two fixtures and its clubs (X at home in leg 1, -1 for a place nobody fills).
struct eliminatoria_ {
    std::int32_t ida = -1;   // fixture index of leg 1
    std::int32_t volta = -1; // fixture index of leg 2, -1 for a tie of one leg
    std::int32_t clube_x = -1;
    std::int32_t clube_y = -1;
};

// The ties of one phase of a competition, in fixture order of their first legs: the fixtures of kind
// `tipo`, competition index `competicao` and round `fase`, leg 1 and leg 2 matched by tie number.
std::vector<eliminatoria_> confrontos_da_fase(const std::vector<partida_>& partidas, std::int32_t tipo,
                                              std::int32_t competicao, std::int32_t fase);

// Puts X and Y into a tie's fixtures: X at home in leg 1, Y at home in leg 2. Indices outside the
// fixture list are skipped.
void define_confronto(std::vector<partida_>& partidas, const eliminatoria_& c, std::int32_t x,
                      std::int32_t y);

// How a tie ended.
struct desfecho_ {
    std::int32_t vencedor = -1; // club going through; -1 when the tie had no club at all
    std::int32_t perdedor = -1; // club going out; -1 after a walkover
    bool penaltis = false;      // decided by a shootout
    bool wo = false;            // a walkover: one place of the tie was never filled
};

// Decides a tie whose legs are played (or that is a walkover): a tie with one club sends that club
// through; an empty tie has no winner. When every key is level the shootout is played after leg 2 with
// leg 2's home club as home side (the person's screens when a human side is in it and someone can be
// asked) and its goals are stored in the leg-2 fixture and in that match's record when the match is
// among the day's; a shootout already stored is read, not played again. A tie whose legs are not both
// played gives no winner.
desfecho_ decide_e_desempata(Mundo& m, const eliminatoria_& c, const regra_confronto_& regra = {});

// Called for every tie of the phase once it is decided (a walkover too), in tie order.
using ao_decidir_fn = std::function<void(const eliminatoria_& c, const desfecho_& d)>;

// Decides every tie of phase `fase` in order and returns the winners in bracket order, one entry per
// tie (-1 for an empty tie or one not played). When `proxima` is not -1 the ties of that phase are
// filled in order: tie j takes winner 2j - 1 at home in leg 1 against winner 2j, so the bracket keeps
// its positions whatever ties were walkovers.
std::vector<std::int32_t> avanca_chave(Mundo& m, std::int32_t tipo, std::int32_t competicao,
                                       std::int32_t fase, std::int32_t proxima, const regra_confronto_& regra,
                                       const ao_decidir_fn& ao_decidir = {});

// The confidence of the board (`cd`) and of the fans (`ct`) after a decided tie of the national cup
// (kind 2) or a continental cup (kinds 4, 6) in phase `fase`: the qualified club gains d on `ct` and
// d - 3 on `cd`, the eliminated one loses c + 3 on `ct` and c on `cd`, all kept within 0..100. Only
// clubs of the countries in play are touched; other kinds and phases change nothing.
void confianca_mata_mata(Mundo& m, std::int32_t tipo, std::int32_t fase, std::int32_t eliminado,
                         std::int32_t classificado);
