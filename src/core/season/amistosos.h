#pragma once
// Friendlies: a human coach books them on the calendar's friendly days against any club or national team,
// paying the opponent's fee. A booking appends a fixture of kind 0, which makes the day advance stop on
// its date; the match day plays it and marks the booking done.
#include <cstdint>
#include <string>
#include <vector>

struct Mundo;
class decisoes;
struct pedido_amistosos_;
struct sugestao_amistoso_;

// The fee the opponent asks, whole units: by its division when it is of the club's country (0, the
// regional pool, to 4), otherwise by its level (1..10, 11..15, 16..20, 21..25; any other level asks
// nothing); the higher column when the friendly is at the club's ground.
std::int32_t cota_amistoso(const Mundo& m, std::int32_t clube, std::int32_t adversario, bool em_casa);

// The calendar's friendly days offered to the club: after the current day and not after the limit (in
// pre-season mode the first league or state-championship day, otherwise the season's last day), on which
// the club has no unplayed friendly. Slot numbers in date order. A new game stands on its first playing day
// already: its pre-season days lie before that day, after any cup day it passed over.
std::vector<std::int32_t> datas_amistoso(const Mundo& m, std::int32_t clube, bool pre_temporada);

// The club has an unplayed friendly on the date of `dia`; any unplayed friendly on that date.
bool tem_amistoso(const Mundo& m, std::int32_t clube, std::int32_t dia);
bool ha_amistoso(const Mundo& m, std::int32_t dia);

// Why a friendly is not booked.
enum class recusa_amistoso {
    nenhuma,
    invalido,           // a club outside the array, the club itself, a day not offered
    adversario_ocupado, // "<opponent> já tem amistoso nesta data"
    rejeitado,          // prestige: "<opponent> rejeitou o amistoso."
    sem_dinheiro,       // "dinheiro insuficiente para a cota de <fee>"
    nao_confirmado,     // "Não" on the confirmation: "amistoso rejeitado"
};

struct resultado_amistoso_ {
    recusa_amistoso recusa = recusa_amistoso::nenhuma;
    std::int32_t cota = 0;
    bool dois_humanos = false; // against another human's club: no fee, both coaches agree
    std::string mensagem;      // what the screen tells ("amistoso marcado" when booked)
};

// The checks before the confirmation, in order: the opponent already has a friendly that day, the fee,
// refusal by prestige (reputation 5 refuses a club below 3, reputation 4 a club below 2), the club's cash
// below the fee. A human-managed opponent asks no fee and never refuses.
resultado_amistoso_ avalia_amistoso(const Mundo& m, std::int32_t clube, std::int32_t dia,
                                    std::int32_t adversario, bool em_casa);

// The confirmation's question: the two-human agreement, or the fee asked and taken at once; for a
// friendly on a pre-season day (`dia`), also the week of salaries each club pays on the day of the
// match (the club's weekly bill named).
std::string texto_confirmacao_amistoso(const Mundo& m, std::int32_t clube, std::int32_t dia,
                                       std::int32_t adversario, std::int32_t cota, bool dois_humanos);

// Books a friendly of `clube` on slot `dia` against `adversario`, at home or away, after the checks and
// the confirmation asked through `d`: the fee leaves the club's cash on "Diversos" and enters the
// opponent's on "Ingressos" (a friendly between two human clubs costs nothing); the booking and its fixture
// of kind 0 are appended (home = the club when `em_casa`).
resultado_amistoso_ marca_amistoso(Mundo& m, decisoes& d, std::int32_t clube, std::int32_t dia,
                                   std::int32_t adversario, bool em_casa);

// Every unplayed friendly of the club is cancelled: booking done, its clubs and its fixture's -1 (used
// when a human coach leaves his club).
void cancela_amistosos(Mundo& m, std::int32_t clube);

// The match day sets up today's friendlies: their bookings are done.
void marca_amistosos_do_dia(Mundo& m);

// The bookings of the season that ended are dropped.
void descarta_amistosos(Mundo& m);

// The computer rule for a human club's friendlies: on each offered day, a club of its country one division
// below (the regional pool below the last division, and for the pool itself), at home, one not yet asked
// and not managed by a human, that would accept and whose fee is at most a twentieth of the club's cash;
// clubs in their list order.
std::vector<sugestao_amistoso_> sugestao_amistosos(const Mundo& m, std::int32_t clube, bool pre_temporada);

// The friendlies screen's request for a club, the computer rule's bookings filled in.
pedido_amistosos_ pedido_amistosos(const Mundo& m, std::int32_t clube, bool pre_temporada);

// Pre-season friendlies: when there is a human coach and `d` says yes, each human club in turn (the
// current club while its screen is open) gets its friendlies screen in pre-season mode. Returns whether any
// was booked.
bool amistosos_pre_temporada(Mundo& m, decisoes& d);

// The new game's first playing day is fixed before its coaches book pre-season friendlies: the current day
// moves back to the first unplayed friendly before it (the days between hold no competition), and the
// messages already sent (the welcome) are dated that day.
void volta_ao_primeiro_amistoso(Mundo& m);

// A new game's pre-season friendlies, once the world is built: the question and the screens as at a season
// start, then the first day moves back to the first friendly booked. Returns whether any was booked.
bool amistosos_novo_jogo(Mundo& m, decisoes& d);

// The season-start label of the pre-season screen: "Camp. nacional se inicia em " or "Camp. estadual se
// inicia em " with the date of the first league or state-championship day; empty without one.
std::string inicio_campeonato(const Mundo& m);
