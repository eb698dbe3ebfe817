#pragma once
// Name material of each language group: first names, surnames, nicknames, the pieces that make
// fictional town names, and the patterns of club and stadium names. Every text is UTF-8 and uses only
// characters that code page 1252 can hold, since the club files store it that way.
#include <string_view>
#include <vector>

enum class idioma {
    brasileiro,
    portugues,
    espanhol,
    ingles,
    alemao,
    italiano,
    frances,
    holandes,
    russo,
    grego,
    turco,
    nordico,
    eslavo_sul,
    eslavo_oeste,
    romeno,
    hungaro,
    georgiano,
    arabe,
    persa,
    japones,
    chines,
    coreano,
    sudeste_asiatico,
    asia_central,
    africano,
    africano_frances,
    indiano,
    oceania,
};
inline constexpr int num_idiomas = static_cast<int>(idioma::oceania) + 1;

struct dados_idioma {
    idioma lingua;                            // which language the entry holds
    std::vector<std::string_view> nomes;      // first names
    std::vector<std::string_view> sobrenomes; // family names
    std::vector<std::string_view> apelidos;   // one-word names players go by (may be empty)
    std::vector<std::string_view> prefixos;   // beginnings of town names
    std::vector<std::string_view> sufixos;    // endings of town names, glued to a beginning
    std::vector<std::string_view> cidades;    // whole town names
    // Club name patterns "full|short|abbreviated full": {C} is the town. The abbreviated full name is used
    // when the full one does not fit in 25 characters.
    std::vector<std::string_view> clubes;
    // Stadium name patterns: {C} town, {N} first name, {S} surname.
    std::vector<std::string_view> estadios;
};

const dados_idioma& dados(idioma i);
