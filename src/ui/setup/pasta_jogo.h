#pragma once
// The game folder: by default a per-user folder filled from the default database that comes with the
// game the first time it runs, and put back to the default database on the player's request.
#include <filesystem>
#include <string>

enum class estado_pasta {
    pronta,     // the folder already held a database (teams/)
    copiada,    // the default database was copied into it now
    sem_base,   // no teams/ and no default database to copy
    erro_copia, // the copy failed; `erro` says why
};

struct preparo_pasta {
    estado_pasta estado = estado_pasta::pronta;
    std::string erro;
};

// When `pasta` has no teams/ folder, copies `base` into it (every file and folder, keeping files the user
// already has there, such as saved games). A restoration cut short between its two renames is finished
// first.
preparo_pasta prepara_pasta_jogo(const std::filesystem::path& pasta, const std::filesystem::path& base);

// True when the folder holds a club database (a teams/ folder).
bool tem_base_times(const std::filesystem::path& pasta);

struct restauracao_base {
    bool feita = false;
    std::string erro;               // why it was not done; the game folder is then as it was
    std::filesystem::path anterior; // where the replaced folder was kept
};

// "Restaurar base padrão": puts the default database `base` back into the game folder `pasta`. The new
// folder is built beside the old one (<pasta>.restaurando): a copy of `base`, plus everything of the old
// folder that the default database does not hold (the saved games of sav/, an options file, anything the
// player put there). Only then are the folders swapped by two renames; the replaced folder is kept as
// <pasta>.anterior (replacing an older one), so the player's own clubs are not lost to a click. Any
// failure before the swap leaves the game folder untouched.
restauracao_base restaura_base_padrao(const std::filesystem::path& pasta, const std::filesystem::path& base);

// The folders a restoration of `pasta` works with.
std::filesystem::path pasta_restaurando(const std::filesystem::path& pasta);
std::filesystem::path pasta_anterior(const std::filesystem::path& pasta);
