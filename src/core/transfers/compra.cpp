/*
 * Carries out the buying coach's market moves: buying at the asking price, making an offer, and
 * borrowing a player offered for loan. Each move first passes the same gate: movimento_valido,
 * then the squad limit, then cash where money is involved. The parties are then asked in turn: the
 * seller (a human coach through `decisoes`, a computer club through clube_aceita_oferta), then the
 * player. A raise demand from the player goes back to the buyer through pede_aumento. Every agreed
 * deal ends in fecha, which moves the player and may have a computer seller buy a replacement.
 * Each refusal returns its own desfecho_compra, and some carry the message the screen shows.
 */
#include "transfers/compra.h"

#include "club/financas.h"
#include "club/regras_elenco.h"
#include "match/decisoes.h"
#include "match/em_campo.h"
#include "transfers/negociacao.h"
#include "transfers/transferencia.h"
#include "world/arredonda.h"
#include "world/data.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <algorithm>

namespace {

std::string nome(const Mundo& m, std::int32_t jogador) {
    return m.jogadores[static_cast<std::size_t>(jogador)].nome.utf8();
}

resultado_compra_ resultado(desfecho_compra d, std::string texto = {}) {
    resultado_compra_ r;
    r.desfecho = d;
    r.texto = std::move(texto);
    return r;
}

// Checks common to every move into `comprador`: a real player of another club, not on loan there, and
// room in the buyer's squad.
bool movimento_valido(const Mundo& m, std::int32_t comprador, std::int32_t jogador) {
    // Index 0 is rejected along with the negative indices.
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador) || !indice_valido(m.times, comprador))
        return false;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    // Juniors and players on loan at their current club cannot be moved.
    return indice_valido(m.times, j.time) && j.time != comprador && j.emprestimo != emprestimo_aqui &&
           !j.junior;
}

// The transfer once everybody has agreed, at `preco`, with the salary the player asked when he asked a
// raise (set after the move, so the seller's bill loses the salary it was paying).
resultado_compra_ fecha(Mundo& m, std::int32_t comprador, std::int32_t jogador, std::int64_t preco,
                        std::int32_t novo_salario, bool reposicao) {
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    const std::int32_t vendedor = j.time;
    const std::int32_t posicao = j.posicao;
    const std::int32_t forca = j.forca;
    // transfere takes a 32-bit price, so the price is clamped to 0..INT32_MAX first.
    const auto preco32 = static_cast<std::int32_t>(std::clamp<std::int64_t>(preco, 0, INT32_MAX));
    // On failure nothing below runs: no salary changes and no replacement is bought.
    if (!transfere(m, jogador, comprador, preco32)) return resultado(desfecho_compra::invalido);
    if (novo_salario > 0) {
        // novo_salario is in whole units and j.salario in the cash scale. Running recalcula_folha
        // after transfere makes only the buyer's bill take the new salary.
        j.salario = std::int64_t{novo_salario} * escala_dinheiro;
        recalcula_folha(m, comprador);
    }
    resultado_compra_ r = resultado(desfecho_compra::comprado, "Jogador comprado com sucesso.");
    // Only a computer seller buys a replacement, using the position and strength read before the
    // move.
    if (reposicao && !clube_humano(m, vendedor))
        r.reposicao = compra_reposicao(m, vendedor, posicao, forca, preco);
    return r;
}

// A raise demand goes to the buying coach: "Aceitar" closes the deal at the new salary.
resultado_compra_ pede_aumento(Mundo& m, decisoes& d, std::int32_t comprador, std::int32_t jogador,
                               std::int64_t preco, std::int32_t percentual, bool reposicao) {
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    pedido_salario_ p;
    p.jogador = jogador;
    p.comprador = comprador;
    p.preco = preco;
    p.aumento = percentual;
    p.novo_salario = salario_com_aumento(j.salario, percentual);
    // A refused raise ends the deal with nothing moved.
    if (!d.aceita_salario(m, p)) return resultado(desfecho_compra::salario_recusado);
    return fecha(m, comprador, jogador, preco, static_cast<std::int32_t>(p.novo_salario), reposicao);
}

} // namespace

const char* const texto_elenco_cheio =
    "Não é possível contratar jogadores. Seu time já tem no elenco o limite de 30 jogadores.";

bool elenco_lotado(const Mundo& m, std::int32_t clube) {
    // Also false for an invalid club.
    return indice_valido(m.times, clube) &&
           m.times[static_cast<std::size_t>(clube)].nelenco >= max_profissionais;
}

botoes_navegador_ botoes_navegador(const Mundo& m, std::int32_t comprador, std::int32_t jogador) {
    botoes_navegador_ b;
    // Every button stays off when the move is invalid or the squad is full. Otherwise an offer is
    // always possible, buying needs a listing and the cash for its price, and borrowing needs a
    // loan offer.
    if (!movimento_valido(m, comprador, jogador) || elenco_lotado(m, comprador)) return b;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    const std::int64_t caixa = m.times[static_cast<std::size_t>(comprador)].caixa;
    b.comprar = j.avenda != 0 && caixa >= std::int64_t{j.preco_venda};
    b.oferta = true;
    b.emprestimo = j.emprestimo == emprestimo_oferecido;
    return b;
}

resultado_compra_ compra_pelo_preco(Mundo& m, decisoes& d, std::int32_t comprador, std::int32_t jogador) {
    if (!movimento_valido(m, comprador, jogador)) return resultado(desfecho_compra::invalido);
    if (elenco_lotado(m, comprador)) return resultado(desfecho_compra::elenco_cheio, texto_elenco_cheio);
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    if (!j.avenda) return resultado(desfecho_compra::invalido);
    // preco_venda is held in the cash scale. The deal goes on in whole units rounded by
    // rnd_fracao, while the cash test below uses the scaled price.
    const std::int64_t preco = rnd_fracao(j.preco_venda, escala_dinheiro);
    if (m.times[static_cast<std::size_t>(comprador)].caixa < j.preco_venda)
        return resultado(desfecho_compra::sem_dinheiro, "Você não tem dinheiro em caixa para esta compra.");
    const vontade_ v = vontade_jogador(m, jogador, comprador);
    // At the asking price the seller has already agreed, so only the player is asked, and no
    // replacement follows (reposicao is false).
    if (v.resposta == resposta_jogador::recusa)
        return resultado(desfecho_compra::recusa_jogador,
                         nome(m, jogador) + " se recusou a transferir para o seu time.");
    if (v.resposta == resposta_jogador::aumento)
        return pede_aumento(m, d, comprador, jogador, preco, v.aumento, false);
    return fecha(m, comprador, jogador, preco, 0, false);
}

resultado_compra_ faz_oferta(Mundo& m, decisoes& d, std::int32_t comprador, std::int32_t jogador,
                             std::int64_t oferta) {
    if (!movimento_valido(m, comprador, jogador) || oferta < 0) return resultado(desfecho_compra::invalido);
    if (elenco_lotado(m, comprador)) return resultado(desfecho_compra::elenco_cheio, texto_elenco_cheio);
    // The offer is in whole units, so it is scaled up before being compared with the cash.
    if (m.times[static_cast<std::size_t>(comprador)].caixa < oferta * escala_dinheiro)
        return resultado(desfecho_compra::sem_dinheiro, "Você não tem dinheiro em caixa para esta compra.");
    const std::int32_t vendedor = m.jogadores[static_cast<std::size_t>(jogador)].time;
    bool reposicao = false;
    // A human seller answers through `decisoes`. A computer seller answers by the club rule, and
    // the player may then object to moving down a division.
    if (clube_humano(m, vendedor)) {
        pedido_venda_ p;
        p.jogador = jogador;
        p.vendedor = vendedor;
        p.comprador = comprador;
        p.valor = oferta;
        if (!d.aceita_venda(m, p)) return resultado(desfecho_compra::recusa_vendedor);
    } else {
        const aceite_clube_ a = clube_aceita_oferta(m, jogador, oferta);
        if (!a.aceita) return resultado(desfecho_compra::recusa_clube, "Sua proposta não foi aceita");
        // Kept so that a raise accepted later still lets the computer seller replace the player.
        reposicao = a.reposicao;
        // A player of a higher division may not want to go down, or asks a raise for it; then nothing
        // more is asked of him.
        const vontade_ v = vontade_divisao(m, jogador, comprador);
        if (v.resposta == resposta_jogador::recusa)
            return resultado(desfecho_compra::recusa_divisao,
                             nome(m, jogador) + " não demonstrou interesse em jogar no seu modesto time.");
        if (v.resposta == resposta_jogador::aumento)
            return pede_aumento(m, d, comprador, jogador, oferta, v.aumento, reposicao);
    }
    // Both kinds of seller lead here, to the player's own consent.
    const vontade_ v = vontade_jogador(m, jogador, comprador);
    if (v.resposta == resposta_jogador::recusa)
        return resultado(desfecho_compra::recusa_jogador,
                         nome(m, jogador) + " se recusou a se transferir para o seu time.");
    if (v.resposta == resposta_jogador::aumento)
        return pede_aumento(m, d, comprador, jogador, oferta, v.aumento, reposicao);
    return fecha(m, comprador, jogador, oferta, 0, reposicao);
}

resultado_compra_ pega_emprestado(Mundo& m, std::int32_t comprador, std::int32_t jogador) {
    // Only a player whose club offers him for loan can be borrowed.
    if (!movimento_valido(m, comprador, jogador) ||
        m.jogadores[static_cast<std::size_t>(jogador)].emprestimo != emprestimo_oferecido)
        return resultado(desfecho_compra::invalido);
    if (elenco_lotado(m, comprador)) return resultado(desfecho_compra::elenco_cheio, texto_elenco_cheio);
    // A loan counts against the cap on borrowed players as well as the squad limit.
    if (emprestados_no_clube(m, comprador) >= max_emprestados)
        return resultado(desfecho_compra::limite_emprestados,
                         "Você pode ter no máximo 3 jogadores emprestados no seu time.");
    if (!vontade_emprestimo(m, jogador, comprador))
        return resultado(desfecho_compra::recusa_emprestimo,
                         nome(m, jogador) +
                             " não demonstrou interesse em jogar, por empréstimo, no seu modesto time.");
    // No fee or salary is asked for a loan, and a failure in empresta reports invalido.
    if (!empresta(m, jogador, comprador)) return resultado(desfecho_compra::invalido);
    // The end date in the message is read from contrato_ate after empresta has run.
    return resultado(desfecho_compra::emprestado,
                     nome(m, jogador) + " foi emprestado ao seu time até " +
                         data_curta(m.jogadores[static_cast<std::size_t>(jogador)].contrato_ate) + ".");
}
