// Free kicks and in-match penalties.
#include "match/penaltis.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "match/contexto_partida.h"
#include "match/em_campo.h"
#include "match/jogo.h"

namespace {

// True only for a positive id who is on the pitch in line-up `e` and whose record still names
// `clube`. Because of short-circuiting, `m.jogadores[p]` is read only after the first two checks
// pass.
bool designado_valido(const Mundo& m, const escalacao_& e, std::int32_t clube, std::int32_t p) {
    return p > 0 && em_campo_na(m, e, p) && m.jogadores[p].time == clube;
}

// Returns an empty name for an id that `jogador_existe` rejects, such as the -1 keeper, so the
// commentary lines can still be built.
std::string nome(const Mundo& m, std::int32_t p) {
    return jogador_existe(m, p) ? m.jogadores[p].nome.utf8() : "";
}

// Indexed by `m.Random(4)` in `penalti_humano`, so the draw bound and the array size must stay
// equal.
constexpr std::array<std::string_view, 4> preparo_humano{"Corre pra bola, bate o penalty e...",
                                                         "Enfia um bicudo na bola e...",
                                                         "Bate com força e...", "Manda uma bomba e..."};

constexpr std::array<std::string_view, 5> abertura_contra{
    "coloca a bola na marca.", "prepara para bater.", "ajeita com carinho.", "caminha em direção a marca.",
    "parece confiante pra bater."};

constexpr std::array<std::string_view, 4> preparo_contra{"Chuta forte e...", "Enfia um bicudo na bola e...",
                                                         "Bate com força e...", "Manda uma bomba e..."};

std::string desfecho_humano(std::int32_t r, bool gol, const std::string& batedor) {
    if (!gol) {
        static constexpr std::array<std::string_view, 11> erros{
            "O goleiro defendeu!",
            "Explode no travessão!",
            "Pra fora, longe do gol!",
            "A bola bate na trave e sai!",
            "O goleiro fez grande defesa!",
            "Chuta a bola por cima!",
            "Isola a bola na arquibancada!",
            "Mas o que é isso? Escorregou e chutou fraquinho nas mãos do goleiro!",
            "Perde bisonhamente o penalti, chutando na arquibancada!",
            "Bola no cantinho! O goleiro defende!!!",
            "Fraquinho, fraquinho. O goleiro até riu do batedor!"};
        // Unchecked index, so callers must keep `r` within the table; `penalti_humano` draws it
        // with `Random(11)`.
        return std::string(erros[r]);
    }
    switch (r) {
    case 0:
        return "Golaço! O goleiro nem saiu na foto!";
    case 1:
        return "Bola no cantinho! Gol!!!";
    case 2:
        return "A torcida vibra, é gol!!!";
    case 3:
        return "Bola no fundo das redes! Gol!!!";
    case 4:
        return "O goleiro nem viu a bola! É gol!!!";
    case 5:
        return "Cobrança perfeita de " + batedor + "! Gol!!!";
    case 6:
        return batedor + " não titubeou <br> e mandou a bola no fundo das redes!!!";
    case 7:
        return "Bola pra um lado goleiro pro outro, gol!!!";
    case 8:
        return "Cobrança magnífica! Gol!!!";
    case 9:
        return "Vibração no estádio! Gol!!!";
    default:
        return "Quase perdeu! Mas é gol!!!";
    }
}

// Called with `r` from `Random(6)`: cases 0..4 plus the default cover both branches. The keeper's
// name appears in miss cases 0 and 3, and the taker's name in the miss default and in goal cases 4
// and default.
std::string desfecho_contra(std::int32_t r, bool gol, const std::string& batedor,
                            const std::string& goleiro) {
    if (!gol) {
        switch (r) {
        case 0:
            return "Grande defesa de " + goleiro + "!";
        case 1:
            return "Explode na trave!!!";
        case 2:
            return "Pra fora, longe do gol!";
        case 3:
            return goleiro + " faz uma brilhante defesa!";
        case 4:
            return "Será que o batedor não sabe chutar? A bola foi parar na arquibancada!";
        default:
            return batedor + " escorregou na hora de chutar e o goleiro fez uma fácil defesa!";
        }
    }
    switch (r) {
    case 0:
        return "Gol!!!!";
    case 1:
        return "Um chute forte e a bola estufa as redes! Gol!!!";
    case 2:
        return "Goleiro de um lado e bola do outro! Gol!!!";
    case 3:
        return "A torcida vibra, é gol!!!";
    case 4:
        return batedor + " executa uma cobrança perfeita! É gol!!!";
    default:
        return batedor + " bate bem no canto, sem chances para o goleiro! É gol!!!";
    }
}

// The line-ups of both sides of a match, or nullptrs.
struct lados_ {
    // `cobra` is the taking side's line-up and `defende` the other side's. The ints are their
    // clubs, left at -1 when `lados` rejects its input.
    const escalacao_* cobra = nullptr;
    const escalacao_* defende = nullptr;
    std::int32_t clube = -1;
    std::int32_t adversario = -1;
};

// Returns the all-default value for a match index outside 1..size-1 (slot 0 is never read) or for
// an `equipe` other than 1 or 2. Otherwise `equipe` takes the kick and `outro_time(equipe)`
// defends.
lados_ lados(const Mundo& m, std::int32_t jogo, std::int32_t equipe) {
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= m.jogos.size() || (equipe != 1 && equipe != 2))
        return {};
    const jogo_& j = m.jogos[jogo];
    return {escalacao_em(m, j.escalacao[equipe]), escalacao_em(m, j.escalacao[outro_time(equipe)]),
            j.clube[equipe], j.clube[outro_time(equipe)]};
}

} // namespace

// Outer loop over slots, inner loop over starter entries. The result is grouped by
// `ordem_listagem` slot and, within one slot, follows entry order. Off-pitch starters are skipped,
// so the vector can be empty.
std::vector<std::int32_t> jogadores_listados(const Mundo& m, const escalacao_& e) {
    std::vector<std::int32_t> lista;
    for (std::int32_t s : ordem_listagem)
        for (std::int32_t j = 1; j <= num_titulares; ++j)
            if (e.posicao_campo[j] == s && em_campo(m, e.titulares[j])) lista.push_back(e.titulares[j]);
    return lista;
}

// With a negative club the designated taker is skipped, not the search. The fallback scans entries
// 10 down to 1 only, so entries above 10 are never chosen, and -1 comes back only when none of
// 1..10 is on the pitch.
std::int32_t batedor_computador(const Mundo& m, const escalacao_& e) {
    const std::int32_t clube = clube_da_escalacao(m, e);
    if (clube >= 0 && designado_valido(m, e, clube, m.times[clube].batedor)) return m.times[clube].batedor;
    for (std::int32_t j = 10; j >= 1; --j)
        if (em_campo(m, e.titulares[j])) return e.titulares[j];
    return -1;
}

// Three tiers: the goalkeeper entry, then any on-pitch starter whose position is `goleiro`, then
// the first on-pitch starter in entry order.
std::int32_t goleiro_defensor(const Mundo& m, const escalacao_& e) {
    if (em_campo(m, e.titulares[entrada_goleiro])) return e.titulares[entrada_goleiro];
    for (std::int32_t j = 1; j <= num_titulares; ++j)
        if (em_campo(m, e.titulares[j]) && m.jogadores[e.titulares[j]].posicao == goleiro)
            return e.titulares[j];
    for (std::int32_t j = 1; j <= num_titulares; ++j)
        if (em_campo(m, e.titulares[j])) return e.titulares[j];
    return -1;
}

// Returns -1 without any draw when the line-up or its club is missing.
std::int32_t cobranca_falta(Mundo& m, std::int32_t escalacao, std::int32_t forca_goleiro) {
    const escalacao_* e = escalacao_em(m, escalacao);
    if (!e) return -1;
    const std::int32_t clube = clube_da_escalacao(m, *e);
    if (clube < 0) return -1;
    std::int32_t batedor = m.times[clube].batedor;
    if (!designado_valido(m, *e, clube, batedor)) {
        // One random starter from entries 1+`Random(10)`. Only if he is off the pitch does the
        // linear scan of 1..10 take the first one on it.
        batedor = e->titulares[1 + m.Random(10)];
        if (!em_campo(m, batedor)) {
            batedor = -1;
            for (std::int32_t j = 1; j <= 10 && batedor < 0; ++j)
                if (em_campo(m, e->titulares[j])) batedor = e->titulares[j];
        }
        if (batedor < 0) return -1;
        // The pick is written back as the club's taker. Later free kicks and `batedor_computador`
        // then reuse him while he stays valid.
        m.times[clube].batedor = batedor;
    }
    // Base 12 when the taker's `forca` is strictly above the keeper's strength, else 2. Equal
    // strength counts as weaker: 60 vs 60 gives 2, 61 vs 60 gives 12.
    const std::int32_t base = m.jogadores[batedor].forca > forca_goleiro ? 7 + 5 : 7 - 5;
    return m.Random(100) <= base ? batedor : -1;
}

penalti_ penalti_computador(Mundo& m, std::int32_t escalacao, std::int32_t forca_goleiro,
                            std::int32_t forcado) {
    const escalacao_* e = escalacao_em(m, escalacao);
    if (!e) return {};
    std::int32_t batedor = batedor_computador(m, *e);
    // `forcado` overrides with only an existence check; he need not be on the pitch or of this
    // club.
    if (forcado > 0 && jogador_existe(m, forcado)) batedor = forcado;
    if (batedor <= 0) return {};
    // Same rule as the free kick with a far higher base: 85 or 75.
    const std::int32_t base = m.jogadores[batedor].forca > forca_goleiro ? 80 + 5 : 80 - 5;
    return {batedor, m.Random(100) <= base ? penalti_gol : penalti_perdido};
}

// Worked example: a taker with finishing as first skill and a star gives 80+5 = 85; a keeper with
// penalty-saving as first skill gives 85-15 = 70. With neither player found the value stays 70.
// The result lies between 40 and 90.
std::int32_t chance_penalti_valor(const Mundo& m, std::int32_t batedor, std::int32_t goleiro_) {
    std::int32_t a = 70;
    if (jogador_existe(m, batedor)) {
        const jogador_& b = m.jogadores[batedor];
        a = b.habilidade1 == hab_finalizacao ? 80 : 70;
        if (b.habilidade2 == hab_finalizacao) a += 5;
        if (b.estrela) a += 5;
    }
    if (jogador_existe(m, goleiro_)) {
        const jogador_& g = m.jogadores[goleiro_];
        if (g.habilidade1 == hab_def_penalti) a -= 15;
        if (g.habilidade2 == hab_def_penalti) a -= 10;
        if (g.estrela) a -= 5;
    }
    return a;
}

bool chance_penalti(Mundo& m, std::int32_t batedor, std::int32_t goleiro_) {
    // Consumes exactly one draw; the value is compared with the draw plus one.
    return chance_penalti_valor(m, batedor, goleiro_) >= m.Random(100) + 1;
}

// Returns the default result, asking nothing, when a side is missing or no starter is on the
// pitch.
penalti_ penalti_humano(Mundo& m, std::int32_t jogo, std::int32_t equipe) {
    const lados_ l = lados(m, jogo, equipe);
    if (!l.cobra || !l.defende) return {};
    pedido_batedor_ pedido;
    pedido.jogo = jogo;
    pedido.equipe = equipe;
    pedido.clube = l.clube;
    pedido.adversario = l.adversario;
    pedido.goleiro = goleiro_defensor(m, *l.defende);
    pedido.candidatos = jogadores_listados(m, *l.cobra);
    if (pedido.candidatos.empty()) return {};
    // The suggestion is the computer's own choice and also the fallback for an invalid answer.
    pedido.sugestao = batedor_computador(m, *l.cobra);

    observador_do_dia(m).som(som_penalti);
    std::int32_t batedor = decisoes_do_dia(m).batedor_penalti(m, pedido);
    // Any answer outside the listed candidates, including -1, is replaced by the suggestion, so
    // the kick always uses a player from the list.
    if (std::find(pedido.candidatos.begin(), pedido.candidatos.end(), batedor) == pedido.candidatos.end())
        batedor = pedido.sugestao;

    lance_penalti_ lance;
    lance.jogo = jogo;
    lance.equipe = equipe;
    lance.batedor = batedor;
    lance.goleiro = pedido.goleiro;
    // The draw order (setup line, kick, outcome line) fixes the random sequence. Reordering these
    // steps changes every later result drawn from `m`.
    lance.linhas.emplace_back(preparo_humano[m.Random(4)]);
    lance.gol = chance_penalti(m, batedor, pedido.goleiro);
    lance.linhas.push_back(desfecho_humano(m.Random(11), lance.gol, nome(m, batedor)));
    // The screen receives an already decided kick; its outcome is returned below regardless of
    // what it shows.
    decisoes_do_dia(m).mostra_penalti(m, lance);
    return {batedor, lance.gol ? penalti_gol : penalti_perdido};
}

// The computer picks the taker with no request. `contra_humano` marks the kick for the screen as
// watched only.
penalti_ penalti_contra_humano(Mundo& m, std::int32_t jogo, std::int32_t equipe) {
    const lados_ l = lados(m, jogo, equipe);
    if (!l.cobra || !l.defende) return {};
    const std::int32_t batedor = batedor_computador(m, *l.cobra);
    if (batedor <= 0) return {};
    observador_do_dia(m).som(som_penalti);

    lance_penalti_ lance;
    lance.jogo = jogo;
    lance.equipe = equipe;
    lance.batedor = batedor;
    // An empty or sent-off goalkeeper entry: the human-takes rule's keeper.
    lance.goleiro = goleiro_defensor(m, *l.defende);
    lance.contra_humano = true;
    const std::string nome_batedor = nome(m, batedor);
    // Draw order here is opening, setup, kick, then outcome with `Random(6)`, matching the
    // `desfecho_contra` cases.
    lance.linhas.push_back(nome_batedor + " " + std::string(abertura_contra[m.Random(5)]));
    lance.linhas.emplace_back(preparo_contra[m.Random(4)]);
    lance.gol = chance_penalti(m, batedor, lance.goleiro);
    // When no keeper is found `goleiro` is -1 and his name is empty inside the keeper lines.
    lance.linhas.push_back(desfecho_contra(m.Random(6), lance.gol, nome_batedor, nome(m, lance.goleiro)));
    decisoes_do_dia(m).mostra_penalti(m, lance);
    return {batedor, lance.gol ? penalti_gol : penalti_perdido};
}
