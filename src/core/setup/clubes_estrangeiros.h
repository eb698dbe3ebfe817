#pragma once
// The foreign clubs of a new game: the best clubs of countries not in play, which the continental
// competitions need as opponents. They are appended after the clubs of the countries in play.
#include <cstdint>
#include <filesystem>

struct Mundo;
struct lista_clubes_;

// Ranks the scanned headers by ranking key (highest first), then level (highest first), then country
// (lowest first), keeping the scan order among equals. Then, for every country of the foreign-club list
// that is not in play, in list order, appends up to its quota of clubs in that ranking: a club whose
// file still exists in pasta/"teams", with a complete squad flag and version 15. Each gets its short
// name and country; its file name goes to `arquivos_clubes`. Returns the number of clubs appended
// (also added to `num_estrangeiros`).
std::int32_t acrescenta_estrangeiros(Mundo& m, const lista_clubes_& lista,
                                     const std::filesystem::path& pasta);
