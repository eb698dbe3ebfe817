/*
 * Moves players between clubs for sales and loans, and out of football, keeping line-ups, squads,
 * weekly bills, ledgers and the move and loan records in step. Each sale, loan, return and loan
 * purchase goes through muda_de_clube or transfere: sai_do_clube first clears the player from his
 * old club's line-ups and posts, then his club changes, the move is recorded and the squads are
 * redone. Loans are rows of m.emprestimos: empresta appends one, and devolve, compra_emprestado
 * and deixa_o_clube close it by setting its player to -1. emprestimo_do_jogador finds the row
 * still naming a player.
 */
#include "transfers/transferencia.h"

#include "careers/emails.h"
#include "club/elenco_time.h"
#include "club/financas.h"
#include "club/regras_elenco.h"
#include "match/em_campo.h"
#include "season/temporada_nova.h"
#include "world/arredonda.h"
#include "world/contrato.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

#include <cmath>

namespace {

bool com_clube(const Mundo& m, std::int32_t jogador) {
    return jogador_existe(m, jogador) &&
           indice_valido(m.times, m.jogadores[static_cast<std::size_t>(jogador)].time);
}

// The player leaves everything of his old club that named him: the day's line-up, the default line-up,
// the captaincy and the set-piece duty (a new captain and taker are picked among the starters, unless
// the caller picks them later for many clubs at once).
void sai_do_clube(Mundo& m, std::int32_t jogador, std::int32_t clube, bool escolhe_capitao = true) {
    time_& t = m.times[static_cast<std::size_t>(clube)];
    // The day's line-up is touched only when the club's escalacao index is valid; slots naming the
    // player become 0 rather than being removed, so the arrays keep their size.
    if (indice_valido(m.escalacoes, t.escalacao)) {
        escalacao_& e = m.escalacoes[static_cast<std::size_t>(t.escalacao)];
        for (std::int32_t& p : e.titulares)
            if (p == jogador) p = 0;
        for (std::int32_t& p : e.reservas)
            if (p == jogador) p = 0;
    }
    // Default line-ups of all clubs share one array, so every entry is scanned and only this
    // club's are changed.
    for (escalacao_padrao_& e : m.escalacoes_padrao) {
        if (e.clube != clube) continue;
        for (std::int32_t& p : e.jogadores)
            if (p == jogador) p = 0;
    }
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    j.escalado = 0;
    j.titular = 0;
    // Both posts are cleared before any replacement is chosen, so define_capitao_e_batedor never
    // sees the leaving player in them; with escolhe_capitao false they stay 0 until the caller
    // fills them.
    if (t.capitao == jogador || t.batedor == jogador) {
        if (t.capitao == jogador) t.capitao = 0;
        if (t.batedor == jogador) t.batedor = 0;
        if (escolhe_capitao) define_capitao_e_batedor(m, clube);
    }
}

// An academy player moves only into an academy with a free place.
bool academia_recebe(const Mundo& m, std::int32_t jogador, std::int32_t destino) {
    // A professional always passes; a junior is refused when the destination's njuniores already
    // equals max_juniores.
    return !m.jogadores[static_cast<std::size_t>(jogador)].junior ||
           m.times[static_cast<std::size_t>(destino)].njuniores < max_juniores;
}

// Steps shared by a sale and a loan: the club changes (his shirt number stays behind), the salary changes
// bills, the flags start over,
// the move is recorded, the counts are redone, the press writes about a star joining a big club.
void muda_de_clube(Mundo& m, std::int32_t jogador, std::int32_t destino, std::int32_t preco,
                   bool escolhe_capitao = true) {
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    const std::int32_t origem = j.time;
    // sai_do_clube must run before j.time is overwritten, while origem still names the club whose
    // line-ups and posts hold him.
    sai_do_clube(m, jogador, origem, escolhe_capitao);
    j.time = destino;
    j.numero = 0;
    // Only professionals are on a weekly bill; an academy player's pay is no club's bill.
    if (!j.junior) move_folha(m, origem, destino, rnd_fracao(j.salario, escala_dinheiro));
    // Only a move between two human clubs sets recem_transferido; any other move leaves the flag
    // as it was.
    if (clube_humano(m, origem) && clube_humano(m, destino)) j.recem_transferido = 1;
    // The record stores preco as given: the sale price, or 0 for a loan or a return.
    m.transferencias.push_back({jogador, 0, data_do_dia(m), origem, destino, preco, 0});
    j.moral = 3;
    j.jogos_sem_jogar = 0;
    j.contador_elenco = 0;
    j.contagem_moral = 0;
    j.marca_elenco = 0;
    j.marca_moral = 0;
    j.avenda = 0;
    // The asking price falls back to his value and the listing is cleared, so the new club never
    // inherits the seller's listing.
    j.preco_venda = j.passe;
    // Runs after j.time is set, with both clubs, so both squads are recounted.
    move_no_elenco(m, jogador, origem, destino, data_do_dia(m));
    const std::int32_t atual = m.estado.clube_atual;
    // The email needs all four: a star, a buyer other than the screen's club, a buyer nivel above
    // 22 and a human club at the screen.
    if (j.estrela && destino != atual && m.times[static_cast<std::size_t>(destino)].nivel > 22 &&
        clube_humano(m, atual))
        envia_email(m, atual, email_imprensa, 0, 0, destino, jogador);
}

} // namespace

std::int32_t percentual_multa_rescisao(std::int32_t dias) {
    // Bands by days left, for example 45 days gives 15, exactly 180 gives 22 and 361 gives 30;
    // negative days give 0.
    if (dias < 0) return 0;
    if (dias <= 30) return 12;
    if (dias <= 60) return 15;
    if (dias <= 90) return 20;
    if (dias <= 180) return 22;
    if (dias <= 360) return 25;
    return 30;
}

bool transfere(Mundo& m, std::int32_t jogador, std::int32_t comprador, std::int32_t preco,
               bool oferta_do_computador, bool escolhe_capitao) {
    // Every refusal happens before anything changes, so false leaves the world untouched.
    if (!com_clube(m, jogador) || !indice_valido(m.times, comprador)) return false;
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    const std::int32_t vendedor = j.time;
    if (vendedor == comprador || !academia_recebe(m, jogador, comprador)) return false;
    std::int64_t multa = 0;
    const auto dias = static_cast<std::int32_t>(arredonda(dias_de_contrato(m, jogador)));
    // The fine applies only to a human seller whose contract ends after today, outside computer
    // offers. Example: price 1000 with 100 days left gives 22 percent, rnd_fracao(22000, 100), a
    // fine of 220.
    if (clube_humano(m, vendedor) && j.contrato_ate > data_do_dia(m) && !oferta_do_computador)
        multa = rnd_fracao(std::int64_t{preco} * percentual_multa_rescisao(std::max(dias, 0)), 100);
    // vendedor was captured above because muda_de_clube overwrites j.time.
    muda_de_clube(m, jogador, comprador, preco, escolhe_capitao);
    j.emprestimo = 0;
    // The new contract length depends on modo_divisoes: 24 when it is 2, else 10.
    define_contrato(m, jogador, m.estado.modo_divisoes == 2 ? 24 : 10);
    // The price is widened to 64 bits for the buyer's debit; the fine goes in as a negative entry
    // beside the seller's full price.
    lanca(m, vendedor, &financas_::venda_jogadores, preco);
    if (multa > 0) lanca(m, vendedor, &financas_::multa_rescisao, -multa);
    lanca(m, comprador, &financas_::compra_jogadores, -std::int64_t{preco});
    // A fourth star can split a human squad.
    if (j.estrela && clube_humano(m, comprador)) {
        // Counted after the move, so the newly bought star is included; academy players are left
        // out.
        std::int32_t estrelas = 0;
        for (const jogador_& x : m.jogadores)
            if (x.time == comprador && x.estrela && !x.junior) ++estrelas;
        // Random is drawn only when there are four or more stars, so replays of smaller squads
        // consume no draw; below 79 of 100 lowers the team's morale by one, never under 1.
        if (estrelas > 3 && m.Random(100) < 79) {
            time_& b = m.times[static_cast<std::size_t>(comprador)];
            b.moral_time = std::max(b.moral_time - 1, 1);
            envia_email(m, comprador, email_racha, 0, 0, 0, jogador);
        }
    }
    return true;
}

bool move_emprestimo(Mundo& m, std::int32_t jogador, std::int32_t clube, double fim) {
    if (!com_clube(m, jogador) || !indice_valido(m.times, clube)) return false;
    if (m.jogadores[static_cast<std::size_t>(jogador)].time == clube || !academia_recebe(m, jogador, clube))
        return false;
    // Same guards as transfere, then a move priced 0; no ledger, fine or loan row here, so
    // empresta adds the row itself.
    muda_de_clube(m, jogador, clube, 0);
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    j.emprestimo = 2;
    j.contrato_ate = fim;
    return true;
}

bool empresta(Mundo& m, std::int32_t jogador, std::int32_t clube) {
    if (!com_clube(m, jogador) || !indice_valido(m.times, clube)) return false;
    const std::int32_t dono = m.jogadores[static_cast<std::size_t>(jogador)].time;
    // The owner is read before the move changes j.time.
    const double fim = data_do_dia(m) + dias_emprestimo;
    if (!move_emprestimo(m, jogador, clube, fim)) return false;
    // The row is appended only after a successful move, so a refused loan leaves no record.
    m.emprestimos.push_back({jogador, dono, fim, {}});
    return true;
}

namespace {

// The player returns to his owner with `dias` days of contract; the loan ends.
void devolve(Mundo& m, emprestimo_& e, std::int32_t dias) {
    const std::int32_t jogador = e.jogador;
    // Goes through the full move, so the return is recorded with price 0 and the borrower's
    // line-ups and posts are cleared.
    muda_de_clube(m, jogador, e.dono, 0);
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    j.emprestimo = 0;
    j.contrato_ate = data_do_dia(m) + dias;
    j.aviso_contrato = 0;
    // Closing the row stops emprestimo_do_jogador and vence_emprestimos from finding it again.
    e.jogador = -1;
}

} // namespace

std::int32_t vence_emprestimos(Mundo& m) {
    const double hoje = data_do_dia(m);
    std::int32_t n = 0;
    for (emprestimo_& e : m.emprestimos) {
        // A loan ends on its end day itself, since only an end after today is skipped.
        if (!com_clube(m, e.jogador) || !indice_valido(m.times, e.dono) || e.fim > hoje) continue;
        // A full owner leaves the row open, so the next call tries again; a human owner is emailed
        // on each call it stays full.
        if (m.times[static_cast<std::size_t>(e.dono)].nelenco < max_profissionais) {
            devolve(m, e, dias_volta_emprestimo);
            ++n;
        } else if (clube_humano(m, e.dono)) {
            envia_email(m, e.dono, email_emprestimo_cheio, 0, 0, 0, e.jogador);
        }
    }
    return n;
}

std::int32_t emprestimo_do_jogador(const Mundo& m, std::int32_t jogador) {
    if (jogador <= 0) return -1;
    // Searched from the end, so the newest row naming the player wins.
    for (std::size_t i = m.emprestimos.size(); i-- > 0;)
        if (m.emprestimos[i].jogador == jogador) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t emprestados_no_clube(const Mundo& m, std::int32_t clube) {
    std::int32_t n = 0;
    for (const emprestimo_& e : m.emprestimos)
        if (com_clube(m, e.jogador) && m.jogadores[static_cast<std::size_t>(e.jogador)].time == clube) ++n;
    return n;
}

bool cancela_emprestimo(Mundo& m, std::int32_t jogador) {
    const std::int32_t i = emprestimo_do_jogador(m, jogador);
    if (i < 0 || !com_clube(m, jogador) ||
        !indice_valido(m.times, m.emprestimos[static_cast<std::size_t>(i)].dono))
        return false;
    // Unlike vence_emprestimos, the return happens whatever the owner's squad size, and the
    // contract gets dias_emprestimo days.
    devolve(m, m.emprestimos[static_cast<std::size_t>(i)], dias_emprestimo);
    return true;
}

std::int32_t preco_compra_emprestado(const Mundo& m, std::int32_t jogador) {
    if (emprestimo_do_jogador(m, jogador) < 0) return 0;
    return static_cast<std::int32_t>(
        rnd_fracao(m.jogadores[static_cast<std::size_t>(jogador)].passe, escala_dinheiro));
}

// The return is undone by hand rather than through devolve: the row closes, club, squad and weekly
// bill go back to the owner without a record, so transfere then sees the owner as seller and the
// borrower as buyer.
bool compra_emprestado(Mundo& m, std::int32_t jogador) {
    const std::int32_t i = emprestimo_do_jogador(m, jogador);
    if (i < 0 || !com_clube(m, jogador)) return false;
    emprestimo_& e = m.emprestimos[static_cast<std::size_t>(i)];
    const std::int32_t comprador = m.jogadores[static_cast<std::size_t>(jogador)].time;
    const std::int32_t dono = e.dono;
    if (!indice_valido(m.times, dono)) return false;
    // Priced before any change, while the loan row still exists; afterwards
    // preco_compra_emprestado would return 0.
    const std::int32_t preco = preco_compra_emprestado(m, jogador);
    // The sale is the owner's: the player goes home for a moment and is then bought.
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    e.jogador = -1;
    j.emprestimo = 0;
    j.time = dono;
    move_no_elenco(m, jogador, comprador, dono, data_do_dia(m));
    if (!j.junior) move_folha(m, comprador, dono, rnd_fracao(j.salario, escala_dinheiro));
    return transfere(m, jogador, comprador, preco);
}

bool deixa_o_clube(Mundo& m, std::int32_t jogador, bool recontar) {
    if (jogador <= 0 || !com_clube(m, jogador)) return false;
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    const std::int32_t clube = j.time;
    // recontar also decides whether a new captain and taker are picked.
    sai_do_clube(m, jogador, clube, recontar);
    const std::int32_t i = emprestimo_do_jogador(m, jogador);
    if (i >= 0) m.emprestimos[static_cast<std::size_t>(i)].jogador = -1;
    // The salary moves to -1, leaving the club's bill without a receiving club.
    if (!j.junior) move_folha(m, clube, -1, rnd_fracao(j.salario, escala_dinheiro));
    j.time = -1;
    j.avenda = 0;
    j.emprestimo = 0;
    j.escalado = 0;
    j.titular = 0;
    if (recontar) conta_elenco_time(m, clube, data_do_dia(m));
    return true;
}
