#pragma once
// Contract ends, the renewal a human coach offers a player (the demand, the answer, the signing) and
// the contract notices with the automatic renewal of ended contracts that the main screen runs.
// Money here is in whole currency units.
#include <cstdint>
#include <string>

struct Mundo;

// The contract ends 7 × `semanas` days after today and the contract notices start over. An index
// outside the player array changes nothing.
void contrato_semanas(Mundo& m, std::int32_t jogador, std::int32_t semanas);
// The contract ends on the same day of the month `meses` months after today, or on the last day of a
// shorter month; the contract notices start over.
void contrato_meses(Mundo& m, std::int32_t jogador, std::int32_t meses);
// The date `meses` calendar months after `data` (same day, or the last day of a shorter month).
double soma_meses(double data, std::int32_t meses);

// The terms the renewal dialog offers, in its order.
enum prazo_contrato_ : std::int32_t {
    prazo_6_meses = 0,
    prazo_1_ano = 1,
    prazo_2_anos = 2,
    prazo_3_anos = 3,
};
inline constexpr std::int32_t num_prazos = 4;
// 6, 12, 24 or 36; 0 for a term outside the list.
std::int32_t meses_do_prazo(std::int32_t prazo);
// "6 meses", "1 ano", "2 anos", "3 anos"; "" outside the list.
const char* texto_prazo(std::int32_t prazo);

// An offer up to this never meets the limit, however small the demand.
inline constexpr std::int32_t oferta_sem_limite = 100'000;
// Above oferta_sem_limite an offer may be at most this many times the demand.
inline constexpr std::int32_t multiplo_limite = 5;

// The least weekly salary the player asks for a renewal of term `prazo`: his fair salary raised for
// longer terms and lowered for short ones when his club is 7th or lower in the league; a player already
// paid at least that, whose contract runs more than 30 more days, asks his salary plus 10 % of it.
// 0 for a player index outside the array, without a club or for a term outside the list.
std::int32_t exigencia_renovacao(const Mundo& m, std::int32_t jogador, std::int32_t prazo);

enum resultado_oferta_ : std::int32_t {
    oferta_aceita,       // signed at the offer
    oferta_recusada,     // below the demand: he asks for the demand
    oferta_acima_limite, // more than the limit: nothing happens
    oferta_invalida,     // no such player or term, or an offer not above 0
};
struct resposta_oferta_ {
    resultado_oferta_ resultado = oferta_invalida;
    std::int32_t exigencia = 0; // the demand
    std::int32_t limite = 0;    // multiplo_limite × the demand
};
// The player's answer to a weekly salary `oferta` for term `prazo`; nothing changes.
resposta_oferta_ responde_oferta(const Mundo& m, std::int32_t jogador, std::int32_t prazo,
                                 std::int64_t oferta);

// "Salário maior que o limite para este jogador que é $" + the limit, digits grouped.
std::string texto_limite(std::int32_t limite);
// "Jogador recusou, exige um mínimo de: " and "$" + the demand, digits grouped.
inline constexpr const char* texto_recusa = "Jogador recusou, exige um mínimo de: ";
std::string texto_exigencia(std::int32_t exigencia);

struct assinatura_ {
    bool assinou = false;
    bool saiu_da_lista = false; // he was listed for sale and no longer is
    bool agradeceu = false;     // a raise above 30 %: he is happier and sent his thanks
};
// Signs the renewal at weekly salary `salario` for term `prazo`: a sale listing ends (the asking
// price goes back to the value), the contract runs `meses_do_prazo` months from today, a pending morale
// rise is given (morale at most 3, the pending mark and its counter cleared), a raise above 30 % of the
// old salary lifts morale once more and brings the thank-you message, the salary is set and the club's
// weekly salary bill recounted. Nothing changes for a player outside the array or without a club, a
// term outside the list or a salary not above 0.
assinatura_ assina_contrato(Mundo& m, std::int32_t jogador, std::int32_t prazo, std::int32_t salario);

// The notice option ("opemails").
enum opcao_avisos_ : std::int32_t {
    avisos_sim = 0,
    avisos_so_termino = 1,
    avisos_so_tres_semanas = 2,
    avisos_nao = 3,
};
// Days before the end at which the first notice goes out.
inline constexpr double dias_aviso_contrato = 21.0;
// Weeks an ended contract is renewed by the automatic renewal.
inline constexpr std::int32_t semanas_renovacao_automatica = 12;

// The club's contract notices, over its professionals in the squad list's order: with the automatic
// renewal on, an ended contract first runs 12 more weeks at the same salary; then, by the notice
// option, the three-week notice (fewer than 21 days left, or an ended contract never warned under
// "Só faltando 3 semanas") and the notice of an ended contract, each once. Returns the messages sent.
std::int32_t avisos_de_contrato(Mundo& m, std::int32_t clube);
