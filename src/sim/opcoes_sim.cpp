/*
 * Parses the simulator's command-line words into an opcoes_sim_ and supplies its usage text.
 * le_opcoes_sim walks the arguments left to right, splits the "--name=value" form, and dispatches
 * on the name. Options that need a value take it from after the '=' or from the next argument,
 * advancing the index past it. Numbers go through numero, country lists through le_paises, and the
 * "--sem-*" switches through the chaves_sem table. The first bad option writes a Portuguese
 * message into erro through recusa and stops parsing, so fields already set in o stay set.
 */
#include "opcoes_sim.h"

#include <charconv>
#include <limits>
#include <utility>

#include "database/arquivo_selecao.h"

namespace {

// A whole decimal number taking the whole text.
template <class T> bool numero(const std::string& texto, T& valor) {
    // Empty text, a leading '+' and, for unsigned types, a leading '-' are refused before parsing.
    // from_chars skips no blanks, so " 5" also fails.
    if (texto.empty() || texto[0] == '+' || (texto[0] == '-' && std::numeric_limits<T>::is_signed == false))
        return false;
    const char* fim = texto.data() + texto.size();
    // The parse succeeds only with no error and every character consumed. For example, "12x" stops
    // at 'x' and is refused, and a number too large for T reports an out-of-range error.
    const auto [p, ec] = std::from_chars(texto.data(), fim, valor);
    return ec == std::errc() && p == fim;
}

// Stores the message and returns false, so callers can write `return recusa(...)` or `ok =
// recusa(...)` in one step.
bool recusa(std::string& erro, std::string mensagem) {
    erro = std::move(mensagem);
    return false;
}

// Links each "--sem-*" name to the competition box whose slot in o.sem it sets. The table is
// searched only when no other option name matched.
const std::pair<const char*, caixa_competicao> chaves_sem[] = {
    {"--sem-copa", caixa_competicao::copa},
    {"--sem-estaduais", caixa_competicao::estaduais},
    {"--sem-continental1", caixa_competicao::continental1},
    {"--sem-continental2", caixa_competicao::continental2},
    {"--sem-copa-mundo", caixa_competicao::copa_mundo},
    {"--sem-copa-america", caixa_competicao::copa_america},
    {"--sem-eurocopa", caixa_competicao::eurocopa},
};

bool le_paises(const std::string& texto, opcoes_sim_& o, std::string& erro) {
    if (texto == "todos") {
        o.todos_paises = true;
        o.paises.clear();
        return true;
    }
    o.todos_paises = false;
    o.paises.clear();
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t virgula = texto.find(',', inicio);
        // With no comma left, npos as the length takes the rest of the text. Empty pieces, as in
        // "29,,11" or "29,", reach numero as "" and are refused.
        const std::string parte =
            texto.substr(inicio, virgula == std::string::npos ? virgula : virgula - inicio);
        std::int32_t id = 0;
        if (!numero(parte, id))
            return recusa(erro, "Lista de países inválida: \"" + texto +
                                    "\". Use números separados por vírgula (29,11) ou \"todos\".");
        // Ids must lie in 0..paises_reais-1. The message names the bad piece and the valid range.
        if (id < 0 || id >= paises_reais)
            return recusa(erro, "País desconhecido: " + parte + " (os países vão de 0 a " +
                                    std::to_string(paises_reais - 1) + ").");
        o.paises.push_back(id);
        if (virgula == std::string::npos) break;
        inicio = virgula + 1;
    }
    return true;
}

} // namespace

// Value options given twice keep the last value, and flags stay set once seen. The help names only
// set o.ajuda, so the caller decides what to do with the other fields.
bool le_opcoes_sim(const std::vector<std::string>& argumentos, opcoes_sim_& o, std::string& erro) {
    bool tem_dias = false, tem_temporadas = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        std::string nome = argumentos[i];
        std::string valor;
        bool tem_valor = false;
        // Only words starting with "--" are split, and only at their first '='. "--dias=30"
        // becomes name "--dias" and value "30". "-h=1" keeps its '=' and ends as an unknown
        // option. "--pasta=" yields an empty value that the per-option checks refuse.
        if (const std::size_t igual = nome.find('=');
            nome.rfind("--", 0) == 0 && igual != std::string::npos) {
            valor = nome.substr(igual + 1);
            nome = nome.substr(0, igual);
            tem_valor = true;
        }
        // Without an inline value, the next argument is taken whatever it looks like, so "--pasta
        // --resumo" uses "--resumo" as the folder. The ++i makes the outer loop skip that
        // argument.
        auto pega_valor = [&](std::string& v) {
            if (tem_valor) {
                v = valor;
                return true;
            }
            if (i + 1 >= argumentos.size()) return recusa(erro, "Falta o valor de " + nome + ".");
            v = argumentos[++i];
            return true;
        };
        auto sem_valor = [&] {
            return tem_valor ? recusa(erro, "A opção " + nome + " não aceita valor.") : true;
        };
        // Parses into a temporary of the destination's type and writes it only when it is within
        // [minimo, maximo]. For example, "--dias 0" is below 1 and is refused with "use de 1 a
        // 1000000".
        auto numero_opcao = [&](auto& destino, auto minimo, auto maximo) {
            std::string v;
            if (!pega_valor(v)) return false;
            std::remove_reference_t<decltype(destino)> n{};
            if (!numero(v, n) || n < minimo || n > maximo)
                return recusa(erro, "Valor inválido para " + nome + ": \"" + v + "\" (use de " +
                                        std::to_string(minimo) + " a " + std::to_string(maximo) + ").");
            destino = n;
            return true;
        };

        bool ok = true;
        if (nome == "--pasta") {
            std::string v;
            ok = pega_valor(v);
            if (ok && v.empty()) ok = recusa(erro, "A pasta de --pasta está vazia.");
            // Going through std::u8string makes the path read the bytes as UTF-8 rather than in
            // the platform's narrow encoding.
            if (ok) o.pasta = std::filesystem::path(std::u8string(v.begin(), v.end()));
        } else if (nome == "--carregar" || nome == "--salvar") {
            std::string v;
            ok = pega_valor(v);
            if (ok && v.empty()) ok = recusa(erro, "O arquivo de " + nome + " está vazio.");
            if (ok)
                (nome == "--carregar" ? o.carregar : o.salvar) =
                    std::filesystem::path(std::u8string(v.begin(), v.end()));
        } else if (nome == "--paises") {
            std::string v;
            ok = pega_valor(v) && le_paises(v, o, erro);
        } else if (nome == "--divisoes") {
            std::string v;
            ok = pega_valor(v);
            // Only the exact texts "20" and "10" pass; "020" or "10.0" are refused.
            if (ok && v != "20" && v != "10")
                ok = recusa(erro, "Valor inválido para --divisoes: \"" + v + "\" (use 20 ou 10).");
            if (ok) o.divisoes = v == "20" ? 20 : 10;
        } else if (nome == "--humanos") {
            ok = numero_opcao(o.humanos, std::int32_t{1}, std::int32_t{max_humanos});
        } else if (nome == "--dias") {
            ok = numero_opcao(o.dias, std::int64_t{1}, std::int64_t{1000000});
            tem_dias = true;
        } else if (nome == "--temporadas") {
            ok = numero_opcao(o.temporadas, std::int32_t{1}, std::int32_t{1000});
            tem_temporadas = true;
        } else if (nome == "--semente") {
            std::uint64_t s = 0;
            // Every 64-bit unsigned value is allowed. o.semente stays empty unless this option is
            // given.
            ok = numero_opcao(s, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
            if (ok) o.semente = s;
        } else if (nome == "--personalizado") {
            // Flag options accept no inline value; "--resumo=1" is refused.
            ok = sem_valor();
            o.personalizado = true;
        } else if (nome == "--continental-1a-temporada") {
            ok = sem_valor();
            o.continental_1a_temporada = true;
        } else if (nome == "--resumo") {
            ok = sem_valor();
            o.resumo = true;
        } else if (nome == "--calendario") {
            ok = sem_valor();
            o.calendario = true;
        } else if (nome == "--partidas") {
            ok = sem_valor();
            o.partidas = true;
        } else if (nome == "--mercado") {
            ok = sem_valor();
            o.mercado = true;
        } else if (nome == "--verificar") {
            ok = sem_valor();
            o.verificar = true;
        } else if (nome == "--silencioso") {
            ok = sem_valor();
            o.silencioso = true;
        } else if (nome == "--ajuda" || nome == "-h" || nome == "--help") {
            // The help names skip sem_valor, so any "=value" after them is ignored.
            o.ajuda = true;
        } else {
            bool achou = false;
            // Option names in the table are distinct, so at most one entry matches.
            for (const auto& [chave, caixa] : chaves_sem)
                if (nome == chave) {
                    achou = true;
                    ok = sem_valor();
                    o.sem[static_cast<std::size_t>(caixa)] = true;
                }
            // The message quotes the whole original argument, any "=value" included.
            if (!achou) ok = recusa(erro, "Opção desconhecida: " + argumentos[i] + " (veja --ajuda).");
        }
        if (!ok) return false;
    }
    // Checked after the loop, so the two options clash in either order; giving one of them twice
    // is allowed.
    if (tem_dias && tem_temporadas) return recusa(erro, "Use --dias ou --temporadas, não os dois.");
    return true;
}

// One literal made by joining adjacent strings. Some lines are split in the source, such as "...
// os que " "a\n", but the printed text is unaffected.
std::string texto_ajuda_sim() {
    return "Uso: quintavo-sim [opções]\n"
           "Monta um jogo novo como o jogo monta, com técnicos do computador no lugar dos humanos, joga os\n"
           "dias pedidos e mostra tabelas, campeões, artilheiros, o caixa dos times humanos e os números.\n"
           "\n"
           "  --pasta DIR             pasta com a base de times (padrão: $QUINTAVO_BASE, senão a pasta\n"
           "                          \"base\" ao lado do programa, senão ./base)\n"
           "  --paises 29,11,...      países cujas ligas são jogadas (padrão: 29); \"todos\": todos os que "
           "a\n"
           "                          base oferece\n"
           "  --divisoes 20|10        times por divisão (padrão: 20)\n"
           "  --personalizado         mundo personalizado: os times dos países de --paises jogam juntos, em\n"
           "                          quatro divisões de 10\n"
           "  --humanos N             técnicos humanos, 1 a 10, em times sorteados pela semente (padrão: 1)\n"
           "  --dias N                joga N dias de jogo\n"
           "  --temporadas N          joga N temporadas seguidas (padrão: 1)\n"
           "  --semente S             semente do sorteio (padrão: $QUINTAVO_SEMENTE, senão o relógio)\n"
           "  --sem-copa, --sem-estaduais, --sem-continental1, --sem-continental2, --sem-copa-mundo,\n"
           "  --sem-copa-america, --sem-eurocopa\n"
           "                          desmarcam a competição, como na tela de jogo novo\n"
           "  --continental-1a-temporada\n"
           "                          copa continental já na primeira temporada\n"
           "  --mercado               os técnicos humanos (jogados pelo computador) compram, vendem, leiloam "
           "e\n"
           "                          pegam emprestado na sua vez, pelas mesmas rotinas das telas\n"
           "  --carregar ARQUIVO      continua um jogo salvo em vez de montar um novo (a base de --pasta dá\n"
           "                          só os nomes dos jogadores novos)\n"
           "  --salvar ARQUIVO        salva o jogo no fim\n"
           "  --verificar             confere as regras do mundo depois de cada dia e para no primeiro erro\n"
           "  --resumo                mostra o resumo (hash) do mundo no fim\n"
           "  --calendario            mostra o calendário da temporada: dia, data, tipo\n"
           "  --partidas              mostra as partidas: data, tipo, mandante, visitante, placar; e as "
           "copas,\n"
           "                          fase a fase, com os dois jogos, os pênaltis e quem passou\n"
           "  --silencioso            não mostra tabelas, campeões, artilheiros nem caixas\n"
           "  --ajuda                 mostra este texto\n";
}
