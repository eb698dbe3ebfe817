/*
 * Checks a loaded Mundo for internal consistency and reports the first broken rule as a message
 * naming the record, the field, its value and the allowed range. A verificador_ holds the world by
 * reference and one message string. Each check method returns true, or records its message through
 * falha and returns false. executa chains the checks with && in a fixed order, so it stops at the
 * first failure, and later checks index arrays with fields that earlier ones have already bounded.
 * The three free functions at the end build a fresh verificador_ per call and run either the whole
 * chain or only the e-mail or friendly-match check.
 */
#include "world/verifica_mundo.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "club/financas.h"
#include "season/tipos_competicao.h"
#include "world/arredonda.h"
#include "world/mundo.h"

namespace {

// Every number in a message goes through here, widened to 64 bits so any index, counter or money
// value fits without a separate overload.
std::string num(std::int64_t v) {
    return std::to_string(v);
}

// A field's name with up to two subscripts ("divisoes[1][7]"), written out only for a message.
struct campo_ {
    // Not owned: every caller passes a string literal, so the pointer stays valid for the campo_'s
    // short life.
    const char* nome;
    // -1 means no subscript, so nome "divisoes" with i = 1 and j = 7 prints "divisoes[1][7]", and
    // i = 3 alone prints "clubes_humanos[3]".
    std::int32_t i = -1;
    std::int32_t j = -1;
    // Not explicit, so a bare literal such as "time" converts to a campo_ with no subscripts
    // wherever indice or faixa expects one.
    campo_(const char* n, std::int32_t a = -1, std::int32_t b = -1) : nome(n), i(a), j(b) {}
    std::string texto() const {
        std::string r = nome;
        if (i >= 0) r += "[" + num(i) + "]";
        if (j >= 0) r += "[" + num(j) + "]";
        return r;
    }
};

// A record's description: given as text, or as a function that writes it when a message needs it.
inline std::string texto(const std::string& s) {
    return s;
}
// Picked for lambdas: the requires-clause admits only callables whose result converts to
// std::string. The call happens only inside a failure branch, so a passing check never builds the
// record's description.
template <class F> std::string texto(const F& f) requires std::is_invocable_r_v<std::string, F> {
    return f();
}

// Keeps a reference to the world, so it must not outlive the Mundo it was built from; mensagem_
// holds only the latest failure.
class verificador_ {
  public:
    explicit verificador_(const Mundo& m) : m_(m) {}

    // Runs the inbox check alone; emails() bounds every index it uses itself, so it does not
    // depend on the other checks having passed first.
    verificacao_ so_emails() {
        if (emails()) return {};
        return {false, mensagem_};
    }

    // Runs the friendly-match check alone; like emails(), amistosos() checks each index before it
    // reads through it.
    verificacao_ so_amistosos() {
        if (amistosos()) return {};
        return {false, mensagem_};
    }

    // && stops at the first false, leaving that check's message in mensagem_. The order matters:
    // times() indexes its counters by the player club and position that jogadores() bounded,
    // copas() runs from partidas() after the fixtures' clubs are bounded, and dia() looks up the
    // calendar date of the day that estado() bounded.
    verificacao_ executa() {
        if (jogadores() && times() && tecnicos() && paises() && selecoes() && estado() && partidas() &&
            amistosos() && registros() && mercado() && emails() && arquivo() && dia())
            return {};
        return {false, mensagem_};
    }

  private:
    const Mundo& m_;
    std::string mensagem_;

    // Takes the text by value and moves it in; returning false lets every check end with return
    // falha(...).
    bool falha(std::string texto) {
        mensagem_ = std::move(texto);
        return false;
    }

    // Adds the name only for an index inside the array, so these helpers are usable on the
    // out-of-range values being reported: jogador(-5) gives just "jogador -5".
    std::string jogador(std::int64_t i) const {
        std::string r = "jogador " + num(i);
        if (i >= 0 && static_cast<std::size_t>(i) < m_.jogadores.size())
            r += " (" + m_.jogadores[static_cast<std::size_t>(i)].nome.utf8() + ")";
        return r;
    }
    std::string time(std::int64_t i) const {
        std::string r = "time " + num(i);
        if (i >= 0 && static_cast<std::size_t>(i) < m_.times.size())
            r += " (" + m_.times[static_cast<std::size_t>(i)].nome.utf8() + ")";
        return r;
    }
    std::string tecnico(std::int64_t i) const {
        std::string r = "técnico " + num(i);
        if (i >= 0 && static_cast<std::size_t>(i) < m_.tecnicos.size())
            r += " (" + m_.tecnicos[static_cast<std::size_t>(i)].nome.utf8() + ")";
        return r;
    }

    // An index field: inside [0, tamanho), or -1 when `vazio` allows it. The record's description is
    // only built for the message.
    template <class R>
    bool indice(const R& registro, const campo_& campo, std::int64_t valor, std::size_t tamanho,
                bool vazio = true) {
        // Example with tamanho = 5: -1 passes when vazio is true, 0..4 pass, and 7 fails with "...
        // = 7 fora de 0..4 e diferente de -1".
        if ((vazio && valor == -1) || (valor >= 0 && static_cast<std::size_t>(valor) < tamanho)) return true;
        // With an empty array no index can pass, so the range is written as "(lista vazia)"
        // instead of "0..-1".
        const std::string faixa =
            tamanho == 0 ? std::string("(lista vazia)") : "0.." + num(static_cast<std::int64_t>(tamanho) - 1);
        return falha(texto(registro) + ": " + campo.texto() + " = " + num(valor) + " fora de " + faixa +
                     (vazio ? " e diferente de -1" : ""));
    }
    template <class R>
    bool faixa(const R& registro, const campo_& campo, std::int64_t valor, std::int64_t minimo,
               std::int64_t maximo) {
        // Both bounds are inclusive.
        if (valor >= minimo && valor <= maximo) return true;
        return falha(texto(registro) + ": " + campo.texto() + " = " + num(valor) + " fora de " + num(minimo) +
                     ".." + num(maximo));
    }
    // A player field where 0 means none: 0, or a player of the array.
    template <class R> bool jogador_ou_zero(const R& registro, const campo_& campo, std::int64_t valor) {
        // 0 is not tested against the array: record 0 is the empty placeholder that jogadores()
        // requires, not a real player.
        if (valor == 0) return true;
        return indice(registro, campo, valor, m_.jogadores.size(), false);
    }

    bool jogadores() {
        // Record 0 must exist and be the placeholder with no club. Real players start at 1, which
        // is why this loop and the player loops in mercado() and registros() begin there.
        if (m_.jogadores.empty()) return falha("a lista de jogadores não tem o registro 0");
        if (m_.jogadores[0].time != -1)
            return falha("jogador 0 (registro vazio): time = " + num(m_.jogadores[0].time) +
                         ", deveria ser -1");
        for (std::size_t i = 1; i < m_.jogadores.size(); ++i) {
            const jogador_& j = m_.jogadores[i];
            // A lambda so the name lookup is paid only when a check fails.
            const auto r = [&] { return std::string(jogador(static_cast<std::int64_t>(i))); };
            // These bounds are what times() relies on when it indexes its counters by j.time and
            // j.posicao without checking them again.
            if (!indice(r, "time", j.time, m_.times.size()) ||
                !faixa(r, "posicao", j.posicao, 0, num_posicoes - 1) || !faixa(r, "lado", j.lado, 0, 1) ||
                !faixa(r, "energia", j.energia, 0, 100) || !faixa(r, "forca", j.forca, 0, 100))
                return false;
        }
        return true;
    }

    bool times() {
        // Per-club tally rebuilt from the player list, compared below with the counters that each
        // club record stores.
        struct conta_ {
            std::int32_t elenco = 0, juniores = 0;
            std::int32_t posicao[num_posicoes] = {};
        };
        std::vector<conta_> conta(m_.times.size());
        for (const jogador_& j : m_.jogadores) {
            // Players with time = -1, the placeholder record 0 among them, count for no club.
            if (j.time < 0) continue;
            conta_& c = conta[static_cast<std::size_t>(j.time)];
            // Academy players count only as juniors and never by position, so the position counts
            // cover professionals only.
            if (j.junior) {
                ++c.juniores;
                continue;
            }
            ++c.elenco;
            ++c.posicao[j.posicao];
        }
        std::set<std::int32_t> humanos;
        // num_humanos is bounded only later, by estado(), so this loop also stops at max_humanos
        // to stay inside clubes_humanos.
        for (std::int32_t h = 0; h < m_.estado.num_humanos && h < max_humanos; ++h)
            humanos.insert(m_.estado.clubes_humanos[h]);
        for (std::size_t i = 0; i < m_.times.size(); ++i) {
            const time_& t = m_.times[i];
            const auto c = static_cast<std::int32_t>(i);
            const auto r = [&] { return std::string(time(c)); };
            if (!indice(r, "tecnico", t.tecnico, m_.tecnicos.size())) return false;
            // The club-to-coach link must hold both ways; tecnicos() checks it again from the
            // coach's side.
            if (t.tecnico >= 0 && m_.tecnicos[static_cast<std::size_t>(t.tecnico)].time != c)
                return falha(r() + ": tecnico = " + num(t.tecnico) + ", mas o " + tecnico(t.tecnico) +
                             " tem time = " + num(m_.tecnicos[static_cast<std::size_t>(t.tecnico)].time));
            // Every club (national-team entries aside) has a coach, and a human-run club a human one.
            if (c < clubes_com_tecnico() && t.tecnico < 0) return falha(r() + ": o time está sem técnico");
            // The same two rules for both fields: 0 means none, and otherwise the player must
            // exist and play for this club.
            for (const auto& [campo, p] :
                 {std::pair{"capitao", t.capitao}, std::pair{"batedor", t.batedor}}) {
                if (!jogador_ou_zero(r, campo, p)) return false;
                if (p > 0 && m_.jogadores[static_cast<std::size_t>(p)].time != c)
                    return falha(r() + ": " + campo + " = " + num(p) + ", mas o " + jogador(p) +
                                 " é do time " + num(m_.jogadores[static_cast<std::size_t>(p)].time));
            }
            const conta_& k = conta[i];
            // Example: five non-junior players with time = c require nelenco = 5, however many
            // juniors the club has.
            if (t.nelenco != k.elenco)
                return falha(r() + ": nelenco = " + num(t.nelenco) + ", mas a lista de jogadores tem " +
                             num(k.elenco) + " profissionais do time");
            if (t.njuniores != k.juniores)
                return falha(r() + ": njuniores = " + num(t.njuniores) + ", mas a lista de jogadores tem " +
                             num(k.juniores) + " juniores do time");
            if (t.njuniores > max_juniores)
                return falha(r() + ": njuniores = " + num(t.njuniores) + ", acima do limite de " +
                             num(max_juniores) + " juniores");
            std::int64_t soma = 0;
            for (std::int32_t p = 0; p < num_posicoes; ++p) {
                if (t.nposicao[p] != k.posicao[p])
                    return falha(r() + ": nposicao[" + num(p) + "] = " + num(t.nposicao[p]) +
                                 ", mas a lista de jogadores tem " + num(k.posicao[p]));
                soma += t.nposicao[p];
            }
            if (soma != t.nelenco)
                return falha(r() + ": a soma de nposicao (" + num(soma) +
                             ") difere de nelenco = " + num(t.nelenco));
            // divisao accepts 0 as well as 1..max_divisoes; paises() separately checks each club
            // in a league table against its division number.
            if (!faixa(r, "divisao", t.divisao, 0, max_divisoes)) return false;
            // humano must agree both with the game state's list of human clubs and with the flag
            // on the club's own coach.
            const bool humano = humanos.count(c) > 0;
            if ((t.humano != 0) != humano)
                return falha(r() + ": humano = " + num(t.humano) +
                             (humano ? ", mas o time é de um técnico humano do estado do jogo"
                                     : ", mas nenhum técnico humano do estado do jogo tem o time"));
            if (t.tecnico >= 0 &&
                (t.humano != 0) != (m_.tecnicos[static_cast<std::size_t>(t.tecnico)].humano != 0))
                return falha(r() + ": humano = " + num(t.humano) + ", mas o " + tecnico(t.tecnico) +
                             " tem humano = " + num(m_.tecnicos[static_cast<std::size_t>(t.tecnico)].humano));
        }
        return true;
    }

    bool tecnicos() {
        for (std::size_t i = 0; i < m_.tecnicos.size(); ++i) {
            const tecnico_& t = m_.tecnicos[i];
            const auto k = static_cast<std::int32_t>(i);
            const auto r = [&] { return std::string(tecnico(k)); };
            if (!indice(r, "time", t.time, m_.times.size()) ||
                !indice(r, "time_anterior", t.time_anterior, m_.times.size()))
                return false;
            // Mirror of the check in times(): a coach's club must name him back as its coach.
            if (t.time >= 0 && m_.times[static_cast<std::size_t>(t.time)].tecnico != k)
                return falha(r() + ": time = " + num(t.time) + ", mas o " + time(t.time) +
                             " tem tecnico = " + num(m_.times[static_cast<std::size_t>(t.time)].tecnico));
            // ativo is nonzero exactly when the coach has a club.
            if ((t.time >= 0) != (t.ativo != 0))
                return falha(r() + ": ativo = " + num(t.ativo) + " com time = " + num(t.time));
            // saiu is allowed only for a human coach who has no club.
            if (t.saiu && (t.time >= 0 || t.humano == 0))
                return falha(r() + ": saiu = 1, mas o técnico tem time = " + num(t.time) +
                             " e humano = " + num(t.humano));
        }
        // Hiring and history records must name an existing coach and club; unlike most fields, -1
        // is not accepted here.
        for (std::size_t i = 0; i < m_.contratacoes_tecnicos.size(); ++i) {
            const contratacao_tecnico_& c = m_.contratacoes_tecnicos[i];
            const auto r = [&] { return "contratação de técnico " + num(static_cast<std::int64_t>(i)); };
            if (!indice(r, "tecnico", c.tecnico, m_.tecnicos.size(), false) ||
                !indice(r, "clube", c.clube, m_.times.size(), false))
                return false;
        }
        for (std::size_t i = 0; i < m_.historico_tecnicos.size(); ++i) {
            const historico_tecnico_& h = m_.historico_tecnicos[i];
            const auto r = [&] { return "histórico de técnico " + num(static_cast<std::int64_t>(i)); };
            if (!indice(r, "tecnico", h.tecnico, m_.tecnicos.size(), false) ||
                !indice(r, "clube", h.clube, m_.times.size(), false))
                return false;
        }
        return true;
    }

    std::int32_t clubes_com_tecnico() const {
        // Summed in 64 bits so two large counts cannot overflow, then capped at the array size.
        // Example: 20 + 8 = 28 with 25 club records gives 25, so every record needs a coach.
        const std::int64_t n = std::int64_t{m_.estado.num_clubes} + m_.estado.num_estrangeiros;
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(n, static_cast<std::int64_t>(m_.times.size())));
    }

    bool paises() {
        // Where each club was met: country record, division, place; -1 = not yet.
        struct lugar_ {
            std::int32_t pais = -1, divisao = -1, lugar = -1;
        };
        // Indexed by club; catches a club placed in two slots across all countries and divisions.
        std::vector<lugar_> onde(m_.times.size());
        // Only called with places recorded by the loop below, so l.pais always indexes paises.
        auto descreve = [&](const lugar_& l) {
            return "país em jogo " + num(l.pais) + " (id " +
                   num(m_.paises[static_cast<std::size_t>(l.pais)].pais) + "): divisoes[" + num(l.divisao) +
                   "][" + num(l.lugar) + "]";
        };
        for (std::size_t i = 0; i < m_.paises.size(); ++i) {
            const pais_& p = m_.paises[i];
            const auto ip = static_cast<std::int32_t>(i);
            const auto r = [&] { return "país em jogo " + num(ip) + " (id " + num(p.pais) + ")"; };
            // Bounding num_divisoes first keeps d below max_divisoes in the reads of divisoes[d]
            // and classificacao[d].
            if (!faixa(r, "num_divisoes", p.num_divisoes, 0, max_divisoes)) return false;
            for (std::int32_t d = 0; d < p.num_divisoes; ++d) {
                // Multisets, so a club listed twice in the standings shows up as a count above
                // one.
                std::multiset<std::int32_t> divisao, tabela;
                // Every slot is read; an empty one holds -1 in either array.
                for (std::int32_t k = 0; k < max_clubes_divisao; ++k) {
                    const std::int32_t c = p.divisoes[d][k];
                    if (!indice(r, campo_{"divisoes", d, k}, c, m_.times.size()) ||
                        !indice(r, campo_{"classificacao", d, k}, p.classificacao[d][k], m_.times.size()))
                        return false;
                    if (p.classificacao[d][k] >= 0) tabela.insert(p.classificacao[d][k]);
                    if (c < 0) continue;
                    divisao.insert(c);
                    const lugar_ aqui{ip, d, k};
                    lugar_& antes = onde[static_cast<std::size_t>(c)];
                    if (antes.pais >= 0)
                        return falha(descreve(aqui) + " = " + time(c) + ", que já está em " +
                                     descreve(antes));
                    antes = aqui;
                    const time_& t = m_.times[static_cast<std::size_t>(c)];
                    // Clubs store their division 1-based: a club in divisoes[0] must have divisao
                    // = 1.
                    if (t.divisao != d + 1)
                        return falha(descreve(aqui) + " = " + time(c) +
                                     ", mas o time tem divisao = " + num(t.divisao));
                    if (t.pais != p.pais)
                        return falha(descreve(aqui) + " = " + time(c) +
                                     ", mas o time tem pais = " + num(t.pais));
                }
                // The onde check above rules out repeats in divisao, so a mismatch means the table
                // repeats a club, lists an outsider or lacks a member. The first loop reports the
                // first two cases; if neither applies, the table is a proper subset of the
                // division and the second loop finds the missing club. This branch therefore
                // always fails.
                if (tabela != divisao) {
                    for (std::int32_t c : tabela)
                        if (tabela.count(c) > 1 || divisao.count(c) == 0)
                            return falha(
                                r() + ": a tabela da divisão " + num(d + 1) + " tem o " + time(c) +
                                (tabela.count(c) > 1 ? " mais de uma vez" : ", que não é da divisão"));
                    for (std::int32_t c : divisao)
                        if (tabela.count(c) == 0)
                            return falha(r() + ": a tabela da divisão " + num(d + 1) + " não tem o " +
                                         time(c));
                }
            }
        }
        return true;
    }

    bool selecoes() {
        for (std::size_t i = 0; i < m_.selecoes.size(); ++i) {
            const selecao_& s = m_.selecoes[i];
            const auto r = [&] {
                return std::string("seleção " + num(static_cast<std::int64_t>(i)) + " (país " + num(s.pais) +
                                   ")");
            };
            if (!indice(r, "time", s.time, m_.times.size(), false)) return false;
            // The club record behind a national team must carry that team's index in its estado
            // field, so the link holds both ways.
            if (m_.times[static_cast<std::size_t>(s.time)].estado != static_cast<std::int32_t>(i))
                return falha(r() + ": time = " + num(s.time) + ", mas o " + time(s.time) +
                             " tem estado = " + num(m_.times[static_cast<std::size_t>(s.time)].estado));
        }
        return true;
    }

    bool estado() {
        const estado_jogo_& e = m_.estado;
        const auto r = [&] { return std::string("estado do jogo"); };
        // dia_atual is kept within 1..dias_calendario because dia() later looks up the calendar
        // date of that day.
        if (!faixa(r, "num_humanos", e.num_humanos, 0, max_humanos) ||
            !indice(r, "clube_atual", e.clube_atual, m_.times.size(), false) ||
            !faixa(r, "dia_atual", e.dia_atual, 1, dias_calendario))
            return false;
        // Slots past num_humanos must be -1, and slots in use need an existing club.
        // tecnicos_humanos is checked on every slot: either -1 or a distinct coach marked humano.
        for (std::int32_t h = 0; h < max_humanos; ++h) {
            const campo_ campo{"clubes_humanos", h};
            if (h < e.num_humanos) {
                if (!indice(r, campo, e.clubes_humanos[h], m_.times.size(), false)) return false;
            } else if (e.clubes_humanos[h] != -1) {
                return falha(r() + ": " + campo.texto() + " = " + num(e.clubes_humanos[h]) +
                             " com num_humanos = " + num(e.num_humanos) + ", deveria ser -1");
            }
            const campo_ tec{"tecnicos_humanos", h};
            const std::int32_t t = e.tecnicos_humanos[h];
            if (!indice(r, tec, t, m_.tecnicos.size())) return false;
            if (t >= 0 && !m_.tecnicos[static_cast<std::size_t>(t)].humano)
                return falha(r() + ": " + tec.texto() + " = " + num(t) + ", mas o " + tecnico(t) +
                             " não é humano");
            // Each coach is compared with the earlier slots only, so a repeat is reported at its
            // second position.
            for (std::int32_t o = 0; o < h; ++o)
                if (t >= 0 && e.tecnicos_humanos[o] == t)
                    return falha(r() + ": " + tec.texto() + " = " + num(t) + " repete tecnicos_humanos[" +
                                 num(o) + "]");
        }
        // Each of the twelve entries is either -1 or within 1..42.
        for (std::int32_t k = 0; k < 12; ++k) {
            const std::int32_t a = e.arbitros_dia[k];
            if (a != -1 && !faixa(r, campo_{"arbitros_dia", k}, a, 1, 42)) return false;
        }
        return true;
    }

    bool partidas() {
        for (std::size_t i = 0; i < m_.partidas.size(); ++i) {
            const partida_& p = m_.partidas[i];
            const auto r = [&] { return std::string("partida " + num(static_cast<std::int64_t>(i))); };
            // Clubs may be -1 in an unplayed fixture. Once jogada = 1, both clubs must be set and
            // both scores must lie in 0..1000.
            if (!indice(r, "mandante", p.mandante, m_.times.size()) ||
                !indice(r, "visitante", p.visitante, m_.times.size()) || !faixa(r, "tipo", p.tipo, 0, 10) ||
                !faixa(r, "jogada", p.jogada, 0, 1))
                return false;
            if (p.jogada && (p.mandante < 0 || p.visitante < 0))
                return falha(r() + ": jogada = 1 sem os dois times (mandante = " + num(p.mandante) +
                             ", visitante = " + num(p.visitante) + ")");
            if (p.jogada && (!faixa(r, "gols_mandante", p.gols_mandante, 0, 1000) ||
                             !faixa(r, "gols_visitante", p.gols_visitante, 0, 1000)))
                return false;
            // For league fixtures, competicao indexes the country records, not the competition
            // list.
            if (p.tipo == tipo_liga && !indice(r, "competicao", p.competicao, m_.paises.size(), false))
                return false;
        }
        for (std::size_t i = 0; i < m_.competicoes.size(); ++i)
            if (!faixa("competição " + num(static_cast<std::int64_t>(i)), "tipo", m_.competicoes[i].tipo, 0,
                       10))
                return false;
        // copas() runs last because it indexes times by the fixtures' clubs, which the loop above
        // has just bounded.
        return copas();
    }

    // The friendly bookings: both clubs of the array and different, or both -1 once cancelled (and then
    // done); the padding zero; an open booking on a friendly day of the calendar, no club in two open
    // bookings of one date, and the open bookings and the unplayed friendly fixtures matching one to one.
    bool amistosos() {
        std::map<std::tuple<std::int32_t, std::int32_t, double>, std::int32_t> abertos; // (home, away, date)
        // (club, date) pairs of open bookings; a failed insert means that club is booked twice on
        // the same date.
        std::set<std::pair<std::int32_t, double>> ocupados;
        for (std::size_t i = 0; i < m_.amistosos.size(); ++i) {
            const amistoso_& a = m_.amistosos[i];
            const auto r = [&] { return std::string("amistoso " + num(static_cast<std::int64_t>(i))); };
            if (!indice(r, "mandante", a.mandante, m_.times.size()) ||
                !indice(r, "visitante", a.visitante, m_.times.size()) || !faixa(r, "feito", a.feito, 0, 1))
                return false;
            for (const std::uint8_t b : a.zero)
                if (b != 0) return falha(r() + ": bytes de preenchimento diferentes de zero");
            const bool cancelado = a.mandante < 0 || a.visitante < 0;
            // A booking is either fully live or fully cancelled, meaning -1 on both sides and
            // feito = 1. For example, mandante = -1 with visitante = 4 fails here.
            if (cancelado && (a.mandante != -1 || a.visitante != -1 || !a.feito))
                return falha(r() + ": cancelado pela metade (mandante = " + num(a.mandante) +
                             ", visitante = " + num(a.visitante) + ", feito = " + num(a.feito) + ")");
            if (!cancelado && a.mandante == a.visitante)
                return falha(r() + ": o " + time(a.mandante) + " contra ele mesmo");
            // Only open bookings take part in the calendar and fixture matching below.
            if (cancelado || a.feito) continue;
            bool dia_de_amistoso = false;
            // Linear scan of the calendar for a friendly day whose date equals the booking's date;
            // the doubles are compared with ==.
            for (std::int32_t d = 1; d <= dias_calendario && !dia_de_amistoso; ++d)
                dia_de_amistoso = m_.calendario.tipo(d) == tipo_amistoso && m_.calendario.data(d) == a.data;
            if (!dia_de_amistoso)
                return falha(r() + ": a data " + num(static_cast<std::int64_t>(a.data)) +
                             " não é um dia de amistosos do calendário");
            for (const std::int32_t c : {a.mandante, a.visitante})
                if (!ocupados.insert({c, a.data}).second)
                    return falha(r() + ": o " + time(c) + " tem dois amistosos na mesma data");
            // Counts open bookings per (home, away, date), so the fixtures below can consume them
            // one by one.
            ++abertos[{a.mandante, a.visitante, a.data}];
        }
        for (std::size_t i = 0; i < m_.partidas.size(); ++i) {
            const partida_& p = m_.partidas[i];
            // Played friendlies and fixtures without both clubs are not matched against bookings.
            if (p.tipo != tipo_amistoso || p.jogada || p.mandante < 0 || p.visitante < 0) continue;
            const auto it = abertos.find({p.mandante, p.visitante, p.data});
            // Each unplayed friendly fixture consumes one booking with the same home, away and
            // date. A fixture with none left fails here, and a booking left unconsumed fails in
            // the loop after this one.
            if (it == abertos.end() || it->second == 0)
                return falha("partida " + num(static_cast<std::int64_t>(i)) +
                             ": amistoso por jogar sem reserva em amistosos");
            --it->second;
        }
        for (const auto& [chave, n] : abertos)
            if (n != 0)
                return falha("reserva de amistoso do " + time(std::get<0>(chave)) + " contra o " +
                             time(std::get<1>(chave)) + " sem a sua partida");
        return true;
    }

    // The national cups: each tie's two legs hold the same clubs reversed, every club belongs to the cup's
    // country and plays at most one tie of a phase.
    bool copas() {
        std::map<std::array<std::int32_t, 3>, std::size_t> primeira_perna; // (country, phase, tie) -> fixture
        std::set<std::array<std::int32_t, 3>> na_fase;                     // (country, phase, club)
        for (std::size_t i = 0; i < m_.partidas.size(); ++i) {
            const partida_& p = m_.partidas[i];
            if (p.tipo != tipo_copa) continue;
            const std::string r = "partida " + num(static_cast<std::int64_t>(i)) + " (copa)";
            // competicao indexes the country record whose cup this is.
            if (!indice(r, "competicao", p.competicao, m_.paises.size(), false)) return false;
            const std::int32_t pais = m_.paises[static_cast<std::size_t>(p.competicao)].pais;
            // c >= 0 allows sides not yet drawn; a set side was already bounded by partidas(), so
            // the times lookup stays in range.
            for (const std::int32_t c : {p.mandante, p.visitante})
                if (c >= 0 && m_.times[static_cast<std::size_t>(c)].pais != pais)
                    return falha(r + ": " + time(c) + " não é do país " + num(pais));
            // auxiliar identifies the tie inside a phase (rodada). The first fixture with a key is
            // taken as the first leg, and every later fixture with that key is compared with it.
            const std::array<std::int32_t, 3> chave{p.competicao, p.rodada, p.auxiliar};
            const auto [it, nova] = primeira_perna.emplace(chave, i);
            // Clubs are recorded per phase only from first legs, so the reversed second leg is not
            // counted as a second tie.
            if (nova) {
                for (const std::int32_t c : {p.mandante, p.visitante})
                    if (c >= 0 && !na_fase.insert({p.competicao, p.rodada, c}).second)
                        return falha(r + ": " + time(c) + " em dois confrontos da fase " + num(p.rodada));
                continue;
            }
            const partida_& ida = m_.partidas[it->second];
            // Example: a first leg of club 3 against club 7 requires each later leg to be club 7
            // against club 3.
            if (ida.mandante != p.visitante || ida.visitante != p.mandante)
                return falha(r + ": o 2º jogo não inverte os times da partida " +
                             num(static_cast<std::int64_t>(it->second)));
        }
        // A club still in the cup was drawn into it.
        std::set<std::int32_t> sorteados;
        // Any phase counts, so a club that appears in any recorded tie of a cup passes.
        for (const auto& [pais, fase, clube] : na_fase)
            sorteados.insert(clube);
        for (std::size_t c = 0; c < m_.times.size(); ++c)
            if (m_.times[c].na_copa_nacional && !sorteados.count(static_cast<std::int32_t>(c)))
                return falha(time(static_cast<std::int64_t>(c)) +
                             ": na_copa_nacional = 1 sem confronto na copa");
        return true;
    }

    // The inbox: fields within the catalogue, and the club index listing each club's messages in the
    // order they were sent, no more and no fewer.
    bool emails() {
        // vistos[c] counts club c's messages met so far, which is also the position the next one
        // must occupy in emails_por_clube[c].
        std::vector<std::size_t> vistos(m_.emails_por_clube.size(), 0);
        for (std::size_t i = 0; i < m_.emails.size(); ++i) {
            const email_& e = m_.emails[i];
            const auto r = [&] { return std::string("email " + num(static_cast<std::int64_t>(i))); };
            // For subjects 20 and 21 the jogador field holds a club index, as its label says, and
            // is checked against the club array instead of the players.
            const bool classico = e.assunto == 20 || e.assunto == 21;
            if (!indice(r, "clube", e.clube, m_.times.size()) || !faixa(r, "remetente", e.remetente, 1, 5) ||
                !faixa(r, "assunto", e.assunto, 1, 21) || !faixa(r, "corpo", e.corpo, 0, 78) ||
                !(classico ? indice(r, "jogador (time vencido)", e.jogador, m_.times.size(), false)
                           : jogador_ou_zero(r, "jogador", e.jogador)) ||
                !faixa(r, "lido", e.lido, 0, 1) || !faixa(r, "multa_pendente", e.multa_pendente, 0, 1) ||
                !faixa(r, "resposta_multa", e.resposta_multa, 0, 2))
                return false;
            // Messages with clube = -1 belong to no club index.
            if (e.clube < 0) continue;
            const auto c = static_cast<std::size_t>(e.clube);
            // emails_por_clube may be shorter than the club array, hence the first test. Example:
            // messages 0 and 2 to club 3 and message 1 to club 5 need emails_por_clube[3] = {0, 2}
            // and emails_por_clube[5] = {1}.
            if (c >= vistos.size() || vistos[c] >= m_.emails_por_clube[c].size() ||
                m_.emails_por_clube[c][vistos[c]] != static_cast<std::int32_t>(i))
                return falha(r() + ": falta no índice de emails do " + time(e.clube));
            ++vistos[c];
        }
        // Entries left over after the scan are ones the message list never reached, meaning extra
        // or misplaced indices.
        for (std::size_t c = 0; c < vistos.size(); ++c)
            if (vistos[c] != m_.emails_por_clube[c].size())
                return falha("o índice de emails do " + time(static_cast<std::int64_t>(c)) + " tem " +
                             num(static_cast<std::int64_t>(m_.emails_por_clube[c].size())) +
                             " mensagens, mas a lista tem " + num(static_cast<std::int64_t>(vistos[c])));
        return true;
    }

    // The market: each move between clubs of the array; each active loan's player on loan (state 2) away
    // from his owner, and every player on loan held by exactly one active loan.
    bool mercado() {
        const std::size_t nt = m_.times.size();
        for (std::size_t i = 0; i < m_.transferencias.size(); ++i) {
            const transferencia_& t = m_.transferencias[i];
            const auto r = [&] { return std::string("transferência " + num(static_cast<std::int64_t>(i))); };
            if (!indice(r, "jogador", t.jogador, m_.jogadores.size(), false) ||
                !indice(r, "de", t.de, nt, false) || !indice(r, "para", t.para, nt, false))
                return false;
        }
        // The computer clubs' sales of the latest day of trades never strip the seller of the sold
        // player's position.
        for (std::size_t i = m_.transferencias.size(); i-- > 0;) {
            const transferencia_& t = m_.transferencias[i];
            if (t.data != m_.transferencias.back().data) break;
            // Skips transfers with preco <= 0 and any with a human club on either side.
            if (t.preco <= 0 || t.de < 0 || t.para < 0 || m_.times[static_cast<std::size_t>(t.de)].humano ||
                m_.times[static_cast<std::size_t>(t.para)].humano)
                continue;
            const std::int32_t pos = m_.jogadores[static_cast<std::size_t>(t.jogador)].posicao;
            if (pos < 0 || pos >= num_posicoes) continue;
            // Checks the seller's counts as they stand now: the seller must still hold at least
            // one player in the sold player's position.
            if (m_.times[static_cast<std::size_t>(t.de)].nposicao[pos] < 1)
                return falha("transferência " + num(static_cast<std::int64_t>(i)) + ": o " + time(t.de) +
                             " vendeu o " + jogador(t.jogador) + " e ficou sem jogadores da posição " +
                             num(pos));
        }
        std::vector<std::uint8_t> emprestado(m_.jogadores.size(), 0);
        for (std::size_t i = 0; i < m_.emprestimos.size(); ++i) {
            const emprestimo_& e = m_.emprestimos[i];
            const auto r = [&] { return std::string("empréstimo " + num(static_cast<std::int64_t>(i))); };
            // -1 marks a free loan slot and is skipped before any index check.
            if (e.jogador == -1) continue;
            if (!indice(r, "jogador", e.jogador, m_.jogadores.size(), false) ||
                !indice(r, "dono", e.dono, nt, false))
                return false;
            const jogador_& j = m_.jogadores[static_cast<std::size_t>(e.jogador)];
            // The loaned player must be on loan (emprestimo = 2) at some club other than the
            // owner.
            if (j.emprestimo != 2 || j.time == e.dono || j.time < 0)
                return falha(r() + ": o " + jogador(e.jogador) + " está no " + time(j.time) +
                             " com emprestimo = " + num(j.emprestimo) + ", mas o dono é o " + time(e.dono));
            // Post-increment: a nonzero count before this loan means another active loan already
            // holds the player.
            if (emprestado[static_cast<std::size_t>(e.jogador)]++)
                return falha(r() + ": o " + jogador(e.jogador) + " tem dois empréstimos ativos");
        }
        // The converse check: every player marked on loan must have been claimed by exactly one
        // active loan above.
        for (std::size_t p = 1; p < m_.jogadores.size(); ++p)
            if (m_.jogadores[p].emprestimo == 2 && !emprestado[p])
                return falha(jogador(static_cast<std::int64_t>(p)) + ": emprestimo = 2 sem empréstimo ativo");
        return true;
    }

    bool registros() {
        // The finance books are index-aligned with the clubs, which the loops below rely on when
        // they read m_.financas[c].
        if (m_.financas.size() != m_.times.size())
            return falha("há " + num(static_cast<std::int64_t>(m_.financas.size())) +
                         " livros de finanças para " + num(static_cast<std::int64_t>(m_.times.size())) +
                         " times");
        // Every movement of cash has its ledger line: the cash is the season's starting cash plus the
        // season's balance of the ledger.
        for (std::size_t c = 0; c < m_.caixa_inicio_temporada.size() && c < m_.times.size(); ++c) {
            // The ledger's season balance is multiplied by escala_dinheiro before being compared
            // with caixa together with the starting cash.
            const std::int64_t esperado =
                m_.caixa_inicio_temporada[c] + saldo_temporada(m_.financas[c]) * escala_dinheiro;
            if (m_.times[c].caixa != esperado)
                return falha(time(static_cast<std::int64_t>(c)) + ": caixa = " + num(m_.times[c].caixa) +
                             ", mas o caixa do início da temporada mais o saldo do livro dá " +
                             num(esperado));
        }
        // Each club's weekly bill is the sum of its professionals' salaries, each in whole units; an
        // academy player is on no bill.
        std::vector<std::int64_t> folhas(m_.times.size(), 0);
        for (std::size_t p = 1; p < m_.jogadores.size(); ++p) {
            const jogador_& j = m_.jogadores[p];
            // Players of no club, and any whose club index falls outside the array, add to no
            // bill.
            if (j.junior || j.time < 0 || static_cast<std::size_t>(j.time) >= folhas.size()) continue;
            folhas[static_cast<std::size_t>(j.time)] += rnd_fracao(j.salario, escala_dinheiro);
        }
        for (std::size_t c = 0; c < m_.times.size(); ++c) {
            // Clamped to the 32-bit range before the comparison, so a total above INT32_MAX must
            // be stored as INT32_MAX.
            const std::int64_t esperado = std::clamp<std::int64_t>(folhas[c], INT32_MIN, INT32_MAX);
            if (m_.financas[c].salario_semanal != esperado)
                return falha(time(static_cast<std::int64_t>(c)) + ": salario_semanal = " +
                             num(m_.financas[c].salario_semanal) +
                             ", mas os salários dos profissionais do time somam " + num(esperado));
        }
        const std::size_t nt = m_.times.size(), nc = m_.competicoes.size();
        for (std::size_t i = 0; i < m_.registro_titulos.size(); ++i) {
            const titulo_& t = m_.registro_titulos[i];
            const auto r = [&] { return std::string("título " + num(static_cast<std::int64_t>(i))); };
            // Title records need an existing club and competition; -1 is not accepted for either.
            if (!indice(r, "clube", t.clube, nt, false) || !indice(r, "competicao", t.competicao, nc, false))
                return false;
        }
        for (std::size_t i = 0; i < m_.titulos_tecnicos.size(); ++i) {
            const titulo_tecnico_& t = m_.titulos_tecnicos[i];
            const auto r = [&] {
                return std::string("título de técnico " + num(static_cast<std::int64_t>(i)));
            };
            // Here, unlike the title records above, both the club and the coach may be -1.
            if (!indice(r, "clube", t.clube, nt) || !indice(r, "tecnico", t.tecnico, m_.tecnicos.size()))
                return false;
        }
        for (std::size_t i = 0; i < m_.artilheiros.size(); ++i) {
            const artilheiro_& a = m_.artilheiros[i];
            const auto r = [&] { return std::string("artilheiro " + num(static_cast<std::int64_t>(i))); };
            // The scorer's player and competition are required, while the club may be -1.
            if (!indice(r, "jogador", a.jogador, m_.jogadores.size(), false) ||
                !indice(r, "clube", a.clube, nt) || !indice(r, "competicao", a.competicao, nc, false))
                return false;
        }
        for (std::size_t i = 0; i < m_.resultados_competicoes.size(); ++i)
            if (!indice("resultado de competição " + num(static_cast<std::int64_t>(i)), "clube",
                        m_.resultados_competicoes[i].clube, nt, false))
                return false;
        return true;
    }

    bool arquivo() {
        const arquivos_partidas_& a = m_.arquivo;
        const std::size_t nt = m_.times.size(), nj = m_.jogadores.size(), nc = m_.competicoes.size();
        const std::size_t np = a.partidas_arquivadas.size();
        // The jogo and partida fields below index these archived matches (np), not the live
        // fixture list.
        for (std::size_t i = 0; i < np; ++i) {
            const partida_arquivada_& p = a.partidas_arquivadas[i];
            const auto r = [&] {
                return std::string("partida arquivada " + num(static_cast<std::int64_t>(i)));
            };
            if (!indice(r, "mandante", p.mandante, nt, false) ||
                !indice(r, "visitante", p.visitante, nt, false))
                return false;
            // Starter slots may be -1; otherwise they must name an existing player.
            for (std::int32_t k = 0; k < num_titulares; ++k)
                if (!indice(r, campo_{"titulares_mandante", k}, p.titulares_mandante[k], nj) ||
                    !indice(r, campo_{"titulares_visitante", k}, p.titulares_visitante[k], nj))
                    return false;
        }
        for (std::size_t i = 0; i < a.eventos_arquivados.size(); ++i) {
            const evento_& e = a.eventos_arquivados[i];
            const auto r = [&] {
                return std::string("evento arquivado " + num(static_cast<std::int64_t>(i)));
            };
            if (!indice(r, "jogo", e.jogo, np, false) || !indice(r, "clube", e.clube, nt) ||
                !indice(r, "jogador", e.jogador, nj))
                return false;
        }
        for (std::size_t i = 0; i < a.confrontos.size(); ++i) {
            const auto r = [&] { return std::string("confronto " + num(static_cast<std::int64_t>(i))); };
            if (!indice(r, "mandante", a.confrontos[i].mandante, nt, false) ||
                !indice(r, "visitante", a.confrontos[i].visitante, nt, false))
                return false;
        }
        // Both per-competition tallies share a record type and the same rules; the description
        // tells them apart by comparing list addresses.
        for (const auto* lista : {&a.gols_por_competicao, &a.jogos_por_competicao})
            for (std::size_t i = 0; i < lista->size(); ++i) {
                const conta_competicao_& c = (*lista)[i];
                const auto r = [&] {
                    return std::string(std::string(lista == &a.gols_por_competicao ? "gols" : "jogos") +
                                       " por competição " + num(static_cast<std::int64_t>(i)));
                };
                if (!indice(r, "jogador", c.jogador, nj, false) || !indice(r, "clube", c.clube, nt) ||
                    !indice(r, "competicao", c.competicao, nc, false))
                    return false;
            }
        for (std::size_t i = 0; i < a.estatisticas_temporada.size(); ++i) {
            const estatistica_temporada_& s = a.estatisticas_temporada[i];
            const auto r = [&] {
                return std::string("estatística da temporada " + num(static_cast<std::int64_t>(i)));
            };
            if (!indice(r, "jogador", s.jogador, nj, false) || !indice(r, "clube", s.clube, nt)) return false;
        }
        for (std::size_t i = 0; i < a.atuacoes.size(); ++i) {
            const atuacao_& s = a.atuacoes[i];
            const auto r = [&] { return std::string("atuação " + num(static_cast<std::int64_t>(i))); };
            // partida again indexes the archived matches, and the player is required while the
            // club may be -1.
            if (!indice(r, "partida", s.partida, np, false) || !indice(r, "jogador", s.jogador, nj, false) ||
                !indice(r, "clube", s.clube, nt))
                return false;
        }
        for (std::size_t i = 0; i < a.atuacoes_substituidos.size(); ++i) {
            const atuacao_substituido_& s = a.atuacoes_substituidos[i];
            const auto r = [&] { return std::string("substituição " + num(static_cast<std::int64_t>(i))); };
            // The player leaving is required; the player coming on and the club may be -1.
            if (!indice(r, "partida", s.partida, np, false) || !indice(r, "sai", s.sai, nj, false) ||
                !indice(r, "entra", s.entra, nj) || !indice(r, "clube", s.clube, nt))
                return false;
        }
        for (std::size_t i = 0; i < a.notas_competicao.size(); ++i) {
            const nota_competicao_& s = a.notas_competicao[i];
            const auto r = [&] {
                return std::string("notas por competição " + num(static_cast<std::int64_t>(i)));
            };
            if (!indice(r, "jogador", s.jogador, nj, false) || !indice(r, "clube", s.clube, nt) ||
                !indice(r, "competicao", s.competicao, nc, false))
                return false;
        }
        for (std::size_t i = 0; i < a.times_rodada.size(); ++i) {
            const timerodada_& s = a.times_rodada[i];
            const auto r = [&] { return std::string("time da rodada " + num(static_cast<std::int64_t>(i))); };
            for (std::int32_t k = 0; k < num_titulares; ++k)
                if (!jogador_ou_zero(r, campo_{"jogadores", k}, s.jogadores[k]) ||
                    !indice(r, campo_{"clubes", k}, s.clubes[k], nt))
                    return false;
        }
        return true;
    }

    bool escalacao(std::size_t i) {
        const escalacao_& e = m_.escalacoes[i];
        const auto r = [&] { return std::string("escalação " + num(static_cast<std::int64_t>(i))); };
        // Line-up arrays are read from index 1: titulares 1..num_titulares, reservas
        // 1..num_reservas, and zones 1..num_zonas.
        for (std::int32_t k = 1; k <= num_titulares; ++k) {
            const std::int32_t p = e.titulares[k];
            // Values <= 0 are empty slots and skip the index check.
            if (p > 0 && !indice(r, campo_{"titulares", k}, p, m_.jogadores.size(), false)) return false;
            // posicao_campo is checked on every starter slot, empty ones included, and num_slots
            // itself is allowed.
            if (!faixa(r, campo_{"posicao_campo", k}, e.posicao_campo[k], 0, num_slots)) return false;
        }
        for (std::int32_t k = 1; k <= num_reservas; ++k) {
            const std::int32_t p = e.reservas[k];
            if (p > 0 && !indice(r, campo_{"reservas", k}, p, m_.jogadores.size(), false)) return false;
        }
        // Summed in 64 bits because each zone may reach INT32_MAX. Example: zones 10, 20 and 30
        // require total_ataque = 60.
        std::int64_t ataque = 0, defesa = 0;
        for (std::int32_t z = 1; z <= num_zonas; ++z) {
            if (!faixa(r, campo_{"ataque", z}, e.ataque[z], 0, INT32_MAX) ||
                !faixa(r, campo_{"defesa", z}, e.defesa[z], 0, INT32_MAX))
                return false;
            ataque += e.ataque[z];
            defesa += e.defesa[z];
        }
        if (ataque != e.total_ataque)
            return falha(r() + ": total_ataque = " + num(e.total_ataque) + ", mas as zonas somam " +
                         num(ataque));
        if (defesa != e.total_defesa)
            return falha(r() + ": total_defesa = " + num(e.total_defesa) + ", mas as zonas somam " +
                         num(defesa));
        // The goalkeeper strength only needs to be non-negative.
        return faixa(r, "forca_goleiro", e.forca_goleiro, 0, INT32_MAX);
    }

    bool dia() {
        const std::size_t ne = m_.escalacoes.size();
        // Games are read from index 1; entry 0 is never checked.
        for (std::size_t i = 1; i < m_.jogos.size(); ++i) {
            const jogo_& j = m_.jogos[i];
            const auto r = [&] { return std::string("jogo do dia " + num(static_cast<std::int64_t>(i))); };
            // time_casa..time_fora index the two sides: each side's club is required, while its
            // line-up index may be -1.
            for (std::int32_t t = time_casa; t <= time_fora; ++t)
                if (!indice(r, t == time_casa ? "clube[1]" : "clube[2]", j.clube[t], m_.times.size(),
                            false) ||
                    !indice(r, t == time_casa ? "escalacao[1]" : "escalacao[2]", j.escalacao[t], ne))
                    return false;
            // partida may be -1; otherwise it must name a live fixture.
            if (!indice(r, "partida", j.partida, m_.partidas.size())) return false;
        }
        // Every line-up is checked on its own before the cross-check below reads titulares and
        // reservas through them.
        for (std::size_t i = 0; i < ne; ++i)
            if (!escalacao(i)) return false;
        if (ne == 0) return true; // the day is not prepared: the clubs' line-ups are yesterday's

        // The line-ups of the clubs that play today: each club's own players, nobody in two of them.
        const double hoje = m_.calendario.data(m_.estado.dia_atual);
        std::set<std::int32_t> clubes;
        for (const partida_& p : m_.partidas)
            if (p.tipo == m_.estado.tipo_dia && p.data == hoje && p.mandante >= 0 && p.visitante >= 0) {
                clubes.insert(p.mandante);
                clubes.insert(p.visitante);
            }
        // Where each player was met: the club, and the entry (starters 1..11, bench 12..18); 0 = not yet.
        struct lugar_ {
            std::int32_t clube = -1, entrada = 0;
        };
        std::vector<lugar_> onde(m_.jogadores.size());
        auto descreve = [&](const lugar_& l) {
            // Only called with places already recorded, after the loop below has bounded that
            // club's line-up index.
            const std::int32_t k = m_.times[static_cast<std::size_t>(l.clube)].escalacao;
            return "escalação " + num(k) + " do " + time(l.clube) + ": " +
                   (l.entrada <= num_titulares ? "titulares[" + num(l.entrada) + "]"
                                               : "reservas[" + num(l.entrada - num_titulares) + "]");
        };
        for (std::int32_t c : clubes) {
            const std::int32_t k = m_.times[static_cast<std::size_t>(c)].escalacao;
            // A playing club must point at an existing line-up; -1 is not accepted here.
            if (!indice([&] { return time(c); }, "escalacao", k, ne, false)) return false;
            const escalacao_& e = m_.escalacoes[static_cast<std::size_t>(k)];
            // Entries after num_titulares map onto reservas from 1, matching the 12..18 bench
            // numbering given above.
            for (std::int32_t entrada = 1; entrada <= num_titulares + num_reservas; ++entrada) {
                const std::int32_t p =
                    entrada <= num_titulares ? e.titulares[entrada] : e.reservas[entrada - num_titulares];
                if (p <= 0) continue;
                const lugar_ aqui{c, entrada};
                const std::int32_t dono = m_.jogadores[static_cast<std::size_t>(p)].time;
                // Each listed player must belong to the club that fields him.
                if (dono != c)
                    return falha(descreve(aqui) + " = " + jogador(p) + ", que é do time " + num(dono));
                lugar_& antes = onde[static_cast<std::size_t>(p)];
                // entrada > 0 means the player was already placed in this or another club's
                // line-up today.
                if (antes.entrada > 0)
                    return falha(descreve(aqui) + " = " + jogador(p) + ", que já está em " + descreve(antes));
                antes = aqui;
            }
        }
        return true;
    }
};

} // namespace

// Each call builds a fresh verificador_, so no message carries over between calls.
verificacao_ verifica_mundo(const Mundo& m) {
    return verificador_(m).executa();
}

verificacao_ verifica_emails(const Mundo& m) {
    return verificador_(m).so_emails();
}

verificacao_ verifica_amistosos(const Mundo& m) {
    return verificador_(m).so_amistosos();
}
