#pragma once
// The name pool "confign1.nam" for generated players: an int32 count n, then n records of 21 bytes, each
// a short string of up to 20 characters in code page 1252.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

inline constexpr const char* arquivo_nomes = "confign1.nam";
inline constexpr std::size_t tamanho_registro_nome = 21;

// Loads pasta/"confign1.nam" into `nomes` (UTF-8, in file order). A missing or unreadable file, a count
// that is negative, zero or larger than the records the file holds is refused: the result is false,
// `nomes` is left unchanged and `erro` holds the Portuguese message for the user. Bytes after the last
// counted record are ignored.
bool carrega_nomes(const std::filesystem::path& pasta, std::vector<std::string>& nomes, std::string& erro);

// The same rules on bytes already in memory.
bool nomes_de_bytes(std::span<const std::byte> bytes, std::vector<std::string>& nomes, std::string& erro);

// The pool file's bytes for a list of names (UTF-8; each cut to 20 characters of code page 1252, the
// bytes after the text zero).
std::vector<std::byte> bytes_banco_nomes(std::span<const std::string> nomes);

// Writes pasta/"confign1.nam" through a temporary file; false with a Portuguese message on failure.
bool grava_nomes(const std::filesystem::path& pasta, std::span<const std::string> nomes,
                 std::string* erro = nullptr);
