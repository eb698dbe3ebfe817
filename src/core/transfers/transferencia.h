#pragma once
// The one operation every transfer of the game goes through (a player moves to another club for a
// price), the loans (a player moves for a while, without money) and their end, and the share of the price
// a human club pays as rescission fine when it sells a player under contract.
#include <cstdint>

struct Mundo;

// Limits of the market.
inline constexpr std::int32_t dias_emprestimo = 180;       // length of every new loan
inline constexpr std::int32_t dias_volta_emprestimo = 120; // contract of a player back from a loan

// Percentage of the price a human club pays as rescission fine for a player with `dias` days of
// contract left: 12 up to 30 days, 15 up to 60, 20 up to 90, 22 up to 180, 25 up to 360, 30 above;
// 0 for a contract already ended.
std::int32_t percentual_multa_rescisao(std::int32_t dias);

// Moves player `jogador` to club `comprador` for `preco` whole units. The selling club receives the
// price less the rescission fine when it is a human club and the contract is still running (no fine when
// `oferta_do_computador`: the human accepted a computer club's offer); both ledgers book the move and the
// salary moves from one weekly bill to the other; the contract becomes 10 weeks (24 with divisions of 20);
// the player's mood and flags start over; a move between two human clubs keeps him out of the next
// match; the move is recorded. The player leaves his old club's line-ups, default line-ups, captaincy
// and set-piece duty at once. The press tells the coach at the screen about a star joining a big club;
// a human club with more than three stars may split. Returns false (nothing done) for an index outside
// its array, a player without a club, a move to his own club or an academy player for a full academy
// (max_juniores). His shirt number stays behind; only a professional's salary changes bills. With `escolhe_capitao` false a captain
// or taker who leaves is not replaced here: the caller picks the new ones later for many clubs at once
// (`define_capitaes_e_batedores`), as the season window does after its hundreds of purchases.
bool transfere(Mundo& m, std::int32_t jogador, std::int32_t comprador, std::int32_t preco,
               bool oferta_do_computador = false, bool escolhe_capitao = true);

// A loan's move of `jogador` to `clube` until `fim`, without money: the player's loan state becomes 2
// (on loan here), his shirt number stays behind and his contract shows the loan's end; recorded with
// price 0. False as for `transfere`.
bool move_emprestimo(Mundo& m, std::int32_t jogador, std::int32_t clube, double fim);

// Lends `jogador` from his club to `clube` for dias_emprestimo days: the loan record and the move.
bool empresta(Mundo& m, std::int32_t jogador, std::int32_t clube);

// The loans whose end has come, every day: the player goes back to his owner with dias_volta_emprestimo
// days of contract when the owner has room (fewer than max_profissionais professionals); otherwise the owner
// is told and the loan is tried again the next day. Returns how many ended.
std::int32_t vence_emprestimos(Mundo& m);

// "Cancelar Empréstimo": the player goes back at once with dias_emprestimo days of contract.
bool cancela_emprestimo(Mundo& m, std::int32_t jogador);

// What "Comprar jogador" charges for a borrowed player: his value, whole units (0 when not borrowed).
std::int32_t preco_compra_emprestado(const Mundo& m, std::int32_t jogador);
// "Comprar jogador": the borrowing club buys the player from his owner at preco_compra_emprestado.
bool compra_emprestado(Mundo& m, std::int32_t jogador);

// The active loan of a player, -1 with none.
std::int32_t emprestimo_do_jogador(const Mundo& m, std::int32_t jogador);
// Players `clube` holds on loan.
std::int32_t emprestados_no_clube(const Mundo& m, std::int32_t clube);

// A player who leaves football (retired, dead, released): he leaves his club's line-ups, default
// line-ups, captaincy and set-piece duty, his loan ends, his salary leaves the club's bill, and his club
// becomes -1 (the record stays, for the histories); the club's squad is recounted and a new captain and
// taker picked unless `recontar` is false (a caller that does both for every club afterwards). False for an
// index outside the array or a player without a club.
bool deixa_o_clube(Mundo& m, std::int32_t jogador, bool recontar = true);
