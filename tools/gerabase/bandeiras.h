#pragma once
// The flags of the 202 countries, "img/flags/<id>.png": copied from Debian's public-domain flag package
// (iso-flags-png-320x240) through a table of ISO codes of our own; the few the package lacks are drawn.
#include <filesystem>
#include <string_view>

// ISO 3166 code (or the package's own name, e.g. "_scotland") of a country id 0..201; "" when the package
// has no flag for it.
std::string_view codigo_bandeira(int pais);
// The package's folder, or an empty path when it is not installed.
std::filesystem::path pasta_bandeiras();

struct resultado_bandeiras {
    int copiadas = 0;
    int desenhadas = 0;
    bool ok = true;
};
resultado_bandeiras grava_bandeiras(const std::filesystem::path& saida);
