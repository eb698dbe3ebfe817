#pragma once
// Raw file access shared by the database readers and writers: bounded reads and writes that go through a
// temporary file, so a crash or a full disk never leaves half a file behind.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// Reads at most `maximo` bytes from the start of the file into `destino` (a shorter file gives fewer
// bytes). False, with a Portuguese message in *erro, when the file cannot be opened or read.
bool le_bytes(const std::filesystem::path& caminho, std::size_t maximo, std::vector<std::byte>& destino,
              std::string* erro = nullptr);

// Writes `bytes` to a temporary file in the target's folder and renames it over the target. False, with
// a Portuguese message in *erro, on any failure; the old file then stays as it was.
bool grava_atomico(const std::filesystem::path& caminho, std::span<const std::byte> bytes,
                   std::string* erro = nullptr);

// The path as UTF-8 text with forward slashes, for messages.
std::string texto_caminho(const std::filesystem::path& caminho);
