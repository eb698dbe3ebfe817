#pragma once
// The game folder: by default a per-user folder filled from the default database that comes with the
// game the first time it runs.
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
// already has there, such as saved games).
preparo_pasta prepara_pasta_jogo(const std::filesystem::path& pasta, const std::filesystem::path& base);

// True when the folder holds a club database (a teams/ folder).
bool tem_base_times(const std::filesystem::path& pasta);
