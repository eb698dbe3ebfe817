/*
 * Builds fictional names from per-language word lists, drawing with a seeded sorteio and fitting
 * each name to a maximum length in characters. Each function retries a few random picks, then
 * falls back to a shorter or simpler form. Only nome_clube can return an empty result. Every pick
 * consumes the stream, so the order of calls decides which names a seed gives.
 */
#include "nomes_gerados.h"

#include "textos.h"

namespace {

// Only unaccented lowercase vowels count; it is applied to single bytes at the joint of a prefix
// and a suffix.
bool vogal(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Tries a first name and surname up to 8 times, measuring length in characters rather than bytes.
std::string pessoa(const dados_idioma& d, sorteio& s, int maximo) {
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        std::string r = std::string(s.um(d.nomes)) + " " + std::string(s.um(d.sobrenomes));
        if (num_caracteres(r) <= maximo) return r;
    }
    // A long surname keeps the first name's initial.
    std::string r = std::string(s.um(d.nomes)).substr(0, 1) + ". " + std::string(s.um(d.sobrenomes));
    // corta trims the result when even the initial form is too long.
    return corta(r, maximo);
}

// The augmentative Brazilian fans give a stadium after the town: Itapeva → Itapevão.
std::string aumentativo(const std::string& cidade) {
    // A town of several words gets no augmentative, and only a final a, o or e is replaced, so
    // Recife becomes Recifão and a town ending in a consonant gets none.
    if (cidade.empty() || cidade.find(' ') != std::string::npos) return {};
    const char fim = cidade.back();
    if (fim == 'a' || fim == 'o' || fim == 'e') return cidade.substr(0, cidade.size() - 1) + "ão";
    return {};
}

} // namespace

std::string nome_jogador(idioma lingua, sorteio& s) {
    const dados_idioma& d = dados(lingua);
    if (lingua == idioma::brasileiro) {
        // Brazilian players: r below 18 gives a nickname when the list has any, r below 38 a first
        // name alone, and anything else a full name; with no nicknames, r below 18 also gives a
        // first name alone.
        const int r = s.n(100);
        if (r < 18 && !d.apelidos.empty()) return std::string(s.um(d.apelidos));
        if (r < 38) return std::string(s.um(d.nomes));
    } else if (!d.apelidos.empty() && s.chance(4)) {
        return std::string(s.um(d.apelidos));
    }
    return pessoa(d, s, max_nome_jogador);
}

std::string nome_tecnico(idioma lingua, sorteio& s) {
    return pessoa(dados(lingua), s, max_nome_tecnico);
}

std::string nome_cidade(idioma lingua, sorteio& s) {
    const dados_idioma& d = dados(lingua);
    const bool composta = !d.prefixos.empty() && !d.sufixos.empty();
    // Uses a listed town when prefixes or suffixes are missing, and otherwise on a chance(22)
    // draw; the rest join a prefix and a suffix.
    if (!composta || (!d.cidades.empty() && s.chance(22))) return std::string(s.um(d.cidades));
    std::string prefixo(s.um(d.prefixos));
    std::string sufixo(s.um(d.sufixos));
    // A prefix ending in a space or hyphen keeps the suffix as a separate capitalised word; a
    // vowel repeated at the joint is written once.
    if (!prefixo.empty() && (prefixo.back() == ' ' || prefixo.back() == '-')) {
        sufixo = maiuscula_inicial(sufixo);
    } else if (!prefixo.empty() && !sufixo.empty() && vogal(prefixo.back()) &&
               prefixo.back() == sufixo.front()) {
        sufixo.erase(0, 1);
    } else if (!prefixo.empty() && sufixo.size() > 1 && !vogal(prefixo.back()) && !vogal(sufixo[0]) &&
               sufixo[0] == sufixo[1]) {
        sufixo.erase(0, 1); // "Aran" + "rrada" reads "Aranrada"
    }
    return prefixo + sufixo;
}

nome_de_clube nome_clube(idioma lingua, const std::string& cidade, sorteio& s) {
    const dados_idioma& d = dados(lingua);
    for (int tentativa = 0; tentativa < 12; ++tentativa) {
        const std::string_view modelo = s.um(d.clubes);
        // Patterns read "full|short|fallback full"; one with fewer than two bars is skipped, and C
        // is replaced by the town.
        const std::size_t a = modelo.find('|');
        const std::size_t b = a == std::string_view::npos ? a : modelo.find('|', a + 1);
        if (b == std::string_view::npos) continue;
        std::string completo = substitui(std::string(modelo.substr(0, a)), "C", cidade);
        std::string curto = substitui(std::string(modelo.substr(a + 1, b - a - 1)), "C", cidade);
        // A full name that is too long is swapped for the third part; if either name still does
        // not fit, another pattern is drawn.
        if (num_caracteres(completo) > max_nome_clube)
            completo = substitui(std::string(modelo.substr(b + 1)), "C", cidade);
        if (num_caracteres(completo) <= max_nome_clube && num_caracteres(curto) <= max_nome_clube)
            return {completo, curto};
    }
    return {};
}

std::string nome_estadio(idioma lingua, const std::string& cidade, sorteio& s) {
    const dados_idioma& d = dados(lingua);
    if (lingua == idioma::brasileiro && s.chance(12)) {
        const std::string r = aumentativo(cidade);
        if (!r.empty() && num_caracteres(r) <= max_nome_estadio) return r;
    }
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        std::string r(s.um(d.estadios));
        r = substitui(r, "C", cidade);
        r = substitui(r, "N", s.um(d.nomes));
        r = substitui(r, "S", s.um(d.sobrenomes));
        if (num_caracteres(r) <= max_nome_estadio) return r;
    }
    // After ten failed patterns the stadium takes the town's own name, cut to fit.
    return corta(cidade, max_nome_estadio);
}
