#pragma once
// The world's invariants, checked in one pass: what every rule may take for granted about the records.
// A broken invariant is a fault of some rule; the checker names the first one it finds precisely (which
// record, which field, which value) so a long simulation can stop right where the world went wrong.
#include <string>

struct Mundo;

struct verificacao_ {
    bool ok = true;
    std::string mensagem; // the first broken invariant, in Portuguese; empty when ok
};

// Checks, in this order:
// - players: record 0 is the placeholder without a club; every club index inside the club array or -1;
//   position 0..4, side 0..1, energy 0..100, strength 0..100;
// - clubs: the coach inside the coach array or -1, and that coach's club is this club; captain and
//   set-piece taker 0 or a player of the club; `nelenco`, `njuniores` and `nposicao` equal the counts of
//   the player array and `nposicao` sums to `nelenco`; at most max_juniores academy players; division 0..4; the human flag set exactly on the
//   clubs of the human coaches;
// - coaches: club inside the array or -1, and that club's coach is this coach; the previous club too;
// - countries in play: 0..4 divisions; each place of a played division -1 or a club, each club in at
//   most one place of all divisions, with its division number and country; each division's table holds
//   the division's clubs, each once;
// - national teams: their club entry inside the club array and pointing back;
// - the game state: current club, human clubs and coaches, current day 1..366, the day's referees;
// - fixtures: clubs inside the array or -1, kind 0..10, played only with both clubs and scores >= 0,
//   league fixtures of a country in play; competition registry kinds 0..10;
// - friendly bookings: clubs of the array (both -1 and done once cancelled), padding zero; each open booking
//   on a friendly day of the calendar, no club twice on one date, open bookings and unplayed friendly
//   fixtures one to one;
// - one ledger per club, and each club's cash equal to its cash at the season's start plus the season's
//   balance of its ledger (once the starting cash is marked); each club's weekly salary bill equal to the
//   sum of its professionals' salaries in whole units; title registers, top scorers and the match
//   archive with their players, clubs, competitions and archived matches inside their arrays;
// - the market: transfers between clubs of the array; after the latest day of trades every computer
//   club that sold a player to another computer club still has a player of his position; each active
//   loan's player on loan away from his
//   owner, and every player on loan (state 2) held by exactly one active loan;
// - the inbox: each message's club inside the array or -1, sender, subject and body within the
//   catalogue, its player 0 or inside the array (a club for a classic win), flags 0..1, the answer 0..2;
//   the club index lists every message of its club, in the order they were sent, and nothing else;
// - the day: the match records' clubs, line-ups and fixtures inside their arrays; the line-ups' players
//   inside the player array, pitch slots 0..25, zone strengths >= 0 adding up to the totals; the
//   line-ups of the clubs playing today belong to their clubs and no player sits in two of them (or
//   twice in one).
verificacao_ verifica_mundo(const Mundo& m);

// The inbox's part of the checks alone (for small worlds that hold only clubs, players and messages).
verificacao_ verifica_emails(const Mundo& m);
// The friendly bookings' part alone (for small worlds of clubs and a calendar).
verificacao_ verifica_amistosos(const Mundo& m);
