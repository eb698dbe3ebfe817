#pragma once
// Writing a file the player cares about so that no failure leaves half of it: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and the temporary file is renamed over the
// target in one step. On any failure the temporary file is removed and the target is as it was.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

// The steps of a write, in order; a test injects a failure at any of them.
enum class etapa_gravacao : std::uint8_t { cria, escreve, descarrega, fecha, renomeia };

// Asked before each step (for `escreve`, before each piece, `parte` = 0, 1, ...); returning true makes
// that step fail as a full disk or a lost device would.
using falha_gravacao_fn = std::function<bool(etapa_gravacao etapa, std::size_t parte)>;

// The size of the pieces written one call at a time.
inline constexpr std::size_t parte_gravacao = 1 << 16;

bool grava_atomico(const std::filesystem::path& destino, std::span<const std::byte> dados,
                   const falha_gravacao_fn& falha = {});
