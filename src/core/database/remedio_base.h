#pragma once
// What the player can do about a broken or missing database file. The game plays from its own copy of the
// database, which reinstalling never touches; the start screen puts the default database back into it.

inline constexpr const char* remedio_base =
    "Para recuperar a base, clique em \"Restaurar base padrão\" na tela inicial: a base padrão volta para "
    "a pasta do jogo, e os jogos salvos e as opções ficam.";
