#pragma once
// Every place where the flow of a match or a season waits for a person goes through this interface:
// one virtual function per kind of question. The screens answer with modal dialogs; `decisoes_computador`
// answers with the computer rules (quick flow, simulator, tests); `decisoes_roteiro` answers from a queue
// filled by a test.
//
// The core decides every outcome with the world's generator before or after asking: a screen only shows
// what the request carries and collects the person's choice. A request names, in `sugestao`, the answer
// the computer rules give where those rules need no random draw; the caller fills it, so the computer
// answer and the rule stay in one place. Functions named `mostra_*` only show something already decided.
// The caller checks every answer against its request: a player not among those offered, or an order that
// is not made of the offered players each once, counts as the computer answer.
#include <cstdint>
#include <string>
#include <vector>

#include "careers/registros_carreira.h"

struct Mundo;

// ---- friendlies ----

// One friendly the computer rule books: the calendar slot, the opponent and whether at home.
struct sugestao_amistoso_ {
    std::int32_t dia = 0;
    std::int32_t adversario = -1;
    bool em_casa = true;
};

// The friendlies screen of a human club: "Marcar amistoso", or in pre-season mode "Marcar amistosos
// pré-temporada". The person books through it; the computer books `sugestao`.
struct pedido_amistosos_ {
    std::int32_t clube = -1;
    bool pre_temporada = false;
    std::vector<sugestao_amistoso_> sugestao;
};

// "Confirmação de amistoso": the fee asked, or the agreement of two human coaches (no fee).
struct pedido_confirmacao_amistoso_ {
    std::int32_t clube = -1;
    std::int32_t adversario = -1;
    std::int32_t dia = 0;
    bool em_casa = false;
    std::int32_t cota = 0;
    bool dois_humanos = false;
    std::string texto; // the question as the dialog shows it
};

// ---- match: injuries, penalties, shootouts, in-match line-up screen ----

// A human club's player was injured and a substitution is left.
struct pedido_lesao_ {
    std::int32_t jogo = 0;       // index into the day's match records
    std::int32_t equipe = 1;     // 1 home, 2 away
    std::int32_t clube = -1;     // club of the injured player
    std::int32_t escalacao = -1; // index into Mundo::escalacoes
    std::int32_t lesionado = -1; // player index
    // Bench players offered, in the dialog's order: bench goalkeepers only for an injured goalkeeper
    // when there is one, otherwise laterais, zagueiros, meio-campos and atacantes.
    std::vector<std::int32_t> candidatos;
    // No bench goalkeeper for an injured goalkeeper: the prompt reads "Improvisar como goleiro:".
    bool improvisar_goleiro = false;
    // The computer rule's substitute (bench search for the injured player's slot), or -1.
    std::int32_t sugestao = -1;
};

// A human side takes a penalty during a match.
struct pedido_batedor_ {
    std::int32_t jogo = 0;
    std::int32_t equipe = 1;
    std::int32_t clube = -1;      // taking club
    std::int32_t adversario = -1; // defending club
    std::int32_t goleiro = -1;    // the defending keeper the kick is measured against
    // The taking side's starters on the pitch, in listing order (goalkeeper, back line right to left,
    // midfield, attack).
    std::vector<std::int32_t> candidatos;
    std::int32_t sugestao = -1; // the computer taker: `batedor` when on the pitch, else the highest entry
};

// A penalty already decided, for a watched screen (a human side takes it, or a computer side takes it
// against a human side).
struct lance_penalti_ {
    std::int32_t jogo = 0;
    std::int32_t equipe = 1; // side taking the kick
    std::int32_t batedor = -1;
    std::int32_t goleiro = -1;
    bool contra_humano = false; // watched without choice: a computer side against a human side
    bool gol = false;
    // Texts in the order they appear on the screen (opening line when there is one, build-up line,
    // outcome line); the outcome's sound is requested through the observer when the line appears.
    std::vector<std::string> linhas;
};

// The takers' order of a shootout, asked of a human side.
struct pedido_ordem_penaltis_ {
    std::int32_t jogo = 0; // 0 when the tie is not one of the day's match records
    std::int32_t equipe = 1;
    std::int32_t clube = -1;
    std::int32_t adversario = -1;
    // Players on the pitch in listing order; the order returned must use each once. It may be empty
    // (nobody left on the pitch): the screen can still be completed, with an empty order.
    std::vector<std::int32_t> disponiveis;
    // "Escolha automática": the list taken from its bottom upwards (attackers first).
    std::vector<std::int32_t> sugestao;
};

// One kick of a shootout, and the whole shootout once decided.
struct cobranca_ {
    std::int32_t equipe = 1; // 1 home, 2 away
    std::int32_t batedor = -1;
    bool gol = false;
};

struct disputa_penaltis_ {
    std::int32_t jogo = 0;
    std::int32_t clube_casa = -1;
    std::int32_t clube_fora = -1;
    std::vector<cobranca_> cobrancas; // in order, home first in each turn
    std::int32_t gols_casa = 0;
    std::int32_t gols_fora = 0;
    std::int32_t vencedor = 0; // 1 home, 2 away
};

// Why the in-match line-up screen opens.
enum class motivo_intervalo { pedido, intervalo, expulsao };

// ---- careers, transfers, academy, contracts, national teams, season, saving ----

// Job offers for a human coach (the job-offer screen).
struct pedido_convites_ {
    std::int32_t tecnico = -1;
    std::vector<std::int32_t> clubes; // offering clubs, the first preselected
    // The stand-in's choice: an unemployed coach takes the first offer, an employed one the first from a
    // higher division than his own; -1 none.
    std::int32_t sugestao = -1;
};

// The firing notice of a human coach ("Demitido!"), already carried out.
struct aviso_demissao_ {
    std::int32_t tecnico = -1;
    std::int32_t clube = -1;
    std::int32_t substituto = -1; // coach hired in his place
    std::string frase;            // the whole sentence with its reason
    bool pedido = false;          // the coach resigned
};

// Another club's offer for a human club's player ("Deseja vende-lo por este preço?").
struct pedido_venda_ {
    std::int32_t jogador = -1;
    std::int32_t vendedor = -1; // human selling club
    std::int32_t comprador = -1;
    std::int64_t valor = 0; // whole units
};

// The player asks a higher salary to move ("the salary question").
struct pedido_salario_ {
    std::int32_t jogador = -1;
    std::int32_t comprador = -1;
    std::int64_t preco = 0;        // transfer price, whole units
    std::int32_t aumento = 0;      // raise asked, in percent
    std::int64_t novo_salario = 0; // weekly, whole units
};

// One human coach's turn in an auction. A bid above a positive cash counts as no bid; a coach whose cash
// is negative bids 0 ("Saldo negativo, seu lance foi 0.").
struct pedido_lance_ {
    std::int32_t jogador = -1;
    std::int32_t vendedor = -1;
    std::int32_t clube = -1;        // bidding club
    std::int64_t preco_inicial = 0; // whole units
    std::int64_t preco_atual = 0;   // whole units
    std::int64_t caixa = 0;         // the bidder's cash, whole units
};

// The end of an auction, already carried out ("Vendido ao ..." or "Não houve compradores").
struct aviso_leilao_ {
    std::int32_t jogador = -1;
    std::int32_t vendedor = -1;
    std::int32_t comprador = -1; // -1: not sold
    std::int64_t preco = 0;      // whole units
    std::int64_t preco_inicial = 0;
    std::string texto;
};

// An offer for a junior of a human club ("Confirmar transferência do junior ...?").
struct pedido_junior_ {
    std::int32_t jogador = -1;
    std::int32_t vendedor = -1;
    std::int32_t comprador = -1;
    std::int64_t valor = 0; // whole units
    bool sugestao = false;  // what a computer club's acceptance rule answers to this offer
};

// A computer club's purchase offer for a human club's player ("Proposta de compra").
struct pedido_proposta_compra_ {
    std::int32_t jogador = -1;
    std::int32_t vendedor = -1; // human club
    std::int32_t comprador = -1;
    std::int64_t valor = 0; // the offer, whole units
    bool sugestao = false;  // the stand-in coach's answer: see decisoes_computador
};

// A computer club asks to borrow a human club's player offered for loan ("Proposta de empréstimo").
struct pedido_proposta_emprestimo_ {
    std::int32_t jogador = -1;
    std::int32_t dono = -1; // human club
    std::int32_t clube = -1;
    std::int32_t divisao = 0; // the borrowing club's national division
    bool sugestao = false;
};

// The player refuses a renewal and asks a minimum ("Jogador recusou, exige um mínimo de: ").
struct pedido_renovacao_ {
    std::int32_t jogador = -1;
    std::int64_t oferta = 0;  // weekly salary offered, whole units
    std::int64_t exigido = 0; // minimum demanded
    std::int32_t meses = 0;   // contract length chosen
};

// National teams inviting a human coach for a tournament.
struct pedido_convite_selecao_ {
    std::int32_t tecnico = -1;
    std::int32_t torneio = 0;           // competition kind 7, 8 or 9
    std::vector<std::int32_t> selecoes; // club entries of the inviting national teams
};

// A human coach of a national team calls up its players.
struct pedido_convocacao_ {
    std::int32_t tecnico = -1;
    std::int32_t selecao = -1; // club entry of the national team
    std::int32_t max_linha = 20;
    std::int32_t max_goleiros = 3;
    std::vector<std::int32_t> sugestao; // the automatic call-up rule's squad
};

// The save-name dialog ("Salvar jogo").
struct pedido_nome_jogo_ {
    std::string sugestao; // "" = none
};

class decisoes {
  public:
    virtual ~decisoes() = default;

    // -- match --
    // Human injury dialog: the substitute chosen from p.candidatos, or -1 (empty list, nobody comes on).
    virtual std::int32_t substituto_lesao(const Mundo& m, const pedido_lesao_& p) = 0;
    // Penalty taker chosen from p.candidatos by a human side.
    virtual std::int32_t batedor_penalti(const Mundo& m, const pedido_batedor_& p) = 0;
    // Shows a decided penalty (for or against a human side).
    virtual void mostra_penalti(const Mundo& m, const lance_penalti_& l) = 0;
    // A human side's shootout takers, in order.
    virtual std::vector<std::int32_t> ordem_penaltis(const Mundo& m, const pedido_ordem_penaltis_& p) = 0;
    // Shows a decided shootout (human ties, or computer ties with op_verpenalty on).
    virtual void mostra_disputa(const Mundo& m, const disputa_penaltis_& d) = 0;
    // The in-match line-up screen for side `equipe` of match `jogo`: the person may swap players,
    // substitute and change tactics through the core's routines before the clock resumes.
    virtual void abre_intervalo(Mundo& m, std::int32_t jogo, std::int32_t equipe,
                                motivo_intervalo motivo) = 0;

    // -- careers --
    // Index into p.clubes of the offer taken ("Assumir time"), or -1 ("Rejeitar todos").
    virtual std::int32_t escolhe_convite(const Mundo& m, const pedido_convites_& p) = 0;
    virtual void mostra_demissao(const Mundo& m, const aviso_demissao_& a) = 0;
    // "Demissões na rodada!": the changes of coach of the day (shown when the option asks for them).
    virtual void mostra_trocas_tecnicos(const Mundo& m, const std::vector<troca_tecnico_>& trocas) = 0;

    // -- transfers, academy, contracts --
    virtual bool aceita_venda(const Mundo& m, const pedido_venda_& p) = 0;
    virtual bool aceita_salario(const Mundo& m, const pedido_salario_& p) = 0;
    // The bid in whole units; 0 = no bid.
    virtual std::int64_t lance_leilao(const Mundo& m, const pedido_lance_& p) = 0;
    // Shows how an auction ended (the screen keeps the result a moment, then closes).
    virtual void mostra_leilao(const Mundo& m, const aviso_leilao_& a) = 0;
    virtual bool confirma_junior(const Mundo& m, const pedido_junior_& p) = 0;
    // true = "Aceitar" (sign at the demanded salary), false = "Recusar".
    virtual bool aceita_exigencia_renovacao(const Mundo& m, const pedido_renovacao_& p) = 0;
    // "Sim" / "Não" of the offer and loan dialogs of the main screen.
    virtual bool aceita_proposta_compra(const Mundo& m, const pedido_proposta_compra_& p) = 0;
    virtual bool aceita_proposta_emprestimo(const Mundo& m, const pedido_proposta_emprestimo_& p) = 0;

    // -- national teams --
    // Index into p.selecoes of the invitation accepted, or -1 (all refused).
    virtual std::int32_t aceita_convite_selecao(const Mundo& m, const pedido_convite_selecao_& p) = 0;
    virtual std::vector<std::int32_t> convoca(const Mundo& m, const pedido_convocacao_& p) = 0;

    // -- season --
    // The end-of-season screen, with the next season already built; returns on "Continuar >>".
    virtual void mostra_fim_temporada(const Mundo& m) = 0;
    // "Deseja marcar amistosos de pré-temporada?"
    virtual bool marca_amistosos_pretemporada(const Mundo& m) = 0;
    // The friendlies screen of one human club; bookings go through `marca_amistoso`.
    virtual void marca_amistosos(Mundo& m, const pedido_amistosos_& p) = 0;
    // true = "Sim".
    virtual bool confirma_amistoso(const Mundo& m, const pedido_confirmacao_amistoso_& p) = 0;
    // The notice of a human club left without a national division.
    virtual void mostra_clube_sem_divisao(const Mundo& m, std::int32_t tecnico, std::int32_t clube) = 0;

    // -- saving --
    // The save name without extension; "" = not saved.
    virtual std::string nome_jogo(const Mundo& m, const pedido_nome_jogo_& p) = 0;
};

// The computer rules. Where a question has no computer rule of its own (nobody stands in for a human
// there), the answer is the neutral one documented at each function.
class decisoes_computador : public decisoes {
  public:
    // p.sugestao: the bench search.
    std::int32_t substituto_lesao(const Mundo& m, const pedido_lesao_& p) override;
    // p.sugestao: the computer taker.
    std::int32_t batedor_penalti(const Mundo& m, const pedido_batedor_& p) override;
    void mostra_penalti(const Mundo&, const lance_penalti_&) override {}
    // p.sugestao: the computer order.
    std::vector<std::int32_t> ordem_penaltis(const Mundo& m, const pedido_ordem_penaltis_& p) override;
    void mostra_disputa(const Mundo&, const disputa_penaltis_&) override {}
    // The line-up stays as it is: a computer club's changes come from the substitution rule.
    void abre_intervalo(Mundo&, std::int32_t, std::int32_t, motivo_intervalo) override {}

    // p.sugestao.
    std::int32_t escolhe_convite(const Mundo& m, const pedido_convites_& p) override;
    void mostra_demissao(const Mundo&, const aviso_demissao_&) override {}
    void mostra_trocas_tecnicos(const Mundo&, const std::vector<troca_tecnico_>&) override {}

    // A human club's player is not sold on offers; its listed players go through the daily sale.
    bool aceita_venda(const Mundo& m, const pedido_venda_& p) override;
    // A raise demand ends the purchase.
    bool aceita_salario(const Mundo& m, const pedido_salario_& p) override;
    // No bid.
    std::int64_t lance_leilao(const Mundo& m, const pedido_lance_& p) override;
    void mostra_leilao(const Mundo&, const aviso_leilao_&) override {}
    // p.sugestao: a computer club's acceptance rule.
    bool confirma_junior(const Mundo& m, const pedido_junior_& p) override;
    // The demand is accepted, as computer clubs renew at the fair salary.
    bool aceita_exigencia_renovacao(const Mundo& m, const pedido_renovacao_& p) override;
    // p.sugestao: an offer above the value is taken while the squad keeps more than 18 players and the
    // position its minimum; a loan while the position keeps its minimum.
    bool aceita_proposta_compra(const Mundo& m, const pedido_proposta_compra_& p) override;
    bool aceita_proposta_emprestimo(const Mundo& m, const pedido_proposta_emprestimo_& p) override;

    // Invitations are refused; the national team then gets the automatic call-up.
    std::int32_t aceita_convite_selecao(const Mundo& m, const pedido_convite_selecao_& p) override;
    // p.sugestao: the automatic call-up.
    std::vector<std::int32_t> convoca(const Mundo& m, const pedido_convocacao_& p) override;

    void mostra_fim_temporada(const Mundo&) override {}
    // Yes: the stand-in coach books the pre-season friendlies of the computer rule.
    bool marca_amistosos_pretemporada(const Mundo& m) override;
    // p.sugestao, each booked in turn (a refused one is skipped).
    void marca_amistosos(Mundo& m, const pedido_amistosos_& p) override;
    // Yes.
    bool confirma_amistoso(const Mundo& m, const pedido_confirmacao_amistoso_& p) override;
    void mostra_clube_sem_divisao(const Mundo&, std::int32_t, std::int32_t) override {}

    // p.sugestao (nothing saved when it is empty).
    std::string nome_jogo(const Mundo& m, const pedido_nome_jogo_& p) override;
};
