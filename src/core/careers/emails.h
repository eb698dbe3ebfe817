#pragma once
// The inbox of the human clubs: the catalogue of messages (who sends each kind, which subject and which
// body), the one routine that sends a message, the texts a message shows, the unread count of the main
// screen and the coach's answer to the fine question of a suspension.
#include <cstdint>
#include <string>
#include <vector>

struct Mundo;
struct email_;

// Kinds of message (the catalogue's first number); the variant is the second.
enum tipo_email : std::int32_t {
    email_boas_vindas = 0,       // 0 new game, 1 a new club
    email_suspensao = 1,         // variant = matches of suspension
    email_jogador = 2,           // 1 thanks, 2 complaint, 4 fight, 5 fans' attack, 6 too tired to play
    email_lesao = 3,             // variant = weeks out
    email_goleada = 4,           // a heavy defeat
    email_imprensa = 9,          // 0 a star's signing, 1 rumour of national-team invitations
    email_racha = 11,            // a signing splits a squad of stars
    email_venda = 12,            // a listed player sold by the daily sale
    email_contrato = 13,         // 0 three weeks left, 1 ended
    email_emprestimo_cheio = 14, // a loaned player cannot return: the squad is full
    email_classico = 15,         // 1 the board's, 2 the fans' congratulations
};

// Variants of the players' messages (kind 2).
enum variante_jogador : std::int32_t {
    email_agradecimento = 1,
    email_reclamacao = 2,
    email_briga = 4,
    email_torcida = 5,
    email_cansaco = 6,
};

enum remetente_email_ : std::int32_t {
    remetente_diretoria = 1,
    remetente_torcida = 2,
    remetente_jogador = 3,
    remetente_imprensa = 4,
    remetente_medico = 5,
};

// Unread messages older than this many days count as read when the main screen counts them.
inline constexpr double dias_para_ler = 14.0;
// The fine the coach may take from a suspended player, in percent of his weekly salary.
inline constexpr std::int64_t percentual_multa = 30;

// Appends one message for `clube` dated today, built by the catalogue from (tipo, variante); `valor`
// goes to the amount field, `segundo` to the second player or club, `jogador` to the player field.
// Draws the body (and some subjects) from the world's generator. Returns the new message's index, or
// -1 when the catalogue has no such message, the variant sends none (a one-match suspension, a one-week
// injury) or a sale names no player.
std::int32_t envia_email(Mundo& m, std::int32_t clube, std::int32_t tipo, std::int32_t variante,
                         std::int32_t valor = 0, std::int32_t segundo = 0, std::int32_t jogador = 0);

// The catalogue's tables: "" for a number outside them.
const char* texto_assunto(std::int32_t assunto);
const char* texto_corpo(std::int32_t corpo);

// What the inbox shows of a message, UTF-8: the subject line built from the subject and the names it
// calls for, the sender ("Jogador: " + name for a player) and the body (a sale's body followed by the
// price in words; empty for body 0).
std::string assunto_email(const Mundo& m, const email_& e);
std::string remetente_email(const Mundo& m, const email_& e);
std::string corpo_email(const Mundo& m, const email_& e);

// The messages of `clube`, newest first (indices into m.emails), from the club index.
std::vector<std::int32_t> emails_do_clube(const Mundo& m, std::int32_t clube);

// The club's unread messages; those more than dias_para_ler days old are marked read first.
std::int32_t conta_nao_lidos(Mundo& m, std::int32_t clube);

// The main screen's news line for n unread messages: "<shad>1 notícia não lida</shad>",
// "<shad>n notícias não lidas</shad>" or "<shad>Sem novas notícias</shad>".
std::string texto_noticias(std::int32_t nao_lidos);

// Selecting a message on the inbox marks it read.
void marca_lido(Mundo& m, std::int32_t email);

// The coach's answer to the pending fine question of message `email`. "Sim" takes percentual_multa % of the
// player's weekly salary from him into his club's cash, once, when he still plays for the message's
// club; the ledger books it under "Diversos" (as money that did not go out). Either answer is kept on
// the message (a player gone, or without salary, counts as not fined) and the question is no longer
// pending. Returns the fine in whole units (0 for "Não", a question not pending or a player gone).
std::int32_t responde_multa(Mundo& m, std::int32_t email, bool multar);

// Messages dated after `data` are dated `data` (the day moved back before anyone read them).
void data_emails_ate(Mundo& m, double data);

// A human coach leaving `clube` takes its messages away: they stay in the list with club -1.
void desliga_emails(Mundo& m, std::int32_t clube);

// Builds the club index of the messages again from the list (after loading a game).
void reconstroi_indice_emails(Mundo& m);
